"""Writes HTML's named character references, sorted by name, as the rows of a C++ table."""

import html.entities
import sys

references = {name[:-1]: text for name, text in html.entities.html5.items() if name.endswith(";")}

with open(sys.argv[1], "w", encoding="ascii") as table:
    for name, text in sorted(references.items()):
        escaped = "".join(f"\\x{byte:02X}" for byte in text.encode())
        table.write(f'{{"{name}", "{escaped}"}},\n')

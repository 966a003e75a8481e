"""Generates a listing page: half markup and half JSON, a tenth of which is under "resultItems"."""

import itertools
import json


def card(number, style):
    return f"""
<div class="card {style}" data-id="{number}">
  <a href="/inserat/{number}?from=list&amp;page=2"><img src="/img/{number}.jpg" alt="Ansicht"></a>
  <p class="css-svet6u">Wohnung {number} mit Balkon, N&auml;he Bahnhof</p>
  <p class="css-1x9k2fa"><span>CHF {1000 + number % 2000}</span> pro Monat</p>
  <ul class="facts"><li>3.5 Zimmer</li><li>84 m&sup2;</li></ul>
</div>"""


def item(number):
    return json.dumps({
        "Id": number,
        "Title": f"Wohnung {number} mit Balkon, Nähe Bahnhof",
        "Description": "Helle, ruhig gelegene Wohnung mit Blick ins Grüne. " * 2,
        "Rooms": 3.5,
        "Available": number % 3 == 0,
        "Rent": {"net": 1000 + number % 2000, "currency": "CHF", "deposit": None},
        "Address": {"street": f"Musterweg {number % 90}", "zip": "5600", "city": "Lenzburg"},
        "Images": [f"/img/{number}-{view}.jpg" for view in range(3)],
    }, ensure_ascii=False, separators=(",", ":"))


def filled(size, make, separator=b""):
    parts = []
    for number in itertools.count():
        parts.append(make(number).encode())
        size -= len(parts[-1]) + len(separator)
        if size <= 0:
            return separator.join(parts)


def listing_page(size):
    """A page of about `size` bytes. Markup and JSON show the same: a tenth results, whose cards the
    scraper takes apart, and the rest offers nearby."""
    cards = (filled(size * 0.05, lambda number: card(number, "css-19re50j"))
             + filled(size * 0.45, lambda number: card(number, "css-7hq2m0d")))
    results, nearby = filled(size * 0.05, item, b","), filled(size * 0.45, item, b",")
    return (b'<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>%s\n'
            b'<script type="application/json">{"props":{"pageProps":{"initialResultData":'
            b'{"resultItems":[%s],"adIds":[40213],"nearby":[%s]}}}}</script></body></html>'
            % (cards, results, nearby))

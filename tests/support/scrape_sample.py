"""Serves the sample page, runs the stand-in scraper named on the command line on it, and ends as
the scraper did."""

import signal
import subprocess
import sys
from pathlib import Path

from loopback import Authority, Server, page_reply, stand_in_environment

page = (Path(__file__).parent.parent / "sample/listing.html").read_bytes()

signal.signal(signal.SIGINT, lambda *_: None)  # Ctrl-C is the scraper's to answer.
with Authority() as authority, Server(authority.issue(), [page_reply(page)]) as server:
    environment = stand_in_environment(server.address(), [authority.bundle])
    status = subprocess.run([sys.argv[1]], env=environment, check=False).returncode
sys.exit(status if status >= 0 else 128 - status)

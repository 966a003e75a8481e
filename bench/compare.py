"""Times the stand-in scraper named on the command line beside curl and `curl | pup | jq`."""

import itertools
import statistics
import subprocess
import sys
import time
from pathlib import Path

from listing_page import listing_page
from loopback import Authority, Server, page_reply, stand_in_environment

ROUNDS = 15
SYSTEM_BUNDLE = Path("/etc/ssl/certs/ca-certificates.crt")
PICKS = ".props.pageProps.initialResultData | .resultItems[1].Title, .adIds[0]"


def commands(address, bundle):
    curl = ["curl", "--silent", "--fail", "--noproxy", "*", "--cacert", bundle, address]
    pipeline = f""""$@" | pup --plain 'script[type*="application/json"] text{{}}' | jq '{PICKS}'"""
    return {"scraper": [sys.argv[1]], "curl": curl, "pipeline": ["sh", "-c", pipeline, "sh", *curl]}


def measure(page, context, bundle):
    """The median milliseconds of each command, and the scraper's peak memory in MB."""
    with Server(context, itertools.repeat(page_reply(page))) as server:
        environment = stand_in_environment(server.address(), [bundle])
        contenders = commands(server.address(), bundle)

        def run(command, **streams):
            return subprocess.run(command, env=environment, check=True, **streams)

        scraped = run(["time", "-f", "%M", *contenders["scraper"]], capture_output=True)
        picks = [line.removeprefix(b"node fields: ") for line in scraped.stdout.splitlines()[-2:]]
        if picks != run(contenders["pipeline"], capture_output=True).stdout.splitlines():
            sys.exit("The scraper and the pipeline pick different values.")

        # Taking turns spreads the machine's moods evenly.
        times = {name: [] for name in contenders}
        for _, name in itertools.product(range(ROUNDS), contenders):
            start = time.perf_counter()
            run(contenders[name], stdout=subprocess.DEVNULL)
            times[name].append(1000 * (time.perf_counter() - start))
    medians = {name: statistics.median(samples) for name, samples in times.items()}
    return medians | {"memory": int(scraped.stderr) * 1024 / 1e6}


def main():
    results = {}
    print(f"Medians of {ROUNDS} runs\n page   scraper      curl  pipeline  peak memory")
    with Authority() as authority:
        bundle = authority.folder / "bundle.pem"
        bundle.write_bytes(SYSTEM_BUNDLE.read_bytes() + authority.bundle.read_bytes())
        for megabytes in [1, 2, 20]:
            result = measure(listing_page(megabytes * 1e6), authority.issue(), bundle)
            print("{:2} MB {scraper:6.0f} ms {curl:6.0f} ms {pipeline:6.0f} ms {memory:9.0f} MB"
                  .format(megabytes, **result), flush=True)
            results[megabytes] = result

    for name, ratio, target in [
        (" 1 MB, scraper / curl", results[1]["scraper"] / results[1]["curl"], 1.4),
        ("20 MB, scraper / pipeline", results[20]["scraper"] / results[20]["pipeline"], 0.5),
        ("20 MB, peak memory / page", results[20]["memory"] / 20, 8),
        ("20 MB / 2 MB, scraper", results[20]["scraper"] / results[2]["scraper"], 12),
    ]:
        print(f"{name:26} {ratio:5.2f}  (target: at most {target})")


main()

"""Whole runs: the real driver as a process, against a TLS server on loopback."""

import contextlib
import os
import re
import resource
import shutil
import signal
import socket
import ssl
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

from support.loopback import (Authority, Server, corrupt, hang_up, page_reply, reset,
                              stand_in_environment)

SCRAPER = os.environ["SCRAPER"]
SAMPLE_PAGE = (Path(__file__).parent / "sample/listing.html").read_bytes()
SAMPLE_OUTPUT = (Path(__file__).parent / "sample/listing.out").read_bytes()
SAMPLE = page_reply(SAMPLE_PAGE)
NOWHERE = "https://127.0.0.1:0/"


def setUpModule():
    global authority, trusted
    module = contextlib.ExitStack()
    unittest.addModuleCleanup(module.close)
    authority = module.enter_context(Authority())
    trusted = authority.issue()


def start(address, ca_locations=None, stdout=subprocess.PIPE, launch="exec", **variables):
    """`launch` is what stands before the program's name on a shell's command line."""
    environment = stand_in_environment(address, ca_locations or [authority.bundle]) | variables
    return subprocess.Popen(["sh", "-c", f'{launch} "$0" --ignored', SCRAPER], env=environment,
                            stdout=stdout, stderr=subprocess.PIPE)


def finish(process):
    stdout, stderr = process.communicate(timeout=60)
    return subprocess.CompletedProcess([], process.returncode, stdout, stderr.decode())


def scrape(address, **options):
    return finish(start(address, **options))


def scrape_reply(reply, context=None, host="localhost", then=None, **options):
    """A run against a server with one reply. The result also tells the server's `visits`."""
    with Server(context or trusted, [reply], then) as server:
        run = scrape(server.address(host), **options)
    run.address, run.port, run.visits = server.address(host), server.port, server.visits
    return run


def scrape_json(text, **options):
    page = f'<body><script type="application/json">{text}</script></body>'
    return scrape_reply(page_reply(page.encode()), **options)


def result_data(entries):
    return '{"props":{"pageProps":{"initialResultData":{%s}}}}' % entries


def picks(run):
    return re.findall(r"(?m)^node fields: (.*)$", run.stdout.decode())


def progress_lines(address):
    return f"URL:\ngiven url is: {address}\n".encode()


def redirect(location):
    return f"HTTP/1.1 302 Found\r\nLocation: {location}\r\nContent-Length: 0\r\n\r\n".encode()


def closed_pipe():
    reader, writer = os.pipe()
    os.close(reader)
    return open(writer, "wb")


class RunTest(unittest.TestCase):
    def assert_succeeds(self, run):
        self.assertEqual((run.returncode, run.stderr), (0, ""))

    def assert_fails(self, run, message, kind):
        """`message` is a regular expression."""
        self.assertRegex(run.stderr, r"\ACall chain.*\n  main\n(  \w+\n)*"
                                     rf"Error: unhandled exception: {message} \[{kind}\]\n\Z")
        self.assertEqual(run.returncode, 1)

    def new_folder(self):
        folder = tempfile.mkdtemp(dir=authority.folder)
        return Path(folder)


class Scrape(RunTest):
    def test_sample_page_gives_its_output_to_the_byte(self):
        run = scrape_reply(SAMPLE)
        self.assert_succeeds(run)
        self.assertEqual(run.stdout.decode(),
                         (progress_lines(run.address) + SAMPLE_OUTPUT).decode())

    def test_pattern_is_cut_out_only_as_a_whole_word(self):
        run = scrape_json(result_data(
            r'"resultItems":[0,{"Title":"a \",by = r" b"}],"adIds":[["a\",by = r",1]]'))
        self.assertEqual(picks(run), ['"a  b"', r'["a\",by = r",1]'])

    def test_pick_that_fails_ends_the_run_after_what_came_before(self):
        items = '"resultItems":[0,{"Title":1e5}]'
        empty = "index out of bounds, the container is empty"
        for entries, printed, message, kind in [
            ('"resultItems":[]', [], empty, "IndexError"),
            ('"resultItems":[0]', [], r"index 1 not in 0 \.\. 0", "IndexError"),
            ('"resultItems":{}', [], ".*the value is an array.*", "AssertionError"),
            ('"resultItems":[0,[]]', [], ".*the value is an object.*", "AssertionError"),
            ('"resultItems":[0,{"title":1}]', [], "key not found: Title", "KeyError"),
            (items, ["100000.0"], "key not found: adIds", "KeyError"),
            (items + ',"adIds":[]', ["100000.0"], empty, "IndexError"),
        ]:
            with self.subTest(entries):
                run = scrape_json(result_data(entries))
                self.assert_fails(run, message, kind)
                self.assertIn(b"[do_loop]][props][pageProps][initialResultData][resultItems",
                              run.stdout)
                self.assertEqual(picks(run), printed)

    def test_page_without_usable_json_fails(self):
        self.assert_fails(scrape_reply(page_reply(b"")),
                          "index out of bounds, the container is empty", "IndexError")
        self.assert_fails(scrape_json(""), r"input\(1, 0\) Error: \{ expected", "JsonParsingError")

    def test_call_limit_closes_the_client_and_has_its_own_report(self):
        run = scrape_json("[" * 1001 + "]" * 1001)
        self.assertRegex(run.stderr, r"  do_array_loop\n(  \w+\n)?Error: call depth limit reached "
                                     r"in a debug build \(2000 function calls\)\. .+\n\Z")
        self.assertEqual((run.returncode, run.visits[0].close_alert), (1, True))


class Fetch(RunTest):
    def test_request_is_exact_and_the_close_is_orderly(self):
        run = scrape_reply(SAMPLE)
        self.assert_succeeds(run)
        [visit] = run.visits
        self.assertEqual(visit.requests, [
            f"GET /listing?page=2 HTTP/1.1\r\nHost: localhost:{run.port}\r\n"
            "Connection: Keep-Alive\r\n"
            f"user-agent: listing-scraper/{os.environ['VERSION']}\r\n\r\n".encode()])
        self.assertEqual((visit.server_name, visit.close_alert), ("localhost", True))

    def test_client_is_closed_on_the_way_to_a_failure_report(self):
        run = scrape_reply(b"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone")
        self.assert_fails(run, "404 Not Found", "HttpRequestError")
        self.assertEqual(run.stdout, progress_lines(run.address))
        self.assertTrue(run.visits[0].close_alert)

    def test_redirects_keep_a_connection_until_the_origin_changes(self):
        with Server(authority.issue(), [SAMPLE]) as second:
            elsewhere = second.address().replace("https", "HTTPS")
            with Server(trusted, [redirect("/next"), redirect(elsewhere)]) as first:
                self.assert_succeeds(scrape(first.address()))
        self.assertEqual([(len(visit.requests), visit.close_alert)
                          for visit in first.visits + second.visits], [(2, True), (1, True)])

    def test_missing_close_alert_ends_a_body_but_a_reset_or_a_corrupt_record_does_not(self):
        unframed = b"HTTP/1.1 200 OK\r\n\r\n" + SAMPLE_PAGE
        self.assert_succeeds(scrape_reply(unframed, then=hang_up))
        self.assert_fails(scrape_reply(unframed, then=reset), "Connection reset by peer", "OSError")
        self.assert_fails(scrape_reply(unframed, then=corrupt), "error:.+", "SslError")

    def test_server_that_is_gone_does_not_fail_the_close(self):
        self.assert_succeeds(scrape_reply(SAMPLE, then=reset))

    def test_server_that_leaves_during_the_handshake(self):
        with socket.create_server(("127.0.0.1", 0)) as listener:
            process = start(f"https://127.0.0.1:{listener.getsockname()[1]}/")
            with listener.accept()[0] as peer:
                peer.recv(65536)
            self.assert_fails(finish(process), "TLS/SSL connection failed to initiate, "
                              r"socket closed prematurely\.", "SslError")


class Trust(RunTest):
    def test_bad_certificates_are_refused_before_any_request(self):
        unverified, mismatch = ".*certificate verify failed", r"SSL Certificate check failed\."
        with Authority() as stranger:
            shutil.copy(stranger.bundle, hashed := self.new_folder())
            stranger.openssl("rehash", hashed)
            for name, context, host, message in [
                ("untrusted", stranger.issue(), "localhost", unverified),
                ("expired", authority.issue(expired=True), "localhost", unverified),
                ("wrong name", authority.issue("DNS:other.example"), "localhost", mismatch),
                ("wrong address", authority.issue("IP:127.0.0.2"), "127.0.0.1", mismatch),
                ("address as a name", authority.issue("DNS:127.0.0.1"), "127.0.0.1", mismatch),
            ]:
                with self.subTest(name):
                    run = scrape_reply(SAMPLE, context, host, SSL_CERT_FILE=str(stranger.bundle),
                                       SSL_CERT_DIR=str(hashed))
                    self.assert_fails(run, message, "SslError")
                    self.assertEqual([visit.requests for visit in run.visits], [[]])

    def test_redirect_to_another_host_on_the_same_port_is_checked_anew(self):
        replies = []
        with Server(trusted, replies) as server:
            replies += [redirect(server.address("127.0.0.1")), SAMPLE]
            run = scrape(server.address("localhost"))
        self.assert_fails(run, r"SSL Certificate check failed\.", "SslError")

    def test_ip_address_is_checked_as_one_and_not_sent_as_a_name(self):
        run = scrape_reply(SAMPLE, authority.issue("IP:127.0.0.1"), "127.0.0.1")
        self.assert_succeeds(run)
        self.assertIsNone(run.visits[0].server_name)

    def test_subject_counts_besides_the_alternative_names(self):
        self.assert_succeeds(scrape_reply(SAMPLE, authority.issue("DNS:x.example", "localhost")))

    def test_tls_1_2_is_spoken_only_with_the_listed_ciphers(self):
        context = authority.issue()
        context.maximum_version = ssl.TLSVersion.TLSv1_2
        self.assert_succeeds(scrape_reply(SAMPLE, context))
        context.set_ciphers("ECDHE-ECDSA-AES128-SHA256")
        self.assert_fails(scrape_reply(SAMPLE, context), ".*handshake failure", "SslError")

    def test_ca_search_ends_at_the_first_location_that_loads(self):
        bundles, hashed, empty = self.new_folder(), self.new_folder(), self.new_folder()
        with Authority() as stranger:
            (bundles / "a.pem").write_text("no certificate")
            shutil.copy(authority.bundle, bundles / "b")
            shutil.copy(stranger.bundle, bundles / "c.crt")
            # Read as bundles, this folder would yield the stranger, whose name sorts first.
            shutil.copy(authority.bundle, hashed)
            authority.openssl("rehash", hashed)
            shutil.copy(stranger.bundle, hashed / "0")

        for locations in [[empty / "none.crt", empty / "none", empty, bundles / "a.pem", bundles],
                          [hashed]]:
            self.assert_succeeds(scrape_reply(SAMPLE, ca_locations=locations))
        self.assert_fails(scrape_reply(SAMPLE, ca_locations=[bundles / "c.crt", authority.bundle]),
                          ".*certificate verify failed", "SslError")

    def test_no_ca_certificates_fails_before_any_output(self):
        run = scrape(NOWHERE, ca_locations=[self.new_folder()])
        self.assert_fails(run, r"No SSL/TLS CA certificates found\.", "IOError")
        self.assertEqual(run.stdout, b"")


class Process(RunTest):
    def test_missing_tls_library_fails_before_any_output(self):
        suffixes = (".3|.1.1|.1.0.2|.1.0.1|.1.0.0|.0.9.9|.0.9.8|"
                    ".48|.47|.46|.45|.44|.43|.41|.39|.38|.10|")
        libc = re.search(r"/\S+/libc\.so\S*", Path("/proc/self/maps").read_text())[0]
        for library, first_import in [("libcrypto", "ERR_peek_last_error"),
                                      ("libssl", "SSL_CTX_new")]:
            # The loader gives a name up at the first file that it finds, usable or not.
            folder = self.new_folder()
            for suffix in suffixes.split("|"):
                (folder / f"{library}.so{suffix}").touch()
            run = scrape(NOWHERE, LD_LIBRARY_PATH=str(folder))
            message, _hint = run.stderr.splitlines()
            self.assertEqual((run.returncode, run.stdout, message),
                             (1, b"", f"could not load: {library}.so({suffixes})"))

            (folder / f"{library}.so").unlink()
            (folder / f"{library}.so").symlink_to(libc)
            run = scrape(NOWHERE, LD_LIBRARY_PATH=str(folder))
            self.assertEqual((run.returncode, run.stdout, run.stderr),
                             (1, b"", f"could not import: {first_import}\n"))

    def test_signal_reports_the_chain_and_ends_the_process_itself(self):
        for number in [signal.SIGINT, signal.SIGSEGV, signal.SIGABRT, signal.SIGFPE, signal.SIGILL]:
            asked = threading.Event()
            with Server(trusted, [b""], then=lambda _: asked.set()) as server:
                process = start(server.address())
                self.assertTrue(asked.wait(60))
                process.send_signal(number)
                run = finish(process)
            self.assertEqual((run.returncode, run.stdout),
                             (-number, progress_lines(server.address())))
            self.assertRegex(run.stderr,
                             rf"(?s)  main\n.*  fetch_page\n.*{number.name}: [^\n]+\n\Z")

    def test_stack_overflow_is_reported_too(self):
        run = scrape_json("[" * 990 + "]" * 990, launch="ulimit -s 128; exec")
        self.assertRegex(run.stderr, r"(?s)  trace_embedded_json\n.*SIGSEGV: [^\n]+\n\Z")
        self.assertEqual(run.returncode, -signal.SIGSEGV)

    @unittest.skipIf(os.environ["SANITIZERS"], "a sanitizer needs unlimited address space")
    def test_body_that_exhausts_memory_is_a_failure_and_no_crash(self):
        def flood(peer):
            for _ in range(1000):
                peer.sendall(bytes(1_000_000))

        with Server(trusted, [b"HTTP/1.1 200 OK\r\n\r\n"], flood) as server:
            process = start(server.address())
            resource.prlimit(process.pid, resource.RLIMIT_AS, (200_000_000,) * 2)
            self.assert_fails(finish(process), "out of memory", "MemoryError")

    def test_full_disk_fails_the_run_but_a_closed_pipe_does_not(self):
        with open("/dev/full", "wb") as full:
            self.assert_fails(scrape_reply(SAMPLE, stdout=full),
                              "errno: 28 `No space left on device`", "IOError")
        with closed_pipe() as pipe:
            self.assert_succeeds(scrape_reply(SAMPLE, stdout=pipe))

    def test_line_buffering_hides_no_lost_output(self):
        def scrape_into(stdout, entries):
            # Files end at 2048 bytes. A sanitizer has to be told to bear what stdbuf preloads.
            return scrape_json(result_data(entries), stdout=stdout,
                               launch="trap '' XFSZ; ulimit -f 4; exec stdbuf -oL",
                               ASAN_OPTIONS="verify_asan_link_order=0")

        long_last_line = '"resultItems":[0,{"Title":1}],"adIds":["%s"]' % ("x" * 2048)
        with tempfile.TemporaryFile() as file:
            self.assert_fails(scrape_into(file, long_last_line),
                              "errno: 27 `File too large`", "IOError")
        # The plain write fails at once, before the pick can.
        with open("/dev/full", "wb") as full:
            self.assert_fails(scrape_into(full, '"resultItems":[]'),
                              "errno: 28 `No space left on device`", "IOError")
        with closed_pipe() as pipe:
            self.assert_succeeds(scrape_into(pipe, long_last_line))

    def test_socket_does_not_take_the_place_of_a_closed_standard_output(self):
        run = scrape_reply(SAMPLE, launch="exec >&-")
        self.assert_fails(run, "errno: 9 `Bad file descriptor`", "IOError")
        self.assertTrue(run.visits[0].close_alert, "output was written into the TLS stream")

    def test_plain_write_that_fails_ends_the_run_at_once(self):
        beyond_any_buffer = "resultItems" * 10_000
        with closed_pipe() as pipe:
            self.assert_fails(scrape_json('{"a":{"%s":0}}' % beyond_any_buffer, stdout=pipe),
                              "errno: 32 `Broken pipe`", "IOError")


if __name__ == "__main__":
    unittest.main()

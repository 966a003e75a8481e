"""A throw-away CA and a TLS server on loopback, for running the scraper without a real site."""

import dataclasses
import os
import socket
import ssl
import struct
import subprocess
import tempfile
import threading
from pathlib import Path

CA_SETTINGS = """
[ca]
default_ca = throw_away
[throw_away]
database = issued.txt
new_certs_dir = .
rand_serial = yes
unique_subject = no
default_md = sha256
copy_extensions = copy
policy = any_name
[any_name]
commonName = supplied
"""
NEW_KEY = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"]


class Authority:
    """A CA that lives in a temporary folder, for the length of a `with` block."""

    def __enter__(self):
        self._temporary = tempfile.TemporaryDirectory()
        self.folder = Path(self._temporary.name)
        self.bundle = self.folder / "ca.pem"
        (self.folder / "ca.cnf").write_text(CA_SETTINGS)
        (self.folder / "issued.txt").touch()
        self.openssl("req", "-x509", *NEW_KEY, "-subj", f"/CN=Throw-away CA {self.folder.name}",
                     "-keyout", "ca.key", "-out", self.bundle)
        return self

    def __exit__(self, *_):
        self._temporary.cleanup()

    def openssl(self, *arguments):
        subprocess.run(["openssl", *arguments], cwd=self.folder, check=True, capture_output=True)

    def issue(self, names="DNS:localhost", subject="server", expired=False):
        """A server's TLS context, with a certificate for the alternative `names`."""
        self.openssl("req", "-new", *NEW_KEY, "-subj", f"/CN={subject}", "-addext",
                     f"subjectAltName={names}", "-keyout", "server.key", "-out", "server.csr")
        validity = ["-enddate", "200102000000Z"] if expired else ["-days", "1"]
        self.openssl("ca", "-batch", "-config", "ca.cnf", "-cert", self.bundle,
                     "-keyfile", "ca.key", "-startdate", "200101000000Z", *validity,
                     "-in", "server.csr", "-out", "server.pem")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.folder / "server.pem", self.folder / "server.key")
        context.options &= ~getattr(ssl, "OP_IGNORE_UNEXPECTED_EOF", 0)
        return context


@dataclasses.dataclass
class Visit:
    """What the server saw of one connection."""

    server_name: str = None
    requests: list = dataclasses.field(default_factory=list)
    close_alert: bool = False


def hang_up(peer):
    """Ends the connection without a close alert."""
    peer.close()


def reset(peer):
    """Resets the connection."""
    peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    peer.close()


def corrupt(peer):
    """Sends a TLS record of 32 bytes that no key decrypts."""
    os.write(peer.fileno(), b"\x17\x03\x03\x00\x20" + bytes(32))


def page_reply(page):
    return b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n%s" % (len(page), page)


class Server:
    """Answers each request with the next of `replies`, for the length of a `with` block. `then`,
    such as `hang_up`, is done to the connection after a reply."""

    def __init__(self, context, replies, then=None):
        self.visits = []
        self._context = context
        self._replies = iter(replies)
        self._then = then
        context.sni_callback = self._note_server_name

    def __enter__(self):
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.port = self._listener.getsockname()[1]
        self._thread = threading.Thread(target=self._accept, daemon=True)
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._listener.shutdown(socket.SHUT_RDWR)
        self._thread.join()
        self._listener.close()

    def address(self, host="localhost"):
        return f"https://{host}:{self.port}/listing?page=2"

    def _note_server_name(self, _peer, name, _context):
        self.visits[-1].server_name = name

    def _accept(self):
        while True:
            try:
                plain, _ = self._listener.accept()
            except OSError:
                return
            self.visits.append(Visit())
            plain.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            try:
                with self._context.wrap_socket(plain, True, suppress_ragged_eofs=False) as peer:
                    self._serve(peer, self.visits[-1])
            except OSError:
                pass  # The client refused the certificate or left; the visit shows how far it got.

    def _serve(self, peer, visit):
        while request := peer.recv(65536):
            visit.requests.append(request)
            peer.sendall(next(self._replies))
            if self._then:
                self._then(peer)
        visit.close_alert = True


def stand_in_environment(address, ca_locations):
    """The environment that points the stand-in build of the scraper at `address`."""
    return {**os.environ, "STAND_IN_ADDRESS": address,
            "STAND_IN_CA_LOCATIONS": ":".join(map(str, ca_locations))}

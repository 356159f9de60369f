#!/usr/bin/env python3
"""A fake league server on 127.0.0.1 for the online tests.

Started by the test (support/fake_league_server.h) with a folder to serve;
prints "port N" once it listens. It records every request to the league
script, checks what it can itself (the password hash against hashlib.sha1,
an uploaded file byte for byte and its zlib.crc32, the worlddata document of
act 124 with xml.etree), and answers with the
replies the test queued, in order.

Control requests (form-encoded POST to /_control/<command>):
  reply      body=<text> [cdata_file=<path>] [status=<code>]  queue one reply
  password   password=<text>       the password the hashes must come from
  expect     path=<file>           the file an upload's "bindata" must equal
  requests                         the recorded requests, one a line
  reset                            forget replies, requests and checks
Files: GET or HEAD /files/<path> serves the folder given at start;
/nohead/<path> serves the same files but refuses HEAD (405).
Online manual: GET <any>/fe.php?m=kvrn13&p=<page> (recorded) answers the
file manual/<page> of that folder, or "[PAGENAMENOTFOUNDINCMS]"; GET
/hang/<any> answers only after 30 seconds.
Slow downloads: GET /slow?bytes=N&chunk=M&delay_ms=D streams N bytes in
chunks of M with a pause of D ms before each; its HEAD reports
head_length=L (default N) as the length.
"""

import base64
import hashlib
import http.server
import os
import sys
import threading
import time
import urllib.parse
import xml.etree.ElementTree
import zlib

DEFAULT_REPLY = '<?xml version="1.0" encoding="ISO-8859-1"?><reply><SUCCESS code="ok"/></reply>'


class STATE:
    lock = threading.Lock()
    replies = []
    requests = []
    password = None
    expected_file = None
    serve_root = ""


def reset_state():
    STATE.replies = []
    STATE.requests = []
    STATE.password = None
    STATE.expected_file = None


def sha1_hex(text):
    return hashlib.sha1(text.encode("latin-1")).hexdigest()


def parse_form(raw):
    pairs = urllib.parse.parse_qsl(raw.decode("latin-1"), keep_blank_values=True, encoding="latin-1")
    return dict(pairs)


class HANDLER(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, format, *args):
        pass

    def send_bytes(self, status, data, content_type="text/plain", length=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data) if length is None else length))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def do_HEAD(self):
        if urllib.parse.urlsplit(self.path).path.startswith("/nohead/"):
            self.send_bytes(405, b"")
            return
        self.do_GET()

    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(address.query))
        if address.path.startswith("/hang/"):
            time.sleep(30)
            self.send_bytes(200, b"late")
        elif address.path.endswith("/fe.php"):
            self.serve_manual_page(address.path, query)
        elif address.path.startswith("/files/"):
            self.serve_file(urllib.parse.unquote(address.path[len("/files/"):]))
        elif address.path.startswith("/nohead/"):
            self.serve_file(urllib.parse.unquote(address.path[len("/nohead/"):]))
        elif address.path == "/slow":
            self.serve_slow(query)
        else:
            self.send_bytes(404, b"not found")

    def serve_file(self, relative):
        root = os.path.realpath(STATE.serve_root or ".")
        path = os.path.realpath(os.path.join(root, relative))
        if not path.startswith(root + os.sep) or not os.path.isfile(path):
            self.send_bytes(404, b"not found")
            return
        with open(path, "rb") as source:
            self.send_bytes(200, source.read(), "application/octet-stream")

    def serve_manual_page(self, path, query):
        # The online manual: the page p of the folder's "manual" files, or
        # the manual's marker for a page it does not have.
        record = dict(query)
        record["path"] = path
        with STATE.lock:
            STATE.requests.append(record)
        root = os.path.realpath(os.path.join(STATE.serve_root or ".", "manual"))
        page = os.path.realpath(os.path.join(root, query.get("p", "")))
        if page.startswith(root + os.sep) and os.path.isfile(page):
            with open(page, "rb") as source:
                self.send_bytes(200, source.read(), "text/html")
        else:
            self.send_bytes(200, b"[PAGENAMENOTFOUNDINCMS]", "text/html")

    def serve_slow(self, query):
        total = int(query.get("bytes", "1000"))
        chunk = max(1, int(query.get("chunk", "100")))
        delay = int(query.get("delay_ms", "100")) / 1000.0
        if self.command == "HEAD":
            self.send_bytes(200, b"", "application/octet-stream", int(query.get("head_length", str(total))))
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(total))
        self.end_headers()
        sent = 0
        while sent < total:
            time.sleep(delay)
            piece = min(chunk, total - sent)
            self.wfile.write(b"x" * piece)
            self.wfile.flush()
            sent += piece

    def do_POST(self):
        address = urllib.parse.urlsplit(self.path)
        form = parse_form(self.read_body())
        if address.path.startswith("/_control/"):
            self.control(address.path[len("/_control/"):], form)
            return
        record = dict(urllib.parse.parse_qsl(address.query, keep_blank_values=True))
        record["path"] = address.path
        for name, value in form.items():
            if name != "bindata":
                record[name] = value
        self.check(record, form)
        with STATE.lock:
            STATE.requests.append(record)
            reply = STATE.replies.pop(0) if STATE.replies else (200, DEFAULT_REPLY.encode("latin-1"))
        self.send_bytes(reply[0], reply[1], "text/xml")

    def check(self, record, form):
        act = record.get("act", "")
        hashed = {"1": ["v2"], "4": ["v5"], "5": ["v4", "v5"]}.get(act, [])
        if STATE.password is not None and hashed:
            record["hash_ok"] = "1" if form.get(hashed[-1]) == sha1_hex(STATE.password) else "0"
        if act == "124" and "v4" in form:
            # The worlddata document must be well-formed XML.
            try:
                root = xml.etree.ElementTree.fromstring(form["v4"])
                record["xml_ok"] = "1"
                record["team_names"] = "|".join(team.get("name", "") for team in root.iter("team"))
                record["has_financials"] = "1" if "financials" in root.attrib else "0"
            except xml.etree.ElementTree.ParseError:
                record["xml_ok"] = "0"
        if "bindata" in form:
            data = base64.b64decode(form["bindata"], validate=True)
            record["bindata_length"] = str(len(data))
            record["bindata_crc"] = str(zlib.crc32(data) & 0xFFFFFFFF)
            if STATE.expected_file:
                with open(STATE.expected_file, "rb") as source:
                    record["bindata_same"] = "1" if source.read() == data else "0"

    def control(self, command, form):
        with STATE.lock:
            if command == "reply":
                body = form.get("body", "").encode("latin-1")
                if form.get("cdata_file"):
                    with open(form["cdata_file"], "rb") as source:
                        body += b"<![CDATA[" + base64.b64encode(source.read()) + b"]]>"
                STATE.replies.append((int(form.get("status", "200")), body))
            elif command == "password":
                STATE.password = form.get("password")
            elif command == "expect":
                STATE.expected_file = form.get("path")
            elif command == "reset":
                reset_state()
            elif command != "requests":
                self.send_bytes(400, b"unknown command")
                return
            lines = [urllib.parse.urlencode(record, quote_via=urllib.parse.quote, encoding="latin-1")
                     for record in STATE.requests] if command == "requests" else ["ok"]
        self.send_bytes(200, ("\n".join(lines) + "\n").encode("latin-1"))


def main():
    STATE.serve_root = sys.argv[1] if len(sys.argv) > 1 else ""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), HANDLER)
    server.daemon_threads = True
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

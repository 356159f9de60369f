#!/usr/bin/env python3
"""A hostile HTTP server on 127.0.0.1 for the online tests.

Usage: hostile_http_server.py PORT LOG_FILE

Every request is first logged to LOG_FILE as one line:
"<method> <path> agent=<User-Agent or -> body=<length of the body>".
The first path segment after /zeft/ (the league script) or /files/ (a
download) names how the server misbehaves:

  ok          a good login reply
  silent      reads the request and never answers
  trickle     sends headers, then one byte every 0.3 s, forever
  cut         promises 100000 bytes, sends 100, closes
  reset       closes with a reset, answering nothing
  huge        /huge/N/...: N bytes of a reply that never ends its XML,
              ended by closing; hugelength the same with its length said
              first
  wrongtype   an HTML page with status 200
  error500    an HTML page with status 500
  redirect302, redirect307, redirect308
              /redirectS/P/...: status S with Location
              http://127.0.0.1:P/zeft/ok/index.php (another host's script)
  agent       an empty reply to a request without User-Agent, else ok
  slow        /slow/D/...: waits D ms, then ok
The parameters are path segments: a league script's query is the
protocol's own.
"""

import socket
import socketserver
import struct
import sys
import threading
import time
import urllib.parse

LOGIN_REPLY = (b'<?xml version="1.0" encoding="ISO-8859-1"?><reply>'
               b'<SUCCESS code="ok" sessionid="41" sessionkey="sk41"/></reply>')
HTML_PAGE = b"<html><head><title>Welcome</title></head><body>Hosting control panel</body></html>"
LOG = {"path": None, "lock": threading.Lock()}


def log_line(text):
    with LOG["lock"]:
        with open(LOG["path"], "a", encoding="latin-1") as log:
            log.write(text + "\n")


class HANDLER(socketserver.BaseRequestHandler):
    def read_request(self):
        data = b""
        while b"\r\n\r\n" not in data:
            piece = self.request.recv(65536)
            if not piece:
                return None
            data += piece
        head, _, rest = data.partition(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        method, target = lines[0].split(" ")[0:2]
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
        length = int(headers.get("content-length", "0"))
        while len(rest) < length:
            piece = self.request.recv(65536)
            if not piece:
                break
            rest += piece
        return method, target, headers, rest

    def send(self, status, body, content_type="text/xml", length=None):
        reason = {200: "OK", 302: "Found", 307: "Temporary Redirect", 308: "Permanent Redirect",
                  500: "Internal Server Error"}.get(status, "Status")
        head = "HTTP/1.0 %d %s\r\nContent-Type: %s\r\nContent-Length: %d\r\n\r\n" % (
            status, reason, content_type, len(body) if length is None else length)
        self.request.sendall(head.encode("latin-1") + body)

    def handle(self):
        request = self.read_request()
        if request is None:
            return
        method, target, headers, body = request
        parsed = urllib.parse.urlsplit(target)
        log_line("%s %s agent=%s body=%d" % (method, parsed.path, headers.get("user-agent", "-"), len(body)))
        segments = [part for part in parsed.path.split("/") if part]
        case = segments[1] if len(segments) > 1 else "ok"
        argument = segments[2] if len(segments) > 3 else ""
        if case == "ok":
            self.send(200, LOGIN_REPLY)
        elif case == "silent":
            time.sleep(3600)
        elif case == "trickle":
            self.request.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n")
            for _ in range(12000):
                self.request.sendall(b" ")
                time.sleep(0.3)
        elif case == "cut":
            self.send(200, LOGIN_REPLY[:100], length=100000)
        elif case == "reset":
            self.request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        elif case in ("huge", "hugelength"):
            total = int(argument or str(1 << 30))
            start = b'<?xml version="1.0" encoding="ISO-8859-1"?><reply><SUCCESS code="'
            head = "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n"
            if case == "hugelength":
                head += "Content-Length: %d\r\n" % total
            self.request.sendall((head + "\r\n").encode("latin-1") + start)
            block = b"x" * 65536
            sent = len(start)
            while sent < total:
                piece = block[:min(len(block), total - sent)]
                self.request.sendall(piece)
                sent += len(piece)
        elif case == "wrongtype":
            self.send(200, HTML_PAGE, "text/html")
        elif case == "error500":
            self.send(500, HTML_PAGE, "text/html")
        elif case.startswith("redirect"):
            status = int(case[len("redirect"):])
            to = "http://127.0.0.1:%s/zeft/ok/index.php" % argument
            head = "HTTP/1.0 %d Moved\r\nLocation: %s\r\nContent-Length: 0\r\n\r\n" % (status, to)
            self.request.sendall(head.encode("latin-1"))
        elif case == "agent":
            self.send(200, LOGIN_REPLY if "user-agent" in headers else b"")
        elif case == "slow":
            time.sleep(int(argument or "3000") / 1000.0)
            self.send(200, LOGIN_REPLY)
        else:
            self.send(200, LOGIN_REPLY)


class SERVER(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    port = int(sys.argv[1])
    LOG["path"] = sys.argv[2]
    open(LOG["path"], "w").close()
    with SERVER(("127.0.0.1", port), HANDLER) as server:
        server.serve_forever()


if __name__ == "__main__":
    try:
        main()
    except (BrokenPipeError, ConnectionResetError, KeyboardInterrupt):
        pass

#!/usr/bin/env python3
"""A hostile FTP server on 127.0.0.1 for the online tests.

Usage: hostile_ftp_server.py PORT

Passive mode only. The user name a client logs in with names how the
server misbehaves; every file it serves is 100000 bytes (SIZE says so) unless named otherwise:

  ok        serves the file whole
  refuse    answers USER with 421 and closes
  stall     never answers USER
  stalldata opens the data connection for RETR and sends nothing
  cut       sends 1000 bytes of the file, then closes both connections
  trickle   sends one byte every 0.3 s
  huge      says its file holds 10 GiB and sends bytes until the client
            stops reading

STOR takes what it is sent and keeps none of it, so SIZE (100000) tells
an uploader its file did not arrive whole.
"""

import socket
import socketserver
import sys
import time

FILE_SIZE = 100000


class HANDLER(socketserver.StreamRequestHandler):
    def reply(self, line):
        self.wfile.write((line + "\r\n").encode("latin-1"))
        self.wfile.flush()

    def open_passive(self):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        self.listener = listener
        return listener.getsockname()[1]

    def send_file(self):
        data, _ = self.listener.accept()
        self.listener.close()
        self.reply("150 Opening BINARY mode data connection")
        try:
            if self.case == "stalldata":
                time.sleep(3600)
            elif self.case == "cut":
                data.sendall(b"x" * 1000)
                data.close()
                self.request.close()
                return False
            elif self.case == "trickle":
                for _ in range(FILE_SIZE):
                    data.sendall(b"x")
                    time.sleep(0.3)
            elif self.case == "huge":
                block = b"x" * 65536
                while True:
                    data.sendall(block)
            else:
                data.sendall(b"x" * FILE_SIZE)
        except OSError:
            return False
        data.close()
        self.reply("226 Transfer complete")
        return True

    def take_file(self):
        data, _ = self.listener.accept()
        self.reply("150 Ok to send data")
        while data.recv(65536):
            pass
        data.close()
        self.reply("226 Transfer complete")

    def handle(self):
        self.case = "ok"
        self.listener = None
        self.reply("220 hostile FTP server ready")
        for raw in self.rfile:
            line = raw.decode("latin-1").rstrip("\r\n")
            verb, _, argument = line.partition(" ")
            verb = verb.upper()
            if verb == "USER":
                self.case = argument
                if self.case == "refuse":
                    self.reply("421 Service not available, closing control connection")
                    return
                if self.case == "stall":
                    time.sleep(3600)
                    return
                self.reply("331 Password required")
            elif verb == "PASS":
                self.reply("230 Logged in")
            elif verb == "PWD":
                self.reply('257 "/" is the current directory')
            elif verb in ("CWD", "CDUP"):
                self.reply("250 Directory changed")
            elif verb == "MKD":
                self.reply('257 "%s" created' % argument)
            elif verb == "TYPE":
                self.reply("200 Type set")
            elif verb == "MDTM":
                self.reply("213 20260101120000")
            elif verb == "SIZE":
                self.reply("213 %d" % (10 << 30 if self.case == "huge" else FILE_SIZE))
            elif verb == "REST":
                self.reply("350 Restarting")
            elif verb == "EPSV":
                self.reply("229 Entering Extended Passive Mode (|||%d|)" % self.open_passive())
            elif verb == "PASV":
                port = self.open_passive()
                self.reply("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
            elif verb == "RETR":
                if not self.send_file():
                    return
            elif verb == "STOR":
                self.take_file()
            elif verb == "SYST":
                self.reply("215 UNIX Type: L8")
            elif verb == "FEAT":
                self.reply("211 End")
            elif verb == "QUIT":
                self.reply("221 Bye")
                return
            else:
                self.reply("200 OK")


class SERVER(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


if __name__ == "__main__":
    try:
        with SERVER(("127.0.0.1", int(sys.argv[1])), HANDLER) as server:
            server.serve_forever()
    except KeyboardInterrupt:
        pass

#!/usr/bin/python3
"""A stand-in for e-solat's timetable service, on 127.0.0.1 only.

It answers esolatApi/takwimsolat as e-solat does: the JSON answer of the
zone and period asked for, taken from a folder of canned answers named
"<ZONE>-<period>.json" (period: year or duration); anything else gets 404.
Every request is kept (method, query, form) for the test to check. The
server stops itself after `lifetime` seconds or `most` requests.

Run alone: esolat_standin.py FOLDER [SECONDS]; it prints its port.
"""
import http.server
import json
import sys
import threading
import time
import urllib.parse


class StandIn:
    def __init__(self, folder, lifetime=60.0, most=200):
        self.folder = folder
        self.requests = []
        self.status = None  # set to answer every request with this HTTP status
        standin = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def answer(self, form):
                url = urllib.parse.urlsplit(self.path)
                query = urllib.parse.parse_qs(url.query)
                standin.requests.append({"method": self.command, "query": query, "form": form})
                if len(standin.requests) >= most:
                    threading.Thread(target=standin.stop, daemon=True).start()
                zone = query.get("zone", [""])[0]
                period = query.get("period", [""])[0]
                name = "%s-%s.json" % (zone, period)
                body = b""
                status = standin.status or 404
                if standin.status is None and zone.isalnum() and period.isalpha():
                    try:
                        with open("%s/%s" % (standin.folder, name), "rb") as f:
                            body, status = f.read(), 200
                    except OSError:
                        pass
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_GET(self):
                self.answer({})

            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                self.answer(urllib.parse.parse_qs(self.rfile.read(length).decode()))

        self.server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.url = "http://127.0.0.1:%d/index.php?r=esolatApi/takwimsolat" % self.port
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.timer = threading.Timer(lifetime, self.stop)
        self.timer.daemon = True
        self.timer.start()

    def stop(self):
        self.timer.cancel()
        self.server.shutdown()
        self.server.server_close()


if __name__ == "__main__":
    s = StandIn(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 60.0)
    print(s.port, flush=True)
    while s.thread.is_alive():
        time.sleep(0.2)

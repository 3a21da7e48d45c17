#!/usr/bin/env python3
"""A stand-in for the identity service's accounts:lookup, for load and durability runs
of puntos-server on loopback. Tokens "test-token-<k>" for 0 <= k < --tokens are valid
and belong to the user "uid-<k>"; every other token gets the service's 400 answer.
Usage: identity_stub.py [--port 9199] [--tokens 256]"""
import argparse
import json
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PATH = "/identitytoolkit.googleapis.com/v1/accounts:lookup"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=9199)
    ap.add_argument("--tokens", type=int, default=256)
    args = ap.parse_args()
    valid = {f"test-token-{k}": f"uid-{k}" for k in range(args.tokens)}

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def answer(self, status, body):
            data = json.dumps(body).encode()
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            raw = self.rfile.read(min(length, 65536))
            if self.path.split("?")[0] != PATH or "key=" not in self.path:
                return self.answer(404, {"error": {"code": 404, "message": "NOT_FOUND"}})
            try:
                token = json.loads(raw).get("idToken", "")
            except (ValueError, AttributeError):
                token = ""
            uid = valid.get(token)
            if uid is None:
                return self.answer(400, {"error": {"code": 400, "message": "INVALID_ID_TOKEN"}})
            return self.answer(200, {"kind": "identitytoolkit#GetAccountInfoResponse",
                                     "users": [{"localId": uid, "email": f"{uid}@example.test"}]})

    # The default backlog of 5 drops connections under a flood, which a real service
    # would not; the server's look-ups would then wait for SYN retransmits.
    ThreadingHTTPServer.request_queue_size = 256
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(f"identity_stub: listening on http://127.0.0.1:{args.port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

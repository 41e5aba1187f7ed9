#!/usr/bin/env python3
# Serves the web page's folder on 127.0.0.1 and prints its address (make web-serve).
import functools
import http.server
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}


handler = functools.partial(Handler, directory=folder)
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
except OSError:
    # The port is taken: any free one will do.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(f"quorl in a browser: http://127.0.0.1:{server.server_address[1]}/  (Ctrl-C stops)",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass

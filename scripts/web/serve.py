#!/usr/bin/env python3
"""`make serve-web`: serves a browser build on localhost, as any static file server would.

    serve.py WEB_BUILD [PORT]      (PORT 8080 unless given; 0 picks a free one, printed)

Files are sent compressed when the browser accepts it, as a hosting service does, and always
revalidated, so a rebuilt page is seen at the next reload (and an unchanged one is not sent
again).
"""
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = {".js", ".wasm", ".data", ".html", ".json", ".webmanifest"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream", ".js": "text/javascript"}
    _cache = {}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        if (ext not in COMPRESSED or "gzip" not in self.headers.get("Accept-Encoding", "")
                or not os.path.isfile(path)):
            return super().send_head()
        info = os.stat(path)
        stamp = info.st_mtime_ns
        # Asked again by the copy the browser has (the service worker's install right after the
        # page's own download): unchanged, nothing is sent twice. The tag is exact, where the
        # date would miss a file rebuilt within the same second; a browser sends one or both.
        tag = f'"{stamp:x}-{info.st_size:x}"'
        modified = self.date_time_string(info.st_mtime)
        asked_tag = self.headers.get("If-None-Match")
        if (asked_tag == tag if asked_tag is not None
                else self.headers.get("If-Modified-Since") == modified):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Last-Modified", modified)
            self.end_headers()
            return None
        cached = self._cache.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as f:
                cached = (stamp, gzip.compress(f.read(), 6))
            self._cache[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, fmt, *args):
        if os.environ.get("MIRUMOA_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that stops a download half way (a closed tab) is not the server's fault.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main() -> int:
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"serve-web: no build in {folder}: run make web first", file=sys.stderr)
        return 1
    handler = functools.partial(Handler, directory=folder)
    server = Server(("127.0.0.1", port), handler)
    print(f"serving {folder} on http://localhost:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Serves the browser build (build/web/) for scripts/serve-web.sh.

Files go out gzip-compressed to browsers that take it (the WebAssembly and the data package shrink
to about half), each with an entity tag: the browser keeps its copy and asks again with
If-None-Match, so a visit after the first moves only what changed. Usage: serve-web.py DIR HOST PORT
"""
import gzip
import hashlib
import http.server
import os
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
         ".webmanifest": "application/manifest+json"}
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".json", ".webmanifest"}


class Cache:
    """The build's files, read and compressed once per change of the file on disk."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.files = {}

    def get(self, name):
        path = os.path.realpath(os.path.join(self.root, name.lstrip("/")))
        # Nothing outside the build folder is served.
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None
        stamp = os.stat(path).st_mtime_ns
        entry = self.files.get(path)
        if entry is None or entry["stamp"] != stamp:
            with open(path, "rb") as f:
                body = f.read()
            ext = os.path.splitext(path)[1]
            entry = {"stamp": stamp, "body": body, "type": TYPES.get(ext, "application/octet-stream"),
                     "etag": '"' + hashlib.sha256(body).hexdigest()[:32] + '"',
                     "gzip": gzip.compress(body, 6) if ext in COMPRESSIBLE else None}
            self.files[path] = entry
        return entry


class Handler(http.server.BaseHTTPRequestHandler):
    cache = None

    def do_GET(self, head=False):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        if name.endswith("/"):
            name += "index.html"
        entry = self.cache.get(name)
        if entry is None:
            self.send_error(404)
            return
        zipped = entry["gzip"] is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = entry["etag"][:-1] + ('-gz"' if zipped else '"')
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.end_headers()
            return
        body = entry["gzip"] if zipped else entry["body"]
        self.send_response(200)
        self.send_header("Content-Type", entry["type"])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", etag)
        # The names do not change between builds: keep a copy, but ask before using it.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def do_HEAD(self):
        self.do_GET(head=True)

    def log_message(self, fmt, *args):
        pass


def main():
    root, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    Handler.cache = Cache(root)
    server = http.server.ThreadingHTTPServer((host, port), Handler)
    server.serve_forever()


if __name__ == "__main__":
    main()

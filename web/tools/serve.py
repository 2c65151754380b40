#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves the page's folder on 127.0.0.1 as a static web host does: WebAssembly with its own
type, a file's compressed copy beside it (.br, else .gz) when the browser accepts it, and "not
modified" to a browser that asks again for a file it has.

    serve.py SITE-DIR [PORT]
"""

import email.utils
import functools
import http.server
import os
import sys


class StaticHost(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                return self._send_packed(path, path + suffix, encoding)
        return super().send_head()

    def _send_packed(self, path, packed, encoding):
        modified = int(os.stat(packed).st_mtime)
        if self._unchanged_since(modified):
            self.send_response(304)
            self.end_headers()
            return None
        with open(packed, "rb") as file:
            body = file.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Body(body)

    def _unchanged_since(self, modified):
        asked = self.headers.get("If-Modified-Since")
        try:
            return asked is not None and email.utils.parsedate_to_datetime(asked).timestamp() >= modified
        except (TypeError, ValueError):
            return False

    def log_message(self, format, *args):
        pass


class _Body:
    """What send_head gives do_GET to copy to the browser."""

    def __init__(self, body):
        self.body = body

    def read(self, size=-1):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(StaticHost, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving {site} on http://127.0.0.1:{port}/ (Ctrl+C stops)", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes WEB_BUILD/sw.js, the page's service worker, with its cache named after this build.

The worker keeps the page's files for offline play. Its cache's name is a digest of those files,
so a new build is a new cache: a page never gets an old script with a new module.

    stamp-worker.py WEB_BUILD
"""
import hashlib
import json
import pathlib
import sys

FILES = ["index.html", "mirumoa.js", "mirumoa.wasm", "mirumoa.data", "manifest.webmanifest",
         "icon-192.png", "icon-512.png"]


def main() -> int:
    web = pathlib.Path(sys.argv[1])
    digest = hashlib.sha256()
    for name in FILES:
        digest.update(name.encode())
        digest.update((web / name).read_bytes())
    version = digest.hexdigest()[:16]
    template = (pathlib.Path(__file__).resolve().parents[2] / "app" / "web" / "sw.js").read_text()
    worker = template.replace("@VERSION@", version).replace("@FILES@", json.dumps(FILES))
    (web / "sw.js").write_text(worker)
    print(f"web: service worker for build {version}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

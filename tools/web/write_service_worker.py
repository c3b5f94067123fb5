#!/usr/bin/python3
"""Writes the site's service worker from tools/web/service-worker.js.

    tools/web/write_service_worker.py TEMPLATE SITE-DIR

BUILD is the first 16 hex digits of a SHA-256 over every file of the site but
the worker itself (names and contents), so two builds with the same files have
the same cache and any change makes a new one. FILES lists those files, relative
to the site, for the worker to cache on its first visit.
"""
import hashlib
import json
import pathlib
import sys

WORKER = "service-worker.js"


def site_files(site):
    return sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                  if p.is_file() and p.name != WORKER)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = site_files(site)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes() + b"\0")
    text = template.read_text(encoding="utf-8")
    text = text.replace("'@BUILD@'", json.dumps(digest.hexdigest()[:16]).replace('"', "'"))
    text = text.replace("@FILES@", json.dumps(files))
    (site / WORKER).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()

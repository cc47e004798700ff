#!/usr/bin/env python3
"""Fails when a shipped translation lacks a text that the studio or the library shows.

Runs lupdate over the sources (the studio's, or the library's whose texts go through
libraryText) into a temporary catalogue and compares each shipped
.ts file with it: a text missing from a language, left unfinished or empty, or translated
without one of its placeholders (%1, %v, ...) is named, and the check fails.

usage: check-translations.py LUPDATE SOURCE_FOLDER TS_FILE...

After a text changes, `lupdate -locations none -no-obsolete apps/studio -ts apps/studio/translations/*.ts`
brings the catalogues up to date (for the library: `lupdate -locations none -no-obsolete
-tr-function-alias translate+=libraryText src -ts src/translations/*.ts`); the new entries then
wait for their translation.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9][0-9]?|[vmL][1-9]?)")


def messages(path):
    """(context, source, comment) -> translation element, for every message of a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message.find("translation")
    return found


def problem(source, translation):
    if translation is None:
        return "missing"
    kind = translation.get("type", "")
    if kind in ("unfinished", "vanished", "obsolete"):
        return kind
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    if any(not t.strip() for t in texts):
        return "empty"
    wanted = sorted(set(PLACEHOLDER.findall(source)))
    for t in texts:
        if sorted(set(PLACEHOLDER.findall(t))) != wanted:
            return "placeholders differ (%s)" % " ".join(wanted)
    return None


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, shipped = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as work:
        catalogue = Path(work) / "sources.ts"
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-tr-function-alias",
                              "translate+=libraryText", sources, "-ts", str(catalogue)],
                             capture_output=True, text=True)
        if run.returncode != 0 or not catalogue.exists():
            print("lupdate failed:\n" + run.stdout + run.stderr, file=sys.stderr)
            return 1
        wanted = messages(catalogue)
    if not wanted:
        print("lupdate found no texts in %s" % sources, file=sys.stderr)
        return 1
    failures = 0
    for ts in shipped:
        have = messages(ts)
        for key in wanted:
            why = problem(key[1], have.get(key))
            if why:
                failures += 1
                print("%s: [%s] %r: %s" % (Path(ts).name, key[0], key[1], why))
    if failures:
        print("%d texts lack a translation" % failures, file=sys.stderr)
        return 1
    print("%d texts translated in each of %d languages" % (len(wanted), len(shipped)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

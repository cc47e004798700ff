#!/usr/bin/env python3
"""Checks that the manifests of a sharded batch together equal the manifest of one unsharded run:
the same keys, each written exactly once, with the same page and row counts, and PDFs with the same
text (read back with poppler's pdftotext).

  check-shard-union.py WHOLE.jsonl SHARD.jsonl...
"""
import json
import subprocess
import sys


def records(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True).stdout


def main():
    whole = {r["key"]: r for r in records(sys.argv[1])}
    union = {}
    problems = []
    for path in sys.argv[2:]:
        for r in records(path):
            if r["key"] in union:
                problems.append(f"{r['key']} written by two shards")
            union[r["key"]] = r
    if not whole:
        problems.append("the unsharded run wrote no document")
    if set(union) != set(whole):
        problems.append(f"keys differ: only unsharded {sorted(set(whole) - set(union))[:5]}, "
                        f"only sharded {sorted(set(union) - set(whole))[:5]}")
    for key in sorted(set(union) & set(whole)):
        a, b = whole[key], union[key]
        if a["status"] != "ok" or b["status"] != "ok":
            problems.append(f"{key}: not ok ({a.get('error')}, {b.get('error')})")
            continue
        if (a["pages"], a["rows"]) != (b["pages"], b["rows"]):
            problems.append(f"{key}: pages/rows {a['pages']}/{a['rows']} unsharded, {b['pages']}/{b['rows']} sharded")
        pdfs = [o["file"] for o in a["outputs"]], [o["file"] for o in b["outputs"]]
        if len(pdfs[0]) != len(pdfs[1]) or any(pdf_text(x) != pdf_text(y) for x, y in zip(*pdfs)):
            problems.append(f"{key}: the PDFs' text differs")
    for p in problems[:20]:
        print("check-shard-union:", p, file=sys.stderr)
    if problems:
        return 1
    print(f"check-shard-union: {len(union)} documents from {len(sys.argv) - 2} shards equal the unsharded run")
    return 0


if __name__ == "__main__":
    sys.exit(main())

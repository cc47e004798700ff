#!/usr/bin/env bash
# Starts the print system and adds a PDF printer queue ("QuillstonePDF", through cups-pdf) that
# the printing tests print to. Needs root; without it the printing tests report that no queue
# exists. Idempotent.
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "setup-printer: not root, no test printer queue" >&2; exit 0; }
command -v cupsd >/dev/null || { echo "setup-printer: cupsd missing" >&2; exit 0; }
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  /usr/sbin/cupsd
  for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
if ! lpstat -p QuillstonePDF >/dev/null 2>&1; then
  lpadmin -p QuillstonePDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null ||
    echo "setup-printer: could not add the QuillstonePDF queue" >&2
fi
exit 0

#!/usr/bin/env bash
# Starts the print system and adds a PDF printer queue ("QuillstonePDF", through cups-pdf) that
# the printing tests print to. Needs root; without it the printing tests skip, saying that no queue
# exists. As root (as in CI) a queue that cannot be made fails the run, so that the printing tests
# are never skipped unseen there. Idempotent.
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "setup-printer: not root, no test printer queue" >&2; exit 0; }
command -v cupsd >/dev/null || { echo "setup-printer: cupsd missing (scripts/setup.sh installs cups)" >&2; exit 1; }
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  /usr/sbin/cupsd
  for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
if ! lpstat -p QuillstonePDF >/dev/null 2>&1; then
  lpadmin -p QuillstonePDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
fi
lpstat -p QuillstonePDF >/dev/null 2>&1 || { echo "setup-printer: could not add the QuillstonePDF queue" >&2; exit 1; }
exit 0

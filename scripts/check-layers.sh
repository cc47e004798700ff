#!/usr/bin/env bash
# Keeps the library's dependencies flowing one way. Each folder of src/ may include only the
# folders listed before it; Qt's widget classes belong to platform/, preview/ and designer/, and
# Qt SQL to data/. Prints every offending include as FILE:LINE and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
order="platform model settings files page text barcode render output data document preview designer"
widgets="QWidget QApplication QMessageBox QScrollBar QStyle QStyleOption QAbstractScrollArea QScrollArea QMenu QDialog QDrag QLabel"
find src -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include' |
  awk -v order="$order" -v widgets="$widgets" '
    BEGIN {
      n = split(order, names, " ")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      m = split(widgets, w, " ")
      for (i = 1; i <= m; i++) widget[w[i]] = 1
      bad = 0
    }
    {
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      split(file, path, "/")
      folder = path[2]
      if (!(folder in rank)) {
        printf "%s:%s: folder %s/ has no place in the layer order\n", file, line, folder
        bad = 1; next
      }
      text = $0
      sub(/^[^:]*:[^:]*:/, "", text)
      # Headers of the library by their folders: "platform/Color.h" inside the library, and
      # <quillstone/platform/Color.h> as the public headers include each other.
      quoted = match(text, /"[^"]*"/)
      if (quoted) target = substr(text, RSTART + 1, RLENGTH - 2)
      else if (match(text, /<quillstone\/[^>]*>/)) { quoted = 1; target = substr(text, RSTART + 12, RLENGTH - 13) }
      if (quoted) {
        split(target, t, "/")
        if (t[1] in rank && rank[t[1]] > rank[folder]) {
          why = (t[1] == "designer" || t[1] == "preview") ? "the controls sit on top of the library" : t[1] "/ comes after " folder "/"
          printf "%s:%s: %s/ must not include %s (%s)\n", file, line, folder, target, why
          bad = 1
        }
      } else if (match(text, /<[^>]*>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        sub(/^Qt[A-Za-z]*\//, "", header)
        if ((header in widget) && folder != "platform" && folder != "preview" && folder != "designer") {
          printf "%s:%s: %s/ must not use the widget class %s\n", file, line, folder, header
          bad = 1
        }
        if (header ~ /^QSql/ && folder != "data") {
          printf "%s:%s: %s/ must not use Qt SQL (%s); databases are read in data/\n", file, line, folder, header
          bad = 1
        }
      }
    }
    END { exit bad }'
echo "check-layers: every include follows the layer order"

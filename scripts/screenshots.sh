#!/usr/bin/env bash
# Starts Quillstone Studio on a virtual X display with the example reports, in the design state
# and in the preview, and writes the window pictures that the README shows:
# docs/studio-design.png and docs/studio-preview.png (the order summary), docs/grouped-design.png
# and docs/grouped-preview.png (the grouped sales report), docs/invoices-design.png (orders with
# their lines), and the studio speaking the system's
# language: docs/studio-german.png and docs/studio-arabic.png (mirrored, right to left). BUILD names another build folder
# (default build/release, configured here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build="${BUILD:-build/release}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target quillstone-studio
studio="$build/apps/studio/quillstone-studio"

# A free display, settings of its own (the user's stay untouched), both gone at the end.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
config="$(mktemp -d)"
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$config"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

mkdir -p docs
example=examples/order-summary
"$studio" "$example/order-summary.qsl" --data "$example/rows.json" --select Title --screenshot docs/studio-design.png
"$studio" "$example/order-summary.qsl" --data "$example/rows.json" --preview --page 3 --screenshot docs/studio-preview.png
grouped=examples/sales-by-region
"$studio" "$grouped/sales-by-region.qsl" --data "$grouped/rows.json" --select RegionHeader \
  --screenshot docs/grouped-design.png
"$studio" "$grouped/sales-by-region.qsl" --data "$grouped/rows.json" --preview --page 3 \
  --screenshot docs/grouped-preview.png
invoices=examples/invoices
"$studio" "$invoices/invoices.qsl" --data "$invoices/orders.json" --select Lines --screenshot docs/invoices-design.png
# The studio follows the system's language (no language is chosen in these fresh settings).
LANGUAGE=de LC_ALL=de_DE.UTF-8 "$studio" "$grouped/sales-by-region.qsl" --data "$grouped/rows.json" \
  --select RegionHeader --screenshot docs/studio-german.png
LANGUAGE=ar LC_ALL=ar_EG.UTF-8 "$studio" "$grouped/sales-by-region.qsl" --data "$grouped/rows.json" \
  --select RegionHeader --screenshot docs/studio-arabic.png
echo "Wrote docs/studio-design.png, docs/studio-preview.png, docs/grouped-design.png, docs/grouped-preview.png,"
echo "docs/invoices-design.png, docs/studio-german.png and docs/studio-arabic.png."

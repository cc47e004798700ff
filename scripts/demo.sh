#!/usr/bin/env bash
# Sets the machine up, builds the library and the quillstone program, and renders the sample
# report (examples/order-summary) to a PDF and one PNG per page under out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
mkdir -p out
build/release/apps/quillstone/quillstone render examples/order-summary/order-summary.qsl \
  --data examples/order-summary/rows.json --pdf out/order-summary.pdf --png out/order-summary
echo "The sample report is in $(pwd)/out/order-summary.pdf (pages as out/order-summary-N.png)."

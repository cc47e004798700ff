#!/usr/bin/env bash
# Runs the host-project test (tests/host/run_host_test.sh: the package, the README's programs and
# examples/qt-host built against the installed library) on a virtual X display and keeps the
# pictures of the windows that the README shows: docs/readme-first-report.png (the README's first
# program) and docs/qt-host.png (the example host). BUILD names another build folder (default
# build/release, configured here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build="${BUILD:-build/release}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
flags=""
if grep -q '^QS_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then flags="-fsanitize=address,undefined"; fi
mkdir -p docs
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  README_SCREENSHOT="$PWD/docs/readme-first-report.png" QT_HOST_SCREENSHOT="$PWD/docs/qt-host.png" \
  tests/host/run_host_test.sh "$build" tests/host "$flags"
echo "Wrote docs/readme-first-report.png and docs/qt-host.png."

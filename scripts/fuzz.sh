#!/usr/bin/env bash
# Fuzzing with libFuzzer. The targets are fuzz/*.cpp, built with clang in build/fuzz; each one's
# seed corpus (small real files of its kind, and the reproducer of every past finding) is
# fuzz/corpus/TARGET/.
#
#   scripts/fuzz.sh TARGET SECONDS   a campaign: new inputs go to build/fuzz/work/TARGET, findings
#                                    to build/fuzz/findings/TARGET/ (copy each reproducer into
#                                    fuzz/corpus/TARGET/ once it is fixed)
#   scripts/fuzz.sh --regression     runs every target once over its corpus; fails on a finding
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p "$build"
# Campaigns started side by side build one after the other.
(
  flock 9
  if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DQS_BUILD_FUZZ=ON -DQS_BUILD_TESTS=OFF -DQS_BUILD_APPS=OFF \
      "${launcher[@]}" >/dev/null
  fi
  cmake --build "$build" -j "$(nproc)" >/dev/null
) 9>"$build/.build-lock"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A single input may take at most this much memory and time; more is a finding.
limits=(-rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=25)

targets() { find fuzz -maxdepth 1 -name 'fuzz_*.cpp' -exec basename {} .cpp \; | sort; }

if [ "${1:-}" = "--regression" ]; then
  failed=0
  for target in $(targets); do
    corpus=fuzz/corpus/$target
    if [ ! -d "$corpus" ] || [ -z "$(ls -A "$corpus")" ]; then
      echo "fuzz: $target has no seed corpus in $corpus" >&2
      failed=1
      continue
    fi
    log=$build/regression-$target.log
    if "$build/fuzz/$target" -runs=0 "${limits[@]}" "$corpus" >"$log" 2>&1; then
      echo "fuzz: $target: $(find "$corpus" -type f ! -name '.*' | wc -l) inputs pass"
    else
      echo "fuzz: $target failed on its corpus; see $log" >&2
      tail -n 30 "$log" >&2
      failed=1
    fi
  done
  exit $failed
fi

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS | scripts/fuzz.sh --regression" >&2
  echo "targets: $(targets | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=$2
[ -x "$build/fuzz/$target" ] || { echo "fuzz: no target $target" >&2; exit 2; }
work=$build/work/$target
findings=$build/findings/$target
mkdir -p "$work" "$findings"
exec "$build/fuzz/$target" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target"

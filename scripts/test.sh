#!/usr/bin/env bash
# Sets the machine up, builds the library and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. A sanitizer finding fails the run. The tests run
# beside a throwaway PostgreSQL server (scripts/with-postgres.sh) that is stopped at the end; the
# batch tests among them start a one-node Slurm cluster (scripts/with-slurm.sh) and GNU parallel
# themselves, and each stops what it started. As root, the Debian packages are made, installed,
# used and removed (scripts/package-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup-printer.sh
scripts/check-layers.sh
scripts/check-format.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQS_SANITIZE=ON -DQS_BUILD_TESTS=ON >/dev/null
cmake --build build/test -j "$(nproc)"
# The API reference of the public headers: any Doxygen warning, or a public class without a
# description and a usage example, fails the run.
cmake --build build/test --target docs
scripts/with-postgres.sh env QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# The Debian packages of the test build: lintian, installed with apt, used, removed. It installs
# into the system, so only where the run is root (CI's throwaway machine).
if [ "$(id -u)" -eq 0 ]; then
  scripts/package-test.sh build/test
else
  echo "test: not root, so the Debian packages are not installed and tested (scripts/package-test.sh)" >&2
fi
# Every fuzz target once over its seed corpus and past findings (built with clang in build/fuzz).
scripts/fuzz.sh --regression

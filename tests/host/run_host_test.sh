#!/usr/bin/env bash
# Packs the built library as the Debian package a user would install, unpacks it into a scratch
# root, builds the host project against the package's layout and runs it. Arguments: build
# dir, source dir of the host, extra flags.
set -euo pipefail
build="$1"; host_src="$2"; flags="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
package=("$work"/package/*.deb)
dpkg-deb -x "${package[0]}" "$work/root"
prefix="$work/root/usr"
test -f "$prefix/include/quillstone/quillstone.h"
# The library's catalogues come with it, for hosts to load with a QTranslator.
test -f "$prefix/share/quillstone/translations/quillstone_de.qm"
if test -e "$prefix/include/quillstone/render/RenderEngine.h"; then
  echo "the package holds the engine's private headers" >&2
  exit 1
fi
# Every line of the README's C++ examples is in ReadmeExamples.cpp, which the host project
# compiles: the README shows only code that builds against the package.
readme="$host_src/../../README.md"
# (grep reads a file, not a pipe: with pipefail, a grep -q that stops early would fail the writer.)
sed 's/^[[:space:]]*//' "$host_src/ReadmeExamples.cpp" >"$work/examples.txt"
missing=0
while IFS= read -r line; do
  trimmed="$(printf '%s' "$line" | sed 's/^[[:space:]]*//')"
  test -z "$trimmed" && continue
  if ! grep -qxF -- "$trimmed" "$work/examples.txt"; then
    echo "README line not in tests/host/ReadmeExamples.cpp: $trimmed" >&2
    missing=1
  fi
done < <(awk '/^```cpp$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$readme")
test "$missing" = 0
cmake -S "$host_src" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
LD_LIBRARY_PATH="$prefix/lib:$prefix/lib/x86_64-linux-gnu:${LD_LIBRARY_PATH:-}" "$work/build/host"

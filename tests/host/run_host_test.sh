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
if test -e "$prefix/include/quillstone/render/RenderEngine.h"; then
  echo "the package holds the engine's private headers" >&2
  exit 1
fi
cmake -S "$host_src" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/build" >/dev/null
LD_LIBRARY_PATH="$prefix/lib:$prefix/lib/x86_64-linux-gnu:${LD_LIBRARY_PATH:-}" "$work/build/host"

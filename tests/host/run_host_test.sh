#!/usr/bin/env bash
# Packs the built library as the Debian packages a user would install, unpacks them into a scratch
# root, builds the host project against the package's layout and runs it: the host, every C++ block
# of the README, a form from Qt Designer, and the installed program without LD_LIBRARY_PATH. Then
# installs the build into a prefix of its own, as the README says, and builds and runs the example
# host application (examples/qt-host) against it. Arguments: build dir, source dir of the host,
# extra flags.
set -euo pipefail
build="$1"; host_src="$2"; flags="${3:-}"
source_dir="$(cd "$host_src/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
# The four packages of a library with tools, unpacked together as they are installed together.
for package in "$work"/package/*.deb; do
  dpkg-deb -x "$package" "$work/root"
done
prefix="$work/root/usr"
test -f "$prefix/include/quillstone/quillstone.h"
test -f "$prefix/include/quillstone.h"
# The library's catalogues come with it, for hosts to load with a QTranslator.
test -f "$prefix/share/quillstone/translations/quillstone_de.qm"
if test -e "$prefix/include/quillstone/render/RenderEngine.h"; then
  echo "the package holds the engine's private headers" >&2
  exit 1
fi

# The installed program and the Designer plugin find the library from where they are installed.
unset LD_LIBRARY_PATH
"$prefix/bin/quillstone" --help >"$work/help.txt" 2>&1 || { cat "$work/help.txt" >&2; exit 1; }
for plugin in "$prefix"/lib/*/qt6/plugins/designer/libquillstone_designer_plugin.so; do
  if ldd "$plugin" | grep 'not found'; then
    echo "the Designer plugin does not find its libraries: $plugin" >&2
    exit 1
  fi
done

build_and_run() { # NAME SOURCE [CMAKE ARGUMENTS...]
  local name="$1" src="$2"
  shift 2
  cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" "$@" \
    >"$work/$name-configure.log" 2>&1 || { cat "$work/$name-configure.log" >&2; return 1; }
  cmake --build "$work/$name" >"$work/$name-build.log" 2>&1 || { cat "$work/$name-build.log" >&2; return 1; }
}

build_and_run host "$host_src" -DCMAKE_PREFIX_PATH="$prefix"
"$work/host/host"
"$work/host/form_host"
# The README's fragments leave their files in a folder of their own.
mkdir "$work/tmp"
TMPDIR="$work/tmp" "$work/host/readme_fragments"
while IFS= read -r program; do
  test -n "$program" || continue
  README_SCREENSHOT="${README_SCREENSHOT:-}" "$program"
  echo "readme program $(basename "$program"): ok"
done <"$work/host/readme-programs.list"

# Installed into a prefix as the README says, the example host builds with its CMake lines and runs.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
"$work/prefix/bin/quillstone" --help >/dev/null
build_and_run qt-host "$source_dir/examples/qt-host" -DCMAKE_PREFIX_PATH="$work/prefix"
"$work/qt-host/qt-host" --pdf "$work/qt-host.pdf" --screenshot "${QT_HOST_SCREENSHOT:-$work/qt-host.png}"
pdftotext -layout "$work/qt-host.pdf" "$work/qt-host.txt"
for shown in "Orders" "Tent" "249.50" "Total" "1,097.15"; do
  if ! grep -qF -- "$shown" "$work/qt-host.txt"; then
    echo "the example host's PDF does not show '$shown':" >&2
    cat "$work/qt-host.txt" >&2
    exit 1
  fi
done
echo "qt-host: ok"

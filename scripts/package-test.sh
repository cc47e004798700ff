#!/usr/bin/env bash
# Makes the Debian packages from a build folder, judges them with lintian, installs them with apt
# as a user would, uses what they installed (the program, the studio from its desktop entry under a
# virtual display, the file types) and removes them again, leaving nothing behind.
# Needs root and a throwaway machine (CI). Arguments: the build folder (default build/test), and a
# folder for the packages, the lintian report and the screenshot (default BUILD/packages).
# The test build's packages carry its sanitizers (apt installs their runtime libraries too); the
# packages are otherwise those a release build makes.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
out="${2:-$build/packages}"
if [ "$(id -u)" -ne 0 ]; then
  echo "package-test: needs root (it installs and removes the packages)" >&2
  exit 1
fi
packages=(libnoxquillstone0 libnoxquillstone-dev quillstone quillstone-studio)
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/cpack" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
debs=()
for p in "${packages[@]}"; do
  deb=("$out"/cpack/"${p}"_*.deb)
  test -f "${deb[0]}" || { echo "package-test: no package $p" >&2; ls "$out/cpack" >&2; exit 1; }
  debs+=("$(realpath "${deb[0]}")")
done

# Debian's judge of a package: no errors. The warnings and what they say are in the report.
lintian --fail-on error --info --display-info "${debs[@]}" >"$out/lintian.txt" 2>&1 || {
  cat "$out/lintian.txt" >&2
  echo "package-test: lintian reports errors" >&2
  exit 1
}
cat "$out/lintian.txt"

tmp="$(mktemp -d)"
display_pid=""
cleanup() {
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "${debs[@]}" >"$out/install.log" 2>&1 || { cat "$out/install.log" >&2; exit 1; }
# The test build's packages carry the sanitizers; fontconfig's caches live as long as the process.
export ASAN_OPTIONS=detect_leaks=0
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" | grep -q "install ok installed"
done

# The program: on PATH, its version, a rendered example, its man page and completion.
quillstone --version | tee "$out/version.txt"
grep -q "^quillstone [0-9]" "$out/version.txt"
grep -q "^Qt 6" "$out/version.txt"
example=examples/order-summary
quillstone render "$example/order-summary.qsl" --data "$example/rows.csv" --pdf "$tmp/order.pdf" --strict
pdftotext "$tmp/order.pdf" - | grep -q "Order summary"
man -w quillstone >/dev/null
man -w quillstone-studio >/dev/null
test -f /usr/share/bash-completion/completions/quillstone
test -f /usr/share/zsh/vendor-completions/_quillstone
# The library in the multiarch folder, its CMake package and headers for hosts.
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
test -f "/usr/lib/$multiarch/libnoxQuillstone.so.0"
test -f "/usr/lib/$multiarch/cmake/noxQuillstone/noxQuillstoneConfig.cmake"
test -f "/usr/lib/$multiarch/qt6/plugins/designer/libquillstone_designer_plugin.so"
test -f /usr/include/quillstone/quillstone.h

# The studio as a desktop application.
desktop=/usr/share/applications/org.quillstone.Studio.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net /usr/share/metainfo/org.quillstone.Studio.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/org.quillstone.Studio.svg
test -f /usr/share/icons/hicolor/48x48/apps/org.quillstone.Studio.png
# Report files and layout texts are known by name and, report files, by their contents too.
cp fuzz/corpus/fuzz_report/example.qsr "$tmp/report.qsr"
cp fuzz/corpus/fuzz_report/example.qsr "$tmp/report-without-extension"
cp "$example/order-summary.qsl" "$tmp/layout.qsl"
cp "$example/logo.png" "$tmp/logo.png"
expect_type() { # FILE TYPE
  local found
  found="$(xdg-mime query filetype "$1")"
  echo "xdg-mime: $(basename "$1"): $found"
  [ "$found" = "$2" ] || { echo "package-test: $1 is $found, not $2" >&2; exit 1; }
}
expect_type "$tmp/report.qsr" application/x-quillstone-report
expect_type "$tmp/report-without-extension" application/x-quillstone-report
expect_type "$tmp/layout.qsl" application/x-quillstone-layout
for type in application/x-quillstone-report application/x-quillstone-layout; do
  default="$(xdg-mime query default "$type")"
  echo "xdg-mime: opens $type with $default"
  [ "$default" = org.quillstone.Studio.desktop ] || { echo "package-test: $type opens with '$default'" >&2; exit 1; }
done

# The studio opened as a desktop opens it: the entry's Exec line with a layout for %f, on a
# virtual display; the screen is photographed once its window is there.
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
command_line="${exec_line//%f/$tmp/layout.qsl}"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
# shellcheck disable=SC2086 # the Exec line is split into words as a desktop splits it
env -u QT_QPA_PLATFORM $command_line >"$tmp/studio.log" 2>&1 &
studio_pid=$!
xdotool search --sync --onlyvisible --name "Quillstone Studio" >/dev/null
sleep 2
scrot -o "$out/studio-from-desktop-entry.png"
kill "$studio_pid"
wait "$studio_pid" 2>/dev/null || true
echo "package-test: the studio from its desktop entry: $out/studio-from-desktop-entry.png"

# Removed again, with nothing of theirs left.
apt-get purge -y -qq "${packages[@]}" >"$out/remove.log" 2>&1 || { cat "$out/remove.log" >&2; exit 1; }
for path in /usr/bin/quillstone /usr/bin/quillstone-studio "/usr/lib/$multiarch/libnoxQuillstone.so.0" \
  /usr/include/quillstone "$desktop" /usr/share/quillstone /usr/share/mime/packages/org.quillstone.Studio.xml; do
  if [ -e "$path" ]; then
    echo "package-test: $path is left after the packages were removed" >&2
    exit 1
  fi
done
found="$(xdg-mime query filetype "$tmp/report.qsr")"
[ "$found" != application/x-quillstone-report ] || { echo "package-test: the report type outlived its package" >&2; exit 1; }
echo "package-test: ok"

#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the programs need (xvfb for the
# studio's screenshots; Slurm, munge and GNU parallel for the batch tests).
# Idempotent and quiet when everything is present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql postgresql sqlite3 libsqlite3-dev libpq-dev
  zlib1g-dev
  fonts-liberation2 fonts-dejavu-core fonts-noto-core fonts-noto-cjk fontconfig locales
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  libzint-dev libxlsxwriter-dev
  zbar-tools zxing-cpp-tools poppler-utils qpdf python3-openpyxl
  xvfb doxygen bash-completion
  lintian desktop-file-utils appstream shared-mime-info xdg-utils man-db libfile-mimeinfo-perl
  xdotool x11-utils scrot
  cups cups-client cups-bsd printer-driver-cups-pdf
  slurm-wlm munge parallel
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  echo "Installing: ${missing[*]}" >&2
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

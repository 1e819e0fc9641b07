#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: packages already present are left alone, and apt is only
# asked when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libqt6opengl6-dev libgl-dev
  libsqlite3-dev libpq-dev postgresql
  libcups2-dev cups-daemon cups-client
  libxlsxwriter-dev libzip-dev libpugixml-dev libqrencode-dev libpng-dev libgif-dev libfmt-dev libcrypt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qpdf poppler-utils zbar-tools fonts-liberation fonts-urw-base35 fonts-freefont-ttf fonts-symbola fonts-noto-core fonts-noto-cjk fontconfig libfontconfig-dev locales
  xvfb xauth openbox wmctrl
  libcsv-dev sqlite3 xdotool lld python3-openpyxl
  # ip and tc: the tests of a dead network drop packets in a network namespace
  iproute2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

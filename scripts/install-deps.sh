#!/usr/bin/env bash
# Installs the Debian packages the build, the application and the tests need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6
  libsqlite3-dev sqlite3 zlib1g-dev libpoppler-qt6-dev qpdf poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-multimedia-dev gstreamer1.0-plugins-good gstreamer1.0-tools
  libltc-dev libsndfile1-dev libvips-dev libexif-dev
  xdg-utils xvfb fonts-dejavu-core fonts-liberation2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build, the application and the tests need,
# and the npm packages of the tests (from their lock file).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6
  libsqlite3-dev sqlite3 zlib1g-dev libpoppler-qt6-dev qpdf poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-multimedia-dev gstreamer1.0-plugins-good gstreamer1.0-tools
  libltc-dev libsndfile1-dev libvips-dev libexif-dev
  xdg-utils xvfb fonts-dejavu-core fonts-liberation2
  libcpp-httplib-dev libsodium-dev nodejs openssl
  postgresql libqt6sql6-psql
  qtkeychain-qt6-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Some Node.js packages bring npm along; Debian's needs its own package.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The blob storage emulator the sharing tests run, exactly as locked.
azurite=tests/azurite
if [ ! -f "$azurite/node_modules/.package-lock.json" ] || ! cmp -s "$azurite/package-lock.json" "$azurite/.installed-lock.json"; then
  npm ci --prefix "$azurite" --no-audit --no-fund --ignore-scripts
  cp "$azurite/package-lock.json" "$azurite/.installed-lock.json"
fi

#!/usr/bin/env bash
# Builds a Debian package of Kestrix S: kestrix_<version>_<arch>.deb in the
# project folder, installable with `apt install ./kestrix_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${KESTRIX_PACKAGE_BUILD_DIR:-build-package}
export CCACHE_BASEDIR="$PWD"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIX_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build_dir" -j "${KESTRIX_JOBS:-2}" --target kestrix kestrix-cli
(cd "$build_dir" && cpack -G DEB)
cp "$build_dir"/kestrix_*.deb .
ls -1 kestrix_*.deb

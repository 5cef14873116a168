#!/usr/bin/env bash
# Configures and builds the project into build/ (or $KESTRIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KESTRIX_BUILD_DIR:-build}
# Relative paths in the compiler cache, so that every clone shares it.
export CCACHE_BASEDIR="$PWD"
# Debug builds would otherwise key every object on the clone's folder.
export CCACHE_NOHASHDIR=true
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${KESTRIX_BUILD_TYPE:-Debug} "$@"
fi
cmake --build "$build_dir" -j "${KESTRIX_JOBS:-2}" ${KESTRIX_TARGETS:+--target $KESTRIX_TARGETS}

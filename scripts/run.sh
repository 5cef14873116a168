#!/usr/bin/env bash
# Installs what is needed, builds, and starts Kestrix S on the given production
# file, or on the demo production when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
KESTRIX_TARGETS="kestrix kestrix-cli" bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a ./build/src/app/kestrix "$@"
fi
exec ./build/src/app/kestrix "$@"

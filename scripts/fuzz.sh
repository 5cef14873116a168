#!/usr/bin/env bash
# Fuzzes one script reader with libFuzzer:
#   bash scripts/fuzz.sh finaldraft|screenwriter|fountain|pdf SECONDS
# Installs clang and its fuzzer runtime (for fuzzing only, not for the normal
# build), builds fuzz/ into build-fuzz/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, seeds the corpus from the project's fixtures
# (and the shared screenplays when ../shared/fixtures is there) and runs the
# target nice'd on one core. An input that crashes or hangs is written to
# build-fuzz/artifacts/TARGET/; once mended, keep it, minimised
# (-minimize_crash=1), under tests/fixtures/hostile/ with the reader's
# extension: the test build replays every file there through the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh finaldraft|screenwriter|fountain|pdf SECONDS"
target=${1:?$usage}
seconds=${2:?$usage}

case "$target" in
  finaldraft)   binary=fuzz_FinalDraft;   extensions=(fdx);           shared=fdx;      max_len=32768 ;;
  screenwriter) binary=fuzz_Screenwriter; extensions=(mmx xml);       shared=;         max_len=32768 ;;
  fountain)     binary=fuzz_Fountain;     extensions=(fountain txt);  shared=fountain; max_len=8192 ;;
  pdf)          binary=fuzz_Pdf;          extensions=(pdf);           shared=pdf;      max_len=65536 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${KESTRIX_FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
nice -n 10 cmake --build "$build_dir" -j "${KESTRIX_JOBS:-2}" --target "$binary"

corpus="$build_dir/corpus/$target"
seeds="$build_dir/seeds/$target"
artifacts="$build_dir/artifacts/$target"
mkdir -p "$corpus" "$seeds" "$artifacts"
for extension in "${extensions[@]}"; do
  find tests/fixtures -type f -name "*.$extension" -size -512k -exec cp {} "$seeds/" \;
  if [ -n "$shared" ] && [ -d ../shared/fixtures/scripts/$shared ]; then
    find ../shared/fixtures/scripts/$shared -type f -name "*.$extension" -size -512k -exec cp {} "$seeds/" \;
  fi
done

nice -n 10 "$build_dir/$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
  -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$seeds"

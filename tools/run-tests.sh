#!/usr/bin/env bash
# Builds everything with AddressSanitizer and runs every test, then runs each fuzz target
# briefly. Used by CI exactly as the README shows it.
# --quick: the windowless and widget tests only (no end-to-end, install or build-without-Qt
# test, no fuzzing), the loop to run while working.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: tools/run-tests.sh [--quick]" >&2; exit 2 ;;
esac

tools/setup-debian.sh --tests

# A compiler cache makes repeated runs on one machine cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_TESTS=ON -DLUMORA_BENCH=ON "${launcher[@]}"
cmake --build build-test -j2
# The leak checker crashes on the thread-local blocks of libraries the print back-end loads and
# unloads again; it still checks every heap block without following those blocks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
# Widget tests use the offscreen platform; end-to-end tests use the X display started here.
if $quick; then
  (cd build-test && QT_QPA_PLATFORM=offscreen ../tools/with-display.sh ctest --output-on-failure -j2 \
    --label-exclude 'e2e|install' --exclude-regex '^windowless_build_without_qt$')
  exit 0
fi
(cd build-test && QT_QPA_PLATFORM=offscreen ../tools/with-display.sh ctest --output-on-failure -j2)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON "${launcher[@]}"
cmake --build build-fuzz -j2
seconds=${LUMORA_FUZZ_SECONDS:-15}
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -timeout=20 -max_len=65536 -rss_limit_mb=4096 "$work" 2>"$work.log" \
    || { tail -50 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "fuzzing: all targets ran clean"

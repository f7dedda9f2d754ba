#!/usr/bin/env bash
# Builds Lumora (installing what it needs first) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
# An older build/ may have the tests or benchmarks switched on in its cache.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build -j2 --target lumora
exec build/app/lumora "$@"

#!/usr/bin/env bash
# Builds Lumora (installing what it needs first) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target lumora
exec build/app/lumora "$@"

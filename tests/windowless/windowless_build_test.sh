#!/usr/bin/env bash
# The windowless parts build and pass their tests on a machine without Qt 6: configures a
# build tree with Qt hidden from CMake, builds the windowless test programs and runs each one.
# Usage: windowless_build_test.sh SOURCE_DIR BUILD_DIR CXX_COMPILER
set -euo pipefail
source=$(realpath "$1")
build=$2
compiler=$3
programs=(base_tests engine_tests reading_tests caption_tests options_tests print_tests)

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the source tree, so that another clone's objects are found in the cache.
  export CCACHE_BASEDIR=$source CCACHE_NOHASHDIR=1
fi

mkdir -p "$build"
if ! cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMORA_TESTS=ON -DLUMORA_BENCH=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DCMAKE_CXX_COMPILER="$compiler" "${launcher[@]}" \
    >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  exit 1
fi
grep -q "Qt 6 (Widgets, PrintSupport, Network) was not found" "$build/configure.log" ||
  { cat "$build/configure.log"; echo "the configure did not say that Qt is missing"; exit 1; }
if grep -q "^Qt6_DIR:PATH=/" "$build/CMakeCache.txt"; then
  echo "the configure found Qt although it was hidden"
  exit 1
fi

cmake --build "$build" -j2 --target "${programs[@]}" >"$build/build.log" 2>&1 || { tail -80 "$build/build.log"; exit 1; }
for program in "${programs[@]}"; do
  echo "== $program"
  "$build/tests/$program" --gtest_brief=1
done

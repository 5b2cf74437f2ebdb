#!/usr/bin/env bash
# Configures (once) and builds poteden into ./build, Release unless told otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type="${POTEDEN_BUILD_TYPE:-Release}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build build

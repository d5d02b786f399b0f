#!/usr/bin/env bash
# Configures (once) and builds into build/ with Ninja, through ccache when present. With
# arguments it builds only those targets (./run: the programs it starts); without, everything.
set -euo pipefail
cd "$(dirname "$0")/.."
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f build/build.ninja ] || cmake -S . -B build "${args[@]}" >/dev/null
# AUTOMOC does not notice a header added to a globbed folder: when the set of source files
# changes, make it scan again.
list=$(find src tests -name '*.h' -o -name '*.cpp' | sort | md5sum | cut -d' ' -f1)
if [ "$(cat build/.source-list 2>/dev/null)" != "$list" ]; then
  cmake build >/dev/null
  rm -f build/*_autogen/timestamp
  echo "$list" > build/.source-list
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"

#!/usr/bin/env bash
# Configures (once) and builds into build/ with Ninja, through ccache when present.
set -euo pipefail
cd "$(dirname "$0")/.."
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f build/build.ninja ] || cmake -S . -B build "${args[@]}" >/dev/null
cmake --build build -j "$(nproc)"

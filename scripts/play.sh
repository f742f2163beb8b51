#!/usr/bin/env bash
# Installs what is missing to build and run the game, builds it (no tests, no benchmarks)
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLT_BUILD_TESTS=OFF -DLT_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target lustran-tumbrix
exec ./build/lustran-tumbrix

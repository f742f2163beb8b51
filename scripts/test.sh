#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a plain build and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, which fails on any report.
# The plain build is also installed into a scratch folder and checked (check-install.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLT_BUILD_TESTS=ON -DLT_BUILD_BENCH=ON -DLT_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/check-install.sh build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLT_SANITIZE=ON -DLT_BUILD_TESTS=ON -DLT_WERROR=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

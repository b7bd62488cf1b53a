#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test through CTest, and checks that
# the optimised app and benchmarks build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEBBLEJAR_SANITIZE=ON -DPEBBLEJAR_WERROR=ON -DPEBBLEJAR_BENCH=OFF
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=OFF
cmake --build build/release -j "$jobs"

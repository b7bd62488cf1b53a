#!/usr/bin/env bash
# Installs what is missing, builds the optimised toy and starts it.
# Arguments are passed on to pebblejar (see ./build/release/pebblejar --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=OFF
cmake --build build/release --target pebblejar
exec build/release/pebblejar "$@"

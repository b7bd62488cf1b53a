#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the optimised toy and starts it.
# Arguments are passed on to pebblejar (see ./build/run/pebblejar --help).
# Its own build folder, so that it never reconfigures the one the tests use.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=OFF -DPEBBLEJAR_BENCH=OFF
cmake --build build/run --target pebblejar
exec build/run/pebblejar "$@"

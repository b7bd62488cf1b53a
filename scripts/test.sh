#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests through CTest, then builds the
# optimised app and benchmarks and runs the app's long runs on that build, then
# builds the web version and tests it in headless Chromium; last, builds and
# checks the Debian packages (scripts/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEBBLEJAR_SANITIZE=ON -DPEBBLEJAR_WERROR=ON -DPEBBLEJAR_BENCH=OFF
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" -LE optimised
# Of the test programs only what the tests labelled "optimised" run is built here.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=ON -DPEBBLEJAR_BENCH=ON
cmake --build build/release -j "$jobs" --target pebblejar pj_benchmarks pj_optimised_checks
ctest --test-dir build/release --output-on-failure -j "$jobs" -L optimised --no-tests=error
# The browser build, and its test in headless Chromium (driven by playwright-core
# at the version tests/web/package-lock.json pins); screenshots go to build/web-test/.
scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser-test.mjs build/web build/web-test
# The Debian packages, built, held to lintian, installed, run and purged.
scripts/package.sh

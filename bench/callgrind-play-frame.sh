#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per frame of play (BM_PlayFrame: logic and physics, nothing
# drawn) at 8, 512 and 2048 figures, counted by callgrind inside the
# benchmark's measuredFrame only, so that the set-up and the benchmark's own
# kicks are left out.
#
#   bench/callgrind-play-frame.sh [path to bench_play]   (default: build/release/bench/play/bench_play)
#
# FIGURES changes the counts (default "8 512 2048"). Needs valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$(realpath "${1:-build/release/bench/play/bench_play}")
command -v valgrind > /dev/null || { echo "callgrind-play-frame: valgrind is missing" >&2; exit 1; }
[ -x "$bench" ] || { echo "callgrind-play-frame: no benchmark at $bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "| figures | frames counted | instructions per frame |"
echo "|---|---|---|"
for n in ${FIGURES:-8 512 2048}; do
  out="$work/callgrind-$n.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" --compress-strings=no --compress-pos=no \
    --toggle-collect='*measuredFrame*' "$bench" --benchmark_filter="^BM_PlayFrameCounted/$n/" > /dev/null 2> "$work/log-$n"
  # Every collected instruction is a measured frame's; the calls of measuredFrame count them.
  awk -v n="$n" '
    /^summary:/ { total = $2 }
    /^cfn=.*measuredFrame/ { counting = 1; next }
    counting && /^calls=/ { split($1, c, "="); frames += c[2] }
    { counting = 0 }
    END { if (frames > 0) printf "| %d | %d | %.4gM |\n", n, frames, total / frames / 1e6
          else printf "| %d | ? | ? |\n", n }' "$out"
done

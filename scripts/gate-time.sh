#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a grown-up takes through the parental gate: a script that knows the
# answer taps Parents, takes READ seconds to read the question, then types the
# two digits and OK at a grown-up's pace (a tap each TAP seconds), headless.
# Prints the seconds from the tap on Parents to the parents' screen in front.
#   scripts/gate-time.sh [pebblejar] [seed] [read seconds] [tap seconds]
set -euo pipefail
bin=${1:-build/release/pebblejar}
seed=${2:-1}
read_s=${3:-2.0}
tap_s=${4:-0.6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --start menu --seed "$seed" --verbose --data-dir "$work")
frames() { awk -v s="$1" 'BEGIN { printf "%d", s * 60 + 0.5 }'; }

printf '20 tap @Menu/Main/Parents\n' > "$work/ask.txt"
asked=$(LANG=en_US.UTF-8 "$bin" "${args[@]}" --frames 40 --script "$work/ask.txt" 2>&1)
question=$(grep -oE 'lock: question [0-9]+\+[0-9]+=' <<<"$asked" | head -1)
answer=$(( $(sed -E 's/lock: question ([0-9]+)\+([0-9]+)=/\1 + \2/' <<<"$question") ))

first=$((20 + $(frames "$read_s")))
second=$((first + $(frames "$tap_s")))
ok=$((second + $(frames "$tap_s")))
{
  echo "20 tap @Menu/Main/Parents"
  echo "$first tap @Menu/Lock/Keys/Key${answer:0:1}"
  echo "$second tap @Menu/Lock/Keys/Key${answer:1:1}"
  echo "$ok tap @Menu/Lock/OK"
} > "$work/pass.txt"
# A tap is pressed and, two frames later, released: the release clicks.
for end in $((ok + 1)) $((ok + 2)); do
  out=$(LANG=en_US.UTF-8 "$bin" "${args[@]}" --frames "$end" --script "$work/pass.txt" 2>&1)
  if grep -q "menu: front Parents" <<<"$out"; then
    echo "${question#lock: question } $answer: the parents' screen in front after $(awk -v f=$((end - 20)) 'BEGIN { printf "%.2f", f / 60 }') s (reading ${read_s} s, a tap each ${tap_s} s)"
    exit 0
  fi
done
echo "the gate did not open for $answer:" >&2
echo "$out" >&2
exit 1

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a family hears: the app's own recordings (--audio-out) of a scripted
# minute in the menu and of the autoplay over seeds 1 to 5 (five cycles of the
# play modes each), measured by an independent meter, ffmpeg's ebur128 filter
# (BS.1770 loudness, with its true peak). For each recording it prints the
# integrated loudness, the loudness range and the true peak; for each autoplay
# the integrated loudness of every play mode (its stretches of the run put
# together), the effects started per second in it, and the share of an
# effect's plays that sound like the play of the same effect before them (the
# same clip at the same pitch and level) and that use the same clip.
#
#   bench/audio/mix-bench.sh [path to pebblejar]   (default: build/release/pebblejar)
#
# SEEDS and CYCLES change the seeds (default "1 2 3 4 5") and the cycles of
# each autoplay (5).
#
# Needs ffmpeg, which only this bench uses: it installs the Debian package
# when it is missing (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/../.."
app=$(realpath "${1:-build/release/pebblejar}")
seeds=${SEEDS:-1 2 3 4 5}
cycles=${CYCLES:-5}
if ! command -v ffmpeg > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends ffmpeg
fi
[ -x "$app" ] || { echo "mix-bench: no app at $app" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frameRate=60  # the headless frame clock

# "I LRA TP" of a recording, or of the stretches `select` (an aselect expression) keeps.
meter() {
  local file=$1 select=${2:-}
  local filter="ebur128=peak=true"
  [ -n "$select" ] && filter="aselect='$select',asetpts=N/SR/TB,$filter"
  ffmpeg -nostats -hide_banner -i "$file" -filter_complex "$filter" -f null - 2>&1 |
    awk '/Summary:/ {s = 1} s && $1 == "I:" {i = $2} s && $1 == "LRA:" {l = $2}
         s && $1 == "Peak:" {p = $2} END {print i, l, p}'
}

row() { printf '%-22s %9s %7s %9s\n' "$@"; }

# A minute in the menu: the main screen, the parents' gate from 15 s to 30 s.
cat > "$work/menu.script" << 'EOF'
900 tap @Menu/Main/Parents
1800 tap @Menu/Lock/Back
EOF
"$app" --headless --start menu --frames $((60 * frameRate)) --script "$work/menu.script" \
  --data-dir "$work/menu-settings" --audio-out "$work/menu.wav" > /dev/null

echo "recording              LUFS (I)  LRA LU  TP dBTP"
row "menu minute" $(meter "$work/menu.wav")
for seed in $seeds; do
  # Line-buffered, so that the autoplay's mode lines (stdout) and the log's
  # "sound:" lines (stderr) stay in the order they happened.
  stdbuf -oL -eL "$app" --headless --seed "$seed" --autoplay --cycles "$cycles" --verbose \
    --data-dir "$work/settings-$seed" --audio-out "$work/play-$seed.wav" > "$work/play-$seed.txt" 2>&1
  row "autoplay seed $seed" $(meter "$work/play-$seed.wav")
done

# "mode from to effects" for every stretch of a play mode, in seconds.
stretches() {
  local seed=$1
  local end
  end=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/play-$seed.wav")
  awk -v rate=$frameRate -v end="$end" '
    BEGIN {mode = "change_figure"; from = 0}  # the first mode, which starts without a line
    /^frame [0-9]+: / {
      t = substr($2, 1, length($2) - 1) / rate
      if (mode != "") print mode, from, t, n
      mode = substr($3, 1, length($3) - 1); from = t; n = 0
    }
    /^sound: / {n++}
    END {if (mode != "") print mode, from, end, n}' "$work/play-$seed.txt"
}

echo
echo "play mode            LUFS (I) by seed                      effects/s"
modes=$(for seed in $seeds; do stretches "$seed"; done | awk '!seen[$1]++ {print $1}')
for mode in $modes; do
  printf '%-20s' "$mode"
  total=0
  for seed in $seeds; do
    spans=$(stretches "$seed" | awk -v m="$mode" '$1 == m')
    if [ -z "$spans" ]; then printf ' %6s' "-"; continue; fi
    select=$(awk '{printf "%sbetween(t,%s,%s)", (NR > 1 ? "+" : ""), $2, $3}' <<< "$spans")
    printf ' %6s' "$(meter "$work/play-$seed.wav" "$select" | awk '{print $1}')"
  done
  for seed in $seeds; do stretches "$seed" | awk -v m="$mode" '$1 == m'; done |
    awk '{s += $3 - $2; n += $4} END {printf "   %9.1f\n", (s > 0 ? n / s : 0)}'
done

echo
echo "effect plays (all seeds)   plays  like the one before  same clip as before"
awk '
  FNR == 1 {split("", last); split("", lastClip)}  # each run on its own
  /^sound: / {
    clip = $2; family = clip; sub(/_[0-9]+$/, "", family)
    heard = clip " " $4 " " $6
    if (family in last) {
      pairs[family]++; allPairs++
      if (last[family] == heard) {alike[family]++; allAlike++}
      if (lastClip[family] == clip) {same[family]++; allSame++}
    }
    plays[family]++; all++
    last[family] = heard; lastClip[family] = clip
  }
  END {
    for (f in plays)
      printf "%-26s %6d %19.1f%% %19.1f%%\n", f, plays[f],
             pairs[f] ? 100 * alike[f] / pairs[f] : 0, pairs[f] ? 100 * same[f] / pairs[f] : 0
    printf "%-26s %6d %19.1f%% %19.1f%%\n", "all", all,
           allPairs ? 100 * allAlike / allPairs : 0, allPairs ? 100 * allSame / allPairs : 0
  }' "$work"/play-*.txt | sort

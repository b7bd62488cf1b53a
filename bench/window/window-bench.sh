#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real app in a window on a virtual X display (Xvfb, Mesa's software GL,
# silent audio device): started in its menu (as every window starts) and in
# play (--start play), at 1280x720 and 1920x1080, and beside it bambam, a peer
# toy, full screen on a display of the same size when it is installed
# (apt-get install bambam; it is left out otherwise). For each it reports the
# time from the start to the first presented frame (the app's --verbose line;
# for bambam, until its window shows), the CPU the process used (all its
# threads, in % of one core) over 20 s at rest, over 20 s of scripted mouse
# input and over 20 s at rest after it, the frames presented per second in each
# (the app's own counts), and the peak and steady (end of the first rest)
# resident memory.
#
#   bench/window/window-bench.sh [path to pebblejar]   (default: build/release/pebblejar)
#
# SIZES, SCENES, PHASE_SECONDS and SETTLE_SECONDS change the sizes (default
# "1280x720 1920x1080"), the app's scenes (default "menu play"), the length of
# each measured phase (20) and the wait before each rest is measured (7: the
# menu and the field rest 5 s after the last input).
#
# Needs Xvfb and xdotool (scripts/install-deps.sh installs both).
set -euo pipefail
cd "$(dirname "$0")/../.."
app=$(realpath "${1:-build/release/pebblejar}")
phase=${PHASE_SECONDS:-20}
settle=${SETTLE_SECONDS:-7}
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "window-bench: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$app" ] || { echo "window-bench: no app at $app" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb=""
pj=""
cleanup() {
  [ -n "$pj" ] && kill "$pj" 2> /dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cpuTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
statusKb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
# Frames presented per second between two times of the app's clock, from the
# "at T s: N frames run, M presented in S s" lines it logs with --verbose.
presentedPerSecond() {
  awk -v from="$2" -v to="$3" '
    /presented in/ { t = $2 + 0; s = $(NF - 1) + 0
                     if (t - s >= from - 0.5 && t <= to + 0.5) { n += $7; d += s } }
    END { if (d > 0) printf "%.1f", n / d; else printf "?" }' "$1"
}

# Seconds of a hand on the mouse, in cycles of 3 s: press the middle and drag
# a circle, let go, wander across, tap twice elsewhere.
scriptedInput() {
  local args
  read -r -a args < <(awk -v w="$1" -v h="$2" -v seconds="$3" 'BEGIN {
    cx = int(w / 2); cy = int(h / 2); r = h / 4
    for (t = 0; t < seconds; t += 3) {
      printf "mousemove %d %d mousedown 1 ", cx, cy
      for (i = 0; i <= 40; ++i)
        printf "mousemove %d %d sleep 0.05 ", cx + r * cos(i * 6.2831853 / 20), cy + r * sin(i * 6.2831853 / 20)
      printf "mouseup 1 "
      for (i = 0; i <= 10; ++i) printf "mousemove %d %d sleep 0.05 ", w / 5 + i * w / 20, h / 3
      printf "mousemove %d %d click 1 sleep 0.2 ", w / 4, 3 * h / 4
      printf "mousemove %d %d click 1 sleep 0.2 ", 3 * w / 4, h / 4
    }
    print "" }')
  timeout "$(($3 + 5))" xdotool "${args[@]}" > /dev/null 2>&1 || true
}

bambam=$(command -v bambam || command -v /usr/games/bambam || true)

echo "| what | window | first frame | CPU at rest | CPU with input | CPU at rest after input | presented/s at rest | presented/s with input | presented/s at rest after input | peak memory | steady memory |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
display=90
# measure <label> <size> <scene or "bambam">
measure() {
  local label=$1 size=$2 what=$3
  local w=${size%x*} h=${size#*x}
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  local log="$work/app-$label-$size.log" first="" launched
  launched=$(date +%s%N)
  if [ "$what" = bambam ]; then
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$bambam" --mute > "$log" 2>&1 &
    pj=$!
    # Its first frame: the moment its window stands on the display (xwininfo, x11-utils).
    for _ in $(seq 1000); do
      DISPLAY=":$display" xwininfo -root -children 2> /dev/null | grep -q '^ *0x.*"' && break
      sleep 0.01
    done
    first=$((($(date +%s%N) - launched) / 1000000))
  else
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$app" --start "$what" --windowed --size "$size" \
      --verbose --data-dir "$work/data-$label-$size" > "$log" 2>&1 &
    pj=$!
    for _ in $(seq 300); do grep -q "first frame drawn" "$log" && break; sleep 0.1; done
    first=$(sed -n 's/.*first frame drawn \([0-9]*\) ms.*/\1/p' "$log" | head -1)
  fi
  local started
  started=$(date +%s.%N)
  sleep "$settle"

  local c0 c1 c2 c3 c4 t0 t1 t2 t3 t4 steady peak
  c0=$(cpuTicks "$pj")
  t0=$(date +%s.%N)
  sleep "$phase"
  c1=$(cpuTicks "$pj")
  t1=$(date +%s.%N)
  steady=$(statusKb "$pj" VmRSS)
  DISPLAY=":$display" xdotool mousemove "$((w / 2))" "$((h / 2))" > /dev/null 2>&1 || true
  DISPLAY=":$display" scriptedInput "$w" "$h" "$phase"
  c2=$(cpuTicks "$pj")
  t2=$(date +%s.%N)
  sleep "$settle"
  c3=$(cpuTicks "$pj")
  t3=$(date +%s.%N)
  sleep "$phase"
  c4=$(cpuTicks "$pj")
  t4=$(date +%s.%N)
  peak=$(statusKb "$pj" VmHWM)
  # The app's clock starts with its first frame; the report lines come every 5 s.
  [ "$what" = bambam ] || sleep 5.5
  kill "$pj"
  wait "$pj" 2> /dev/null || true
  pj=""
  kill "$xvfb"
  wait "$xvfb" 2> /dev/null || true
  xvfb=""

  local restCpu inputCpu afterCpu restFrom restTo inputTo afterFrom afterTo
  read -r restCpu inputCpu afterCpu restFrom restTo inputTo afterFrom afterTo < <(awk \
    -v c0="$c0" -v c1="$c1" -v c2="$c2" -v c3="$c3" -v c4="$c4" -v t0="$t0" -v t1="$t1" \
    -v t2="$t2" -v t3="$t3" -v t4="$t4" -v s="$started" -v k="$ticks" 'BEGIN {
      printf "%.1f %.1f %.1f %.2f %.2f %.2f %.2f %.2f\n", 100 * (c1 - c0) / k / (t1 - t0),
        100 * (c2 - c1) / k / (t2 - t1), 100 * (c4 - c3) / k / (t4 - t3),
        t0 - s, t1 - s, t2 - s, t3 - s, t4 - s }')
  local restFps="–" inputFps="–" afterFps="–"
  if [ "$what" != bambam ]; then
    restFps=$(presentedPerSecond "$log" "$restFrom" "$restTo")
    inputFps=$(presentedPerSecond "$log" "$restTo" "$inputTo")
    afterFps=$(presentedPerSecond "$log" "$afterFrom" "$afterTo")
  fi
  printf "| %s | %s | %s ms | %s %% | %s %% | %s %% | %s | %s | %s | %d MiB | %d MiB |\n" "$label" \
    "$size" "${first:-?}" "$restCpu" "$inputCpu" "$afterCpu" "$restFps" "$inputFps" "$afterFps" \
    "$((peak / 1024))" "$((steady / 1024))"
}

for size in ${SIZES:-1280x720 1920x1080}; do
  for scene in ${SCENES:-menu play}; do measure "$scene" "$size" "$scene"; done
  [ -n "$bambam" ] && measure bambam "$size" bambam
done

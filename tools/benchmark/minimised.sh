#!/usr/bin/env bash
# Measures the game in a real window on a virtual display: how soon it shows its first picture, and how much of a core
# it takes while shown and while minimised. Needs Xvfb, xdotool and a window manager that minimises (openbox).
#
#     tools/benchmark/minimised.sh [build/release/globaris]
set -euo pipefail

game=$(realpath "${1:-build/release/globaris}")
home=$(mktemp -d)
display=:$((90 + RANDOM % 100))
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$home"' EXIT

Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" --home "$home" >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
# The share of one core over some seconds.
share() {
    local before
    before=$(ticks)
    sleep "$1"
    echo "scale=2; ($(ticks) - $before) * 100 / $(getconf CLK_TCK) / $1" | bc
}

sleep 10
grep -ho 'The first picture was shown .*' "$home/log.txt" || echo "No first picture in the log."
echo "shown: $(share 10) % of a core"
window=$(DISPLAY=$display xdotool search --sync --pid "$game_pid" | tail -1)
DISPLAY=$display xdotool windowminimize "$window"
sleep 2
echo "minimised: $(share 30) % of a core"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed of headless play: an hour of level-1 play (moves, drops, lost games and
# new games) reported as virtual seconds per CPU second of the whole program.
set -euo pipefail
BIN="${1:?path to bouncelot3}"
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
{
    echo "key A"
    for ((minute = 0; minute < 60; minute++)); do
        for ((i = 0; i < 60; i++)); do
            case $((i % 4)) in 0) echo "key Left" ;; 1) echo "key Right" ;; 2) echo "key Up" ;; 3) echo "key Down" ;; esac
            echo "wait 1000"
        done
        # A new game at level 1 every minute, whether the last one was lost or not.
        printf 'key F2\nanswer ok\nwait 10\nkey A\n'
    done
    echo status
} > "$T/script"
start=$(date +%s%N)
TIMEFORMAT='%U %S'
cpu=$( { time "$BIN" --headless --seed 1 --config-dir "$T/cfg" < "$T/script" > "$T/out" 2>/dev/null; } 2>&1 )
end=$(date +%s%N)
read -r user sys <<< "$cpu"
awk -v u="$user" -v s="$sys" -v w="$(( (end - start) / 1000000 ))" 'BEGIN {
    c = u + s; if (c < 0.001) c = 0.001;
    printf "headless play: 3600 virtual s in %.3f CPU s (%.0f ms wall): %.0f x real time\n", c, w, 3600 / c }'
tail -n 1 "$T/out" | cut -c1-80

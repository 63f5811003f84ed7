#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies at once, each with its own --config-dir, closing and starting
# again many times: each keeps its own game, and neither touches the other's
# folder nor the user's own settings folder.
set -euo pipefail
BIN="$1"
source "$(dirname "$0")/../support/scenario_programme.sh"
mkdir "$T/a" "$T/b"

script() {  # KEY: plays, closing and starting again twenty times
    printf 'key Space\n'
    for _ in $(seq 1 20); do printf 'key %s\nkey Down\nwait 900\nrestart\nkey Space\n' "$1"; done
    printf 'store\n'
}
script Left | lance --headless --seed 1 --config-dir "$T/a" > "$T/a.out" &
copie_a=$!
script Right | lance --headless --seed 2 --config-dir "$T/b" > "$T/b.out" &
copie_b=$!
# Each copy's own status: one that crashes, even at its last save, fails.
wait "$copie_a" || echoue "copy a failed"
wait "$copie_b" || echoue "copy b failed"

for c in a b; do
    [ "$(ls -A "$T/$c" | grep -vx games)" = "Bouncelot3.ini" ] || echoue "folder $c holds: $(ls -A "$T/$c")"
    printf 'store\n' | lance --headless --config-dir "$T/$c" > "$T/$c.relu"
    relu=$(cat "$T/$c.relu")
    [ -n "$relu" ] && [ "$relu" = "$(tail -n 1 "$T/$c.out")" ] || echoue "copy $c did not find its own game"
done
[ "$(tail -n 1 "$T/a.out")" != "$(tail -n 1 "$T/b.out")" ] || echoue "the two copies stored the same game"
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || echoue "the user's folder was touched: $(ls -A "$XDG_CONFIG_HOME")"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Two copies at once, each with its own --config-dir, closing and starting
# again many times: each keeps its own game, and neither touches the other's
# folder nor the user's own settings folder.
set -euo pipefail
BIN="$1"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
mkdir "$T/a" "$T/b"
echoue() { echo "FAIL: $*"; exit 1; }

joue() {  # KEY: plays, closing and starting again twenty times
    printf 'key Space\n'
    for _ in $(seq 1 20); do printf 'key %s\nkey Down\nwait 900\nrestart\nkey Space\n' "$1"; done
    printf 'store\n'
}
joue Left | "$BIN" --headless --seed 1 --config-dir "$T/a" > "$T/a.out" 2>/dev/null &
joue Right | "$BIN" --headless --seed 2 --config-dir "$T/b" > "$T/b.out" 2>/dev/null &
wait

for c in a b; do
    [ "$(ls -A "$T/$c")" = "Bouncelot3.ini" ] || echoue "folder $c holds: $(ls -A "$T/$c")"
    relu=$(printf 'store\n' | "$BIN" --headless --config-dir "$T/$c" 2>/dev/null)
    [ -n "$relu" ] && [ "$relu" = "$(tail -n 1 "$T/$c.out")" ] || echoue "copy $c did not find its own game"
done
[ "$(tail -n 1 "$T/a.out")" != "$(tail -n 1 "$T/b.out")" ] || echoue "the two copies stored the same game"
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || echoue "the user's folder was touched: $(ls -A "$XDG_CONFIG_HOME")"
echo "1 passed, 0 failed"

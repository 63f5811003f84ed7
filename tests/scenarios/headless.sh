#!/usr/bin/env bash
# The headless driver: commands, errors on bad input, determinism from the seed.
set -euo pipefail
BIN="$1"
T=$(mktemp -d); trap 'rm -rf "$T"' EXIT
export XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T/config" LANG=fr_FR.UTF-8
fail() { echo "FAIL: $*"; exit 1; }
field() { sed -n "${1}p" "$T/out" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

"$BIN" --headless --seed 7 --config-dir "$T/config" > "$T/out" 2> "$T/err" <<'SCRIPT'
status                  # 1: at the banner
events                  # sound 20 of the level set-up
key A                   # starts the level
wait 1400
status                  # 3
key Left
key Up
dump
bogus command
key NoSuchKey
wait -5
key 70000
key Left hyper
click SpbDebugTriche
click SpbDebugTriche
click SpbDebugTriche
status
answer ok
click SpbDebugTrace
events
answer ok
wait 100
quit
status
SCRIPT

[ "$(field 1 Pause)" = 1 ] || fail "paused at the banner"
[ "$(field 1 NiveauCommence)" = 0 ] || fail "level not started yet"
[ "$(field 1 Langue)" = 1 ] || fail "French from the locale"
grep -qx "sound 20" "$T/out" || fail "level set-up sound"
[ "$(field 3 Pause)" = 0 ] || fail "a letter starts the level"
[ "$(field 3 NiveauCommence)" = 1 ] || fail "level started"
grep -qx "PieceCouranteX=3" "$T/out" || fail "left moved the pair"
grep -qx "PieceCouranteType=1" "$T/out" || fail "up turned the pair"
grep -qx "PieceCouranteY=1" "$T/out" || fail "the turn lifted the pair by one row"
grep -q "^Triche=3 \|Triche=3 " "$T/out" || fail "three clicks on the cheat button"
grep -q "^message NbRepaint=1" "$T/out" || fail "the trace box opened after the first paint"
[ "$(wc -l < "$T/err")" -eq 6 ] || { cat "$T/err"; fail "one error line per bad command"; }
! grep -q "Niveau=" <(tail -n 1 "$T/out") || fail "nothing runs after quit"

# The same seed and script give the same game.
script=$'key A\nwait 5000\nkey Left\nkey Down\nwait 3000\nkey Right\nkey Up\nwait 8000\ndump\nstatus'
a=$(printf '%s\n' "$script" | "$BIN" --headless --seed 123 --config-dir "$T/c1" 2>/dev/null)
b=$(printf '%s\n' "$script" | "$BIN" --headless --seed 123 --config-dir "$T/c2" 2>/dev/null)
[ "$a" = "$b" ] || fail "a fixed seed replays the same game"
c=$(printf '%s\n' "$script" | "$BIN" --headless --seed 124 --config-dir "$T/c3" 2>/dev/null)
[ "$a" != "$c" ] || fail "another seed gives another game"

# A key during the placement of a level is dispatched inside the set-up's waits.
out=$(printf 'key F2\nanswer ok\nwait 20\nkey A\nwait 30\nstatus\nwait 3000\nstatus\n' | "$BIN" --headless --seed 5 --config-dir "$T/c4" 2>/dev/null)
[ "$(echo "$out" | grep -c '^Niveau=3 ')" -eq 2 ] || fail "the game set up anew"
echo "$out" | tail -n 1 | grep -q "Pause=1" || fail "the set-up's own pause wins over a key pressed during it"

# Soak: half an hour of random keys, clicks, focus changes and answers; the
# debug build checks the game's invariants after every command.
RANDOM=42
{
    for ((i = 0; i < 4000; i++)); do
        case $((RANDOM % 20)) in
            0) echo "key Enter" ;; 1) echo "key Esc" ;; 2) echo "click tray-left" ;; 3) echo "key F2" ;;
            4) echo "answer ok" ;; 5) echo "answer cancel" ;; 6) echo "activate off" ;; 7) echo "activate on" ;;
            8) echo "key F3" ;; 9) echo "key A" ;; 10) echo "key Up" ;; 11) echo "key Left" ;; 12) echo "key Right" ;;
            *) echo "key Down" ;;
        esac
        echo "wait $((RANDOM % 900))"
    done
    echo status
} > "$T/soak"
"$BIN" --headless --seed 3 --config-dir "$T/c6" < "$T/soak" > "$T/soak.out" 2> "$T/soak.err" || fail "soak exit status"
! grep -q "invariant" "$T/soak.err" || { grep invariant "$T/soak.err" | head; fail "invariants hold through the soak"; }
grep -q "^Niveau=" "$T/soak.out" || fail "the soak ran to its end"

# End of input closes the program normally.
printf 'key A\n' | "$BIN" --headless --seed 1 --config-dir "$T/c5" > /dev/null 2>&1 || fail "exit status 0 at end of input"
echo OK

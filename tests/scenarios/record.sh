#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record panel through the headless driver: a game lost above the record
# opens it, a typed name (any character) reaches the mail request encoded,
# the links act, and the panel is on the screenshot.
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
source "$HERE/../support/scenario_programme.sh"
DIR="$T"
joue() { lance --headless --seed 5 --config-dir "$DIR" "$@"; }
partie="setstore $(bash "$HERE/../support/partie_presque_perdue.sh" 123 0 "" 2)"

# The level starts with a key, the next landing loses it.
out=$(printf '%s\nkey a\nwait 3000\nstatus\nevents\ntype a&body=x#%%20?\nkey F2\nstatus\nshot %s\nclick LienRecordEnvoyer\nevents\nkey Home\nkey Delete\nkey End\nkey Backspace\nclick LienRecordOK\nstatus\n' \
    "$partie" "$DIR/panneau.png" | joue)
grep -aq "Perdu=1 .*PnlRecord=1 EdtRecordNom=Your name RecordNom=$" <<<"$out" || echoue "no panel: $out"
grep -aqx "sound 18" <<<"$out" || echoue "no record sound: $out"
# F2 goes to the box, which ignores it: the game stays lost.
grep -aq "Perdu=1 Pause=1 MenuAffiche=0 .*PnlRecord=1 EdtRecordNom=a&body=x#%20? RecordNom=$" <<<"$out" || echoue "typed: $out"
requete=$(grep -a "^open " <<<"$out") || echoue "no mail: $out"
case "$requete" in
    "open mailto:records@bouncelot3.example.org?subject=Bouncelot3&body=Hello. %0D%0A"*"My name : a%26body%3Dx%23%2520%3F %0D%0AMy score (encrypted) : "*" %0D%0A") ;;
    *) echoue "request: $requete" ;;
esac
grep -aq "PnlRecord=0 EdtRecordNom=&body=x#%20 RecordNom=&body=x#%20$" <<<"$out" || echoue "after OK: $out"
[ -s "$DIR/panneau.png" ] || echoue "no screenshot"

# The links light up under the mouse, with the click sound and the hand, and a
# click on OK (press and release on it) confirms; a label drags the window.
out=$(printf '%s\nkey a\nwait 3000\nevents\nmouse move 248 264\nmouse move 248 265\nevents\nmouse move 248 200\nevents\nmouse down 248 100\nmouse move 258 95\nmouse up 258 95\nmouse move 248 338\nmouse down 248 338\nmouse up 249 339\nevents\nstatus\n' "$partie" | joue --config-dir "$DIR/souris")
grep -aqx "sound 90" <<<"$out" || echoue "no click sound on a link: $out"
[ "$(grep -ac "^sound 90" <<<"$out")" = 2 ] || echoue "one sound per link entered: $out"
grep -aqx "cursor hand" <<<"$out" || echoue "no hand on a link: $out"
grep -aq "^window move " <<<"$out" || echoue "a label does not drag the window: $out"
grep -aq "PnlRecord=0 EdtRecordNom=Your name RecordNom=Your name$" <<<"$out" || echoue "OK by the mouse: $out"

# Enter confirms the name as OK does.
out=$(printf '%s\nkey a\nwait 3000\ntype Zo\xc3\xab Tester\nkey Enter\nstatus\n' "$partie" | joue --config-dir "$DIR/entree")
LC_ALL=C grep -aq "Perdu=1 .*PnlRecord=0 EdtRecordNom=.* RecordNom=Zo.* Tester$" <<<"$out" || echoue "Enter: $out"

# Arrows pressed as the game ends move the caret off the proposed name: the
# name typed still replaces all of it.
out=$(printf '%s\nkey a\nwait 3000\nkey Left\nkey Right\ntype Bob\nstatus\n' "$partie" | joue --config-dir "$DIR/fleche")
grep -aq "PnlRecord=1 EdtRecordNom=Bob RecordNom=$" <<<"$out" || echoue "typed after an arrow: $out"

# The record comes back after a restart; F5 mails it, without a panel. With
# --mail-probe the program finds a mail client that drops line breaks: the
# same request then has none of them.
declare -A mail
for probe in "" --mail-probe; do
    out=$(printf 'status\nkey F5\nevents\n' | joue $probe)
    grep -aq "RecordScore=615 .*PnlRecord=0 EdtRecordNom= RecordNom=&body=x#%20$" <<<"$out" || echoue "restored: $out"
    mail[${probe:-plain}]=$(grep -a "^open " <<<"$out") || echoue "F5 $probe: $out"
done
case "${mail[plain]}" in
    "open mailto:records@bouncelot3.example.org?subject=Bouncelot3&body=Hello. %0D%0A"*"My name : %26body%3Dx%23%2520 %0D%0AMy score (encrypted) : "*" %0D%0A") ;;
    *) echoue "F5: ${mail[plain]}" ;;
esac
[ "${mail[--mail-probe]}" = "${mail[plain]//%0D%0A/}" ] ||
    echoue "--mail-probe: ${mail[--mail-probe]}, for ${mail[plain]}"
echo "1 passed, 0 failed"

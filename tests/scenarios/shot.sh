#!/usr/bin/env bash
# `shot FILE` writes the window face, 496 x 458, as a PNG; without a file it
# reports an error and the script goes on.
set -euo pipefail
jeu="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

printf 'shot %s/face.png\nshot\nstatus\n' "$dossier" |
    "$jeu" --headless --seed 1 --config-dir "$dossier" >"$dossier/out" 2>"$dossier/err"

[ "$(head -c 8 "$dossier/face.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "not a PNG"; exit 1; }
taille=$(od -An -tu1 -j16 -N8 "$dossier/face.png" | tr -s ' ' | sed 's/^ //')
[ "$taille" = "0 0 1 240 0 0 1 202" ] || { echo "size bytes: $taille"; exit 1; }
grep -q '^error: shot needs a file' "$dossier/err" || { echo "no error for a bare shot"; cat "$dossier/err"; exit 1; }
grep -q 'Niveau=' "$dossier/out" || { echo "the script stopped after the error"; exit 1; }

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `shot FILE` writes the window face, 496 x 458, as a PNG: transparent outside
# the window's outline, each cell of the well (from a `dump` of the same
# moment) and the preview drawn from the skin's sprites over their ground.
# Without a file it can write it reports an error and the script goes on.
set -euo pipefail
BIN="$1"
SUPPORT="$(dirname "$0")/../support"
source "$SUPPORT/scenario_programme.sh"

mauvais=("shot" "shot $T/missing/face.png" "shot $T/a.png $T/b.png")
{
    printf 'key a\nwait 1500\nshot %s/face.png\ndump\n' "$T"
    printf '%s\n' "${mauvais[@]}"
    echo status
} | lance_avec_erreurs --headless --seed 1 --config-dir "$T/config" > "$T/out"

python3 "$SUPPORT/scenario_face.py" "$T/face.png" "$SUPPORT/../../resources/skin.bmp" "$T/out" ||
    echoue "the shot is not the face"
for m in "${mauvais[@]}"; do echo "error: shot needs a file it can write: $m"; done | diff - "$ERREURS" ||
    echoue "one error line per bad shot"
grep -q 'Niveau=' "$T/out" || echoue "the script stopped after the errors"
echo OK

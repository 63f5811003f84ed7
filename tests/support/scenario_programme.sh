# SPDX-License-Identifier: GPL-3.0-or-later
# The shared start of the headless scenarios, sourced with the program's path
# in $BIN, under `set -euo pipefail`. It gives the scenario its scratch folder
# $T (removed at the end) and:
#
#   lance [NAME=VALUE]... ARG...
#                           runs "$BIN" ARG... on standard input, with NAME=VALUE
#                           in its environment (a language, without the shell
#                           itself switching to it), its standard output passed
#                           on, its standard error kept in $ERREURS
#   lance_avec_erreurs ...  the same for a script that makes `error:` lines on
#                           purpose (the caller checks them in $ERREURS)
#   echoue MESSAGE          ends the scenario with a failure
#
# A run that ends with a status other than 0 (a crash, a broken invariant in a
# debug build) or that writes anything else on standard error fails the
# scenario, its standard error shown. The failure is also remembered, so that
# a run whose status the caller's shell does not see (inside `[ "$(...)" ]`, a
# background job) still fails the scenario at its end.
T=$(mktemp -d)
ERREURS="$T/erreurs"
: > "$ERREURS"

echoue() {
    echo "FAIL: $*" >&2
    exit 1
}

scenario_fin() {
    local statut=$?
    if [ -s "$T/.echecs" ] && [ "$statut" = 0 ]; then
        cat "$T/.echecs" >&2
        statut=1
    fi
    rm -rf "$T"
    exit "$statut"
}
trap scenario_fin EXIT

scenario_lance() {  # ERRORS_ALLOWED [NAME=VALUE]... ARG...
    local permises=$1 err statut=0 autres env=()
    shift
    while [[ "${1:-}" =~ ^[A-Z_]+= ]]; do
        env+=("$1")
        shift
    done
    err=$(mktemp "$T/erreurs.XXXXXX")
    env "${env[@]}" "$BIN" "$@" 2> "$err" || statut=$?
    if [ "$permises" = 1 ]; then
        autres=$(grep -av '^error: ' "$err" || true)
    else
        autres=$(cat "$err")
    fi
    if [ "$statut" != 0 ] || [ -n "$autres" ]; then
        {
            echo "FAIL: bouncelot3 $* ended with status $statut; its standard error ($(wc -l < "$err") lines):"
            # What was not expected first: a broken invariant among error lines.
            if [ -n "$autres" ]; then head -n 40 <<<"$autres"; else head -n 40 "$err"; fi
        } | tee -a "$T/.echecs" >&2
        return 1
    fi
    mv -f "$err" "$ERREURS"
}

lance() { scenario_lance 0 "$@"; }
lance_avec_erreurs() { scenario_lance 1 "$@"; }

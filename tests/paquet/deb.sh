#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: its files and their modes, its fields, dependencies that
# name real packages of the program's libraries, the program unpacked into a
# scratch root running from there, and lintian with nothing to report.
set -euo pipefail
DEB="$(realpath "$1")"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The tools' output is read the same on every machine.
export LC_ALL=C.UTF-8
ID=io.github.bouncelot3.Bouncelot3

echo "== files"
dpkg-deb -c "$DEB" | tee "$T/liste"
# mode owner path, for files only (folders are made as needed).
fichiers=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $1, $2, $6 }' "$T/liste" | LC_ALL=C sort)
attendus="-rw-r--r-- root/root /usr/share/applications/$ID.desktop
-rw-r--r-- root/root /usr/share/doc/bouncelot3/README.md
-rw-r--r-- root/root /usr/share/doc/bouncelot3/changelog.gz
-rw-r--r-- root/root /usr/share/doc/bouncelot3/copyright
$(for t in 16 24 32 48 64 128 256; do echo "-rw-r--r-- root/root /usr/share/icons/hicolor/${t}x$t/apps/$ID.png"; done)
-rw-r--r-- root/root /usr/share/man/man6/bouncelot3.6.gz
-rw-r--r-- root/root /usr/share/metainfo/$ID.metainfo.xml
-rwxr-xr-x root/root /usr/games/bouncelot3"
[ "$fichiers" = "$(LC_ALL=C sort <<< "$attendus")" ] ||
    fail "package files differ:$(diff <(LC_ALL=C sort <<< "$attendus") <(echo "$fichiers"))"

echo "== fields"
dpkg-deb -I "$DEB" control | tee "$T/control"
champ() { dpkg-deb -f "$DEB" "$1"; }
[ "$(champ Package)" = bouncelot3 ] || fail "Package"
[ "$(champ Section)" = games ] || fail "Section"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
# The dependencies come from the program's libraries: the toolkit, the sound
# client, the X client library (SDL, loaded once a gamepad is there, is named
# by hand); each names a package that exists.
dependances=$(champ Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libxcb1 libsdl2-2.0-0; do
    grep -qx "$p" <<< "$dependances" || fail "no dependency on $p: $(champ Depends)"
done
for p in $dependances; do dpkg-query -W "$p" > /dev/null 2>&1 || fail "unknown dependency $p"; done

echo "== unpacked"
dpkg-deb -x "$DEB" "$T/racine"
jeu="$T/racine/usr/games/bouncelot3"
file -L "$jeu" | grep -q ", stripped" || fail "the program is not stripped"
version=$("$jeu" --version | sed 's/^Bouncelot3 //')
[ "$(champ Version)" = "$version" ] || fail "package version $(champ Version), program $version"
"$jeu" --help | grep -q '^Usage: bouncelot3' || fail "--help from the package"
printf 'status\n' | env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$T" "$jeu" --headless \
    --config-dir "$T/cfg" > "$T/status"
grep -q '^Niveau=3 ' "$T/status" || fail "the packaged program does not play: $(cat "$T/status")"

echo "== lintian"
# Errors and warnings fail the package (their exit status 2), and so does a
# lintian that is missing or cannot finish its run (any other non-zero status).
command -v lintian > /dev/null || fail "lintian is not installed"
statut=0
lintian --fail-on error,warning --tag-display-limit 0 "$DEB" > "$T/lintian" 2>&1 || statut=$?
grep -v '^running with root privileges' "$T/lintian" || true
[ $statut -ne 2 ] || fail "lintian reports errors or warnings"
[ $statut -eq 0 ] || fail "lintian did not finish (status $statut)"
! grep -qE '^(E|W):' "$T/lintian" || fail "lintian reports errors or warnings"
echo OK

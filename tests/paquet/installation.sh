#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a staging root under another prefix: every file where
# desktops look for it, the desktop entry and the metainfo valid and naming the
# same id, icon and program, the metainfo's release the program's version, and
# the manual page readable without a warning.
set -euo pipefail
BUILD="$(realpath "$1")"
SRC="$(realpath "$2")"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
ID=io.github.bouncelot3.Bouncelot3
P=/opt/bouncelot3

DESTDIR="$T/racine" cmake --install "$BUILD" --prefix "$P" > "$T/journal" || { cat "$T/journal"; fail "install"; }
R="$T/racine$P"
attendus="bin/bouncelot3
share/applications/$ID.desktop
share/doc/bouncelot3/README.md
share/doc/bouncelot3/changelog.gz
share/doc/bouncelot3/copyright
$(for t in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${t}x$t/apps/$ID.png"; done)
share/man/man6/bouncelot3.6.gz
share/metainfo/$ID.metainfo.xml"
installes=$(cd "$R" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installes" = "$(LC_ALL=C sort <<< "$attendus")" ] ||
    fail "installed files differ:$(diff <(LC_ALL=C sort <<< "$attendus") <(echo "$installes"))"
[ -x "$R/bin/bouncelot3" ] || fail "the program is not executable"
# Nothing outside the staging root, nothing under the real prefix.
[ ! -e "$P" ] || fail "wrote into $P itself"

# Each icon has the size of its folder.
for t in 16 24 32 48 64 128 256; do
    taille=$(od -An -tu1 -j16 -N8 "$R/share/icons/hicolor/${t}x$t/apps/$ID.png" | tr -s ' ' | sed 's/^ //')
    [ "$taille" = "0 0 $((t / 256)) $((t % 256)) 0 0 $((t / 256)) $((t % 256))" ] || fail "icon ${t}: $taille"
done

# The validators, with nothing to say.
desktop-file-validate "$R/share/applications/$ID.desktop" > "$T/dfv" 2>&1 || true
[ ! -s "$T/dfv" ] || { cat "$T/dfv"; fail "desktop-file-validate"; }
appstreamcli validate --no-net --no-color "$R/share/metainfo/$ID.metainfo.xml" > "$T/asv" 2>&1 ||
    { cat "$T/asv"; fail "appstreamcli validate"; }
grep -qE '^(E|W|I):' "$T/asv" && { cat "$T/asv"; fail "appstreamcli has remarks"; }

# One id everywhere: the entry's icon and the metainfo's launchable, and the
# window class the entry matches.
cle() { sed -n "s/^$1=//p" "$R/share/applications/$ID.desktop"; }
[ "$(cle Icon)" = "$ID" ] || fail "Icon=$(cle Icon)"
[ "$(cle Exec)" = bouncelot3 ] || fail "Exec=$(cle Exec)"
[ "$(cle StartupWMClass)" = bouncelot3 ] || fail "StartupWMClass=$(cle StartupWMClass)"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$R/share/metainfo/$ID.metainfo.xml" ||
    fail "metainfo launchable"
grep -q "<id>$ID</id>" "$R/share/metainfo/$ID.metainfo.xml" || fail "metainfo id"
version=$("$R/bin/bouncelot3" --version | sed 's/^Bouncelot3 //')
grep -q "<release version=\"$version\"" "$R/share/metainfo/$ID.metainfo.xml" ||
    fail "no release $version in the metainfo"
zcat "$R/share/doc/bouncelot3/changelog.gz" | head -1 | grep -q "^bouncelot3 ($version)" ||
    fail "the change log does not start with $version"
grep -q "\"Bouncelot3 $version\"" "$SRC/data/bouncelot3.6" || fail "the manual page is not for $version"

# The manual page reads without a warning, and documents every option.
MANWIDTH=80 man --warnings -l "$R/share/man/man6/bouncelot3.6.gz" > "$T/man" 2> "$T/man.err"
[ ! -s "$T/man.err" ] || { cat "$T/man.err"; fail "manual page warnings"; }
for option in --config-dir --seed --headless --mail-probe --help --version; do
    grep -q -- "$option" "$T/man" || fail "the manual page does not document $option"
done
echo OK

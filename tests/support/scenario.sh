#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scenario script with its own empty settings folder, so that a
# scenario without --config-dir never reads or writes the user's saved games
# nor those of another scenario, and in one fixed locale whatever the machine's:
# the program takes the system's language from LC_ALL, then LC_MESSAGES, then
# LANG. A scenario that wants a language sets LC_ALL itself.
set -euo pipefail
script="$1"
shift
export LC_ALL=C.UTF-8
unset LANG LANGUAGE LC_MESSAGES
XDG_CONFIG_HOME="$(mktemp -d)"
# The recorded games go under the same throw-away folder.
XDG_DATA_HOME="$XDG_CONFIG_HOME/donnees"
export XDG_DATA_HOME
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
bash "$script" "$@"

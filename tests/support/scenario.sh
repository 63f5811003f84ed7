#!/usr/bin/env bash
# Runs one scenario script with its own empty settings folder, so that a
# scenario without --config-dir never reads or writes the user's saved games
# nor those of another scenario.
set -euo pipefail
script="$1"
shift
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
bash "$script" "$@"

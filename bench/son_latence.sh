#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the real sound output is heard (son_latence), against a PulseAudio
# null sink of its own, recorded from the sink's monitor.
#
#   bench/son_latence.sh BUILD_DIR
set -euo pipefail
BUILD="$(realpath "${1:?build folder with bench/son_latence}")"
command -v pulseaudio > /dev/null || { echo "(pulseaudio not installed: no sound figures)"; exit 0; }
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T" HOME="$T"
trap 'kill "${PAREC:-}" "${PA:-}" 2> /dev/null || true; rm -rf "$T"' EXIT
source "$(dirname "$(realpath "$0")")/../tests/support/son_serveur.sh"
son_serveur "$T/pulse" banc
son_enregistre "$T/rec.raw"
"$BUILD/bench/son_latence" "$T/rec.raw"

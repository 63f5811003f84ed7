#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real sound output against a PulseAudio null sink: a new sound cuts the
# playing one off, and plays whole itself. Recorded from the sink's monitor,
# which son_essai reads as it grows.
set -euo pipefail
ESSAI="$(dirname "$1")/tests/son_essai"
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T" HOME="$T"
cleanup() { kill "${PAREC:-}" "${PA:-}" 2> /dev/null || true; rm -rf "$T"; }
trap cleanup EXIT
source "$(dirname "$(realpath "$0")")/../support/son_serveur.sh"
son_serveur "$T/pulse" essai
son_enregistre "$T/rec.raw"
"$ESSAI" "$T/rec.raw"

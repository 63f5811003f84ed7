# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server of a test's own, sourced: PulseAudio with a null sink, and a
# recording of what the sink plays. Waits are for events, with generous limits
# (ATTENTE seconds, 30 by default); a server that never answers ends the
# script with its log. The caller stops $PAREC and $PA at its end.

# son_serveur DIR SINK: starts the server in DIR (a new private runtime
# folder, exported as PULSE_RUNTIME_PATH so that every client finds it) with
# the null sink SINK at 44100 Hz as its default output. Sets PA and SINK.
# Clients never start a server of their own (one asking before this one
# answers would).
son_serveur() {
    local fin=$((SECONDS + ${ATTENTE:-30}))
    SINK=$2
    mkdir -m 700 "$1"
    export PULSE_RUNTIME_PATH="$1" PULSE_CLIENTCONFIG="$1/client.conf"
    echo "autospawn = no" > "$PULSE_CLIENTCONFIG"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-null-sink sink_name=$SINK rate=44100" --load="module-native-protocol-unix" \
        --log-target=stderr 2> "$1.log" &
    PA=$!
    while [ $SECONDS -lt $fin ]; do
        pactl info > /dev/null 2>&1 && break
        kill -0 "$PA" 2> /dev/null || break
        sleep 0.05
    done
    pactl info > /dev/null 2>&1 || { cat "$1.log"; echo "FAIL: the sound server never answered"; exit 1; }
    pactl set-default-sink "$SINK"
}

# son_enregistre FILE: records the sink's monitor into FILE, raw mono s16le
# at 44100 Hz, and waits until the recording runs (the monitor streams
# silence from the first moment). Sets PAREC.
son_enregistre() {
    local fin=$((SECONDS + ${ATTENTE:-30}))
    parec -d "$SINK.monitor" --format=s16le --rate=44100 --channels=1 --raw --latency-msec=10 \
        > "$1" 2> "$1.log" &
    PAREC=$!
    SON_LU=0
    until [ -s "$1" ]; do
        [ $SECONDS -lt $fin ] && kill -0 "$PAREC" 2> /dev/null || break
        sleep 0.05
    done
    [ -s "$1" ] && return 0
    cat "$1.log"
    echo "FAIL: the sink's monitor records nothing"
    exit 1
}

# son_entendu FILE: whether what the recording FILE gained since the previous
# call (or since son_enregistre) holds a sound: a sample beyond +-1000, where
# a null sink's silence is 0. Each part of the file is read once.
son_entendu() {
    local taille
    taille=$(stat -c %s "$1")
    taille=$((taille - taille % 2))
    [ "$taille" -gt "$SON_LU" ] || return 1
    local debut=$SON_LU
    SON_LU=$taille
    od -An -td2 -w2 -v -j "$debut" -N $((taille - debut)) "$1" |
        awk '$1 > 1000 || $1 < -1000 { trouve = 1 } END { exit !trouve }'
}

# The shared start of the tests of the real program under Xvfb, sourced with
# the script's arguments. The script runs again inside a private X server
# (1280 x 1024, 24-bit), and only then gets its scratch home $T (a private
# runtime folder, its own settings), removed at the end with the processes in
# $GAME, $WM and $WESTON stopped; `fail` ends it with a message.
[ "${IN_XVFB:-}" = 1 ] || exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T/run" XDG_CONFIG_HOME="$T/config" HOME="$T"
mkdir -m 700 "$T/run"
unset QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
cleanup() { kill "${GAME:-}" "${WM:-}" "${WESTON:-}" 2> /dev/null || true; rm -rf "$T"; }
trap cleanup EXIT

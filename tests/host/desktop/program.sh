#!/usr/bin/env bash
# Tests of the real program: program.sh CASE PROGRAM
set -euo pipefail
program=$2
HOME=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export SDL_AUDIODRIVER=none
cd "$HOME"

fail() {
    echo "FAILED: $*"
    cat errors 2>/dev/null
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# How many bytes of the screen differ from a copy of it.
difference() { cmp -l "$1" Xvfb_screen0 | wc -l || true; }
changed_from() { (($(difference "$1") > 200000)); }
# More than the loading overlay, which is nearly all black.
colourful() { (($(tr -d '\000\377' <Xvfb_screen0 | wc -c) > 800000)); }
at_rest() { cp Xvfb_screen0 shown && sleep 1.5 && ! changed_from shown; }

refuses() {
    if "$1" 2>errors; then fail "it exited with 0"; fi
    [[ $(wc -l <errors) == 1 ]] && grep -q "$2" errors || fail "it should say '$2' in one line"
}

NeedsADisplay() { refuses "$program" "no display"; }

NeedsItsAssets() {
    cp "$program" alone
    refuses ./alone "art and sound are missing"
}

AClickChangesThePicture() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir . -nolisten tcp -noreset -nocursor 3>display 2>/dev/null &
    started+=($!)
    eventually "Xvfb did not start" test -s display
    export DISPLAY=":$(<display)"

    "$program" 2>errors &
    local game=$!
    started+=("$game")
    eventually "the first screen was not drawn" colourful
    eventually "the first screen did not come to rest" at_rest

    # The first flag, on a stage 1280 wide.
    eval "$(xdotool search --name '^Quellbrook Hunt$' getwindowgeometry --shell)"
    xdotool mousemove --window "$WINDOW" $((150 * WIDTH / 1280)) $((330 * WIDTH / 1280)) click 1
    eventually "the click changed nothing" changed_from shown

    kill -TERM "$game"
    wait "$game" || fail "it ended with status $?"
    [[ ! -s errors ]] || fail "it reported errors"
}

"$1"

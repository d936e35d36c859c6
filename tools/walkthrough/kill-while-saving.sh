#!/usr/bin/env bash
# Kills the real program while it writes the save of a game in progress, and fails unless save.dat is whole afterwards:
# the old save, or a new one that inflates to its end. The program saves as it quits, so each trial starts it on its
# own display, resumes the game from the menu, asks it to quit, and kills it a moment later: from at once to 3 ms on,
# by tenths of a millisecond, which covers the writing of the save.
#
#   kill-while-saving.sh PROGRAM SAVES [TRIALS]
#
# SAVES is a folder that `prove.sh collect` filled; the last save of part one in it is the old save. TRIALS is 40; with
# 30 or more, some kills must leave the old save and some the new one, or the moments missed the writing.
set -euo pipefail
program=$(readlink -f "$1")
trials=${3:-40}
# The last that has not finished part one.
chosen=$(grep -L -x 'has done Puphone2->solve' "$2"/*/progress.txt 2>/dev/null | sort | tail -n 1 | xargs -r dirname)
[[ -n $chosen ]] || { echo "FAILED: no save of part one in $2" >&2; exit 1; }
HOME=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CONFIG_HOME XDG_CACHE_HOME
export SDL_AUDIODRIVER=none XDG_DATA_HOME=$HOME/data
saves=$XDG_DATA_HOME/quellbrook
mkdir -p "$saves"
cp "$chosen/save.dat" "$chosen/lang.dat" "$saves"
cd "$HOME"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Whether the file is raw deflate that ends where the file does.
whole() {
    python3 -c '
import sys, zlib
data = open(sys.argv[1], "rb").read()
inflater = zlib.decompressobj(-15)
try:
    inflater.decompress(data)
except zlib.error:
    sys.exit(1)
sys.exit(0 if inflater.eof and not inflater.unused_data else 1)' "$1"
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset -nocursor 3>display 2>/dev/null &
started+=($!)
for _ in {1..100}; do
    [[ -s display ]] && break
    sleep 0.1
done
[[ -s display ]] || fail "Xvfb did not start"
DISPLAY=":$(<display)"
export DISPLAY

# Nothing ever arrives to read.
exec 9< <(sleep infinity)
started+=($!)
kept=0 renewed=0 unkilled=0
for ((trial = 0; trial < trials; ++trial)); do
    cp "$saves/save.dat" before
    "$program" 2>errors &
    game=$!
    window=$(timeout 20 xdotool search --sync --name '^Quellbrook Hunt$' | head -n 1) || fail "no window"
    sleep 2
    # Play Part 1, where the menu has it at 4:3 or else at 16:9.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if ((WIDTH * 3 <= HEIGHT * 4)); then
        xdotool mousemove --window "$window" $((270 * WIDTH / 1024)) $((548 * WIDTH / 1024)) click 1
    else
        xdotool mousemove --window "$window" $((320 * HEIGHT / 720)) $((565 * HEIGHT / 720)) click 1
    fi
    sleep 2
    kill -TERM "$game"
    # A read that times out waits more precisely than a sleep, which is a process of its own.
    read -r -t "0.$(printf '%04d' $((trial * 7 % 30)))" -u 9 || true
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" || status=$?
    ((status == 137)) || unkilled=$((unkilled + 1))

    [[ -f $saves/save.dat ]] || fail "trial $trial: save.dat is gone"
    if cmp -s before "$saves/save.dat"; then
        kept=$((kept + 1))
    elif whole "$saves/save.dat"; then
        renewed=$((renewed + 1))
    else
        cp "$saves/save.dat" "$OLDPWD/broken-save.dat" 2>/dev/null || true
        fail "trial $trial: save.dat is neither the old save nor a whole new one"
    fi
done
echo "$trials kills: $kept left the old save, $renewed a whole new one; $unkilled had ended before the kill"
((trials < 30 || (kept > 0 && renewed > 0))) || fail "the kills did not fall both before and after the new save was in place"

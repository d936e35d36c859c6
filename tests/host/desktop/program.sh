#!/usr/bin/env bash
# Tests of the real program: program.sh CASE PROGRAM CLOSE-WINDOW
set -euo pipefail
program=$2
close_window=$3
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
# Enough for a box of a few lines.
drawn_over() { (($(difference "$1") > 20000)); }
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

# An X server without a window manager, whose screen is the file Xvfb_screen0.
show() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir . -nolisten tcp -noreset -nocursor 3>display 2>/dev/null &
    started+=($!)
    eventually "Xvfb did not start" test -s display
    export DISPLAY=":$(<display)"
}

# Starts the game as $game and waits for its first screen to come to rest. Its window is $WINDOW, $WIDTH wide.
play() {
    # As a job of its own, since a command in the background of a script ignores SIGINT.
    set -m
    "$program" 2>>errors &
    game=$!
    set +m
    started+=("$game")
    eventually "the first screen was not drawn" colourful
    eventually "the first screen did not come to rest" at_rest
    eval "$(xdotool search --name '^Quellbrook Hunt$' getwindowgeometry --shell)"
}

# click X Y, on a stage 1280 wide.
click() { xdotool mousemove --window "$WINDOW" $(($1 * WIDTH / 1280)) $(($2 * WIDTH / 1280)) click 1; }

# tap X Y: a click that the screen answers, and then rests.
tap() {
    click "$@"
    eventually "the tap at $1, $2 changed nothing" changed_from shown
    eventually "the screen did not come to rest after the tap at $1, $2" at_rest
}

# From the first flag, the first time, to the menu.
chooseEnglish() {
    tap 150 330
    tap 968 637
}

playPartOne() { tap 317 684; }

# ends WAY: INT, TERM or close, as a window manager closes a window. The game deactivates, and then quits well.
ends() {
    case $1 in
    close) "$close_window" "$WINDOW" ;;
    *) kill -"$1" "$game" ;;
    esac
    wait "$game" || fail "it ended with status $? after $1"
}

saves=$HOME/.local/share/quellbrook
saved() { test -s "$saves/save.dat"; }

AClickChangesThePicture() {
    show
    play
    # The first flag.
    click 150 330
    eventually "the click changed nothing" changed_from shown

    ends TERM
    [[ ! -s errors ]] || fail "it reported errors"
}

HasATitleAndAnIcon() {
    show
    play
    xprop -id "$WINDOW" WM_CLASS | grep -q '"quellbrook"' || fail "its class is not the name of its desktop entry"
    icon() { xprop -id "$WINDOW" _NET_WM_ICON | grep -q 'Icon ('; }
    eventually "it has no icon" icon
    ends TERM
    [[ ! -s errors ]] || fail "it reported errors"
}

# A save that cannot be read raises an alert where the game would resume it.
AnAlertIsAnsweredAndTheGameGoesOn() {
    mkdir -p "$saves/save.dat"
    show
    play
    chooseEnglish
    box() { xdotool search --onlyvisible --name '^The saved game could not be read$' >/dev/null; }
    no_box() { ! box; }
    # The second alert also shows that the game went on after the first.
    for answer in Return Escape close; do
        click 317 684
        eventually "there was no alert" box
        eventually "the alert was not drawn" drawn_over shown
        [[ $answer == close ]] && break
        cp Xvfb_screen0 alert
        xdotool key "$answer"
        eventually "$answer did not close the alert" no_box
        eventually "the game did not paint over the alert" drawn_over alert
        eventually "the game did not come to rest after the alert" at_rest
    done
    ends close
    [[ ! -s errors ]] || fail "it reported errors"
}

# Losing the focus, being minimised and each way to quit save the game.
DeactivatingSaves() {
    show
    xmessage -geometry 100x40+0+0 elsewhere 2>/dev/null &
    started+=($!)
    eventually "there was no other window" xdotool search --name '^xmessage$'
    local elsewhere
    elsewhere=$(xdotool search --name '^xmessage$' | head -1)

    play
    chooseEnglish
    playPartOne
    rm -f "$saves/save.dat"
    xdotool windowfocus "$elsewhere"
    eventually "losing the focus did not save" saved

    rm "$saves/save.dat"
    xdotool windowfocus "$WINDOW" windowunmap "$WINDOW"
    eventually "being minimised did not save" saved
    xdotool windowmap --sync "$WINDOW" windowfocus --sync "$WINDOW"

    for way in INT TERM close; do
        if [[ $way != INT ]]; then
            play
            playPartOne
        fi
        rm "$saves/save.dat"
        ends "$way"
        saved || fail "it did not save before it quit on $way"
    done
    [[ ! -s errors ]] || fail "it reported errors"
}

"$1"

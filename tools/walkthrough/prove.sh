#!/usr/bin/env bash
# Plays the game with the walkthrough in the ways that docs/testing.md describes, and fails at the first run that does
# not end as it should. The tests run small samples of these; the same commands, larger, are the full runs.
#
#   prove.sh steps COUNT WALKTHROUGH [OPTION VALUE]...
#       One playthrough that takes exactly COUNT steps (or any number, for "any"), and then ends on the step of
#       --until or else on `finished`.
#   prove.sh resume STEP COUNT WALKTHROUGH [OPTION VALUE]...
#       Plays until STEP, then a second process resumes that save from the menu and finishes; the two take COUNT steps
#       between them, none twice.
#   prove.sh collect FOLDER WALKTHROUGH [OPTION VALUE]...
#       Keeps every distinct save of one playthrough in FOLDER, one numbered folder for each.
#   prove.sh saves FOLDER EVERY WALKTHROUGH [OPTION VALUE]...
#       Has a fresh process resume a copy of every EVERY-th save of FOLDER and finish, losing nothing that it held.
#   prove.sh wander SEEDS ACTS WALKTHROUGH [OPTION VALUE]...
#       Seeds 1 to SEEDS, each with ACTS random acts before every step, each finishing with no step taken twice. A
#       puzzle solved early may leave steps out.
#   prove.sh damage FOLDER COUNT DAMAGE-SAVE
#       COUNT damaged saves, made in turn from the saves of FOLDER, each resumed by the game; none may crash or hang.
#
# Runs go side by side, JOBS at a time (as many as there are cores). A run that takes longer than LIMIT seconds (600)
# counts as hung.
set -euo pipefail

jobs=${JOBS:-$(nproc)}
limit=${LIMIT:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The step ids among the lines of a run.
steps_in() { grep -c -e '->' "$1" || true; }

# play OUTPUT WALKTHROUGH [OPTION VALUE]...: one run, its lines in OUTPUT; fails with its errors when it fails.
play() {
    local output=$1
    shift
    timeout "$limit" "$@" >"$output" 2>"$output.errors" || fail "$(tail -n 5 "$output.errors") [$*]"
}

# value NAME [OPTION VALUE]...: the value of that option, if given.
value() {
    local name=$1
    shift
    while (($# >= 2)); do
        [[ $1 == "$name" ]] && echo "$2"
        shift 2
    done
}

steps() {
    local count=$1 until
    shift
    until=$(value --until "${@:2}")
    play "$work/run" "$@"
    [[ $count == any ]] || (($(steps_in "$work/run") == count)) || fail "$(steps_in "$work/run") steps instead of $count [$*]"
    [[ $(tail -n 1 "$work/run") == "${until:-finished}" ]] || fail "it ended on '$(tail -n 1 "$work/run")' [$*]"
}

resume() {
    local stop=$1 count=$2
    shift 2
    play "$work/first" "$@" --until "$stop" --storage "$work/saved"
    [[ $(tail -n 1 "$work/first") == "$stop" ]] || fail "the first run did not stop at $stop [$*]"
    play "$work/second" "$@" --storage "$work/saved" --seed 7
    [[ $(tail -n 1 "$work/second") == finished ]] || fail "the resumed game did not finish [$*]"
    local taken
    taken=$(cat "$work/first" "$work/second" | grep -e '->' | sort | uniq | wc -l)
    ((taken == count && $(steps_in "$work/first") + $(steps_in "$work/second") == count)) ||
        fail "$(steps_in "$work/first") and $(steps_in "$work/second") steps, $taken of them different, instead of $count"
}

collect() {
    local folder=$1
    shift
    rm -rf "$folder"
    play "$work/collected" "$@" --saves "$folder"
    [[ $(tail -n 1 "$work/collected") == finished ]] || fail "the playthrough that saves did not finish [$*]"
    echo "$(find "$folder" -mindepth 1 -maxdepth 1 | wc -l) distinct saves"
}

# A fresh process resumes a copy of one kept save and must finish. Run by xargs, one save folder for each.
resume_one() {
    local save=$1 copy
    shift
    copy=$(mktemp -d "$work/resumed.XXXXXX")
    cp -r "$save/." "$copy"
    (play "$copy.run" "$@" --storage "$copy") || fail "the game resumed from $save failed"
    [[ $(tail -n 1 "$copy.run") == finished ]] || fail "the game resumed from $save did not finish [$*]"
    rm -rf "$copy" "$copy".run*
}

saves() {
    local folder=$1 every=$2
    shift 2
    find "$folder" -mindepth 1 -maxdepth 1 | sort | awk -v every="$every" 'NR % every == 0' >"$work/chosen"
    [[ -s $work/chosen ]] || fail "there are no saves in $folder"
    export -f play fail resume_one
    export work limit
    xargs -P "$jobs" -I '{}' bash -c 'resume_one "$@"' _ '{}' "$@" <"$work/chosen" || fail "a resumed save failed"
    echo "$(wc -l <"$work/chosen") saves resumed and finished"
}

wander_one() {
    local seed=$1 acts=$2 taken
    shift 2
    play "$work/wander.$seed" "$@" --seed "$seed" --wander "$acts"
    taken=$(grep -e '->' "$work/wander.$seed" | sort | uniq | wc -l)
    ((taken == $(steps_in "$work/wander.$seed"))) || fail "seed $seed took a step twice [$*]"
    [[ $(tail -n 1 "$work/wander.$seed") == finished ]] || fail "seed $seed did not finish [$*]"
}

wander() {
    local seeds=$1 acts=$2
    shift 2
    export -f play fail steps_in wander_one
    export work limit
    seq "$seeds" | xargs -P "$jobs" -I '{}' bash -c 'wander_one "$@"' _ '{}' "$acts" "$@" ||
        fail "a wandering run failed"
    echo "$seeds seeds finished after $(cat "$work"/wander.* | awk '/ random acts$/ { acts += $1 } END { print acts }')" \
        "random acts ($(cat "$work"/wander.* | awk '/ held back$/ { held += $1 } END { print held }') more held back)," \
        "taking $(cat "$work"/wander.* | grep -c -e '->') steps"
}

damage_one() {
    local seed=$1 program=$2 save
    save=$(sed -n "$((seed % $(wc -l <"$work/kept") + 1))p" "$work/kept")
    timeout "$limit" "$program" "$save" "$seed" >"$work/outcomes/$seed" 2>"$work/errors.$seed" ||
        fail "damage-save $save $seed: $(tail -n 3 "$work/errors.$seed")"
}

damage() {
    local folder=$1 count=$2 program=$3
    find "$folder" -mindepth 1 -maxdepth 1 | sort >"$work/kept"
    [[ -s $work/kept ]] || fail "there are no saves in $folder"
    mkdir "$work/outcomes"
    export -f fail damage_one
    export work limit
    local status=0
    seq "$count" | xargs -P "$jobs" -I '{}' bash -c 'damage_one "$@"' _ '{}' "$program" || status=$?
    echo "$count damaged saves from $(wc -l <"$work/kept") distinct ones:"
    cat "$work"/outcomes/* | sort | uniq -c
    ((status == 0)) || fail "$((count - $(cat "$work"/outcomes/* | wc -l))) damaged saves failed"
}

case ${1:-} in
steps | resume | collect | saves | wander | damage) "$@" ;;
*) fail "usage: prove.sh steps|resume|collect|saves|wander|damage ... (see the head of this file)" ;;
esac

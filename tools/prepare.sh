# What ./play, ./test and .ci/run share. They source it from the root of the project.

say() { printf '==> %s\n' "$*"; }

# install_packages SECTION: whatever is missing of packages.txt, down to the end of that section.
install_packages() {
    install_missing $(awk -v last="[$1]" '/^#/ { next } /^\[/ { if (seen) exit; seen = $0 == last; next } 1' packages.txt)
}

# install_section SECTION: whatever is missing of that section of packages.txt alone.
install_section() {
    install_missing $(awk -v wanted="[$1]" '/^#/ { next } /^\[/ { inside = $0 == wanted; next } inside' packages.txt)
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is no Debian system: install the equivalents of packages.txt yourself"
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq || say "Some package lists could not be updated; going on with those at hand"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure PRESET FOLDER: unless the folder was last configured with the same preset.
configure() {
    local stamp="$2/preset" wanted
    wanted="$1 $(cksum <CMakePresets.json)"
    [[ -f $2/build.ninja && -f $stamp && $(<"$stamp") == "$wanted" ]] && return
    say "Configuring $2"
    cmake --preset "$1" --log-level=WARNING
    echo "$wanted" >"$stamp"
}

# One compiler for each core, as far as there is a gigabyte of memory for each.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1000000); print n < 1 ? 1 : n < cores ? n : cores }' /proc/meminfo)

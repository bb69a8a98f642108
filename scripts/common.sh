# shellcheck shell=bash
# Steps shared by scripts/play, scripts/test and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local package
    sed 's/#.*//' "$root/scripts/packages.txt" | while read -r package; do
        [[ -z $package || $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the counterparts of scripts/packages.txt yourself." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable package source should not stop an installation that may not need it.
    "${as_root[@]}" apt-get update || echo "Could not refresh every package list; trying with those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> [cmake --build options]
build() {
    local preset=$1
    shift
    echo "Building ($preset). The first time takes a few minutes."
    (
        cd "$root" || exit
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" "$@"
    )
}

# run_tests <preset> [ctest options]
run_tests() {
    local preset=$1
    shift
    (
        cd "$root" || exit
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
            ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
    )
}

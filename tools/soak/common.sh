# Sourced by the soak scripts. Each takes the build to test as its first argument, plays in a scratch folder that it
# removes at the end, prints a line for each failure, and exits with 1 if there was one.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
export drive=$(realpath -m "${1:-build/sanitize}")/globaris-drive work
# Games at once: they share the machine with whatever else runs.
jobs=${SOAK_JOBS:-3}
work=$(mktemp -d)
[[ -n ${SOAK_KEEP:-} ]] && echo "Homes and logs are kept in $work." || trap 'rm -rf "$work"' EXIT
[[ -x $drive ]] || { echo "There is no $drive: build it first." >&2; exit 2; }

# run NAME OPTION...: plays standard input in the home of that name. A second run on it is a restart.
run() {
    local name=$1
    shift
    "$drive" --home "$work/$name" "$@" >>"$work/$name.log" 2>&1 && return
    echo "FAILED $name: $(grep -v '^warning' "$work/$name.log" | grep . | tail -n 1)"
    return 1
}

# late_save NAME: a save far into the game, as random play leaves it in each of the four worlds in turn, with both
# mini-games open and days of time away. A round of play that ends in a new start is played again on another seed.
late_save() {
    local world seed elements count="SELECT count(*) FROM prefs WHERE key LIKE '%_SavedData'"
    { grep '^set ' tests/scenarios/monkey.drive && echo "wait 1"; } | run "$1" --seed 1 || return 1
    for world in Mars Mars2 Earth2 Earth; do
        for seed in 1 2 3 4 5 6 7 8; do
            rm -rf "$work/$1.before" && cp -r "$work/$1" "$work/$1.before"
            printf 'wait 8\ncall DataManager.ActivateUIs(%s)\nmonkey 300\naway 200000\n' "$world" |
                run "$1" --seed "$seed" || return 1
            elements=$(sqlite3 "$work/$1/prefs.db" "$count")
            ((elements >= $(sqlite3 "$work/$1.before/prefs.db" "$count"))) && break
            rm -rf "$work/$1" && mv "$work/$1.before" "$work/$1"
        done
    done
    rm -rf "$work/$1.before"
    printf 'set LiveOpsTimer float 0\nset LiveOpsTimer2 float 0\nwait 1\n' | run "$1" --seed 1
}
export -f run late_save

#!/bin/sh
# The whole program on random values beside `sort -n` on the same values, one
# per line, with hyperfine; and the Windows build under Wine, where it is built.
#   bench/whole_program.sh [RELEASE_DIR] [WINDOWS_DIR]
set -eu
release=${1:-build/release}
windows=${2:-build/windows}
sorter=$(realpath "$release/sorter")
exe=$(realpath "$windows/sorter.exe" 2>/dev/null || true)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for n in 1000 10000 30000; do
    awk -v n="$n" 'BEGIN {
        srand(n)
        for (k = 0; k < n; k++) print int(rand() * 4294967296) - 2147483648
    }' >"$data/lines$n.txt"
    { echo "$n"; cat "$data/lines$n.txt"; } >"$data/in$n.txt"
done

cd "$data"
# Output goes to a file: under Wine, /dev/null is a character device, which
# the C runtime leaves unbuffered.
hyperfine --warmup 2 --min-runs 10 -L n 1000,10000,30000 \
    "$sorter < in{n}.txt > out.txt" "sort -n lines{n}.txt > out.txt"

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ -x "$wine64" ] && [ -f "$exe" ]; then
    export WINEPREFIX="$data/wineprefix" WINEDEBUG=-all LC_ALL=C
    mkdir -p "$WINEPREFIX"
    "$(dirname "$wine64")/wineserver" -p </dev/null >/dev/null 2>&1
    "$wine64" wineboot --init </dev/null >/dev/null 2>&1
    echo 0 >zero.txt
    hyperfine --warmup 2 --min-runs 10 \
        "$sorter < in30000.txt > out.txt" \
        "$wine64 $exe < in30000.txt > out.txt" \
        "$wine64 $exe < zero.txt > out.txt"
    "$(dirname "$wine64")/wineserver" -k
fi

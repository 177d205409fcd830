#!/bin/sh
# one_allocation.sh PROGRAM ALLOCATION_LOG_LIBRARY [EMULATOR...]
# The program makes one allocation a run, of 4 bytes a value, whatever the
# values' range, so whichever lanes the sort takes: each allocation it asks
# of the C library, as the preloaded library writes it to standard error,
# for random values within 256, within 65,536 and over the full range. With
# an emulator (qemu-user), the library is preloaded into the program it runs.
set -eu
program=$1
library=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/input
# LD_PRELOAD splits its value at spaces, and a tree may lie at a path with them.
cp "$library" "$work/allocation_log.so"
library=$work/allocation_log.so
status=0
for count in 1000 5000; do
    for range in 256 65536 4294967296; do
        awk -v count="$count" -v range="$range" 'BEGIN {
            srand(7)
            low = range > 65536 ? -2147483648 : -100
            printf "%d\n", count
            for (k = 0; k < count; ++k) printf "%d ", low + int(rand() * range)
        }' >"$input"
        if [ $# -gt 0 ]; then
            log=$("$@" -E "LD_PRELOAD=$library" "$program" <"$input" 2>&1 >/dev/null)
        else
            log=$(LD_PRELOAD=$library "$program" <"$input" 2>&1 >/dev/null)
        fi
        expected="malloc $((count * 4))"
        if [ "$log" != "$expected" ]; then
            printf '%s values within %s: allocations\n%s\nwhere one was expected: %s\n' \
                "$count" "$range" "$log" "$expected" >&2
            status=1
        fi
    done
done
exit $status

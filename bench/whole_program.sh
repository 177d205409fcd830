#!/bin/sh
# The whole program on random values, read from a file, beside `sort -n` on
# the same lines (the count among them), alternated by bench/spawn_alternately:
# one comparison per count and range of values, so that each summary sets like
# beside like, and drift in the machine falls on both alike. The values lie
# within a range of 256, of 65,536 (which the sort takes in 8- and 16-bit
# lanes) or in the full 32-bit range. Both commands run pinned to one core:
# CPU if it is set, else the last one this process may run on (so `taskset
# -c 5-9 bench/whole_program.sh` pins to 9), ROUNDS rounds each (300 unless
# set). Writes whole_program.csv (count, range, then for each command the
# median, first and third quartile of its runs, in seconds) to OUT_DIR.
#   [CPU=N] [ROUNDS=N] bench/whole_program.sh [RELEASE_DIR [OUT_DIR [COUNTS...]]]
# Needs taskset (apt-get install util-linux), a release build and the
# benchmark's (cmake --workflow --preset release, then --preset bench, which
# puts spawn_alternately in build/bench/bench, or SPAWN names it).
set -eu
release=${1:-build/release}
out_dir=${2:-build/whole_program}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
counts=${*:-1000 2000 5000 10000 20000 30000 50000 60000 100000}
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
cpu=${CPU:-${allowed##*[,-]}}
sorter=$(realpath "$release/sorter")
spawn=$(realpath "${SPAWN:-build/bench/bench/spawn_alternately}")
rounds=${ROUNDS:-300}
mkdir -p "$out_dir"
out_dir=$(realpath "$out_dir")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Run by a name of its own: spawn_alternately splits its commands at spaces.
ln -s "$sorter" "$data/sorter"
export LC_ALL=C

echo "count,range,sorter_median,sorter_q1,sorter_q3,sort_n_median,sort_n_q1,sort_n_q3" \
    >"$out_dir/whole_program.csv"
for n in $counts; do
    # Each range by its size and its least value.
    for range in "256 1000000" "65536 -30000" "4294967296 -2147483648"; do
        set -- $range
        awk -v n="$n" -v size="$1" -v low="$2" 'BEGIN {
            srand(n)
            for (k = 0; k < n; k++) print low + int(rand() * size)
        }' >"$data/lines.txt"
        { echo "$n"; cat "$data/lines.txt"; } >"$data/in.txt"
        # The pause reads its key from the input's end at once. Times in
        # microseconds: the median, then the quartiles.
        (cd "$data" && taskset -c "$cpu" "$spawn" "$rounds" in.txt ./sorter "sort -n") |
            tee "$out_dir/$n-$1.txt" |
            awk -v n="$n" -v size="$1" '{
                for (k = 1; k < NF; k++) if ($k == "median") line = line sprintf(",%.6f,%.6f,%.6f",
                    $(k + 1) / 1e6, $(k + 4) / 1e6, $(k + 5) / 1e6)
            } END { print n "," size line }' >>"$out_dir/whole_program.csv"
    done
done
cat "$out_dir/whole_program.csv"

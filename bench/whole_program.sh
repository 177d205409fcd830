#!/bin/sh
# The whole program on random values, read from a file, beside `sort -n` on
# the same values one per line, with hyperfine: one comparison per count and
# range of values, so that each summary sets like beside like. The values lie
# within a range of 256, of 65,536 (which the sort takes in 8- and 16-bit
# lanes) or in the full 32-bit range. Both commands run pinned to one core:
# CPU if it is set, else the last one this process may run on (so `taskset
# -c 5-9 bench/whole_program.sh` pins to 9). Writes whole_program.csv (count,
# range, then for each command the median, first and third quartile of its
# runs, in seconds) to OUT_DIR.
#   [CPU=N] bench/whole_program.sh [RELEASE_DIR [OUT_DIR [COUNTS...]]]
# Needs hyperfine, python3 and taskset (apt-get install hyperfine python3
# util-linux), and a release build (cmake --workflow --preset release).
set -eu
release=${1:-build/release}
out_dir=${2:-build/whole_program}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
counts=${*:-1000 2000 5000 10000 20000 30000 50000 100000}
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
cpu=${CPU:-${allowed##*[,-]}}
sorter=$(realpath "$release/sorter")
mkdir -p "$out_dir"
out_dir=$(realpath "$out_dir")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Run by a name of its own, so that no character of its path reaches the shell.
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
        # The pause reads its key from the input's end at once.
        (cd "$data" && taskset -c "$cpu" hyperfine --warmup 3 --min-runs 30 \
            --export-json "$out_dir/$n-$1.json" \
            --command-name "sorter, $n values within $1" "./sorter < in.txt > out.txt" \
            --command-name "sort -n, $n values within $1" "sort -n lines.txt > out.txt")
        python3 - "$out_dir/$n-$1.json" "$n" "$1" >>"$out_dir/whole_program.csv" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
figures = [sys.argv[2], sys.argv[3]]
for result in results:
    q1, median, q3 = statistics.quantiles(result["times"], n=4)
    figures += [f"{median:.6f}", f"{q1:.6f}", f"{q3:.6f}"]
print(",".join(figures))
PY
    done
done
cat "$out_dir/whole_program.csv"

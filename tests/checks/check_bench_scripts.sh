#!/bin/sh
# check_bench_scripts.sh SOURCE_DIR SORTER GNUPLOT
# Runs the whole-program benchmark and its plot as the README shows them, with
# no arguments, from a checkout-like folder; the benchmark must pin itself to
# the last CPU of the mask it is given. spawn_alternately is replaced by a
# stand-in that runs each command once, notes the CPUs it may use and reports
# made-up times, so that the run takes seconds; the plot is drawn by GNUPLOT.
set -eu
source_dir=$1
sorter=$2
gnuplot=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/release" "$work/build/bench/bench" "$work/tools"
ln -s "$sorter" "$work/build/release/sorter"
ln -s "$gnuplot" "$work/tools/gnuplot"
stub=$work/build/bench/bench/spawn_alternately
cat >"$stub" <<'STUB'
#!/bin/sh
set -eu
sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status >>"${0%/*}/pinned"
input=$2
shift 2
for command in "$@"; do
    $command <"$input" >/dev/null || { echo "failed: $command" >&2; exit 1; }
done
printf '%-40s median %7.1f us (quartiles %7.1f %7.1f), %.3f x the last\n' \
    "$1" 2000 1250 2750 2 "$2" 1000 1000 1000 1
STUB
chmod +x "$stub"
cd "$work"
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
last=${allowed##*[,-]}
sh "$source_dir/bench/whole_program.sh" >/dev/null
if grep -v -x "$last" "$work/build/bench/bench/pinned"; then
    echo "spawn_alternately ran outside the mask it was given ($last)" >&2
    exit 1
fi
# A heading, then a line for each count the script runs by default and each
# of its three ranges.
counts=$(sed -n 's/^counts=\${\*:-\(.*\)}$/\1/p' "$source_dir/bench/whole_program.sh")
expected=$(($(echo "$counts" | wc -w) * 3 + 1))
rows=$(wc -l <build/whole_program/whole_program.csv)
[ "$expected" -gt 1 ] && [ "$rows" -eq "$expected" ] ||
    { echo "whole_program.csv has $rows lines, not $expected" >&2; exit 1; }
for range in 256 65536 4294967296; do
    grep -q "^100000,$range,0.002000,0.001250,0.002750,0.001000,0.001000,0.001000\$" \
        build/whole_program/whole_program.csv
done
PATH="$work/tools:$PATH" sh "$source_dir/bench/plot_whole_program.sh" >/dev/null
grep -q '<svg' build/whole_program/whole_program.svg ||
    { echo "the plot drew no SVG" >&2; exit 1; }
echo "both scripts ran with no arguments"

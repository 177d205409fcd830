#!/bin/sh
# check_bench_scripts.sh SOURCE_DIR SORTER
# Runs the whole-program benchmark and its plot as the README shows them, with
# no arguments, from a checkout-like folder, the benchmark under a narrowed
# affinity mask, which it must pin inside. hyperfine is replaced by a stand-in
# that runs each command once, notes the CPUs it may use and reports made-up
# times, so that the run takes seconds; the plot runs only where gnuplot is
# installed.
set -eu
source_dir=$1
sorter=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/release" "$work/stubs"
ln -s "$sorter" "$work/build/release/sorter"
cat >"$work/stubs/hyperfine" <<'STUB'
#!/bin/sh
set -eu
sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status >>"${0%/*}/pinned"
json=
while [ $# -gt 0 ]; do
    case $1 in
    --export-json) json=$2; shift 2 ;;
    --command-name) shift 2; sh -c "$1" || { echo "failed: $1" >&2; exit 1; }; shift ;;
    --warmup | --min-runs) shift 2 ;;
    *) shift ;;
    esac
done
printf '{"results": [{"times": [0.001, 0.002, 0.002, 0.003]}, {"times": [0.001, 0.001, 0.001, 0.001]}]}\n' >"$json"
STUB
chmod +x "$work/stubs/hyperfine"
cd "$work"
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
last=${allowed##*[,-]}
PATH="$work/stubs:$PATH" taskset -c "$last" sh "$source_dir/bench/whole_program.sh" >/dev/null
if grep -v -x "$last" "$work/stubs/pinned"; then
    echo "hyperfine ran outside the mask it was given ($last)" >&2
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
if command -v gnuplot >/dev/null 2>&1; then
    sh "$source_dir/bench/plot_whole_program.sh" >/dev/null
    grep -q '<svg' build/whole_program/whole_program.svg
else
    echo "plot not drawn: gnuplot is not installed (apt-get install gnuplot-nox)"
fi
echo "both scripts ran with no arguments"

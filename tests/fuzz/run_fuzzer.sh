#!/bin/sh
# run_fuzzer.sh FUZZER SEED_CORPUS WORK_DIR
# Runs FUZZER for SORTER_FUZZ_SECONDS (600 unless set) from a copy of the seed
# corpus, so that what it finds stays in WORK_DIR. A failing input is kept
# there, and the last lines say how to replay it.
set -eu
fuzzer=$1
seeds=$2
work=$3
seconds=${SORTER_FUZZ_SECONDS:-600}
# Reports name source lines only through LLVM's symbolizer (package llvm);
# without it they give addresses, and say so once instead of at every report.
if symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14); then
    export ASAN_SYMBOLIZER_PATH="$symbolizer"
else
    echo "no llvm-symbolizer: reports give addresses, not source lines (apt-get install llvm)"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}symbolize=0"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}symbolize=0"
fi
mkdir -p "$work/corpus" "$work/crashes"
cp "$seeds"/* "$work/corpus/"
if "$fuzzer" -max_total_time="$seconds" -max_len=12000 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" "$work/corpus"; then
    echo "no failure in $seconds s; corpus in $work/corpus"
else
    status=$?
    echo "the fuzzer failed; to replay what it found:"
    for crash in "$work"/crashes/*; do
        [ -e "$crash" ] && echo "    $fuzzer $crash"
    done
    echo "and to keep it as a test, copy it into $seeds"
    exit "$status"
fi

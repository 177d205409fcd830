#!/bin/sh
# check_samples.sh SAMPLE=CLAUSES... -- CHECK...
# A check's own test. Runs CHECK once for each SAMPLE, with SAMPLE in place
# of "{}" in its arguments, and fails unless the check fails naming exactly
# the CLAUSES (comma-separated) listed for that sample: the clauses of the
# lines it prints as "fault CLAUSE: what".
set -u
samples=""
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    samples="$samples$1
"
    shift
done
[ "$#" -gt 1 ] || { echo "usage: check_samples.sh SAMPLE=CLAUSES... -- CHECK..."; exit 2; }
shift

# run SAMPLE CHECK...: the check's output on SAMPLE; its status in $status.
run() {
    sample=$1
    shift
    for arg; do
        shift
        case $arg in
        *"{}"*) arg="${arg%%"{}"*}$sample${arg#*"{}"}" ;;
        esac
        set -- "$@" "$arg"
    done
    output=$("$@" 2>&1)
    status=$?
}

failed=0
while IFS= read -r pair; do
    [ -n "$pair" ] || continue
    sample=${pair%=*}
    expected=$(echo "${pair##*=}" | tr ',' '\n' | sort -u)
    run "$sample" "$@"
    found=$(echo "$output" | sed -n 's/^fault \([^:]*\):.*/\1/p' | sort -u)
    if [ "$status" -eq 0 ] || [ "$found" != "$expected" ]; then
        failed=1
        echo "FAILED $sample: expected the clauses" $expected "and a failure; the check" \
            "exited $status naming" $found
        echo "$output" | sed 's/^/    /'
    else
        echo "ok $sample:" $found
    fi
done <<END
$samples
END
exit "$failed"

#!/bin/sh
# check_wide_instructions.sh OBJDUMP SWEEP_CODE FILE...
# Fails if any function but the sweeps (named *_sweep), the sweep code that
# SWEEP_CODE names (comma-separated, as CMakeLists.txt lists it) and what is
# inlined into them holds an instruction beyond the baseline x86-64 set: VEX
# or EVEX forms, ymm, zmm or mask registers, SSSE3 or SSE4. Such code would
# run before, or without, the run-time check of the processor.
set -eu
objdump=$1
sweep_code="_sweep|$(echo "$2" | tr ',' '|')"
shift 2
status=0
for file in "$@"; do
    "$objdump" -d -C --no-show-raw-insn "$file" | awk -v file="$file" -v sweep_code="$sweep_code" '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<") + 1); sub(/>:$/, "", function_name); next }
        /^ *[0-9a-f]+:\t/ {
            split($0, parts, "\t"); instruction = parts[2]; mnemonic = instruction; sub(/ .*/, "", mnemonic)
            wide = mnemonic ~ /^v/ || instruction ~ /%[yz]mm|%k[0-7]/ ||
                   mnemonic ~ /^(pminsd|pmaxsd|pminud|pmaxud|pminsb|pmaxsb|pminuw|pmaxuw|palignr|pshufb|pblend|blendp|pextr[bdq]|pinsr[bdq]|ptest|pmulld|pmovsx|pmovzx|packusdw|pcmpeqq|pabs|phadd|phsub|roundp|rounds|dpp|insertps|extractps|pmuldq|movntdqa|mpsadbw|phminposuw)/
            if (wide && function_name !~ sweep_code) {
                print file ": " function_name ": " instruction; found = 1
            }
        }
        END { exit found }' || status=1
done
[ "$status" -eq 0 ] && echo "wide instructions only in the sweeps: $*"
exit "$status"

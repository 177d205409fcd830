#!/bin/sh
# check_wide_instructions.sh [--expect-found] OBJDUMP FILE...
# Fails if any function outside the namespace `sweeps`, where the sweep files
# put everything they compile for their instructions, holds an instruction
# beyond the baseline x86-64 set: VEX or EVEX forms, ymm, zmm or mask
# registers, SSSE3 or SSE4. Such code would run before, or without, the
# run-time check of the processor. With --expect-found, fails unless every
# function of every file is such a one: the check's own test, on a sample.
set -eu
expect_found=0
if [ "$1" = --expect-found ]; then
    expect_found=1
    shift
fi
objdump=$1
shift
status=0
for file in "$@"; do
    "$objdump" -d -C --no-show-raw-insn "$file" | awk -v file="$file" -v expect_found="$expect_found" '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<") + 1); sub(/>:$/, "", function_name); functions++; next }
        /^ *[0-9a-f]+:[ \t]/ {
            # GNU objdump: "addr:\tmnemonic operands"; LLVM'"'"'s: "addr:   \tmnemonic\toperands".
            instruction = $0; sub(/^ *[0-9a-f]+:[ \t]+/, "", instruction); gsub(/\t/, " ", instruction)
            mnemonic = instruction; sub(/ .*/, "", mnemonic)
            wide = mnemonic ~ /^v/ || instruction ~ /%[yz]mm|%k[0-7]/ ||
                   mnemonic ~ /^(pminsd|pmaxsd|pminud|pmaxud|pminsb|pmaxsb|pminuw|pmaxuw|palignr|pshufb|pblend|blendp|pextr[bdq]|pinsr[bdq]|ptest|pmulld|pmovsx|pmovzx|packusdw|pcmpeqq|pabs|phadd|phsub|roundp|rounds|dpp|insertps|extractps|pmuldq|movntdqa|mpsadbw|phminposuw)/
            # The name, after a return type if it has one, begins with the namespace.
            if (wide && function_name !~ /^([A-Za-z0-9_:*& ]+ )?sweeps::/) {
                if (!(function_name in flagged)) { flagged[function_name]; found++ }
                print file ": " function_name ": " instruction
            }
        }
        END { exit expect_found ? found != functions : found != 0 }' || status=1
done
if [ "$expect_found" -eq 1 ]; then
    [ "$status" -eq 0 ] && echo "wide instructions found outside the sweeps in each of: $*"
else
    [ "$status" -eq 0 ] && echo "wide instructions only in the sweeps: $*"
fi
exit "$status"

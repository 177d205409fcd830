#!/bin/sh
# check_wide_instructions.sh OBJDUMP FILE...
# Fails if any function outside the namespace `sweeps`, where the sweep files
# put everything they compile for their instructions, holds an instruction
# beyond the baseline x86-64 set, which would run before, or without, the
# run-time check of the processor. Its clauses, each on its own line:
#   vex   a VEX or EVEX form (every form that names ymm or zmm is one)
#   mask  an AVX-512 mask register, which kmov and the like name without VEX
#   sse4  an SSSE3 or SSE4 instruction
set -eu
objdump=$1
shift
status=0
for file in "$@"; do
    "$objdump" -d -C --no-show-raw-insn "$file" | awk -v file="$file" '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<") + 1); sub(/>:$/, "", function_name); next }
        /^ *[0-9a-f]+:[ \t]/ {
            # GNU objdump: "addr:\tmnemonic operands"; LLVM'"'"'s: "addr:   \tmnemonic\toperands".
            instruction = $0; sub(/^ *[0-9a-f]+:[ \t]+/, "", instruction); gsub(/\t/, " ", instruction)
            mnemonic = instruction; sub(/ .*/, "", mnemonic)
            # The name, after a return type if it has one, begins with the namespace.
            if (function_name ~ /^([A-Za-z0-9_:*& ]+ )?sweeps::/)
                next
            clause = ""
            if (mnemonic ~ /^v/)
                clause = "vex"
            else if (instruction ~ /%k[0-7]/)
                clause = "mask"
            else if (mnemonic ~ /^(pminsd|pmaxsd|pminud|pmaxud|pminsb|pmaxsb|pminuw|pmaxuw|palignr|pshufb|pblend|blendp|pextr[bdq]|pinsr[bdq]|ptest|pmulld|pmovsx|pmovzx|packusdw|pcmpeqq|pabs|phadd|phsub|roundp|rounds|dpp|insertps|extractps|pmuldq|movntdqa|mpsadbw|phminposuw)/)
                clause = "sse4"
            if (clause != "") {
                print "fault " clause ": " file ": " function_name ": " instruction
                found++
            }
        }
        END { exit found != 0 }' || status=1
done
[ "$status" -eq 0 ] && echo "wide instructions only in the sweeps: $*"
exit "$status"

# Runs Debian's hardening-check (HARDENING_CHECK) on PROGRAM, an ELF for
# x86-64 or arm64, built as the release builds are.
#
# Every line must say yes, but for two that hardening-check cannot judge
# here, which are checked otherwise:
# - stack clash: it knows only the probing loop; a frame of a few pages gets
#   single probes instead, looked for here on x86-64 (OBJDUMP);
# - control flow: the program's own code has its landing pads, but Debian
#   12's static libstdc++ and libgcc lack the property note, so the linker
#   rightly leaves the program unmarked.
execute_process(COMMAND ${HARDENING_CHECK} ${PROGRAM} OUTPUT_VARIABLE report ERROR_QUIET)
foreach(line "Position Independent Executable" "Stack protected" "Fortify Source functions"
             "Read-only relocations" "Immediate binding")
    if(NOT report MATCHES "${line}: yes")
        message(FATAL_ERROR "${PROGRAM}: not \"${line}: yes\":\n${report}")
    endif()
endforeach()
if(OBJDUMP)
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${PROGRAM}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    if(NOT code MATCHES "or[bwlq]? +\\$0x0,\\(%rsp\\)" OR NOT code MATCHES "endbr64")
        message(FATAL_ERROR "${PROGRAM}: no stack probe, or no landing pad")
    endif()
endif()
message(STATUS "${PROGRAM}:\n${report}")

# Runs Debian's hardening-check (HARDENING_CHECK) on PROGRAM, an ELF for
# x86-64 or arm64, built as the release builds are.
#
# Every line must say yes, but for two that hardening-check cannot judge
# here, which are checked otherwise:
# - stack clash: it knows only the probing loop; a frame of a few pages gets
#   single probes instead (GCC's or, Clang's mov of 0 to the stack top),
#   looked for here on x86-64 (OBJDUMP, GNU's or LLVM's);
# - control flow: the program's own code has its landing pads, but Debian
#   12's static libstdc++ and libgcc lack the property note, so the linker
#   rightly leaves the program unmarked.
#
# NO_FORTIFY: built by Clang 14, which cannot use glibc 2.36's fortified
# printf family (it lacks __builtin_va_arg_pack), so the program has no
# fortified call; the releases are GCC's.
execute_process(COMMAND ${HARDENING_CHECK} ${PROGRAM} OUTPUT_VARIABLE report ERROR_QUIET)
set(lines "Position Independent Executable" "Stack protected" "Read-only relocations"
          "Immediate binding")
if(NOT NO_FORTIFY)
    list(APPEND lines "Fortify Source functions")
endif()
foreach(line IN LISTS lines)
    if(NOT report MATCHES "${line}: yes")
        message(FATAL_ERROR "${PROGRAM}: not \"${line}: yes\":\n${report}")
    endif()
endforeach()
if(OBJDUMP)
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${PROGRAM}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    if(NOT code MATCHES "(or|mov)[bwlq]?[ \t]+\\$0(x0)?, ?\\(%rsp\\)" OR NOT code MATCHES "endbr64")
        message(FATAL_ERROR "${PROGRAM}: no stack probe, or no landing pad")
    endif()
endif()
message(STATUS "${PROGRAM}:\n${report}")

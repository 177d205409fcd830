# Runs Debian's hardening-check (HARDENING_CHECK) on PROGRAM, an ELF for
# x86-64 or arm64, built as the release builds are.
#
# Every line must say yes, but for two that hardening-check cannot judge
# here, which are checked otherwise:
# - stack clash: it knows only the probing loop; a frame of a few pages gets
#   single probes instead (GCC's or, Clang's mov of 0 to the stack top),
#   looked for here on x86-64 (OBJDUMP, GNU's or LLVM's) in write_numbers,
#   whose frame is 4 KiB, with a landing pad at it and at main;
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
    execute_process(COMMAND ${OBJDUMP} -d -C --no-show-raw-insn ${PROGRAM}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    # The probe and the landing pads in the program's own code: the static
    # C++ runtime has both of its own, whatever the program was built with.
    # A stripped program names no function; then anywhere will do.
    set(probe "(or|mov)[bwlq]?[ \t]+\\$0(x0)?, ?\\(%rsp\\)")
    string(REGEX MATCH "<write_numbers\\([^\n]*>:\n([^\n]+\n)+" numbers_code "${code}")
    string(REGEX MATCH "<main>:\n[^\n]+" main_start "${code}")
    if(numbers_code OR main_start)
        if(NOT numbers_code MATCHES "${probe}")
            message(FATAL_ERROR "${PROGRAM}: no stack probe in write_numbers, whose frame is 4 KiB")
        endif()
        if(NOT main_start MATCHES "endbr64\n?$" OR NOT numbers_code MATCHES "^[^\n]+\n[^\n]*endbr64")
            message(FATAL_ERROR "${PROGRAM}: main or write_numbers has no landing pad")
        endif()
    elseif(NOT code MATCHES "${probe}" OR NOT code MATCHES "endbr64")
        message(FATAL_ERROR "${PROGRAM}: no stack probe, or no landing pad")
    endif()
endif()
message(STATUS "${PROGRAM}:\n${report}")

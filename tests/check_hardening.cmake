# Runs Debian's hardening-check (HARDENING_CHECK) on PROGRAM, an ELF for
# x86-64 or arm64, built as the release builds are.
#
# Every line must say yes, but for two that hardening-check cannot judge
# here, which are checked otherwise:
# - stack clash: it knows only the probing loop, and a frame of a few pages
#   gets single probes instead (GCC's or, Clang's mov of 0 to the stack
#   top). So on x86-64 (OBJDUMP, GNU's or LLVM's) every function whose frame
#   is a page or more must have one; the program may well have none;
# - control flow: the program's own code has its landing pads, looked for at
#   main and write_numbers, but Debian 12's start files (Scrt1.o, crti.o,
#   crtn.o) lack the property note, so the linker rightly leaves any program
#   linked there unmarked.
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
    # Not demangled: function names then hold no character that a CMake list
    # would take apart.
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${PROGRAM}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    set(probe "(or|mov)[bwlq]?[ \t]+\\$0(x0)?, ?\\(%rsp\\)")
    string(REGEX MATCHALL "<[^>\n]+>:\n([^\n]+\n)+" functions "${code}")
    set(large_frames 0)
    foreach(function IN LISTS functions)
        string(REGEX MATCHALL "sub[lq]?[ \t]+\\$0x[0-9a-f]+, ?%rsp" frames "${function}")
        foreach(frame IN LISTS frames)
            string(REGEX REPLACE ".*\\$(0x[0-9a-f]+).*" "\\1" size "${frame}")
            math(EXPR size "${size}")
            if(size GREATER_EQUAL 4096)
                math(EXPR large_frames "${large_frames} + 1")
                if(NOT function MATCHES "${probe}")
                    string(REGEX MATCH "^<[^>]+>" name "${function}")
                    message(FATAL_ERROR "${PROGRAM}: ${name} takes ${size} bytes of stack unprobed")
                endif()
            endif()
        endforeach()
    endforeach()
    # A stripped program names no function: then anywhere will do.
    string(REGEX MATCH "<main>:\n[^\n]+" main_start "${code}")
    string(REGEX MATCH "<_Z13write_numbers[^>\n]*>:\n[^\n]+" numbers_start "${code}")
    if(main_start OR numbers_start)
        if(NOT main_start MATCHES "endbr64$" OR NOT numbers_start MATCHES "endbr64$")
            message(FATAL_ERROR "${PROGRAM}: main or write_numbers has no landing pad")
        endif()
    elseif(NOT code MATCHES "endbr64")
        message(FATAL_ERROR "${PROGRAM}: no landing pad")
    endif()
    message(STATUS "${PROGRAM}: ${large_frames} frames of a page or more, each probed")
endif()
message(STATUS "${PROGRAM}:\n${report}")

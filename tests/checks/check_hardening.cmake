# Runs Debian's hardening-check (HARDENING_CHECK) on PROGRAM, an ELF for
# x86-64 or arm64, built as the release builds are, and fails naming every
# fault found. Its clauses:
#   hardening-check  the tool's own verdict, which fails a program without
#       PIE, the stack protector, fortified functions, relro or immediate
#       binding. Not on control flow: Debian 12's start files (Scrt1.o,
#       crti.o, crtn.o) lack the property note, so the linker rightly leaves
#       any program linked there unmarked. Nor on stack clash, where it knows
#       only the probing loop and never fails.
# and, on x86-64 (OBJDUMP, GNU's or LLVM's), what it cannot judge here:
#   unprobed-step  a step of a page or more down the stack not followed at
#       once by its probe, as both compilers write it, loop or not (GCC's or
#       Clang's mov of 0 to the stack top); the program may well have none;
#   no-main  the entry point, which the start files give, passes no main;
#   no-landing-pad  one of the program's own functions does not begin with
#       its landing pad: main, found through the entry point, so that a
#       stripped program is judged by its own code too; and, where the
#       program names its functions, exchange_sort and write_numbers.
#
# NO_FORTIFY: built by Clang 14, which cannot use glibc 2.36's fortified
# printf family (it lacks __builtin_va_arg_pack), so the program has no
# fortified call; the releases are GCC's.
#
# Both objdumps' forms are read: GNU's hex immediates and LLVM's decimal
# ones, its "start address:" and its lea's target written as 0x....
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)
set(skipped --nocfprotection)
if(NO_FORTIFY)
    list(APPEND skipped --nofortify)
endif()
execute_process(COMMAND ${HARDENING_CHECK} ${skipped} ${PROGRAM} OUTPUT_VARIABLE report
                RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: no[^\n]*" refused "${report}")
    list(FILTER refused EXCLUDE REGEX "\\(ignored\\)$")
    list(JOIN refused "," refused)
    fault(hardening-check "${HARDENING_CHECK} exited ${status}:${refused}")
endif()

if(OBJDUMP)
    # Not demangled: function names then hold no character that a CMake list
    # would take apart.
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${PROGRAM}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    set(probe "(or|mov)[bwlq]?[ \t]+\\$0(x0)?, ?\\(%rsp\\)")
    string(REGEX MATCHALL "<[^>\n]+>:\n([^\n]+\n)+" functions "${code}")
    set(page_steps 0)
    foreach(function IN LISTS functions)
        string(REGEX MATCHALL "sub[lq]?[ \t]+\\$(0x[0-9a-f]+|[0-9]+), ?%rsp[^\n]*\n[^\n]*" steps
               "${function}")
        foreach(step IN LISTS steps)
            string(REGEX REPLACE "^[^$]*\\$([0-9a-fx]+).*" "\\1" size "${step}")
            math(EXPR size "${size}")
            if(size GREATER_EQUAL 4096)
                math(EXPR page_steps "${page_steps} + 1")
                if(NOT step MATCHES "\n[^\n]*${probe}")
                    string(REGEX MATCH "^<[^>]+>" name "${function}")
                    fault(unprobed-step "${name} takes ${size} bytes of stack unprobed")
                endif()
            endif()
        endforeach()
    endforeach()

    execute_process(COMMAND ${OBJDUMP} -f ${PROGRAM} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ".*start address:? 0x0*([0-9a-f]+).*" "\\1" entry "${header}")
    # The start files' code at the entry point, up to the next symbol, passes
    # main in %rdi.
    string(REGEX MATCH "\n *${entry}:[ \t]([^\n]+\n)+" start "${code}")
    string(REGEX MATCH "lea[q]?[ \t]+-?[0-9a-fx]+\\(%rip\\), ?%rdi[ \t]+# (0x)?([0-9a-f]+)"
           passed "${start}")
    set(starts "")
    if(passed)
        set(main_address ${CMAKE_MATCH_2})
        set(main "main (${main_address}, from the entry point)")
        string(REGEX MATCH "\n *${main_address}:[ \t][^\n]*" first "${code}")
        set(starts "${main}")
        set("${main}_first" "${first}")
    else()
        fault(no-main "the entry point, ${entry}, passes no main")
    endif()
    if(code MATCHES "<main>:")
        foreach(name ${exchange_sort_symbol} ${write_numbers_symbol_prefix})
            string(REGEX MATCH "<${name}[^>\n]*>:\n[^\n]+" first "${code}")
            list(APPEND starts ${name})
            set(${name}_first "${first}")
        endforeach()
    endif()
    foreach(name IN LISTS starts)
        if(NOT "${${name}_first}" MATCHES "endbr64$")
            fault(no-landing-pad "${name} begins with no landing pad")
        endif()
    endforeach()
    list(JOIN starts ", " starts)
    message(STATUS "${PROGRAM}: ${page_steps} steps of a page or more down the stack, "
                   "landing pads looked for at ${starts}")
endif()

end_check(${PROGRAM} "\n${report}")

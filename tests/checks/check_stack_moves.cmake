# Fails if any of FILES (;-separated) moves a ymm or zmm register to or from a
# stack slot with an aligned move (clause aligned-stack-move). Windows keeps
# its stack aligned to 16 bytes only, so such a move faults there, though
# never under Wine or Linux.
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
set(aligned_move "vmov(dqa|dqa32|dqa64|aps|apd|ntdq|ntps|ntpd)[ \t]")
set(stack_slot "\\(%r[sb]p[,)]")
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${file}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]*${aligned_move}[^\n]*" moves "${code}")
    foreach(move IN LISTS moves)
        if(move MATCHES "%[yz]mm" AND move MATCHES "${stack_slot}")
            string(STRIP "${move}" move)
            fault(aligned-stack-move "${file}: ${move}")
        endif()
    endforeach()
endforeach()
end_check("${FILES}" "no aligned move of 32 or 64 bytes on the stack")

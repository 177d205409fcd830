# Fails if any of FILES (;-separated) moves a ymm or zmm register to or from a
# stack slot with an aligned move. Windows keeps its stack aligned to 16 bytes
# only, so such a move faults there, though never under Wine or Linux.
# With EXPECT_FOUND set, fails unless there is one: the check's own test.
set(aligned_move "vmov(dqa|dqa32|dqa64|aps|apd|ntdq|ntps|ntpd)[ \t]")
set(stack_slot "\\(%r[sb]p[,)]")
set(found "")
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${file}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]*${aligned_move}[^\n]*" moves "${code}")
    foreach(move IN LISTS moves)
        if(move MATCHES "%[yz]mm" AND move MATCHES "${stack_slot}")
            string(STRIP "${move}" move)
            list(APPEND found "${file}: ${move}")
        endif()
    endforeach()
endforeach()
if(EXPECT_FOUND AND NOT found)
    message(FATAL_ERROR "no aligned stack move found in ${FILES}")
elseif(NOT EXPECT_FOUND AND found)
    list(JOIN found "\n" found)
    message(FATAL_ERROR "aligned moves of 32 or 64 bytes on the stack:\n${found}")
endif()
message(STATUS "${FILES}: ${found}")

# Fails unless the Windows program EXE (with its symbols) is protected by its
# own stack guard: main and exchange_sort each load __stack_chk_guard and
# call __stack_chk_fail (clause unguarded), the entry point is sorter_start,
# which seeds the guard before the runtime starts (entry), and sorter_start
# starts the console runtime, mainCRTStartup, not WinMain's (start).
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/names.cmake)
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${EXE} OUTPUT_VARIABLE code
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJDUMP} -f ${EXE} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
foreach(name main ${exchange_sort_symbol})
    string(REGEX MATCH "\n[0-9a-f]+ <${name}>:\n([^\n]+\n)+" body "${code}")
    if(NOT body MATCHES "<\\.refptr\\.__stack_chk_guard>" OR NOT body MATCHES "call[^\n]+<__stack_chk_fail>")
        fault(unguarded "${name} does not both load the guard and call __stack_chk_fail")
    endif()
endforeach()
string(REGEX REPLACE ".*start address 0x0*([0-9a-f]+).*" "\\1" entry "${header}")
if(NOT code MATCHES "\n0*${entry} <sorter_start>:")
    fault(entry "the entry point, ${entry}, is not sorter_start")
endif()
string(REGEX MATCH "\n[0-9a-f]+ <sorter_start>:\n([^\n]+\n)+" start "${code}")
if(start AND NOT start MATCHES "(call|jmp)[^\n]+<mainCRTStartup>")
    fault(start "sorter_start does not start the console runtime, mainCRTStartup")
endif()
end_check(${EXE}
          "main and exchange_sort use the guard, which sorter_start seeds before mainCRTStartup")

# Fails unless EXE imports exactly the system's own KERNEL32.dll and msvcrt.dll
# (clause imports), and is loaded at a random address (dynamic-base), high
# entropy (high-entropy-va), with no code run from data (nx-compat).
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
list(TRANSFORM imports REPLACE "DLL Name: " "")
list(SORT imports)
if(NOT imports STREQUAL "KERNEL32.dll;msvcrt.dll")
    fault(imports "${EXE} imports: ${imports}")
endif()
foreach(flag DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
    if(NOT dump MATCHES "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*[ \t]+${flag}\n")
        string(TOLOWER ${flag} clause)
        string(REPLACE "_" "-" clause ${clause})
        fault(${clause} "${EXE} lacks ${flag}")
    endif()
endforeach()
end_check(${EXE} "imports ${imports} alone, DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT")

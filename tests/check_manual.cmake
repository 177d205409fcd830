# Renders the manual page as `man` shows it; any warning fails.
execute_process(COMMAND ${MAN} --warnings=w -l ${PAGE}
                OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "EXIT STATUS")
    message(FATAL_ERROR "man exited ${status}: ${warnings}")
endif()

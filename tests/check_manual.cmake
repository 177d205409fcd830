# Renders the manual page as `man` shows it; any warning fails, and so does a
# footer without the project's version.
execute_process(COMMAND ${MAN} --warnings=w -l ${PAGE}
                OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "EXIT STATUS")
    message(FATAL_ERROR "man exited ${status}: ${warnings}")
endif()
string(REGEX MATCH "[^\n]*SORTER\\(1\\)[ \t\n]*$" footer "${page}")
if(NOT footer MATCHES "^sorter ${VERSION} ")
    message(FATAL_ERROR "the page's footer is \"${footer}\", without version ${VERSION}")
endif()

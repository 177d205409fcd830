# Installs BUILD_DIR into PREFIX and renders both manual pages as `man` finds
# and shows them, the Chinese one by its locale, and the English one under
# the C locale too, where it must say in English what the Chinese texts
# mean: any warning fails, and so do empty quotes and a footer without the
# project's version.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(language "en;C.UTF-8;EXIT STATUS" "en;C;EXIT STATUS" "zh_CN.UTF-8;C.UTF-8;退出状态")
    list(GET language 0 page_locale)
    list(GET language 1 locale)
    list(GET language 2 heading)
    set(choice "")
    if(NOT page_locale STREQUAL "en")
        set(choice -L ${page_locale})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANPATH=${PREFIX}/share/man
                            ${MAN} --warnings=w ${choice} sorter
                    OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR NOT page MATCHES "${heading}")
        message(FATAL_ERROR "man ${choice} under LC_ALL=${locale} exited ${status}, "
                            "without \"${heading}\": ${warnings}")
    endif()
    if(page MATCHES "\"\"|“”")
        message(FATAL_ERROR "man ${choice} under LC_ALL=${locale} shows empty quotes:\n${page}")
    endif()
    string(REGEX MATCH "[^\n]*SORTER\\(1\\)[ \t\n]*$" footer "${page}")
    if(NOT footer MATCHES "^sorter ${VERSION} ")
        message(FATAL_ERROR "the ${locale} page's footer is \"${footer}\", without version ${VERSION}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

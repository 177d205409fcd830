# Installs BUILD_DIR into PREFIX and renders both manual pages as `man` finds
# and shows them, the Chinese one by its locale, and the English one under
# the C locale too, where it must say in English what the Chinese texts
# mean: any warning fails, and so do empty quotes, a footer without the
# project's version, and a page without each of the program's texts in the
# form it must show them: the Chinese, where the device shows UTF-8, and
# the English meaning under the C locale.
#
# The Chinese page under the C locale, where it cannot show, says how to read
# it and leaves man-db no copy to keep: with a folder for man-db's copies,
# it is read first under C, then under UTF-8, where it must show.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(chinese_copies ${PREFIX}/share/man/zh_CN/cat1)
file(MAKE_DIRECTORY ${chinese_copies})
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANPATH=${PREFIX}/share/man
                        ${MAN} -L zh_CN.UTF-8 sorter
                OUTPUT_VARIABLE page ERROR_VARIABLE said)
file(GLOB kept ${chinese_copies}/*)
if(NOT said MATCHES "needs a UTF-8 locale: LANG=C.UTF-8 man -L zh_CN.UTF-8 sorter"
   OR said MATCHES "special character" OR kept)
    message(FATAL_ERROR "the Chinese page under C said:\n${said}\nand left: ${kept}")
endif()
set(chinese_texts "请输入需要排序的数字个数：" "请按任意键继续. . ." "无法为 N 个数字分配内存"
    "写入标准输出失败")
set(english_texts "please enter how many numbers are to be sorted" "press any key to continue"
    "cannot allocate memory for N numbers" "writing standard output failed")
foreach(language "en;C.UTF-8;EXIT STATUS;chinese_texts english_texts" "en;C;EXIT STATUS;english_texts"
                 "zh_CN.UTF-8;C.UTF-8;退出状态;chinese_texts")
    list(GET language 0 page_locale)
    list(GET language 1 locale)
    list(GET language 2 heading)
    list(GET language 3 texts)
    separate_arguments(texts)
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
    # Lines joined again, as a reader reads across them.
    string(REGEX REPLACE "[‐-]\n[ \t]*" "" joined "${page}")
    string(REGEX REPLACE "[ \t\n]+" " " joined "${joined}")
    foreach(list IN LISTS texts)
        foreach(text IN LISTS ${list})
            string(FIND "${joined}" "${text}" at)
            if(at EQUAL -1)
                message(FATAL_ERROR "man ${choice} under LC_ALL=${locale} lacks \"${text}\":\n${page}")
            endif()
        endforeach()
    endforeach()
    string(REGEX MATCH "[^\n]*SORTER\\(1\\)[ \t\n]*$" footer "${page}")
    if(NOT footer MATCHES "^sorter ${VERSION} ")
        message(FATAL_ERROR "the ${locale} page's footer is \"${footer}\", without version ${VERSION}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

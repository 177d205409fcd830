# Installs BUILD_DIR into PREFIX and reads both manual pages as `man` finds
# and shows them, each under C and under UTF-8. Its clauses:
#   warnings      man fails or warns;
#   exit-status   the page lacks an exit status (0, 1, 130, 131, 141) or its meaning;
#   empty-quotes  the page shows empty quotes;
#   missing-text  the page lacks one of the program's texts in its language
#                 (the English page gives their meaning, the Chinese page the
#                 texts themselves), or the command that reads the Chinese page;
#   footer        its footer lacks the project's version;
#   ascii-device  the Chinese page, which an ASCII device cannot show, keeps
#                 something for man-db's later readers under C, or does not say
#                 how to read it;
#   kept-copy     a UTF-8 copy that man-db kept of the Chinese page, which it
#                 shows to every later reader, does not read as a fresh one, or
#                 lacks that command under C.
# SAMPLE: the check's own test, a file of edits (sample_edits: page, regex,
# replacement, for each) made to the installed pages first.
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(en_page ${PREFIX}/share/man/man1/sorter.1)
set(zh_CN.UTF-8_page ${PREFIX}/share/man/zh_CN/man1/sorter.1)
if(SAMPLE)
    include(${SAMPLE})
    while(sample_edits)
        list(POP_FRONT sample_edits page regex replacement)
        set(page ${${page}_page})
        execute_process(COMMAND gzip -d ${page}.gz COMMAND_ERROR_IS_FATAL ANY)
        file(READ ${page} text)
        string(REGEX REPLACE "${regex}" "${replacement}" edited "${text}")
        if(edited STREQUAL text)
            message(FATAL_ERROR "${SAMPLE}: \"${regex}\" is not in ${page}")
        endif()
        file(WRITE ${page} "${edited}")
        execute_process(COMMAND gzip -n ${page} COMMAND_ERROR_IS_FATAL ANY)
    endwhile()
endif()
set(how_to_read "LANG=C.UTF-8 man -L zh_CN.UTF-8 sorter")

function(read_page out page_locale locale)
    set(choice "")
    if(NOT page_locale STREQUAL "en")
        set(choice -L ${page_locale})
    endif()
    # At 80 columns, the one width man-db keeps copies at, whatever terminal
    # the tests run from.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANWIDTH=80
                            MANPATH=${PREFIX}/share/man ${MAN} --warnings=w ${choice} sorter
                    OUTPUT_VARIABLE page ERROR_VARIABLE said RESULT_VARIABLE status)
    set(${out} "${page}" PARENT_SCOPE)
    set(${out}_said "${said}" PARENT_SCOPE)
    set(${out}_status "${status}" PARENT_SCOPE)
endfunction()

set(chinese_texts "请输入需要排序的数字个数：" "请按任意键继续. . ." "无法为 N 个数字分配内存"
    "写入标准输出失败")
set(english_texts "please enter how many numbers are to be sorted" "press any key to continue"
    "cannot allocate memory for N numbers" "writing standard output failed")
# Each status with its meaning, as the exit status section joined reads.
set(english_statuses "EXIT STATUS 0 [^.]*reached its end" "[^0-9]1 [^.]*could not be obtained"
    "141 \\(SIGPIPE\\)" "130 \\(SIGINT\\)" "131 \\(SIGQUIT\\)")
set(chinese_statuses "退出状态 0 程序运行结束" "[^0-9]1 无法为这些值分配内存"
    "SIGPIPE 结束，退出状态为 141" "130（SIGINT）" "131（SIGQUIT")
foreach(reading "en;C;EXAMPLES;english" "en;C.UTF-8;EXAMPLES;english"
                "zh_CN.UTF-8;C.UTF-8;示例;chinese")
    list(GET reading 0 page_locale)
    list(GET reading 1 locale)
    list(GET reading 2 after_statuses)
    list(GET reading 3 language)
    read_page(page ${page_locale} ${locale})
    set(where "the ${page_locale} page under LC_ALL=${locale}")
    if(NOT page_status EQUAL 0 OR NOT page_said STREQUAL "")
        string(REPLACE "\n" " " page_said "${page_said}")
        fault(warnings "${where} exited ${page_status}: ${page_said}")
    endif()
    if(page MATCHES "\"\"|“”")
        fault(empty-quotes "${where} shows empty quotes")
    endif()
    # Lines joined again, as a reader reads across them.
    string(REGEX REPLACE "(‐|-)\n[ \t]*" "" joined "${page}")
    string(REGEX REPLACE "[ \t\n]+" " " joined "${joined}")
    string(REPLACE "−" "-" joined "${joined}")
    foreach(text IN LISTS ${language}_texts how_to_read)
        string(FIND "${joined}" "${text}" at)
        if(at EQUAL -1)
            fault(missing-text "${where} lacks \"${text}\"")
        endif()
    endforeach()
    string(REGEX MATCH "EXIT STATUS .* ${after_statuses} |退出状态 .* ${after_statuses} " statuses
           "${joined}")
    foreach(status IN LISTS ${language}_statuses)
        if(NOT statuses MATCHES "${status}")
            fault(exit-status "${where} lacks \"${status}\" in its exit statuses")
        endif()
    endforeach()
    string(REGEX MATCH "[^\n]*SORTER\\(1\\)[ \t\n]*$" footer "${page}")
    if(NOT footer MATCHES "^sorter ${VERSION} ")
        string(STRIP "${footer}" footer)
        fault(footer "${where}: its footer is \"${footer}\", without version ${VERSION}")
    endif()
    set(fresh_${page_locale}_${locale} "${page}")
endforeach()

# man-db keeps the first rendering of a page where its reader may write, and
# shows it to every later reader whatever their locale.
set(chinese_copies ${PREFIX}/share/man/zh_CN/cat1)
file(MAKE_DIRECTORY ${PREFIX}/share/man/cat1 ${chinese_copies})
read_page(page zh_CN.UTF-8 C)
file(GLOB copies ${chinese_copies}/*)
string(FIND "${page_said}" "needs a UTF-8 locale: ${how_to_read}" at)
if(copies OR at EQUAL -1 OR page_said MATCHES "special character")
    string(REPLACE "\n" " " page_said "${page_said}")
    fault(ascii-device "the Chinese page under C kept \"${copies}\" and said: ${page_said}")
endif()
file(REMOVE_RECURSE ${chinese_copies})
file(MAKE_DIRECTORY ${chinese_copies})
read_page(page zh_CN.UTF-8 C.UTF-8)
file(GLOB copies ${chinese_copies}/*)
read_page(kept zh_CN.UTF-8 C)
string(FIND "${kept}" "${how_to_read}" at)
if(NOT copies OR NOT page STREQUAL fresh_zh_CN.UTF-8_C.UTF-8 OR at EQUAL -1)
    fault(kept-copy "the Chinese page kept under UTF-8 (\"${copies}\") and read under C lacks ${how_to_read}")
endif()
file(REMOVE_RECURSE ${PREFIX})
end_check(${PREFIX} "both pages read cleanly under C and UTF-8, and as man-db keeps them")

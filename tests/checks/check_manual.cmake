# Installs BUILD_DIR into PREFIX and reads both manual pages as `man` finds
# and shows them, each under C and under UTF-8: any warning fails, and so do
# empty quotes, a footer without the project's version, and a page without
# each of the program's texts in its language (the English page gives their
# meaning, the Chinese page the texts themselves).
#
# man-db keeps the first rendering of a page where its reader may write, and
# shows it to every later reader whatever their locale. So each page is read
# again with folders for those copies, in both orders: the English page must
# then read as it does under C, and the Chinese page, which an ASCII device
# cannot show, must keep nothing there and say how to read it, and a UTF-8
# copy kept of it must still show that command.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(how_to_read "LANG=C.UTF-8 man -L zh_CN.UTF-8 sorter")

function(read_page out page_locale locale)
    set(choice "")
    if(NOT page_locale STREQUAL "en")
        set(choice -L ${page_locale})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANPATH=${PREFIX}/share/man
                            ${MAN} --warnings=w ${choice} sorter
                    OUTPUT_VARIABLE page ERROR_VARIABLE said RESULT_VARIABLE status)
    set(${out} "${page}" PARENT_SCOPE)
    set(${out}_said "${said}" PARENT_SCOPE)
    set(${out}_status "${status}" PARENT_SCOPE)
endfunction()

set(chinese_texts "请输入需要排序的数字个数：" "请按任意键继续. . ." "无法为 N 个数字分配内存"
    "写入标准输出失败")
set(english_texts "please enter how many numbers are to be sorted" "press any key to continue"
    "cannot allocate memory for N numbers" "writing standard output failed")
foreach(reading "en;C;EXIT STATUS;english_texts" "en;C.UTF-8;EXIT STATUS;english_texts"
                "zh_CN.UTF-8;C.UTF-8;退出状态;chinese_texts")
    list(GET reading 0 page_locale)
    list(GET reading 1 locale)
    list(GET reading 2 heading)
    list(GET reading 3 texts)
    read_page(page ${page_locale} ${locale})
    set(where "the ${page_locale} page under LC_ALL=${locale}")
    if(NOT page_status EQUAL 0 OR NOT page_said STREQUAL "" OR NOT page MATCHES "${heading}")
        message(FATAL_ERROR "${where} exited ${page_status}, without \"${heading}\": ${page_said}")
    endif()
    if(page MATCHES "\"\"|“”")
        message(FATAL_ERROR "${where} shows empty quotes:\n${page}")
    endif()
    # Lines joined again, as a reader reads across them.
    string(REGEX REPLACE "(‐|-)\n[ \t]*" "" joined "${page}")
    string(REGEX REPLACE "[ \t\n]+" " " joined "${joined}")
    string(REPLACE "−" "-" joined "${joined}")
    foreach(text IN LISTS ${texts} how_to_read)
        string(FIND "${joined}" "${text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${where} lacks \"${text}\":\n${page}")
        endif()
    endforeach()
    string(REGEX MATCH "[^\n]*SORTER\\(1\\)[ \t\n]*$" footer "${page}")
    if(NOT footer MATCHES "^sorter ${VERSION} ")
        message(FATAL_ERROR "${where}: its footer is \"${footer}\", without version ${VERSION}")
    endif()
    set(fresh_${page_locale}_${locale} "${page}")
endforeach()

set(english_copies ${PREFIX}/share/man/cat1)
set(chinese_copies ${PREFIX}/share/man/zh_CN/cat1)
file(MAKE_DIRECTORY ${english_copies} ${chinese_copies})
function(expect_kept folder kept)
    file(GLOB copies ${folder}/*)
    if(kept AND NOT copies OR NOT kept AND copies)
        message(FATAL_ERROR "man-db kept \"${copies}\" in ${folder}")
    endif()
endfunction()

foreach(order "C.UTF-8;C" "C;C.UTF-8")
    list(GET order 0 first)
    list(GET order 1 then)
    file(REMOVE_RECURSE ${english_copies})
    file(MAKE_DIRECTORY ${english_copies})
    read_page(page en ${first})
    expect_kept(${english_copies} YES)
    read_page(page en ${then})
    if(NOT page STREQUAL fresh_en_C)
        message(FATAL_ERROR "the English page under ${then}, after ${first}:\n${page}")
    endif()
endforeach()

read_page(page zh_CN.UTF-8 C)
expect_kept(${chinese_copies} NO)
string(FIND "${page_said}" "needs a UTF-8 locale: ${how_to_read}" at)
if(at EQUAL -1 OR page_said MATCHES "special character")
    message(FATAL_ERROR "the Chinese page under C said:\n${page_said}")
endif()
read_page(page zh_CN.UTF-8 C.UTF-8)
expect_kept(${chinese_copies} YES)
if(NOT page STREQUAL fresh_zh_CN.UTF-8_C.UTF-8)
    message(FATAL_ERROR "the Chinese page under C.UTF-8, after C:\n${page}")
endif()
read_page(page zh_CN.UTF-8 C)
string(FIND "${page}" "${how_to_read}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the Chinese page kept under UTF-8 and read under C:\n${page}")
endif()
file(REMOVE_RECURSE ${PREFIX})

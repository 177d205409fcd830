# What users read, installed beside the program: the READMEs, the licence,
# the manual pages and the change log, each as its platform keeps them.
if(WIN32)
    # As Windows' Notepad reads them in any version: CR LF line ends, the
    # Chinese readme in UTF-8 with a byte order mark, and the English one's
    # link to it naming it as the zip holds it.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md README.zh-CN.md LICENSE)
    string(ASCII 239 187 191 byte_order_mark)
    foreach(text "README.md;README.md;" "README.zh-CN.md;README.zh-CN.txt;${byte_order_mark}"
                 "LICENSE;LICENSE.txt;")
        list(GET text 0 source)
        list(GET text 1 name)
        list(GET text 2 start)
        file(READ ${source} content)
        string(REPLACE "(README.zh-CN.md)" "(README.zh-CN.txt)" content "${content}")
        string(REPLACE "\n" "\r\n" content "${content}")
        file(WRITE ${PROJECT_BINARY_DIR}/windows-texts/${name} "${start}${content}")
        install(FILES ${PROJECT_BINARY_DIR}/windows-texts/${name} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endforeach()
    return()
endif()
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence is in copyright, as Debian keeps it; the manual pages and the
# change log gzipped, as Debian keeps them.
install(FILES README.zh-CN.md doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(doc/sorter.1 sorter.1 @ONLY)
configure_file(doc/sorter.zh_CN.1 zh_CN/sorter.1 @ONLY)
configure_file(doc/changelog changelog @ONLY)
set(texts sorter.1 zh_CN/sorter.1 changelog)
foreach(text IN LISTS texts)
    add_custom_command(OUTPUT ${text}.gz
        COMMAND gzip -9nc ${text} > ${text}.gz
        DEPENDS ${PROJECT_BINARY_DIR}/${text})
endforeach()
list(TRANSFORM texts APPEND .gz)
add_custom_target(gzipped_texts ALL DEPENDS ${texts})
install(FILES ${PROJECT_BINARY_DIR}/sorter.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/zh_CN/sorter.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

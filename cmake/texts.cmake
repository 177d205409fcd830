# What users read, installed beside the program: the READMEs, the licence,
# the manual pages and the change log, each as its platform keeps them.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENSE.txt)
    # The Chinese readme as Windows' Notepad reads it in any version: UTF-8
    # with a byte order mark, and CR LF line ends.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.zh-CN.md)
    file(READ README.zh-CN.md readme_zh)
    string(REPLACE "\n" "\r\n" readme_zh "${readme_zh}")
    string(ASCII 239 187 191 byte_order_mark)
    file(WRITE ${PROJECT_BINARY_DIR}/README.zh-CN.txt "${byte_order_mark}${readme_zh}")
    install(FILES ${PROJECT_BINARY_DIR}/README.zh-CN.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})
    return()
endif()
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

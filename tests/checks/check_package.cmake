# Packs BUILD_DIR as a .deb twice: as it is, which must give a package with
# dependencies, the Chinese texts, a hardened program and every file's time
# the last commit's of SOURCE_DIR (or SOURCE_DATE_EPOCH), and without working
# out the dependencies, which CPack must refuse.
set(work ${BUILD_DIR}/deb-check)
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CPACK} -G DEB -B ${work}/with
                WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB deb ${work}/with/*.deb)
# The C++ runtime is linked in: libc alone, the newest the program needs.
include(${CMAKE_CURRENT_LIST_DIR}/deb_depends.cmake)
expect_libc_depends(${deb} ${READELF} ${work})
execute_process(COMMAND ${CPACK} -G DEB -B ${work}/without -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB left ${work}/without/*.deb)
if(status EQUAL 0 OR left OR NOT out MATCHES "has no Depends")
    message(FATAL_ERROR "a package without dependencies was made (status ${status}): ${out}")
endif()
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file usr/share/man/zh_CN/man1/sorter.1.gz usr/share/doc/sorter/README.zh-CN.md)
    if(NOT contents MATCHES " \\./${file}\n")
        message(FATAL_ERROR "${deb} lacks ${file}")
    endif()
endforeach()
execute_process(COMMAND dpkg-deb -x ${deb} ${work}/unpacked COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(commit_time $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
file(GLOB_RECURSE members ${work}/unpacked/*)
foreach(member IN LISTS members)
    file(TIMESTAMP ${member} time "%s" UTC)
    if(NOT time STREQUAL commit_time)
        message(FATAL_ERROR "${deb}: ${member} has the time ${time}, not the commit's ${commit_time}")
    endif()
endforeach()
if(HARDENING_CHECK)
    execute_process(COMMAND ${CMAKE_COMMAND} -DHARDENING_CHECK=${HARDENING_CHECK} -DOBJDUMP=${OBJDUMP}
                            -DNO_FORTIFY=${NO_FORTIFY}
                            -DPROGRAM=${work}/unpacked/usr/bin/sorter
                            -P ${CMAKE_CURRENT_LIST_DIR}/check_hardening.cmake
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
message(STATUS "${deb}: one without dependencies was refused")
file(REMOVE_RECURSE ${work})

# Installs BUILD_DIR into a fresh PREFIX and runs the installed program on one
# case, as a user who installed it would.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(file bin/sorter share/man/man1/sorter.1.gz share/man/zh_CN/man1/sorter.1.gz
             share/doc/sorter/README.md share/doc/sorter/README.zh-CN.md
             share/doc/sorter/copyright)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(WRITE ${PREFIX}/input.txt "3 3 -1 2")
execute_process(COMMAND ${PREFIX}/bin/sorter INPUT_FILE ${PREFIX}/input.txt
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
string(FIND "${out}" "-1 2 3 " at)
if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the installed sorter wrote \"${out}\" and exited ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})

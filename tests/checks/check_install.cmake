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
                OUTPUT_FILE ${PREFIX}/output.txt ERROR_VARIABLE err RESULT_VARIABLE status)
# All it writes, as bytes: the prompt in GBK, the values, the pause's message
# in GBK and the line end after it, where no terminal gives a key.
file(READ ${PREFIX}/output.txt out HEX)
set(prompt c7ebcae4c8ebd0e8d2aac5c5d0f2b5c4cafdd7d6b8f6cafda3ba)
set(values 2d312032203320) # "-1 2 3 "
set(pause c7ebb0b4c8ced2e2bcfcbcccd0f82e202e202e200a)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${prompt}${values}${pause}" OR NOT err STREQUAL "")
    message(FATAL_ERROR "the installed sorter wrote ${out} (hex), \"${err}\" on standard "
                        "error, and exited ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})

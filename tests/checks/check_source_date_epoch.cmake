# Configures SOURCE_DIR afresh in WORK (with the compiler CXX) with
# SOURCE_DATE_EPOCH set in the environment alone, as a package builder sets
# it: the packages must then take every time from it, not from the commit.
file(REMOVE_RECURSE ${WORK})
set(ENV{SOURCE_DATE_EPOCH} 1000000000)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK} -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${WORK}/CPackConfig.cmake time REGEX "CPACK_SORTER_COMMIT_TIME")
file(REMOVE_RECURSE ${WORK})
if(NOT time STREQUAL "set(CPACK_SORTER_COMMIT_TIME \"1000000000\")")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH=1000000000 in the environment gave the packages: ${time}")
endif()
message(STATUS "the packages take their times from SOURCE_DATE_EPOCH in the environment")

# Fails unless the sort's tests for Windows (WINDOWS, a command line) choose
# the same path and tuning on this processor as the native ones (NATIVE).
set(filter --gtest_filter=ExchangeSort.TakesTheWidestPath*)
foreach(build NATIVE WINDOWS)
    execute_process(COMMAND ${${build}} ${filter} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(NOT output MATCHES "exchange_sort takes the [^\r\n]+")
        message(FATAL_ERROR "${build} does not say which path it takes:\n${output}")
    endif()
    set(${build}_choice "${CMAKE_MATCH_0}")
endforeach()
if(NOT NATIVE_choice STREQUAL WINDOWS_choice)
    message(FATAL_ERROR "native: ${NATIVE_choice}\nWindows: ${WINDOWS_choice}")
endif()
message(STATUS "both: ${NATIVE_choice}")

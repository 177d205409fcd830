# Fails unless EXE needs libc.so.6 alone: the C++ runtime is linked in, so
# the package can depend on libc and nothing else.
execute_process(COMMAND ${READELF} -d ${EXE} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
if(NOT needed STREQUAL "Shared library: [libc.so.6]")
    message(FATAL_ERROR "${EXE} needs: ${needed}")
endif()
message(STATUS "${EXE} needs ${needed}")

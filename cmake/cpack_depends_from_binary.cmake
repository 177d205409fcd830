# Read by CPack as it packs a cross build, where dpkg-shlibdeps, which knows
# only this machine's own libraries, cannot work out the dependencies. The
# program needs libc alone (the C++ runtime is linked in): the package
# depends on the libc6 that has every symbol version the program asks for.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_SORTER_READELF)
    execute_process(COMMAND ${CPACK_SORTER_READELF} -d -V ${CPACK_SORTER_PROGRAM}
                    OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
    if(NOT needed STREQUAL "Shared library: [libc.so.6]")
        message(FATAL_ERROR "${CPACK_SORTER_PROGRAM} needs more than libc: ${needed}")
    endif()
    string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+(\\.[0-9]+)?" versions "${dynamic}")
    set(newest 2.0)
    foreach(version IN LISTS versions)
        string(REPLACE "GLIBC_" "" version ${version})
        if(version VERSION_GREATER newest)
            set(newest ${version})
        endif()
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()

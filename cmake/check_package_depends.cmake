# Run by CPack after it has packed. A .deb made where dpkg-shlibdeps could not
# be run has no Depends at all and still installs: refuse it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND dpkg-deb --field ${package} Depends
                        OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        if(depends STREQUAL "")
            file(REMOVE ${package})
            message(FATAL_ERROR "${package} has no Depends: its libraries could not be worked out "
                                "(dpkg-shlibdeps, apt-get install dpkg-dev)")
        endif()
        message(STATUS "${package} depends on ${depends}")
    endif()
endforeach()

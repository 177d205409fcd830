# Read by CPack before it packs.

# The time of every file and archive in the packages, from the source.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SORTER_COMMIT_TIME})
endif()

# A cross build, where dpkg-shlibdeps, which knows only this machine's own
# libraries, cannot work out the dependencies: the package depends on the
# libc6 that has every symbol version the program asks for.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_SORTER_READELF)
    include(${CMAKE_CURRENT_LIST_DIR}/needed_libraries.cmake)
    libc_version_needed(${CPACK_SORTER_READELF} ${CPACK_SORTER_PROGRAM} newest)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()

# Read by CPack as it packs a cross build, where dpkg-shlibdeps, which knows
# only this machine's own libraries, cannot work out the dependencies: the
# package depends on the libc6 that has every symbol version the program
# asks for.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_SORTER_READELF)
    include(${CMAKE_CURRENT_LIST_DIR}/needed_libraries.cmake)
    libc_version_needed(${CPACK_SORTER_READELF} ${CPACK_SORTER_PROGRAM} newest)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()

# Packs the arm64 build in BUILD_DIR as a .deb, whose Depends is read off the
# program, and checks it names the newest libc the program needs.
include(${CMAKE_CURRENT_LIST_DIR}/deb_depends.cmake)
set(work ${BUILD_DIR}/deb-check)
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CPACK} -G DEB -B ${work}
                WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB deb ${work}/*_arm64.deb)
expect_libc_depends(${deb} ${READELF} ${work})
file(REMOVE_RECURSE ${work})

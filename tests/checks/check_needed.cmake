# Fails unless EXE needs libc.so.6 alone, as its package says.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/needed_libraries.cmake)
libc_version_needed(${READELF} ${EXE} newest)
message(STATUS "${EXE} needs libc.so.6 alone, GLIBC_${newest} at the newest")

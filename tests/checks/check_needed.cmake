# Fails unless EXE needs libc.so.6 alone, as its package says (clause
# more-than-libc).
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/needed_libraries.cmake)
libc_version_needed(${READELF} ${EXE} newest more)
if(more)
    fault(more-than-libc "${EXE} needs ${more}")
endif()
end_check(${EXE} "needs libc.so.6 alone, GLIBC_${newest} at the newest")

# What every check of the build written in CMake shares with the others: one
# line for each fault it finds, "fault CLAUSE: what", which check_samples.sh
# reads, and the verdict at the end.

# fault(CLAUSE TEXT): a fault found, against the check's clause CLAUSE.
function(fault clause text)
    message("fault ${clause}: ${text}")
    set_property(GLOBAL APPEND PROPERTY check_faults "${clause}")
endfunction()

# end_check(SUBJECT SOUND): fails if any fault was found, else says SOUND.
function(end_check subject sound)
    get_property(found GLOBAL PROPERTY check_faults)
    if(found)
        list(LENGTH found count)
        message(FATAL_ERROR "${subject}: ${count} faults, listed above")
    endif()
    message(STATUS "${subject}: ${sound}")
endfunction()

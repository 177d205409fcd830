# report_faults(FILE FAULTS SOUND): how a check of FILE ends, having found
# FAULTS (a list). With EXPECTED_FAULTS, the check's own test on a sample, a
# list of patterns: it fails unless each matches a fault found. Otherwise it
# fails naming every fault, or says SOUND.
function(report_faults file faults sound)
    string(REPLACE ";" "\n  " listed "${faults}")
    if(DEFINED EXPECTED_FAULTS)
        foreach(expected IN LISTS EXPECTED_FAULTS)
            if(NOT listed MATCHES "${expected}")
                message(FATAL_ERROR "${file}: no fault \"${expected}\" among:\n  ${listed}")
            endif()
        endforeach()
        message(STATUS "${file}: the faults expected, among:\n  ${listed}")
    elseif(faults)
        message(FATAL_ERROR "${file}:\n  ${listed}\n${sound}")
    else()
        message(STATUS "${file}: ${sound}")
    endif()
endfunction()

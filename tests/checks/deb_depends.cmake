# expect_libc_depends(DEB READELF WORK): fails unless DEB's Depends is exactly
# "libc6 (>= V)", V the newest GLIBC_ version its program asks for, found
# here by sort -V, apart from how the packaging finds it.
function(expect_libc_depends deb readelf work)
    execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${work}/program)
    execute_process(COMMAND dpkg-deb -x ${deb} ${work}/program COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND sh -c "${readelf} -V \"$1\" | grep -o 'GLIBC_[0-9.]*[0-9]' | sort -u -V | tail -n 1"
                            sh ${work}/program/usr/bin/sorter
                    OUTPUT_VARIABLE newest OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "GLIBC_" "" newest "${newest}")
    if(newest STREQUAL "" OR NOT depends STREQUAL "libc6 (>= ${newest})")
        message(FATAL_ERROR "${deb} depends on \"${depends}\", not libc6 (>= ${newest})")
    endif()
    message(STATUS "${deb} depends on ${depends}")
endfunction()

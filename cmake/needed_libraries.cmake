# libc_version_needed(READELF PROGRAM OUT [MORE]): fails unless PROGRAM needs
# libc6's libraries alone (the C++ runtime is linked in), or, given MORE, sets
# it to the others; and sets OUT to the newest GLIBC_ symbol version it asks for.
function(libc_version_needed readelf program out)
    execute_process(COMMAND ${readelf} -d -V ${program}
                    OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
    # The dynamic loader, also libc6's, which the hardened program calls into
    # (the unwinder's _dl_find_object; on arm64 the stack protector's guard).
    list(FILTER needed EXCLUDE REGEX "^Shared library: \\[ld-linux-[a-z0-9-]+\\.so\\.[0-9]+\\]$")
    list(REMOVE_ITEM needed "Shared library: [libc.so.6]")
    if(ARGC GREATER 3)
        set(${ARGV3} "${needed}" PARENT_SCOPE)
    elseif(needed)
        message(FATAL_ERROR "${program} needs more than libc: ${needed}")
    endif()
    string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+(\\.[0-9]+)?" versions "${dynamic}")
    set(newest 2.0)
    foreach(version IN LISTS versions)
        string(REPLACE "GLIBC_" "" version ${version})
        if(version VERSION_GREATER newest)
            set(newest ${version})
        endif()
    endforeach()
    set(${out} ${newest} PARENT_SCOPE)
endfunction()

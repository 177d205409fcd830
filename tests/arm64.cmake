# The arm64 tree: its unit tests under qemu-user, and the checks of its
# program and package.
add_test(NAME arm64_needs_only_libc
         COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DEXE=$<TARGET_FILE:sorter>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_needed.cmake)
# The check's own sample: a program that needs libstdc++ too.
add_check_samples(needed_check_rejects_its_samples
    CHECK ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DEXE={}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_needed.cmake
    SAMPLES $<TARGET_FILE:exchange_sort_test>=more-than-libc)
add_test(NAME arm64_package_depends_on_the_libc_it_needs
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DREADELF=${CMAKE_READELF}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_arm64_package.cmake)

require_tool(HARDENING_CHECK hardening-check devscripts)
if(HARDENING_CHECK_missing)
    add_skipped_tests("${HARDENING_CHECK_missing}" arm64_program_is_hardened)
else()
    add_test(NAME arm64_program_is_hardened
             COMMAND ${CMAKE_COMMAND} -DHARDENING_CHECK=${HARDENING_CHECK}
                     -DPROGRAM=$<TARGET_FILE:sorter>
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_hardening.cmake)
endif()

# The sweeps' step loops keep the chain in registers, as on x86-64.
add_register_check(arm64_ spilling_sweep_arm64=spill)

list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
require_tool(QEMU_AARCH64 ${emulator} qemu-user)
if(QEMU_AARCH64_missing)
    add_skipped_tests("${QEMU_AARCH64_missing}" arm64_exchange_sort_test
                      arm64_exchange_sort_allocation_test arm64_number_text_test
                      arm64_program_makes_one_allocation_for_every_range)
else()
    add_test(NAME arm64_exchange_sort_test COMMAND exchange_sort_test)
    add_test(NAME arm64_exchange_sort_allocation_test COMMAND exchange_sort_allocation_test)
    # The program's allocations, each logged by a library that qemu preloads.
    list(SUBLIST CMAKE_CROSSCOMPILING_EMULATOR 1 -1 emulator_options)
    add_test(NAME arm64_program_makes_one_allocation_for_every_range
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end/one_allocation.sh
                     $<TARGET_FILE:sorter> $<TARGET_FILE:allocation_log> ${QEMU_AARCH64}
                     ${emulator_options})
    add_test(NAME arm64_number_text_test COMMAND number_text_test)
endif()

# The Windows tree: its unit tests under Wine, in a prefix of the tree's own
# that the native tree's tests share, and the checks of its exe and zip.

# A reference for the native tree's tests: the runtime's own text-mode
# iostreams reading the same input.
add_executable(text_mode_reference end_to_end/text_mode_reference.cpp)
target_link_options(text_mode_reference PRIVATE -static)
# The stack protector's guard, as the program links it, stopping an overrun.
add_executable(stack_overrun checks/stack_overrun.cpp)
target_link_options(stack_overrun PRIVATE -static)

add_test(NAME windows_has_no_aligned_stack_moves
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                 "-DFILES=$<TARGET_FILE:sorter>;$<TARGET_FILE:exchange_sort_test>"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_stack_moves.cmake)
add_sample(aligned_stack_moves)
add_check_samples(stack_move_check_rejects_its_samples
    CHECK ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DFILES={}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_stack_moves.cmake
    SAMPLES ${aligned_stack_moves_sample}=aligned-stack-move)
add_test(NAME windows_wide_instructions_only_in_the_sweeps
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_wide_instructions.sh ${CMAKE_OBJDUMP}
                 $<TARGET_FILE:sorter> $<TARGET_FILE:exchange_sort_test>)
add_test(NAME windows_zip_holds_the_program
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                 -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_zip.cmake)
# The program's stack guard. The check's own samples: the program from its
# own sources without the protector, started by the runtime's entry point;
# and code that has one half of the guard each, with sorter_start there but
# not the entry point, and starting main in place of the console runtime.
add_test(NAME windows_program_uses_its_stack_guard
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:sorter>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_stack_guard.cmake)
add_sorter_core(unprotected_core)
add_sorter(unprotected_sample unprotected_core)
foreach(target unprotected_core unprotected_sample)
    target_compile_options(${target} PRIVATE -fno-stack-protector)
    # Not even the guard, which link_libraries() gave both.
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libraries ${target} ${property})
        list(REMOVE_ITEM libraries stack_guard)
        set_property(TARGET ${target} PROPERTY ${property} ${libraries})
    endforeach()
endforeach()
add_sample(misguarded LINK -nostdlib -Wl,--entry=main)
add_check_samples(stack_guard_check_rejects_its_samples
    CHECK ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE={}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_stack_guard.cmake
    SAMPLES $<TARGET_FILE:unprotected_sample>=unguarded,entry ${misguarded_sample}=unguarded,entry,start)
add_test(NAME windows_imports_only_system_dlls
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:sorter>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_imports.cmake)
# The imports check's own sample: a program that takes the C++ runtime's
# DLLs, linked without the three characteristics.
add_executable(imports_sample checks/stack_overrun.cpp)
target_link_options(imports_sample PRIVATE
    -Wl,--disable-dynamicbase,--disable-high-entropy-va,--disable-nxcompat)
add_check_samples(imports_check_rejects_its_samples
    CHECK ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE={}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_imports.cmake
    SAMPLES $<TARGET_FILE:imports_sample>=imports,dynamic-base,high-entropy-va,nx-compat)

require_wine()
if(wine_missing)
    add_skipped_tests("${wine_missing}" wine_prefix_start wine_prefix_stop
                      windows_exchange_sort_test windows_exchange_sort_allocation_test
                      windows_number_text_test windows_stack_guard_stops_an_overrun)
    return()
endif()
set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
add_wine_prefix(${wine_prefix} ${CMAKE_CROSSCOMPILING_EMULATOR})
# Every path this processor has, over the system's C runtime.
add_test(NAME windows_exchange_sort_test COMMAND exchange_sort_test)
add_test(NAME windows_exchange_sort_allocation_test COMMAND exchange_sort_allocation_test)
add_test(NAME windows_stack_guard_stops_an_overrun COMMAND stack_overrun)
add_test(NAME windows_number_text_test COMMAND number_text_test)
set(wine_tests windows_exchange_sort_test windows_exchange_sort_allocation_test
    windows_number_text_test windows_stack_guard_stops_an_overrun)
set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
set_tests_properties(wine_leaves_the_home_folder_alone PROPERTIES DEPENDS "${wine_tests}")

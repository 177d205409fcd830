# The native tree: its unit tests with the sanitizers, the program on
# emulated processors, the tests that run every build end to end (the
# Windows and arm64 trees' programs, found by SORTER_WINDOWS_TREE and
# SORTER_ARM64_TREE), and the checks of the program, its install and package.

# The core, the program and the unit tests again, from the same functions,
# with the sanitizers.
add_sorter_core(sorter_core_sanitized)
add_sorter(sorter_sanitized sorter_core_sanitized)
add_unit_test(exchange_sort_test_sanitized exchange_sort_test sorter_core_sanitized)
add_unit_test(number_text_test_sanitized number_text_test sorter_core_sanitized)
foreach(target sorter_core_sanitized sorter_sanitized exchange_sort_test_sanitized
               number_text_test_sanitized)
    target_compile_options(${target} PRIVATE ${SORTER_SANITIZERS})
    target_link_options(${target} PRIVATE ${SORTER_SANITIZERS})
endforeach()
# Here only its sanitized copy runs; the sort's plain one runs on emulated processors.
set_target_properties(number_text_test PROPERTIES EXCLUDE_FROM_ALL ON)
gtest_discover_tests(exchange_sort_test_sanitized PROPERTIES LABELS unit)
gtest_discover_tests(number_text_test_sanitized PROPERTIES LABELS unit)

# The program's texts in both their forms, through the system's iconv.
add_unit_test(texts_test texts_test sorter_core)
gtest_discover_tests(texts_test PROPERTIES LABELS unit)

# The Windows programs' stack guard, from what it is seeded with.
add_unit_test(stack_guard_test stack_guard_test sorter_core)
gtest_discover_tests(stack_guard_test PROPERTIES LABELS unit)

gtest_discover_tests(exchange_sort_allocation_test PROPERTIES LABELS unit)
# The program's allocations, each logged by a library preloaded into it.
add_test(NAME program_makes_one_allocation_for_every_range
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end/one_allocation.sh $<TARGET_FILE:sorter>
                 $<TARGET_FILE:allocation_log>)
# What the dev preset builds and runs: the unit tests, labelled so.
add_custom_target(unit_tests DEPENDS exchange_sort_test_sanitized number_text_test_sanitized
                  texts_test stack_guard_test exchange_sort_allocation_test)

# No code outside the sweeps may use what the processor is checked for. The
# check's own test: wide code outside the sweeps' namespace.
set(check_wide sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_wide_instructions.sh)
add_test(NAME wide_instructions_only_in_the_sweeps
         COMMAND ${check_wide} ${CMAKE_OBJDUMP} $<TARGET_FILE:sorter>)
add_sample(wide_outside_sweeps)
add_check_samples(wide_check_rejects_its_samples CHECK ${check_wide} ${CMAKE_OBJDUMP} {}
                  SAMPLES ${wide_outside_sweeps_sample}=vex,mask,sse4)

# The sort's tests on processors qemu-user emulates: the x86-64 baseline (no
# SSE4.1, no XSAVE), SSE4.2, and AVX2, with the features its emulation lacks,
# and would warn of, off, and again with leaf 7 its highest, the least that
# tells of AVX2; each run told the path that processor must get. Without the
# sanitizers, whose runtime qemu cannot carry.
set(haswell Haswell,-pcid,-x2apic,-tsc-deadline,-hle,-invpcid,-rtm)
set(emulated_processors "Qemu64|qemu64|plain" "Nehalem|Nehalem|sse4.1" "Haswell|${haswell}|avx2"
    "HaswellLevel7|${haswell},level=7|avx2")
require_tool(QEMU_X86_64 qemu-x86_64 qemu-user)
foreach(processor IN LISTS emulated_processors)
    string(REPLACE "|" ";" processor "${processor}")
    list(GET processor 0 name)
    list(GET processor 1 cpu)
    list(GET processor 2 path)
    if(QEMU_X86_64_missing)
        add_skipped_tests("${QEMU_X86_64_missing}" emulated_${name}_exchange_sort_test)
        continue()
    endif()
    add_test(NAME emulated_${name}_exchange_sort_test
             COMMAND ${QEMU_X86_64} -cpu ${cpu} $<TARGET_FILE:exchange_sort_test>)
    set_tests_properties(emulated_${name}_exchange_sort_test PROPERTIES
        ENVIRONMENT SORTER_EXPECTED_PATH=${path})
endforeach()

# The other trees, as tests/run.sh builds them before this one. What runs
# their programs here is what their own tests run them with: the emulator of
# their toolchain.
set(SORTER_WINDOWS_TREE "" CACHE PATH "The Windows build tree, built with its tests")
set(SORTER_ARM64_TREE "" CACHE PATH "The arm64 build tree")
# A tree that is missing because its compiler is names the compiler's package.
function(find_sibling name tree program compiler package)
    set(missing "")
    if(NOT EXISTS "${tree}/${program}" OR NOT EXISTS "${tree}/CMakeCache.txt")
        find_program(${name}_COMPILER ${compiler})
        if(${name}_COMPILER)
            set(missing "no ${name} build in \"${tree}\": tests/run.sh builds it first")
        else()
            set(missing "${compiler} is not installed, apt-get install ${package}")
        endif()
        if(SORTER_STRICT)
            message(FATAL_ERROR "The tests need the ${name} build: ${missing}")
        endif()
        message(STATUS "Tests skipped: ${missing}")
    else()
        load_cache(${tree} READ_WITH_PREFIX ${name}_ CMAKE_CROSSCOMPILING_EMULATOR)
        set(${name}_emulator "${${name}_CMAKE_CROSSCOMPILING_EMULATOR}" PARENT_SCOPE)
    endif()
    set(${name}_missing "${missing}" PARENT_SCOPE)
endfunction()
find_sibling(windows "${SORTER_WINDOWS_TREE}" sorter.exe
             x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix)
find_sibling(arm64 "${SORTER_ARM64_TREE}" sorter aarch64-linux-gnu-g++ g++-aarch64-linux-gnu)
if(NOT windows_missing)
    require_wine()
    set(windows_missing "${wine_missing}")
endif()
if(NOT arm64_missing)
    # Run from here by its path.
    list(POP_FRONT arm64_emulator emulator)
    require_tool(QEMU_AARCH64 ${emulator} qemu-user)
    list(PREPEND arm64_emulator ${QEMU_AARCH64})
    set(arm64_missing "${QEMU_AARCH64_missing}")
endif()
set(wine_prefix ${SORTER_WINDOWS_TREE}/wineprefix)

if(windows_missing)
    add_skipped_tests("${windows_missing}" windows_chooses_the_native_path)
else()
    # The Windows tree's prefix, ready already, and its server for these tests.
    add_wine_prefix(${wine_prefix} ${windows_emulator})
    add_test(NAME windows_chooses_the_native_path
             COMMAND ${CMAKE_COMMAND} "-DNATIVE=$<TARGET_FILE:exchange_sort_test>"
                     "-DWINDOWS=${windows_emulator};${SORTER_WINDOWS_TREE}/tests/exchange_sort_test.exe"
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_same_choice.cmake)
    set_tests_properties(windows_chooses_the_native_path PROPERTIES
        FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
endif()

add_executable(end_to_end_test
    end_to_end/end_to_end_test.cpp end_to_end/differential_test.cpp
    end_to_end/terminal_pause_test.cpp end_to_end/child_process.cpp)
target_link_libraries(end_to_end_test PRIVATE GTest::gtest_main)
# The reader's block size, and the number tokens that the unit tests share.
target_include_directories(end_to_end_test PRIVATE ${PROJECT_SOURCE_DIR}/src
                           ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_compile_options(end_to_end_test PRIVATE ${SORTER_SANITIZERS})
target_link_options(end_to_end_test PRIVATE ${SORTER_SANITIZERS})
# The terminal test under a GBK locale compiles it from the system's
# definitions, into a folder of its own.
find_file(GBK_CHARMAP GBK.gz PATHS /usr/share/i18n/charmaps NO_DEFAULT_PATH)
find_file(ZH_CN_LOCALE zh_CN PATHS /usr/share/i18n/locales NO_DEFAULT_PATH)
set(gbk_missing "")
if(NOT GBK_CHARMAP OR NOT ZH_CN_LOCALE)
    set(gbk_missing "no GBK locale definitions, apt-get install locales")
    if(SORTER_STRICT)
        message(FATAL_ERROR "The tests need the GBK locale definitions: apt-get install locales")
    endif()
    message(STATUS "Tests skipped: ${gbk_missing}")
    add_skipped_tests("${gbk_missing}")
endif()

# Where the end-to-end tests find each build, and what a missing one lacks,
# as raw string literals in a header of this tree's, so that no character
# of a path or a reason can break them.
function(cxx_strings var)
    set(literals "")
    foreach(text IN LISTS ARGN)
        if(text MATCHES "\\)sorter\"")
            message(FATAL_ERROR "The tests cannot carry a text holding )sorter\": ${text}")
        endif()
        list(APPEND literals "R\"sorter(${text})sorter\"")
    endforeach()
    list(JOIN literals ", " literals)
    set(${var} "${literals}" PARENT_SCOPE)
endfunction()
set(configured "// Made by tests/native.cmake.\n#pragma once\n#include <string>\n#include <vector>\n")
string(APPEND configured "namespace configured {\n")
foreach(entry
        "native|$<TARGET_FILE:sorter>" "native_sanitized|$<TARGET_FILE:sorter_sanitized>"
        "windows_exe|${SORTER_WINDOWS_TREE}/sorter.exe"
        "windows_reference|${SORTER_WINDOWS_TREE}/tests/text_mode_reference.exe"
        "wine_prefix|${wine_prefix}" "windows_missing|${windows_missing}"
        "arm64_missing|${arm64_missing}" "qemu_x86_64|${QEMU_X86_64}"
        "emulation_missing|${QEMU_X86_64_missing}" "haswell_cpu|${haswell}"
        "gbk_missing|${gbk_missing}")
    string(REGEX MATCH "^([a-z0-9_]+)[|](.*)$" entry "${entry}")
    set(name ${CMAKE_MATCH_1})
    cxx_strings(literal "${CMAKE_MATCH_2}")
    string(APPEND configured "inline const std::string ${name}{${literal}};\n")
endforeach()
set(wine_command ${windows_emulator})
set(arm64_command ${arm64_emulator} ${SORTER_ARM64_TREE}/sorter)
foreach(name wine_command wine_environment arm64_command)
    cxx_strings(literals ${${name}})
    string(APPEND configured "inline const std::vector<std::string> ${name} = {${literals}};\n")
endforeach()
string(APPEND configured "} // namespace configured\n")
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/configured/configured_builds.hpp
     CONTENT "${configured}")
target_include_directories(end_to_end_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/configured)
add_dependencies(end_to_end_test sorter sorter_sanitized)
# Each test's limit, a few times its longest run here (a run of the program
# takes a second at most, a shard of generated inputs some seconds, with the
# test command's load), so that a program that waits forever fails at once.
# Of the differential test's shards, the first: the rest are the long run's.
set(end_to_end_properties "")
if(NOT windows_missing)
    set(end_to_end_properties FIXTURES_REQUIRED wine)
endif()
gtest_discover_tests(end_to_end_test NO_PRETTY_VALUES TEST_FILTER -Shards/Differential.*
                     PROPERTIES TIMEOUT 30 ${end_to_end_properties})
gtest_discover_tests(end_to_end_test NO_PRETTY_VALUES TEST_FILTER Shards/Differential.*/0
                     PROPERTIES TIMEOUT 60 ${end_to_end_properties})

# The long run, outside the test command: 10,000 generated inputs through a
# build, in the differential test's ten shards, as NAME_0 to NAME_9, with the
# properties in ARGN; skipped, with the reason, where MISSING says so.
function(add_long_differential name test missing)
    set(shards "")
    foreach(shard RANGE 9)
        list(APPEND shards ${name}_${shard})
    endforeach()
    if(missing)
        add_skipped_tests("${missing}" ${shards})
    else()
        foreach(shard RANGE 9)
            add_test(NAME ${name}_${shard}
                     COMMAND end_to_end_test --gtest_filter=Shards/Differential.${test}/${shard})
            set_tests_properties(${name}_${shard} PROPERTIES
                TIMEOUT 3600 ENVIRONMENT SORTER_DIFFERENTIAL_INPUTS=1000 ${ARGN})
        endforeach()
    endif()
    set_tests_properties(${shards} PROPERTIES LABELS long)
endfunction()
add_long_differential(differential_long WindowsBuildWritesWhatTheNativeBuildWrites
                      "${windows_missing}" FIXTURES_REQUIRED wine)
add_long_differential(differential_long_arm64 Arm64BuildWritesWhatTheNativeBuildWrites
                      "${arm64_missing}")

# The benchmark's scripts as the README runs them, with no arguments.
require_tool(PYTHON3 python3 python3)
require_tool(TASKSET taskset util-linux)
require_tool(GNUPLOT gnuplot gnuplot-nox)
set(bench_missing "${PYTHON3_missing}${TASKSET_missing}${GNUPLOT_missing}")
if(bench_missing)
    add_skipped_tests("${bench_missing}" bench_scripts_run_without_arguments)
else()
    add_test(NAME bench_scripts_run_without_arguments
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_bench_scripts.sh ${PROJECT_SOURCE_DIR}
                     $<TARGET_FILE:sorter> ${GNUPLOT})
endif()

# The sweeps' step loops keep the chain in registers in the program as it
# ships, which GCC builds. The check's own test: step loops that spill.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_register_check("" spilling_sweep=spill two_round_trips_sweep=spill other_slot_sweep=spill
                       sweep_without_step_loop=no-step-loop)
endif()

# What the READMEs say the program writes, written by the native program.
if(PYTHON3_missing)
    add_skipped_tests("${PYTHON3_missing}" readme_examples_hold)
else()
    set(check_readme ${PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_readme_examples.py
        $<TARGET_FILE:sorter>)
    add_test(NAME readme_examples_hold
             COMMAND ${check_readme} ${PROJECT_SOURCE_DIR}/README.md
                     ${PROJECT_SOURCE_DIR}/README.zh-CN.md)
    set(samples ${CMAKE_CURRENT_SOURCE_DIR}/checks/readme)
    add_check_samples(readme_check_rejects_its_samples CHECK ${check_readme} {}
        SAMPLES ${samples}/opening.md=opening ${samples}/table.md=table
                ${samples}/pipe.md=pipe ${samples}/none.md=none)
endif()

# The sources laid out as .clang-format says, by the clang-format it is
# written for; and the check's own test, a file that is not.
set(format_tests sources_are_formatted format_check_rejects_its_samples)
require_tool(CLANG_FORMAT clang-format-14 clang-format-14)
if(CLANG_FORMAT_missing)
    add_skipped_tests("${CLANG_FORMAT_missing}" ${format_tests})
else()
    set(check_format ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT})
    set(format_script ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_format.cmake)
    add_test(NAME sources_are_formatted
             COMMAND ${check_format} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${format_script})
    add_check_samples(format_check_rejects_its_samples
        CHECK ${check_format} -DFILES={} -P ${format_script}
        SAMPLES ${CMAKE_CURRENT_SOURCE_DIR}/checks/unformatted.cpp.sample=layout)
endif()

# Installed as a user installs it, and its manual pages as man shows them.
add_test(NAME installs_and_runs
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/installed
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_install.cmake)
require_tool(MAN man man-db)
require_tool(GROFF groff groff-base)
if(MAN_missing OR GROFF_missing)
    add_skipped_tests("${MAN_missing}${GROFF_missing}" manual_page_renders_cleanly
                      manual_check_rejects_its_samples)
else()
    set(check_manual ${CMAKE_COMMAND} -DMAN=${MAN} -DBUILD_DIR=${CMAKE_BINARY_DIR}
        -DVERSION=${PROJECT_VERSION})
    add_test(NAME manual_page_renders_cleanly
             COMMAND ${check_manual} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/manual
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_manual.cmake)
    # The check's own samples: the pages as installed, with the edits of each.
    set(samples ${CMAKE_CURRENT_SOURCE_DIR}/checks/manual)
    add_check_samples(manual_check_rejects_its_samples
        CHECK ${check_manual} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/manual_sample -DSAMPLE={}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_manual.cmake
        SAMPLES ${samples}/warns.cmake=warnings ${samples}/english_exit_status.cmake=exit-status
                ${samples}/chinese_exit_status.cmake=exit-status
                ${samples}/empty_quotes.cmake=empty-quotes
                ${samples}/missing_text.cmake=missing-text ${samples}/footer.cmake=footer
                ${samples}/ascii_device.cmake=ascii-device
                ${samples}/kept_copy.cmake=missing-text,kept-copy)
endif()
require_tool(TMUX tmux tmux)
if(MAN_missing OR GROFF_missing OR TMUX_missing)
    add_skipped_tests("${MAN_missing}${GROFF_missing}${TMUX_missing}"
                      manual_page_reads_at_a_terminal manual_terminal_check_rejects_its_samples)
else()
    set(check_terminal sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_manual_terminal.sh
        ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
    add_test(NAME manual_page_reads_at_a_terminal
             COMMAND ${check_terminal} ${CMAKE_CURRENT_BINARY_DIR}/terminal_manual ${TMUX})
    set(samples ${CMAKE_CURRENT_SOURCE_DIR}/checks/manual_terminal)
    add_check_samples(manual_terminal_check_rejects_its_samples
        CHECK ${check_terminal} ${CMAKE_CURRENT_BINARY_DIR}/terminal_manual_sample ${TMUX} {}
        SAMPLES ${samples}/aborting.sed=no-notice,man-said ${samples}/ending_cleanly.sed=kept
                ${samples}/english_title.sed=no-chinese)
endif()
# Hardened as Debian's own packages are. Clang 14 cannot use glibc 2.36's
# fortified printf family; the releases are GCC's.
set(no_fortify OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(no_fortify ON)
endif()
require_tool(HARDENING_CHECK hardening-check devscripts)
if(HARDENING_CHECK_missing)
    add_skipped_tests("${HARDENING_CHECK_missing}" native_program_is_hardened
                      hardening_check_rejects_its_samples)
else()
    set(check_hardening ${CMAKE_COMMAND} -DHARDENING_CHECK=${HARDENING_CHECK}
        -DNO_FORTIFY=${no_fortify} -DOBJDUMP=${CMAKE_OBJDUMP})
    set(hardening_script ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_hardening.cmake)
    add_test(NAME native_program_is_hardened
             COMMAND ${check_hardening} -DPROGRAM=$<TARGET_FILE:sorter> -P ${hardening_script})
    # The check's own samples, each the program from its own sources: built
    # without stack clash and control-flow protection, with a frame of two
    # pages, as built and stripped; with its own main protected but not the
    # sort's core, linked lazily, and a step of one page; and started by an
    # entry point of its own.
    add_sorter_core(unhardened_core)
    add_sorter(unhardened_sample unhardened_core)
    target_sources(unhardened_sample PRIVATE checks/large_frame.cpp)
    foreach(target unhardened_core unhardened_sample)
        target_compile_options(${target} PRIVATE -fno-stack-clash-protection -fcf-protection=none)
    endforeach()
    set(stripped_sample ${CMAKE_CURRENT_BINARY_DIR}/unhardened_sample.stripped)
    add_custom_command(TARGET unhardened_sample POST_BUILD
        COMMAND ${CMAKE_STRIP} -o ${stripped_sample} $<TARGET_FILE:unhardened_sample>)
    add_sorter(lazy_sample unhardened_core)
    target_sources(lazy_sample PRIVATE checks/one_page_step.cpp)
    target_link_options(lazy_sample PRIVATE -Wl,-z,lazy)
    add_sorter(other_entry_sample sorter_core)
    target_sources(other_entry_sample PRIVATE checks/other_entry.cpp)
    target_link_options(other_entry_sample PRIVATE -Wl,--entry=other_entry)
    add_check_samples(hardening_check_rejects_its_samples
        CHECK ${check_hardening} -DPROGRAM={} -P ${hardening_script}
        SAMPLES $<TARGET_FILE:unhardened_sample>=unprobed-step,no-landing-pad
                ${stripped_sample}=unprobed-step,no-landing-pad
                $<TARGET_FILE:lazy_sample>=hardening-check,unprobed-step,no-landing-pad
                $<TARGET_FILE:other_entry_sample>=no-main)
endif()
require_tool(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
if(DPKG_SHLIBDEPS_missing)
    add_skipped_tests("${DPKG_SHLIBDEPS_missing}" debian_package_has_its_dependencies)
else()
    add_test(NAME debian_package_has_its_dependencies
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DHARDENING_CHECK=${HARDENING_CHECK} -DOBJDUMP=${CMAKE_OBJDUMP}
                     -DREADELF=${CMAKE_READELF} -DNO_FORTIFY=${no_fortify}
                     -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_package.cmake)
endif()

add_test(NAME packages_take_source_date_epoch_from_the_environment
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DCXX=${CMAKE_CXX_COMPILER}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/epoch
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_source_date_epoch.cmake)

# What check_skips.sh, which CI runs as root, makes of a test command's
# output: its own samples.
set(samples ${CMAKE_CURRENT_SOURCE_DIR}/checks/skips)
add_check_samples(skips_check_rejects_its_samples
    CHECK sh ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_skips.sh --judge {}
    SAMPLES "${samples}/failed_unnamed.txt=failed,unnamed-g++-mingw-w64-x86-64-posix,unnamed-g++-aarch64-linux-gnu,unnamed-locales,unnamed-devscripts"
            "${samples}/passed_unnamed.txt=unnamed-g++-mingw-w64-x86-64-posix,unnamed-g++-aarch64-linux-gnu,unnamed-devscripts")

# The fuzz target's corpus, replayed without the fuzzer.
add_executable(number_input_fuzz_replay fuzz/number_input_fuzzer.cpp fuzz/replay.cpp)
target_link_libraries(number_input_fuzz_replay PRIVATE sorter_core_sanitized)
target_compile_options(number_input_fuzz_replay PRIVATE ${SORTER_SANITIZERS})
target_link_options(number_input_fuzz_replay PRIVATE ${SORTER_SANITIZERS})
add_test(NAME number_input_fuzz_corpus
         COMMAND number_input_fuzz_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus)

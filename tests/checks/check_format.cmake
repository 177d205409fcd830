# Fails unless every C++ source under SOURCE_DIR (src, tests, bench), or
# each of FILES, is as CLANG_FORMAT lays it out by the committed
# .clang-format (clause layout). A file named NAME.sample is read as NAME.
include(${CMAKE_CURRENT_LIST_DIR}/faults.cmake)
if(NOT DEFINED FILES)
    file(GLOB_RECURSE FILES LIST_DIRECTORIES false
         ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/src/*.h
         ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.hpp ${SOURCE_DIR}/bench/*.cpp)
endif()
foreach(file IN LISTS FILES)
    string(REGEX REPLACE "\\.sample$" "" read_as "${file}")
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --assume-filename=${read_as}
                    INPUT_FILE ${file} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        fault(layout "${file} is not laid out as .clang-format says")
    endif()
endforeach()
list(LENGTH FILES checked)
end_check("the sources" "${checked} files laid out as .clang-format says")

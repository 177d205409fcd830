# The packages: a .deb and a tarball on Linux, a zip on Windows, with
# SHA256SUMS beside them, and the same bytes from the same commit.
set(CPACK_PACKAGE_VENDOR "the sorter authors")
set(CPACK_PACKAGE_CONTACT "the sorter authors <sorter@users.noreply.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/check_package_depends.cmake
    ${CMAKE_CURRENT_LIST_DIR}/write_checksums.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project.cmake)
# Every time in the packages: SOURCE_DATE_EPOCH where it is set, else the last
# commit's time; outside a git checkout (a source tarball), the time
# CMakeLists.txt last changed, which the tarball keeps. A checkout without git
# to read it would quietly take the file's time instead, so it fails.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CPACK_SORTER_COMMIT_TIME $ENV{SOURCE_DATE_EPOCH})
elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    find_package(Git QUIET)
    if(NOT GIT_FOUND)
        message(FATAL_ERROR "This is a git checkout, and the packages take their times from its "
                            "last commit, but git is not installed: apt-get install git")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE CPACK_SORTER_COMMIT_TIME
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # A new commit, or a checkout of another, configures again.
    if(EXISTS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                     ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
    endif()
else()
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt CPACK_SORTER_COMMIT_TIME "%s" UTC)
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sorter asks, in Simplified Chinese, how many whole numbers are to be sorted,
reads that count and then that many numbers from standard input, puts them
in ascending order with an exchange sort and writes them back on one line.
Then it pauses until a key is pressed. At a UTF-8 terminal it shows its
texts in UTF-8; to pipes and files it writes them in GBK (code page 936),
as on Windows.")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # dpkg-shlibdeps knows only this machine's libraries: the dependencies
    # are read off the program instead (cpack_project.cmake).
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    endif()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_SORTER_READELF ${CMAKE_READELF})
    set(CPACK_SORTER_PROGRAM ${PROJECT_BINARY_DIR}/sorter)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-Linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
else()
    set(CPACK_GENERATOR DEB TGZ)
endif()
include(CPack)

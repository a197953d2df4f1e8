# The two test programs, and their entries in CTest.

# doctest is linked into a folder of its own, to keep the other Linux headers off the include path.
find_path(DOCTEST_FOLDER doctest.h PATHS /usr/include/doctest /usr/local/include/doctest REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/external)
file(CREATE_LINK ${DOCTEST_FOLDER} ${PROJECT_BINARY_DIR}/external/doctest SYMBOLIC)

add_library(test_settings INTERFACE)
target_include_directories(test_settings SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/external)
target_compile_definitions(test_settings INTERFACE
    DOCTEST_CONFIG_NO_MULTITHREADING DOCTEST_CONFIG_NO_WINDOWS_SEH DOCTEST_CONFIG_SUPER_FAST_ASSERTS)
target_compile_options(test_settings INTERFACE -O0 -fno-sanitize=undefined)

# The library as an archive, from which a program takes only what it calls. A thin one, which copies no object.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
add_library(wordloom_internals STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:wordloom_objects>)

find_sources(support_sources tests)
list(FILTER support_sources EXCLUDE REGEX "^tests/(bench|input|print_check|support/programs)/|^tests/fuzz/fuzzer\\.cpp$")
set(dll_test_sources ${support_sources})
set(linked_test_sources ${support_sources})
list(FILTER support_sources EXCLUDE REGEX "_test\\.cpp$")
list(FILTER dll_test_sources INCLUDE REGEX "_test\\.cpp$")
list(FILTER dll_test_sources EXCLUDE REGEX "_linked_test\\.cpp$")
list(FILTER linked_test_sources INCLUDE REGEX "_linked_test\\.cpp$")

add_library(test_support OBJECT EXCLUDE_FROM_ALL ${support_sources})
target_link_libraries(test_support PUBLIC test_settings)
precompile_headers(test_support
    ${COMMON_HEADERS} <doctest/doctest.h> <functional> <map> <ostream> <random> <string> <vector>
    <tests/support/stringify.h>)

# The framework itself, which its precompiled declarations would hide.
add_library(test_framework OBJECT EXCLUDE_FROM_ALL tests/support/programs/doctest.cpp)
target_link_libraries(test_framework PRIVATE test_settings)

add_custom_target(tests)

function(add_entry entry program seconds)
    math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
    list(JOIN ARGN ",*" filter)
    add_test(NAME ${entry}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine --${bits} $<TARGET_FILE:${program}> --source-file=*${filter})
    # Wine answers success for some programs that it has lost, so the last line counts and not the exit code.
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${seconds} PASS_REGULAR_EXPRESSION "All checks passed")
endfunction()

function(add_entry_per_file program)
    foreach(source IN LISTS ARGN)
        string(REGEX REPLACE "^tests/(.*)\\.cpp$" "\\1" entry ${source})
        add_entry(${entry} ${program} 240 ${source})
    endforeach()
endfunction()

# A 32-bit program may be emulated and take seconds to start, so its files are dealt out to a few entries.
function(add_shared_entries program)
    set(hands 1 2 3 4 5 6)
    foreach(source IN LISTS ARGN)
        list(POP_FRONT hands hand)
        list(APPEND hands ${hand})
        list(APPEND files_${hand} ${source})
    endforeach()
    foreach(hand IN LISTS hands)
        if(files_${hand})
            add_entry(${program}/${hand} ${program} 1500 ${files_${hand}})
        endif()
    endforeach()
endfunction()

function(add_test_program name)
    add_executable(${name} EXCLUDE_FROM_ALL tests/support/programs/${name}.cpp ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_support)
    target_link_libraries(${name} PRIVATE test_support test_framework wordloom_internals host_imports ${SYSTEM_LIBRARIES})
    add_dependencies(tests ${name})
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        add_entry_per_file(${name} ${ARGN})
    else()
        add_shared_entries(${name} ${ARGN})
    endif()
endfunction()

add_test_program(dll_tests ${dll_test_sources})
add_dependencies(dll_tests wordloom)
# The test of the export table reads the definition file that the library is linked with.
set_source_files_properties(tests/host/startup_test.cpp PROPERTIES
    COMPILE_DEFINITIONS WORDLOOM_EXPORTS_FILE="${PROJECT_SOURCE_DIR}/host/wordloom.def")

add_test_program(linked_tests ${linked_test_sources})
target_link_libraries(linked_tests PRIVATE wordloom_resources)
# The test of the fuzzer's fixtures reads them where they are kept.
set_source_files_properties(tests/fuzz/fixtures_linked_test.cpp PROPERTIES
    COMPILE_DEFINITIONS WORDLOOM_FUZZ_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fuzz/fixtures")

# The benchmark, a program of its own that drives the library as a host does; scripts/bench runs it.
file(GLOB bench_sources CONFIGURE_DEPENDS tests/bench/*.cpp)
add_executable(bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(bench PRIVATE psapi ${SYSTEM_LIBRARIES})
add_dependencies(bench wordloom qxvm100)

# The fuzzer, which holds the library's code as the linked tests do; scripts/fuzz runs it.
add_executable(fuzzer EXCLUDE_FROM_ALL tests/fuzz/fuzzer.cpp)
target_precompile_headers(fuzzer REUSE_FROM test_support)
target_link_libraries(fuzzer PRIVATE test_support test_framework wordloom_internals wordloom_resources host_imports
                                     ${SYSTEM_LIBRARIES})

# A window that takes real keys from the display; scripts/real-keys injects them and checks what they did.
add_executable(real_keys EXCLUDE_FROM_ALL tests/input/real_keys.cpp)
target_link_libraries(real_keys PRIVATE ${SYSTEM_LIBRARIES})
add_dependencies(real_keys wordloom)

# The printed output read back, a program of its own that drives the DLL as the tests do; scripts/print-check runs it.
add_executable(print_check EXCLUDE_FROM_ALL tests/print_check/print_check.cpp)
target_precompile_headers(print_check REUSE_FROM test_support)
target_link_libraries(print_check PRIVATE test_support test_framework wordloom_internals host_imports ${SYSTEM_LIBRARIES})
add_dependencies(print_check wordloom qxvm100)

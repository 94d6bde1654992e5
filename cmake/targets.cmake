# The kinds of target that this project is made of. Each takes SOURCES, and USES. A library
# of src/ or tools/ names there every library whose headers it includes; a test, what it tests.

include(GoogleTest)

# One folder of src/ or tools/.
function(brackmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC base ${arg_USES})
endfunction()

# A program that is built into `folder` of the build directory. Those that run the game belong in
# bin, beside its data files.
function(brackmoor_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${folder}")
endfunction()

# One folder of tests/, with any LABELS for ctest.
function(brackmoor_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LABELS")
    brackmoor_program(${name} tests/bin
        SOURCES ${arg_SOURCES}
        USES test_base GTest::gmock_main ${arg_USES})
    if(arg_LABELS)
        set(labels LABELS ${arg_LABELS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 900 ${labels})
endfunction()

function(brackmoor_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    brackmoor_program(${name} bench/bin
        SOURCES ${arg_SOURCES}
        USES test_base benchmark::benchmark_main ${arg_USES})
endfunction()

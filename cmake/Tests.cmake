# The kinds of target that check the package.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# v2k_test(name SOURCES ... [USES ...] [RUNS programs that the tests start])
function(v2k_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;RUNS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${arg_USES})
    if(arg_RUNS)
        add_dependencies(${name} ${arg_RUNS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    v2k_note_fence(${name} "${arg_SOURCES}" "test_support;${arg_USES}" "")
endfunction()

# v2k_benchmark(name SOURCES ... [USES ...] [RUNS ...]): `./check bench` runs every one of them.
function(v2k_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;RUNS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_support benchmark::benchmark_main ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
    if(arg_RUNS)
        add_dependencies(${name} ${arg_RUNS})
    endif()
endfunction()

# Compiler settings, and the two kinds of target that the package is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

# Designated initialisers leave fields out on purpose; GCC 12 reports overlapping copies in
# std::string's operator+ that cannot happen.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Everything a user runs goes here; the target `programs` builds all of it.
set(V2K_BIN ${CMAKE_BINARY_DIR}/bin)
add_custom_target(programs ALL)

# An automatic analysis starts ten programs, and most of a start is the dynamic loader.
include(CheckLinkerFlag)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    check_linker_flag(CXX -static V2K_LINKS_STATICALLY)
endif()
# With each function and datum in a section of its own, --gc-sections leaves out what no program
# uses, and the code that a start runs lies on fewer pages, each of which the start faults in.
if(V2K_LINKS_STATICALLY)
    add_compile_options(-ffunction-sections -fdata-sections)
endif()

# Each target is noted with its folder, sources, USES and header-only headers, so that a test can
# hold its includes to what it uses (cmake/CheckIncludes.cmake).
function(v2k_note_fence name sources uses headers)
    list(JOIN sources "," sources)
    list(JOIN uses "," uses)
    list(JOIN headers "," headers)
    set_property(GLOBAL APPEND PROPERTY V2K_FENCES
                 "${name}|${CMAKE_CURRENT_SOURCE_DIR}|${sources}|${uses}|${headers}")
endfunction()

# Writes what v2k_note_fence noted, for the test of the includes.
function(v2k_write_fences file)
    get_property(fences GLOBAL PROPERTY V2K_FENCES)
    list(JOIN fences "\n" text)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}\n" @ONLY)
endfunction()

# v2k_library(name SOURCES ... [USES ...] [HEADERS headers without a source of their own])
function(v2k_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;HEADERS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    v2k_note_fence(${name} "${arg_SOURCES}" "${arg_USES}" "${arg_HEADERS}")
endfunction()

# v2k_link_as_program(target): links an executable the way the nine programs are linked.
function(v2k_link_as_program target)
    if(V2K_LINKS_STATICALLY)
        target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
    endif()
endfunction()

# v2k_program(name [DYNAMIC] SOURCES ... USES ... [HEADERS ...]): an executable in the bin folder.
function(v2k_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DYNAMIC" "" "SOURCES;USES;HEADERS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${V2K_BIN})
    if(NOT arg_DYNAMIC)
        v2k_link_as_program(${name})
    endif()
    add_dependencies(programs ${name})
    v2k_note_fence(${name} "${arg_SOURCES}" "${arg_USES}" "${arg_HEADERS}")
endfunction()

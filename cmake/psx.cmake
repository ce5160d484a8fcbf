# Project-wide compile settings and the helpers every folder uses.

add_library(psx_options INTERFACE)
target_include_directories(psx_options INTERFACE ${PROJECT_SOURCE_DIR})
# Every library links into executables only: position-independent code for an
# executable (after CMake's -fPIC) reaches the globals of the hot paths without
# a table look-up.
target_compile_options(psx_options INTERFACE -Wall -Wextra -fPIE)
# A warning fails a checked build (PSX_WERROR). Debian's headers are system
# headers, so the compiler names nothing of theirs, except the flow-analysis
# warnings that GCC reports inside the standard library's inlined code and is
# known to raise wrongly there: those are still shown, but end no build.
if(PSX_WERROR)
  target_compile_options(psx_options INTERFACE -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(psx_options INTERFACE -Wno-error=array-bounds -Wno-error=maybe-uninitialized
                                                 -Wno-error=stringop-overflow -Wno-error=stringop-overread
                                                 -Wno-error=restrict)
  endif()
endif()
target_compile_definitions(psx_options INTERFACE _GNU_SOURCE)
# Debug information compressed: uncompressed, the sanitized test build with
# the translated code fills tens of gigabytes.
target_compile_options(psx_options INTERFACE -gz)
target_link_options(psx_options INTERFACE -gz)
if(PSX_SANITIZE)
  set(_psx_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Instrumented, the translated code and the services' tables together pass
  # 2 GiB; the medium model puts large data beyond the reach of 32-bit offsets.
  target_compile_options(psx_options INTERFACE ${_psx_san} -mcmodel=medium)
  # GCC 12 refuses a translation unit holding an object of exactly the default
  # threshold (64 KiB) beside a larger one, so there the threshold sits one
  # byte lower. Clang (the fuzz build) has no such option.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(psx_options INTERFACE -mlarge-data-threshold=65535)
  endif()
  # Instrumented, a test program's data holds millions of addresses; as a
  # position-independent executable each start relocates them all, which is
  # most of the time its tests take. Linked at a fixed address they cost
  # nothing at start.
  target_link_options(psx_options INTERFACE ${_psx_san} $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  target_compile_definitions(psx_options INTERFACE PSX_SANITIZED=1)
endif()

# Fuzzing: a clang build with -DPSX_FUZZ=ON (scripts/fuzz.sh) instruments
# every library for coverage and adds the psx_fuzz_target executables.
option(PSX_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(PSX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PSX_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  target_compile_options(psx_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# psx_library(NAME SOURCES... [DEPS targets...])
# One static library per top-level folder.
function(psx_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC psx_options ${A_DEPS})
endfunction()

# psx_leak_suppressions(TARGET)
# A sanitized executable ignores the leaks of the system libraries SDL loads.
# The file goes into the executable itself: from a static library the
# linker would not take it.
function(psx_leak_suppressions name)
  if(PSX_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/posix/lsan_suppressions.cpp)
  endif()
endfunction()

# Each test suite writes test_suites/NAME.txt in the build folder: its label
# on the first line, then the names of its tests as CTest lists them, so
# that scripts/test.sh given a filter builds only the suites it runs.
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/test_suites)
function(psx_test_suite_names name labels)
  set(names "")
  foreach(src ${ARGN})
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${path})
      continue()
    endif()
    file(STRINGS ${path} lines
         REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([A-Za-z0-9_]+, *[A-Za-z0-9_]+\\)")
    foreach(line ${lines})
      string(REGEX REPLACE "^[A-Z_]+\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\).*" "\\1.\\2" test "${line}")
      string(APPEND names "${test}\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/test_suites/${name}.txt "${labels}\n${name}\nInOneProcess.${name}\n${names}")
endfunction()

# psx_test_suite(NAME SOURCES... [DEPS targets...] [LABELS label] [RESOURCE_LOCK name]
#                [ONE_TEST] [IN_ONE_PROCESS] [TEST_PROPERTIES properties...])
# One GoogleTest executable; every test case becomes a CTest test, or with
# ONE_TEST the executable is one CTest test, for cases that share one costly
# set-up made once per process.
# IN_ONE_PROCESS: the whole suite also runs in one process, so a case that
# leaves state another one trips over fails.
# TEST_PROPERTIES: more CTest properties of each test case (not of the
# one-process run).
function(psx_test_suite name)
  cmake_parse_arguments(A "ONE_TEST;IN_ONE_PROCESS" "RESOURCE_LOCK" "SOURCES;DEPS;LABELS;TEST_PROPERTIES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  psx_leak_suppressions(${name})
  target_link_libraries(${name} PRIVATE psx_options psx_test_support ${A_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  # One label per suite: the discovered tests' property takes a single value.
  set(labels unit)
  if(A_LABELS)
    set(labels ${A_LABELS})
  endif()
  # Listing the tests of a sanitized suite that holds the translated code
  # takes seconds, more on a loaded machine than the default 5 s allow.
  # RESOURCE_LOCK: tests holding the one shared resource run one at a time.
  set(properties LABELS "${labels}")
  # Mesa's software rasteriser renders on threads of its own that can still
  # be winding down at exit, where the leak checker's tracer can crash on
  # them: window tests render on the calling thread.
  if("gl" IN_LIST labels)
    list(APPEND properties ENVIRONMENT LP_NUM_THREADS=0)
  endif()
  psx_test_suite_names(${name} "${labels}" ${A_SOURCES})
  if(A_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${A_RESOURCE_LOCK})
  endif()
  if(A_ONE_TEST)
    # A whole suite in one process takes minutes sanitized: started first.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ${properties} COST 10000)
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${properties} ${A_TEST_PROPERTIES})
  # Once per CI run is enough: in the optimised build only, where it takes
  # minutes (sanitized it takes near an hour on a loaded machine). Started
  # first, it runs beside the others.
  if(A_IN_ONE_PROCESS AND NOT PSX_SANITIZE)
    add_test(NAME InOneProcess.${name} COMMAND ${name} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(InOneProcess.${name} PROPERTIES ${properties} COST 100000 TIMEOUT 1800)
  endif()
endfunction()

# psx_fuzz_target(NAME SOURCES... [DEPS targets...])
# A libFuzzer executable, built only in a PSX_FUZZ build; scripts/fuzz.sh
# runs it with the <NAME>.dict and fuzz_corpus/ beside its CMakeLists.txt.
function(psx_fuzz_target name)
  if(NOT PSX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE psx_options psx_test_support ${A_DEPS})
endfunction()

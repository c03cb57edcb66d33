# Project-wide compile settings, applied to every target through this interface library.
add_library(sniper_options INTERFACE)
target_compile_features(sniper_options INTERFACE cxx_std_20)
target_include_directories(sniper_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(sniper_options INTERFACE GL_GLEXT_PROTOTYPES
  SNIPER_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SNIPER_VERSION="${PROJECT_VERSION}")
target_compile_options(sniper_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(SNIPER_WERROR)
  target_compile_options(sniper_options INTERFACE -Werror)
endif()
if(SNIPER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SNIPER_FUZZ needs clang (the fuzz preset sets it)")
  endif()
  # Coverage for the fuzzer and both sanitizers on every module; only the fuzz targets link
  # libFuzzer itself. -O1 keeps the runs fast and the stacks readable.
  target_compile_options(sniper_options INTERFACE -O1 -gline-tables-only
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sniper_options INTERFACE -fsanitize=address,undefined)
elseif(SNIPER_SANITIZE)
  target_compile_options(sniper_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sniper_options INTERFACE -fsanitize=address,undefined)
endif()

# sniper_module(<name> [EXCLUDE <subdir>...] [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# One static library per folder: the sources are every .cpp below the calling folder,
# except the sub-folders listed in EXCLUDE (they are modules of their own).
function(sniper_module name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  # A program's entry point is never part of its module's library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// This module has no sources yet.\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC sniper_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# sniper_test(<module folder under tests/> DEPS <targets>...)
# One GoogleTest executable per folder of tests.
function(sniper_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE sniper_test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SNIPER_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# sniper_bench(<name> DEPS <targets>...): bench/<name>.cpp -> bench_<name>
function(sniper_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

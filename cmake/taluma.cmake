# Build helpers shared by every folder: one library per source folder, one test binary per
# test folder, and the flags that keep client and server numerically identical.

# Rules are computed one operation at a time: no fused multiply-add, never fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic -Werror
                    -Wno-missing-field-initializers)
if(TALUMA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TALUMA_FUZZ)
  # Everything the fuzzers reach is instrumented, so coverage guides them through the rules.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TALUMA_THREAD_SANITIZE)
  # Asio fences its handler memory; GCC warns that the sanitizer cannot see fences.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()

# taluma_library(NAME [SUBDIRS ...] DEPS ...): the sources of this folder (and of the
# named subfolders) as one static library included from the repository root.
function(taluma_library name)
  cmake_parse_arguments(ARG "OPTIMISE" "" "SUBDIRS;DEPS;SYSTEM_DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_SYSTEM_DEPS})
    if(ARG_OPTIMISE)
      # The rules run thousands of fights for a forecast; keep them fast in every preset.
      target_compile_options(${name} PRIVATE -O2)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# taluma_test(NAME LABEL label DEPS ...): every .cpp of this folder as one GoogleTest binary
# whose tests carry the area's ctest label.
function(taluma_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock taluma_test_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # No display or sound card: the test presets set SDL's offscreen and dummy drivers.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()

include(GoogleTest)

# Targets: libraries made of the sources of one folder, and GoogleTest executables
# whose tests are each listed in ctest with the label `headless` or `gui`.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# zt_add_gtest(<name> LABEL headless|gui SOURCES ... LIBS ... [OWN_MAIN])
# OWN_MAIN: the sources bring their own main() (the window tests start wx first).
function(zt_add_gtest name)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL MATCHES "^(headless|gui)$")
    message(FATAL_ERROR "zt_add_gtest(${name}): LABEL must be headless or gui")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE ZT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # Window tests share one X display: they run one at a time so that no other
  # test's window covers the pixels one of them samples.
  set(serial FALSE)
  if(ARG_LABEL STREQUAL "gui")
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL} RUN_SERIAL ${serial}
    DISCOVERY_TIMEOUT 30)
endfunction()

# zt_folder_library(<name> [LIBS ...]): a library of every *.cpp of the calling folder.
function(zt_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet")
    return()
  endif()
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

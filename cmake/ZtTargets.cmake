# Targets: libraries made of the sources of one folder, and GoogleTest executables
# whose tests are each listed in ctest with the label `headless` or `gui`.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# The test executables are most of the build, and GoogleTest is the heaviest header
# each test file reads: it is compiled once, by the first headless test executable,
# and the others reuse it (a target whose flags differ reads the headers as text).
# A test file still includes what it uses: the build with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows what one forgot.
set(ZT_TEST_PCH <gtest/gtest.h> <cstdint> <string> <vector>)

# zt_add_gtest(<name> LABEL headless|gui SOURCES ... LIBS ... [HEADERS ...] [OWN_MAIN])
# HEADERS: further headers to precompile for this executable alone (wx for the
# window tests). OWN_MAIN: the sources bring their own main() (the window tests
# start wx first).
function(zt_add_gtest name)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;LIBS;HEADERS" ${ARGN})
  if(NOT ARG_LABEL MATCHES "^(headless|gui)$")
    message(FATAL_ERROR "zt_add_gtest(${name}): LABEL must be headless or gui")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE ZT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  get_property(shared_pch GLOBAL PROPERTY ZT_TEST_PCH_TARGET)
  if(ARG_HEADERS)
    target_precompile_headers(${name} PRIVATE ${ZT_TEST_PCH} ${ARG_HEADERS})
  elseif(shared_pch)
    target_precompile_headers(${name} REUSE_FROM ${shared_pch})
  else()
    target_precompile_headers(${name} PRIVATE ${ZT_TEST_PCH})
    set_property(GLOBAL PROPERTY ZT_TEST_PCH_TARGET ${name})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # A window test needs an X display to itself: scripts/test.sh starts several virtual
  # ones and lets ctest hand them out; run otherwise, the window tests of one display
  # take turns (tests/support/gui_main.cpp). A test that waits on a window nobody
  # answers fails after 5 minutes instead of holding the run.
  set(properties LABELS ${ARG_LABEL} TIMEOUT 300)
  if(ARG_LABEL STREQUAL "gui")
    list(APPEND properties RESOURCE_GROUPS displays:1)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 30)
endfunction()

# zt_folder_library(<name> [WX] [LIBS ...]): a library of every *.cpp of the calling
# folder. WX: a window library, whose files read the wx headers first (precompiled).
function(zt_folder_library name)
  cmake_parse_arguments(ARG "WX" "" "LIBS" ${ARGN})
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
  if(ARG_WX)
    target_precompile_headers(${name} PRIVATE <wx/wx.h>)
  endif()
endfunction()

# zt_program_windows(<library> <program> LIBS ...): a program folder's windows, the
# library <library> of its ui/*.cpp but ui/main.cpp, and the program build/bin/<program>
# made from ui/main.cpp; nothing before the folder has sources.
function(zt_program_windows library program)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/ui/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${library} ${sources})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${library} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${library} PRIVATE <wx/wx.h>)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ui/main.cpp)
    add_executable(${program} ui/main.cpp)
    target_link_libraries(${program} PRIVATE ${library})
    add_dependencies(${program} program_folder)
  endif()
endfunction()

# Targets: libraries made of the sources of one folder, and GoogleTest executables
# whose test suites are listed in ctest, in batches, with the label `headless` or `gui`.
enable_testing()
find_package(GTest REQUIRED)

# Precompiled headers, one per kind of target, compiled by the first target of that
# kind and reused by the others (a header precompiled per target cost as much as
# compiling the target's own sources): `std` for the GUI-free libraries, `wx` for the
# window libraries, `headless` and `gui` for the tests. Targets of one kind must be
# compiled with the same flags; GCC reads the headers as text where they differ
# (-Winvalid-pch says so). A file still includes what it uses: the build with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows what one forgot.
set(ZT_PCH_std <algorithm> <cstdint> <cstring> <functional> <map> <memory> <string> <string_view> <vector>)
set(ZT_PCH_wx ${ZT_PCH_std} <wx/wx.h>)
set(ZT_PCH_headless ${ZT_PCH_std} <filesystem> <fstream> <set> <gtest/gtest.h>)
set(ZT_PCH_gui ${ZT_PCH_headless} <wx/wx.h>)

# Sources are compiled eight to a unit: each unit pays for the precompiled header and
# the templates it instantiates once. So the files of one unit must not define the same
# name: a test file keeps its helpers in a namespace named after the file, and a
# constant or helper that several files need lives in a header. OFF: every file on its
# own, which shows a file that forgot an include.
option(ZT_UNITY_BUILD "Compile the sources several to a unit" ON)
set(CMAKE_UNITY_BUILD ${ZT_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# zt_share_pch(<target> std|wx|headless|gui)
function(zt_share_pch target kind)
  get_property(owner GLOBAL PROPERTY ZT_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ZT_PCH_${kind}})
    set_property(GLOBAL PROPERTY ZT_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# zt_test_code(<target> headless|gui): test code and the helpers built for it. It is
# compiled with less optimisation than the programs (a fifth less compile time; the
# tests' own code does little of the work a run does), except in the sanitizer build,
# which sets its own.
function(zt_test_code target kind)
  # GoogleTest's own defines are part of the precompiled header's flags.
  target_link_libraries(${target} PRIVATE GTest::gtest)
  zt_share_pch(${target} ${kind})
  if(NOT ZT_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# zt_add_gtest(<name> LABEL headless|gui SOURCES ... LIBS ...): a window test (gui)
# brings wx up in its own main() (tests/support/gui_main.cpp, linked here).
function(zt_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL MATCHES "^(headless|gui)$")
    message(FATAL_ERROR "zt_add_gtest(${name}): LABEL must be headless or gui")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # A file that includes Xlib is compiled alone: Xlib's macros (None, Bool, Status...)
  # would break the files after it in a unit.
  foreach(source ${ARG_SOURCES})
    file(STRINGS ${source} xlib REGEX "^#include <X11/" LIMIT_COUNT 1)
    if(xlib)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest zt_test_paths)
  if(ARG_LABEL STREQUAL "gui")
    target_link_libraries(${name} PRIVATE zt_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  zt_test_code(${name} ${ARG_LABEL})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # ctest lists the test suites in batches (cmake/ZtSuiteTests.cmake). A window test
  # needs an X display to itself: scripts/test.sh starts several virtual ones and lets
  # ctest hand them out; run otherwise, the window tests of one display take turns
  # (tests/support/gui_main.cpp).
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(ZT_EXE [==[$<TARGET_FILE:${name}>]==])
set(ZT_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(ZT_LABEL ${ARG_LABEL})
set(ZT_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/ZtSuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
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
    zt_share_pch(${name} wx)
  else()
    zt_share_pch(${name} std)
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
  zt_share_pch(${library} wx)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ui/main.cpp)
    add_executable(${program} ui/main.cpp)
    target_link_libraries(${program} PRIVATE ${library})
    add_dependencies(${program} program_folder)
  endif()
endfunction()

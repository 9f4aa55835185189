# Run by ctest before the tests (a directory's TEST_INCLUDE_FILES): lists the tests of
# one GoogleTest executable and adds one ctest test per batch of its test suites, named
# <executable without "test_">/<first suite>..<last suite> in the listing's order (or
# <executable>/<suite> for a batch of one), which runs every test of those suites in
# one process. A process's start costs far more than most tests (a window test's
# process spends a third of a second starting GTK), so a batch gathers whole suites
# until it holds 30 window tests or 100 others; the suites' own setups and teardowns
# still run for each test. The list is made again whenever the executable or this file
# is newer than it; a listing that fails is not kept, so the next run tries again.
#   ZT_EXE        the executable          ZT_LIST   the file of add_test lines to write
#   ZT_LABEL      headless or gui         ZT_DIR    the working directory of the tests
if(NOT EXISTS "${ZT_LIST}" OR "${ZT_EXE}" IS_NEWER_THAN "${ZT_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${ZT_LIST}")
  execute_process(COMMAND "${ZT_EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${ZT_DIR}" TIMEOUT 30
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  get_filename_component(prefix "${ZT_EXE}" NAME_WE)
  string(REGEX REPLACE "^test_" "" prefix "${prefix}")
  set(lines "")
  unset(suite)
  if(NOT result EQUAL 0)
    # One test that runs the executable's listing shows why it failed.
    file(WRITE "${ZT_LIST}.failed"
      "add_test([==[${prefix}/listing]==] [==[${ZT_EXE}]==] --gtest_list_tests)\n"
      "set_tests_properties([==[${prefix}/listing]==] PROPERTIES LABELS ${ZT_LABEL})\n")
    include("${ZT_LIST}.failed")
    return()
  else()
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" listing "${listing}")
    set(suites "")
    foreach(line IN LISTS listing)
      # A suite line ends in "." (typed suites add "  # TypeParam = ..."); its tests
      # follow, indented. Anything else (gtest_main's greeting) is not a suite.
      if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(count_${suite} 0)
      elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
        math(EXPR count_${suite} "${count_${suite}} + 1")
      endif()
    endforeach()
    # Window tests hold a display each and run longer: their batches are smaller.
    if(ZT_LABEL STREQUAL "gui")
      set(batch_size 30)
    else()
      set(batch_size 100)
    endif()
    set(batch "")
    set(batch_count 0)
    list(LENGTH suites suite_total)
    set(index 0)
    foreach(suite IN LISTS suites)
      list(APPEND batch "${suite}")
      math(EXPR batch_count "${batch_count} + ${count_${suite}}")
      math(EXPR index "${index} + 1")
      if(batch_count LESS batch_size AND index LESS suite_total)
        continue()
      endif()
      list(GET batch 0 first)
      list(GET batch -1 last)
      if(first STREQUAL last)
        set(name "${prefix}/${first}")
      else()
        set(name "${prefix}/${first}..${last}")
      endif()
      list(JOIN batch ".*:" filter)
      # A test that waits on a window nobody answers fails after 5 minutes; a batch
      # has that long and a little more for each further test.
      math(EXPR timeout "300 + 10 * ${batch_count}")
      string(APPEND lines "add_test([==[${name}]==] [==[${ZT_EXE}]==] [==[--gtest_filter=${filter}.*]==])\n")
      string(APPEND lines "set_tests_properties([==[${name}]==] PROPERTIES LABELS ${ZT_LABEL} "
        "TIMEOUT ${timeout} WORKING_DIRECTORY [==[${ZT_DIR}]==]")
      if(ZT_LABEL STREQUAL "gui")
        string(APPEND lines " RESOURCE_GROUPS displays:1")
      endif()
      string(APPEND lines ")\n")
      set(batch "")
      set(batch_count 0)
    endforeach()
  endif()
  file(WRITE "${ZT_LIST}" "${lines}")
endif()
include("${ZT_LIST}")

# Writes the CTest entries of a GoogleTest executable, one per test suite:
#   cmake -D EXE=<executable> -D PREFIX=<name prefix> -D OUT=<file> [-D LONG=<Suite:cost,...>] -P suite_tests.cmake
# Each entry runs the suite's tests in one process (--gtest_filter=Suite.*),
# so a suite of fifty tests starts the executable once, not fifty times
# (under the sanitizers the start of a process costs more than most tests).
# The suites of LONG (comma-separated "Suite:cost", each suite must exist)
# get that CTest COST (about their seconds on two cores), which starts them
# among the first in a parallel run, the longest first; the others the cost
# of a short one (the window tests' COST in CMakeLists.txt says why).
cmake_minimum_required(VERSION 3.25)  # if(IN_LIST)
execute_process(COMMAND ${EXE} --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${errors}")
endif()
set(long_suites)
if(LONG)
  string(REPLACE "," ";" long_entries "${LONG}")
  foreach(entry IN LISTS long_entries)
    if(NOT entry MATCHES "^([A-Za-z0-9_/]+):([0-9]+)$")
      message(FATAL_ERROR "LONG entry ${entry} is not Suite:cost")
    endif()
    list(APPEND long_suites ${CMAKE_MATCH_1})
    set(long_cost_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endforeach()
endif()
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
set(found)
foreach(line IN LISTS lines)
  # A suite's line starts at the margin: "Suite." or "Prefix/Suite.  # TypeParam = ...".
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    set(cost 1)
    set(timeout 300)
    if(suite IN_LIST long_suites)
      set(cost ${long_cost_${suite}})
      # A hang guard far above a long suite's time under the sanitizers on
      # a busy machine of two cores.
      set(timeout 900)
      list(APPEND found ${suite})
    endif()
    string(APPEND content
      "add_test([=[${PREFIX}${suite}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${PREFIX}${suite}]=] PROPERTIES TIMEOUT ${timeout} COST ${cost})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
foreach(suite IN LISTS long_suites)
  if(NOT suite IN_LIST found)
    message(FATAL_ERROR "LONG names the suite ${suite}, which ${EXE} does not list")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no test suite")
endif()
file(WRITE ${OUT}.new "${content}")
file(RENAME ${OUT}.new ${OUT})

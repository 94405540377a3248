# Writes the CTest entries of a GoogleTest executable, one per test suite:
#   cmake -D EXE=<executable> -D PREFIX=<name prefix> -D OUT=<file> [-D LONG=<Suite:cost,...>] [-D SHARDS=<n>]
#         [-D SPLIT=<Suite:n,...>] -P suite_tests.cmake
# Each entry runs the suite's tests in one process (--gtest_filter=Suite.*),
# so a suite of fifty tests starts the executable once, not fifty times
# (under the sanitizers the start of a process costs more than most tests).
# A LONG suite's entries also run the parameterised suites instantiated
# under its name ("Suite/Family.Test/row": --gtest_filter=Suite.*:Suite/*),
# the rows of its generated families.
# The suites of LONG (comma-separated "Suite:cost", each suite must exist)
# get that CTest COST (about their seconds on two cores), which starts them
# among the first in a parallel run, the longest first; the others the cost
# of a short one (the window tests' COST in CMakeLists.txt says why).
# With SHARDS, the suites not in LONG run in that many entries instead
# ("<prefix>shard<k>", each a filter of its suites, in turn): under the
# sanitizers the start of the executable costs half a second of processor,
# more than most suites, and two hundred and more starts cost minutes on two
# cores. A failing test still prints its suite and name.
# With SPLIT, each suite listed (a LONG one) runs in n entries instead
# ("<prefix>Suite.<k>", GoogleTest's own sharding: the k-th of every n tests
# of the suite, each test in exactly one entry), each with the suite's COST:
# under the sanitizers the round trips take some twelve minutes of one core,
# which as one entry would end the run alone while the other core waits.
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
set(split_suites)
if(SPLIT)
  string(REPLACE "," ";" split_entries "${SPLIT}")
  foreach(entry IN LISTS split_entries)
    if(NOT entry MATCHES "^([A-Za-z0-9_/]+):([0-9]+)$")
      message(FATAL_ERROR "SPLIT entry ${entry} is not Suite:n")
    endif()
    if(NOT CMAKE_MATCH_1 IN_LIST long_suites)
      message(FATAL_ERROR "SPLIT names ${CMAKE_MATCH_1}, which LONG does not list")
    endif()
    list(APPEND split_suites ${CMAKE_MATCH_1})
    set(split_parts_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endforeach()
endif()
set(content "")
set(count 0)
set(found)
set(short_suites)
set(emitted)
foreach(line IN LISTS lines)
  # A suite's line starts at the margin: "Suite." or "Prefix/Suite.  # TypeParam = ...".
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    # The rows of a LONG suite's families, instantiated under its name
    # ("RoundTripGenerator/DiametrosScripts"), run in that suite's entries.
    if(suite MATCHES "^([A-Za-z0-9_]+)/" AND CMAKE_MATCH_1 IN_LIST long_suites)
      set(suite ${CMAKE_MATCH_1})
    endif()
    if(suite IN_LIST emitted)
      continue()
    endif()
    set(filter "${suite}.*")
    set(cost 1)
    set(timeout 300)
    if(suite IN_LIST long_suites)
      list(APPEND emitted ${suite})
      set(filter "${suite}.*:${suite}/*")
      set(cost ${long_cost_${suite}})
      # A hang guard far above a long suite's time (or its part's, SPLIT) on a
      # busy machine of two cores; under the sanitizers (SHARDS) a suite that
      # is one test (the suggestions' check) takes some fifteen minutes of a
      # loaded core.
      set(timeout 900)
      if(SHARDS)
        set(timeout 1800)
      endif()
      list(APPEND found ${suite})
    endif()
    if(SHARDS AND NOT suite IN_LIST long_suites)
      list(APPEND short_suites ${suite})
      math(EXPR count "${count} + 1")
      continue()
    endif()
    if(suite IN_LIST split_suites)
      math(EXPR last "${split_parts_${suite}} - 1")
      foreach(k RANGE ${last})
        string(APPEND content
          "add_test([=[${PREFIX}${suite}.${k}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n"
          "set_tests_properties([=[${PREFIX}${suite}.${k}]=] PROPERTIES TIMEOUT ${timeout} COST ${cost}\n"
          "  ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${split_parts_${suite}};GTEST_SHARD_INDEX=${k}]=])\n")
      endforeach()
      math(EXPR count "${count} + 1")
      continue()
    endif()
    string(APPEND content
      "add_test([=[${PREFIX}${suite}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n"
      "set_tests_properties([=[${PREFIX}${suite}]=] PROPERTIES TIMEOUT ${timeout} COST ${cost})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
foreach(suite IN LISTS long_suites)
  if(NOT suite IN_LIST found)
    message(FATAL_ERROR "LONG names the suite ${suite}, which ${EXE} does not list")
  endif()
endforeach()
if(short_suites)
  list(LENGTH short_suites n_short)
  foreach(k RANGE 1 ${SHARDS})
    set(filter "")
    set(i 0)
    foreach(suite IN LISTS short_suites)
      math(EXPR slot "${i} % ${SHARDS} + 1")
      if(slot EQUAL k)
        if(filter)
          string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.*")
      endif()
      math(EXPR i "${i} + 1")
    endforeach()
    if(filter)
      string(APPEND content
        "add_test([=[${PREFIX}shard${k}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n"
        "set_tests_properties([=[${PREFIX}shard${k}]=] PROPERTIES TIMEOUT 900 COST 30)\n")
    endif()
  endforeach()
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no test suite")
endif()
file(WRITE ${OUT}.new "${content}")
file(RENAME ${OUT}.new ${OUT})

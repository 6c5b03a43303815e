# A developer's quick run leaves the slow tests out: `ctest -LE slow`. The tests whose
# names match the gtest filter given as SLOW are discovered on their own, with the label
# "slow"; the others are discovered as usual. The other arguments are those of
# gtest_discover_tests and go to both discoveries, PROPERTIES gaining the label for the
# slow ones. The tests that match NATIVE_ONLY are left out of a cross-compiled build,
# whose tests run under an emulator: for those that check no part of the system and take
# many times as long there (heap-heavy checks under Wine).
function(loa_discover_tests target)
  cmake_parse_arguments(arg "NO_PRETTY_VALUES" "SLOW;DISCOVERY_TIMEOUT;NATIVE_ONLY" "PROPERTIES"
                        ${ARGN})
  if(CMAKE_CROSSCOMPILING AND arg_NATIVE_ONLY)
    add_test(NAME ${target} COMMAND ${target} --gtest_filter=-${arg_NATIVE_ONLY})
    return()
  endif()
  set(options ${arg_UNPARSED_ARGUMENTS})
  if(arg_NO_PRETTY_VALUES)
    list(APPEND options NO_PRETTY_VALUES)
  endif()
  if(arg_DISCOVERY_TIMEOUT)
    list(APPEND options DISCOVERY_TIMEOUT ${arg_DISCOVERY_TIMEOUT})
  endif()
  if(CMAKE_CROSSCOMPILING OR NOT arg_SLOW)
    gtest_discover_tests(${target} ${options} PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
  gtest_discover_tests(${target} TEST_FILTER "-${arg_SLOW}" ${options}
    PROPERTIES ${arg_PROPERTIES})
  gtest_discover_tests(${target} TEST_FILTER "${arg_SLOW}" ${options}
    PROPERTIES ${arg_PROPERTIES} LABELS slow)
endfunction()

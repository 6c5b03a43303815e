# A test executable built for another system cannot list its tests during the build;
# each one runs whole as one test, through CMAKE_CROSSCOMPILING_EMULATOR (Wine).
function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${target})
endfunction()

# Read by cpack for each package it makes, before it installs the build into the
# package. The install scripts run in cpack's own process and see its environment.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{LOA_PACKAGE} debian)
else()
  unset(ENV{LOA_PACKAGE})
endif()
# The Windows installer has a single part, which needs no page to choose it; the ZIP
# file keeps its own name, that of its part.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_MONOLITHIC_INSTALL ON)
endif()

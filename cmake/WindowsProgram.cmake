# The Windows program: a window program without a console, both programs at the top of
# the build folder, and the download, a ZIP file that cpack makes (cpack -G ZIP) with
# both programs and the README at its top.
set_target_properties(lines-of-action PROPERTIES WIN32_EXECUTABLE ON)
set_target_properties(lines-of-action loa-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                         ${CMAKE_BINARY_DIR})

install(TARGETS lines-of-action loa-cli RUNTIME DESTINATION . COMPONENT windows)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . COMPONENT windows)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME lines-of-action)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL windows)
set(CPACK_ARCHIVE_WINDOWS_FILE_NAME "lines-of-action-${PROJECT_VERSION}-windows-x86_64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

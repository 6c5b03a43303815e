# The Windows program: a window program without a console, both programs at the top of
# the build folder, and the two downloads that cpack makes in the build folder: the
# installer (cpack -G NSIS, with the nsis package's makensis) and a ZIP file
# (cpack -G ZIP), each with both programs, the licences and the players' guide at its
# top.
set_target_properties(lines-of-action PROPERTIES WIN32_EXECUTABLE ON)
set_target_properties(lines-of-action loa-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                         ${CMAKE_BINARY_DIR})

set(CPACK_PACKAGE_VENDOR "The Lines Of Action developers")
# Each program carries its version, publisher and description for Explorer, and the
# manifest; loa-cli its icon too (the game's is the first of its pictures).
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE LOA_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REPLACE "." "," LOA_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(LOA_VERSION_QUAD "${PROJECT_VERSION}.0")
set(LOA_MANIFEST ${CMAKE_BINARY_DIR}/lines_of_action.manifest)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/lines_of_action.manifest.in ${LOA_MANIFEST} @ONLY)
function(loa_program_info program description icon)
  set(LOA_PROGRAM ${program})
  set(LOA_FILE_DESCRIPTION ${description})
  set(LOA_PROGRAM_ICON ${icon})
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/program_info.rc.in ${program}_info.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}_info.rc)
  # Seen by the program's target in its own folder: the resource compiler tells the
  # build of no file that a script includes.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}_info.rc
    TARGET_DIRECTORY ${program} PROPERTIES OBJECT_DEPENDS "${LOA_MANIFEST};${PROJECT_SOURCE_DIR}/res/windows/icon.ico;${PROJECT_SOURCE_DIR}/res/windows/game_file.ico")
endfunction()
# The game's files are shown with its second icon.
loa_program_info(lines-of-action "Lines Of Action"
                 "129 ICON \"${PROJECT_SOURCE_DIR}/res/windows/game_file.ico\"")
loa_program_info(loa-cli "Lines Of Action on the command line"
                 "1 ICON \"${PROJECT_SOURCE_DIR}/res/windows/icon.ico\"")

# The licence and the notices of what is linked in, and the players' guide; as text
# files with Windows line ends, which every editor there shows.
set(loa_documents)
foreach(document IN ITEMS "LICENSE|LICENSE.txt" "res/windows/THIRD-PARTY-NOTICES.txt|THIRD-PARTY-NOTICES.txt"
                          "docs/user-guide.md|Read me.txt")
  string(REPLACE "|" ";" document "${document}")
  list(GET document 0 source)
  list(GET document 1 name)
  configure_file(${PROJECT_SOURCE_DIR}/${source} "${CMAKE_BINARY_DIR}/documents/${name}" @ONLY
                 NEWLINE_STYLE CRLF)
  list(APPEND loa_documents "${CMAKE_BINARY_DIR}/documents/${name}")
endforeach()

install(TARGETS lines-of-action loa-cli RUNTIME DESTINATION . COMPONENT windows)
install(FILES ${loa_documents} DESTINATION . COMPONENT windows)
install(FILES ${PROJECT_SOURCE_DIR}/res/puzzles/puzzles.sgf DESTINATION puzzles COMPONENT windows)

set(CPACK_GENERATOR NSIS ZIP)
# The installer's commands below reach makensis as they are written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME lines-of-action)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lines of Action against the computer or a friend")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/linesofaction/lines-of-action")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_COMPONENTS_ALL windows)
set(CPACK_COMPONENT_WINDOWS_DISPLAY_NAME "Lines Of Action")
set(CPACK_COMPONENT_WINDOWS_REQUIRED ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_WINDOWS_FILE_NAME "lines-of-action-${PROJECT_VERSION}-windows-x86_64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The installer: a 64-bit program (the programs are), for all users under Program Files,
# with a Start-menu entry, an uninstaller in Add or remove programs, and the game files,
# .loa and .sgf, opened by the game and shown with its icon.
set(CPACK_PACKAGE_FILE_NAME "lines-of-action-${PROJECT_VERSION}-windows-x86_64-setup")
set(CPACK_NSIS_PACKAGE_NAME "Lines Of Action")
set(CPACK_NSIS_DISPLAY_NAME "Lines Of Action")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Lines Of Action")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Lines Of Action")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_PACKAGE_EXECUTABLES lines-of-action "Lines Of Action")
set(CPACK_NSIS_INSTALLED_ICON_NAME lines-of-action.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR lzma)
# The installer's own pictures and words: the game's icon in the header and on the
# welcome and finish pages, the game's name at the bottom, the licence to read, and a
# finish page that can start the game. Its single part needs no page to choose it.
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/res/windows/installer_header.bmp)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/res/windows/installer_welcome.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/res/windows/installer_welcome.bmp)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN lines-of-action.exe)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageOptions.cmake)

# NSIS commands, as written in the installer's script. The game's own files open with
# the game. An SGF file opens with it unless another program had already taken them,
# and "Open with" offers it in any case. Uninstalling takes back each extension only
# where it still names the game, and, once the installer's own keys are gone, the key
# of the vendor if it is left empty.
set(loa_progid "LinesOfAction.GameFile")
set(loa_classes "Software\\Classes")
# Another version already installed is uninstalled first, silently, so that nothing of
# it stays behind; the same version is installed over itself, which repairs it.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  ReadRegStr $0 HKLM 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'DisplayVersion'
  ReadRegStr $1 HKLM 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'InstallLocation'
  StrCmp $0 '' loa_installed
  StrCmp $0 '\${VERSION}' loa_installed
  StrCmp $1 '' loa_installed
  DetailPrint 'Removing version $0'
  ExecWait '\"$1\\Uninstall.exe\" /S _?=$1'
  Delete '$1\\Uninstall.exe'
  loa_installed:
  SetOutPath '$INSTDIR'
")
# The size that Add or remove programs shows, in kilobytes, and where the game is
# installed, which the next installer reads.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'InstallLocation' '$INSTDIR'
  \${GetSize} '$INSTDIR' '/S=0K' $0 $1 $2
  IntFmt $0 '0x%08X' $0
  WriteRegDWORD SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'EstimatedSize' $0
  WriteRegStr SHCTX '${loa_classes}\\${loa_progid}' '' 'Lines Of Action game'
  WriteRegStr SHCTX '${loa_classes}\\${loa_progid}\\DefaultIcon' '' '$INSTDIR\\lines-of-action.exe,1'
  WriteRegStr SHCTX '${loa_classes}\\${loa_progid}\\shell\\open\\command' '' '\"$INSTDIR\\lines-of-action.exe\" \"%1\"'
  WriteRegStr SHCTX '${loa_classes}\\.loa' '' '${loa_progid}'
  WriteRegStr SHCTX '${loa_classes}\\.loa\\OpenWithProgids' '${loa_progid}' ''
  ReadRegStr $0 HKCR '.sgf' ''
  StrCmp $0 '' 0 +2
    WriteRegStr SHCTX '${loa_classes}\\.sgf' '' '${loa_progid}'
  WriteRegStr SHCTX '${loa_classes}\\.sgf\\OpenWithProgids' '${loa_progid}' ''
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  !macro LOA_RELEASE_EXTENSION extension
    DeleteRegValue SHCTX '${loa_classes}\\\${extension}\\OpenWithProgids' '${loa_progid}'
    DeleteRegKey /ifempty SHCTX '${loa_classes}\\\${extension}\\OpenWithProgids'
    ReadRegStr $0 SHCTX '${loa_classes}\\\${extension}' ''
    StrCmp $0 '${loa_progid}' 0 +2
      DeleteRegValue SHCTX '${loa_classes}\\\${extension}' ''
    DeleteRegKey /ifempty SHCTX '${loa_classes}\\\${extension}'
  !macroend
  !insertmacro LOA_RELEASE_EXTENSION .loa
  !insertmacro LOA_RELEASE_EXTENSION .sgf
  DeleteRegKey SHCTX '${loa_classes}\\${loa_progid}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
# Script lines at the top level, where cpack lets a project write its own code: the
# program's icon for both the installer and the uninstaller, the 64-bit target, the
# words at the bottom of each page (cpack's own setting trims them, which makensis
# allows only on Windows), the welcome page's words (the stock ones speak of system
# files, which a game does not touch), the progress page without the list of each
# registry value written, the installer's version information, and the uninstaller's
# last step.
set(CPACK_NSIS_INSTALLER_MUI_ICON_CODE "
  Target amd64-unicode
  !include FileFunc.nsh
  BrandingText 'Lines Of Action \${VERSION}'
  !define MUI_WELCOMEPAGE_TEXT 'This puts Lines Of Action \${VERSION} on your computer: the game in its window, and loa-cli, which plays, converts and analyses games from the command line.$\\r$\\n$\\r$\\nClick Next to continue.'
  ShowInstDetails nevershow
  ShowUninstDetails nevershow
  VIProductVersion '\${VERSION}.0'
  VIFileVersion '\${VERSION}.0'
  VIAddVersionKey /LANG=1033 ProductName 'Lines Of Action'
  VIAddVersionKey /LANG=1033 CompanyName '${CPACK_PACKAGE_VENDOR}'
  VIAddVersionKey /LANG=1033 FileDescription 'Lines Of Action Setup'
  VIAddVersionKey /LANG=1033 FileVersion '\${VERSION}'
  VIAddVersionKey /LANG=1033 ProductVersion '\${VERSION}'
  VIAddVersionKey /LANG=1033 LegalCopyright '${LOA_COPYRIGHT}'
  !define MUI_ICON '${PROJECT_SOURCE_DIR}/res/windows/icon.ico'
  !define MUI_UNICON '${PROJECT_SOURCE_DIR}/res/windows/icon.ico'
  Function un.onUninstSuccess
    DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'
  FunctionEnd
")
include(CPack)

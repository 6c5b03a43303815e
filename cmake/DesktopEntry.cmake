# Run when installing: writes the desktop entry from its template with the program named
# by the full path it is installed at, since the desktop's PATH need not hold that folder
# (Debian's /usr/games, a prefix's bin). Given LOA_DESKTOP_TEMPLATE, LOA_DESKTOP_FOLDER
# (where under the prefix the entry goes), LOA_DESKTOP_PROGRAM and LOA_DESKTOP_WORK (a
# folder of the build), and LOA_PROGRAM_DIR from the install rules before.

# The path as one argument of Exec: bare where it holds none of the characters that the
# desktop entry specification reserves, else quoted as it asks, with '%' doubled, and
# each backslash of the quoting doubled once more as a string value's escape.
function(loa_exec_argument path out)
  if(path MATCHES "^[A-Za-z0-9/._+,:@=-]+$")
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\\" "\\\\\\\\" quoted "${path}")
  foreach(character IN ITEMS "\"" "`" "$")
    string(REPLACE "${character}" "\\\\${character}" quoted "${quoted}")
  endforeach()
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

if(IS_ABSOLUTE "${LOA_PROGRAM_DIR}")
  set(program "${LOA_PROGRAM_DIR}/${LOA_DESKTOP_PROGRAM}")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${LOA_PROGRAM_DIR}/${LOA_DESKTOP_PROGRAM}")
endif()
loa_exec_argument("${program}" LOA_EXEC)
get_filename_component(name "${LOA_DESKTOP_TEMPLATE}" NAME_WLE)
# Written beside the build's other files, one per destination, so that installs into
# different prefixes at once do not share it, then installed as any file is.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${LOA_DESKTOP_WORK}/${destination}/${name}")
configure_file("${LOA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${LOA_DESKTOP_FOLDER}" TYPE FILE FILES "${entry}")

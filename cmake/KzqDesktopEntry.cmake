# The desktop menu's entry for the installed kzq.
#
# kzq_desktop_exec(<out> <path>): the path as a desktop entry's Exec value.
# The program is named by its full path, so the entry starts this install of
# kzq whatever PATH holds: in double quotes, with \ " ` $ escaped inside
# them, then every backslash doubled again (the file's own string escape),
# and % doubled (it would start a field code).
function(kzq_desktop_exec out path)
  string(REPLACE "\\" "\\\\" q "${path}")
  string(REPLACE "\"" "\\\"" q "${q}")
  string(REPLACE "`" "\\`" q "${q}")
  string(REPLACE "$" "\\$" q "${q}")
  string(REPLACE "\\" "\\\\" q "${q}")
  string(REPLACE "%" "%%" q "${q}")
  set(${out} "\"${q}\"" PARENT_SCOPE)
endfunction()

# Run inside cmake --install (install(CODE) sets the KZQ_ variables): writes
# kzq.desktop for the prefix given there and installs it. DESTDIR, a staged
# package's root, is no part of the path the entry names.
if(DEFINED KZQ_DESKTOP_TEMPLATE)
  if(IS_ABSOLUTE "${KZQ_BINDIR}")
    set(_exe "${KZQ_BINDIR}/kzq")
  else()
    set(_exe "${CMAKE_INSTALL_PREFIX}/${KZQ_BINDIR}/kzq")
  endif()
  set(_apps "${CMAKE_INSTALL_PREFIX}/share/applications")
  kzq_desktop_exec(KZQ_EXEC "${_exe}")
  configure_file("${KZQ_DESKTOP_TEMPLATE}" "${KZQ_DESKTOP_FILE}" @ONLY)
  file(INSTALL "${KZQ_DESKTOP_FILE}" DESTINATION "${_apps}")
endif()

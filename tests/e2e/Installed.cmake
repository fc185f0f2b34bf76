# Installs the build to an empty prefix and runs the installed kzq from
# another working directory: it finds its content under share/kzq without
# --content, KZQ_CONTENT overrides that, and --content overrides both. The
# desktop gets the game's icon and a menu entry that starts the installed kzq.
#   cmake -DKZQ_BUILD=<build dir> -DPREFIX=<scratch dir> -DCONTENT=<the build's content>
#         -DDESKTOP_ENTRY=<cmake/KzqDesktopEntry.cmake> -P Installed.cmake
cmake_minimum_required(VERSION 3.25) # IN_LIST
unset(ENV{DESTDIR})
unset(ENV{KZQ_CONTENT})
file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
file(REAL_PATH ${PREFIX} PREFIX)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${KZQ_BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

# The program, every content file, the icon and the menu entry, and nothing
# else (no test data, no build stamps).
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
file(GLOB built LIST_DIRECTORIES false RELATIVE ${CONTENT} ${CONTENT}/Images/*)
list(FILTER built EXCLUDE REGEX "/\\.[^/]*$")
set(icon share/icons/hicolor/256x256/apps/kzq.png)
set(entry share/applications/kzq.desktop)
set(metainfo share/metainfo/kzq.metainfo.xml)
set(manpage share/man/man6/kzq.6)
set(expected bin/kzq ${icon} ${entry} ${metainfo} ${manpage})
foreach(f ${built})
  list(APPEND expected share/kzq/${f})
endforeach()
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  foreach(f ${installed})
    if(NOT f IN_LIST expected)
      string(APPEND odd "  installed, not expected: ${f}\n")
    endif()
  endforeach()
  foreach(f ${expected})
    if(NOT f IN_LIST installed)
      string(APPEND odd "  not installed: ${f}\n")
    endif()
  endforeach()
  message(FATAL_ERROR "the installed tree is not bin/kzq, the content, the icon, the entry, the metainfo and the manual page:\n${odd}")
endif()

# The icon: the window's own, a 256 x 256 PNG as the folder it is in says.
file(SHA256 ${PREFIX}/${icon} installed_icon)
file(SHA256 ${CONTENT}/Images/kzq_icon.png window_icon)
if(NOT installed_icon STREQUAL window_icon)
  message(FATAL_ERROR "${icon} is not the window's icon (kzq_icon.png)")
endif()
file(READ ${PREFIX}/${icon} head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d494844520000010000000100$")
  message(FATAL_ERROR "${icon} is not a 256 x 256 PNG: ${head}")
endif()

# The entry names the icon by its theme name and starts the installed kzq by
# its full path, whatever PATH holds.
file(STRINGS ${PREFIX}/${entry} lines)
foreach(want "[Desktop Entry]" "Type=Application" "Name=KZQ" "Icon=kzq" "Exec=\"${PREFIX}/bin/kzq\"")
  if(NOT want IN_LIST lines)
    message(FATAL_ERROR "${entry} has no line ${want}:\n${lines}")
  endif()
endforeach()
list(GET lines 0 first)
if(NOT first STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "${entry} does not start with its group: ${first}")
endif()
execute_process(COMMAND env -i ${PREFIX}/bin/kzq --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^kzq ")
  message(FATAL_ERROR "the entry's program does not run without PATH (${rc}):\n${out}${err}")
endif()

# The software centres' description validates, offline.
find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
  message(FATAL_ERROR "appstreamcli is missing (scripts/install-deps test installs appstream)")
endif()
execute_process(COMMAND ${appstreamcli} validate --no-net ${PREFIX}/${metainfo}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${metainfo} does not validate:\n${out}${err}")
endif()

# The manual page names every flag --help prints, in its order, and groff
# reads it without a warning.
execute_process(COMMAND ${PREFIX}/bin/kzq --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
file(READ ${PREFIX}/${manpage} page)
string(REGEX MATCHALL "\n  --[a-z-]+" flags "${help}")
set(from 0)
foreach(flag ${flags})
  string(REGEX REPLACE "^\n  --" "" name "${flag}")
  string(REPLACE "-" "\\-" escaped "${name}")
  string(FIND "${page}" "\n\\fB\\-\\-${escaped}\\fR" at)
  if(at LESS from)
    message(FATAL_ERROR "${manpage} lacks --${name}, or names it out of the help's order")
  endif()
  set(from ${at})
endforeach()
if(NOT page MATCHES "^\\.TH KZQ 6 ")
  message(FATAL_ERROR "${manpage} is not a section 6 page")
endif()
find_program(groff groff)
if(groff)
  execute_process(COMMAND ${groff} -man -Tutf8 -ww -z ${PREFIX}/${manpage}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "groff warns on ${manpage}:\n${out}${err}")
  endif()
endif()

# Exec quotes what a path may hold: spaces, the characters a shell reads, a
# backslash (quoted, then escaped as every string of the file is), and %.
include(${DESKTOP_ENTRY})
foreach(row
    "/usr/local/bin/kzq|\"/usr/local/bin/kzq\""
    "/home/a b/bin/kzq|\"/home/a b/bin/kzq\""
    "/opt/\$x\"`/kzq|\"/opt/\\\\\$x\\\\\"\\\\`/kzq\""
    "/opt/a\\b/kzq|\"/opt/a\\\\\\\\b/kzq\""
    "/opt/100%/kzq|\"/opt/100%%/kzq\"")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 path)
  list(GET row 1 want)
  kzq_desktop_exec(got "${path}")
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "Exec for ${path}: ${got}, not ${want}")
  endif()
endforeach()

# run_installed(<exit code> <stderr must hold, or "" for nothing at all> [kzq flags...])
function(run_installed want said)
  execute_process(COMMAND ${PREFIX}/bin/kzq --headless --data ${PREFIX}/data --frames 3 ${ARGN}
                  WORKING_DIRECTORY ${PREFIX}/elsewhere
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL want)
    message(FATAL_ERROR "installed kzq ${ARGN} exited with ${rc}, not ${want}:\n${out}${err}")
  endif()
  if(said STREQUAL "")
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "installed kzq ${ARGN} should have said nothing:\n${err}")
    endif()
  else()
    string(FIND "${err}" "${said}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "installed kzq ${ARGN} did not say \"${said}\":\n${err}")
    endif()
  endif()
endfunction()

run_installed(0 "")
run_installed(0 "kzq: read ${PREFIX}/share/kzq/Images/Text_Data.txt (" --verbose)

# In a window (the offscreen driver's), the installed kzq finds its icon:
# not a word on stderr.
execute_process(COMMAND ${PREFIX}/bin/kzq --data ${PREFIX}/data --frames 3
                WORKING_DIRECTORY ${PREFIX}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed kzq in a window exited with ${rc}:\n${out}${err}")
endif()

set(ENV{KZQ_CONTENT} ${PREFIX}/none)
run_installed(1 "kzq: no content: ${PREFIX}/none/Images is not a folder")
run_installed(0 "" --content ${PREFIX}/share/kzq)


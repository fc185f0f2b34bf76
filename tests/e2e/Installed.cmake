# Installs the build to an empty prefix and runs the installed kzq from
# another working directory: it finds its content under share/kzq without
# --content, KZQ_CONTENT overrides that, and --content overrides both.
#   cmake -DKZQ_BUILD=<build dir> -DPREFIX=<scratch dir> -DCONTENT=<the build's content> -P Installed.cmake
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

# The program and every content file, and nothing else (no test data, no
# build stamps).
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
file(GLOB built LIST_DIRECTORIES false RELATIVE ${CONTENT} ${CONTENT}/Images/*)
list(FILTER built EXCLUDE REGEX "/\\.[^/]*$")
set(expected bin/kzq)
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
  message(FATAL_ERROR "the installed tree is not bin/kzq and the content:\n${odd}")
endif()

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

set(ENV{KZQ_CONTENT} ${PREFIX}/none)
run_installed(1 "kzq: no content: ${PREFIX}/none/Images is not a folder")
run_installed(0 "" --content ${PREFIX}/share/kzq)

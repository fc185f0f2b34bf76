# Runs kzq headless on one or more scripts in turn on one data directory,
# emptied first (the first start ever, then later starts).
#   SCRIPTS  scripts, separated by ","     EXTRA  more kzq flags, separated by ","
#   MAPS     a folder of stage maps: the content is copied with them under Images
#   NO_MAPS  set: the content is copied without any stage map
#   LOG      text that must stand on exactly LOG_COUNT (default one) lines of the runs' stderr
file(REMOVE_RECURSE ${DATA})
set(content ${CONTENT})
if(MAPS OR NO_MAPS)
  set(content ${DATA}_content)
  file(REMOVE_RECURSE ${content})
  file(COPY ${CONTENT}/ DESTINATION ${content})
  file(GLOB maps ${content}/Images/Map_*.txt)
  if(maps)
    file(REMOVE ${maps})
  endif()
endif()
if(MAPS)
  file(GLOB maps ${MAPS}/Map_*.txt)
  file(COPY ${maps} DESTINATION ${content}/Images)
endif()
string(REPLACE "," ";" scripts "${SCRIPTS}")
string(REPLACE "," ";" extra "${EXTRA}")
set(all_err "")
foreach(script IN LISTS scripts)
  execute_process(COMMAND ${KZQ} --headless --content ${content} --data ${DATA} --script ${script} ${extra}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzq failed (${rc}) on ${script}:\n${out}${err}")
  endif()
  string(APPEND all_err "${err}")
endforeach()
if(LOG)
  string(REPLACE ";" "," all_err "${all_err}") # a ";" would split the list of lines
  string(REGEX MATCHALL "[^\n]*${LOG}[^\n]*" lines "${all_err}")
  list(LENGTH lines count)
  if(NOT LOG_COUNT)
    set(LOG_COUNT 1)
  endif()
  if(NOT count EQUAL LOG_COUNT)
    message(FATAL_ERROR "expected ${LOG_COUNT} lines with \"${LOG}\" on stderr, found ${count}:\n${all_err}")
  endif()
endif()

# Prepares DATA as a player's data directory with the content tool's player
# command, then runs kzq on the scripts as Roads.cmake does (its options hold).
#   TOOL    kzq_content_tool
#   PLAYER  KEY=VALUE pairs for the player command, separated by ","
#   DATE    "now" for the command (kzq gets the same --date)
# Every pair given must read back as given.
file(REMOVE_RECURSE ${DATA})
string(REPLACE "," ";" pairs "${PLAYER}")
set(args player --content ${CONTENT})
if(DATE)
  list(APPEND args --date ${DATE})
endif()
execute_process(COMMAND ${TOOL} ${args} ${DATA} ${pairs} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the player command failed (${rc}):\n${out}${err}")
endif()
foreach(pair IN LISTS pairs)
  string(FIND "\n${out}" "\n${pair}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the player command did not read back ${pair}:\n${out}")
  endif()
endforeach()
set(KEEP_DATA 1)
include(${CMAKE_CURRENT_LIST_DIR}/Roads.cmake)

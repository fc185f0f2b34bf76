# Runs kzq on a script from an empty data directory (the first start ever).
# EXTRA: more kzq flags, separated by commas.
file(REMOVE_RECURSE ${DATA})
set(_args --headless --content ${CONTENT} --data ${DATA} --script ${SCRIPT})
if(EXTRA)
  string(REPLACE "," ";" _extra "${EXTRA}")
  list(APPEND _args ${_extra})
endif()
execute_process(COMMAND ${KZQ} ${_args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzq failed (${rc}) on ${SCRIPT}:\n${out}${err}")
endif()

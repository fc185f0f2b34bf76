# Runs kzq on a script from an empty data directory (the first start ever).
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${KZQ} --headless --content ${CONTENT} --data ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzq failed (${rc}) on ${SCRIPT}:\n${out}${err}")
endif()

# Runs kzq on the fall-arrow script from an empty data directory, then looks
# at its four screenshots (written into the working directory): the arrows
# walked from columns 2 and 6 to 3 and 5, a touch took them away, and they
# stayed away.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${KZQ} --headless --content ${CONTENT} --data ${DATA} --script ${SCRIPT} --stage 22 --seed 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzq failed (${rc}) on ${SCRIPT}:\n${out}${err}")
endif()
execute_process(COMMAND ${PYTHON} ${CHECK} stage_fall_arrows.png stage_fall_arrows_b.png
                        stage_fall_arrows_touched.png stage_fall_arrows_later.png 2,6 3,5
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the arrows did not walk and go as they should:\n${out}${err}")
endif()

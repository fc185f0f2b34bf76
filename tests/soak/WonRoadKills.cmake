# A road killed at each of its saves, the won road unless told otherwise. The
# road runs whole once to count its saves; then, for each save N, from the
# same prepared player, kzq kills itself as soon as its Nth file stands saved,
# a later start follows, and the player's files must hold the road's whole
# reward (the win's progress, stars and gold) or none of it, never a part.
#   KZQ, TOOL (kzq_content_tool), CONTENT, OVERLAY (fixture stages, if any), SCRIPT, DATA
#   and, for another road, PLAYER, WHOLE and NONE (pairs separated by ","),
#   MIN_SAVES (the fewest saves its whole run makes) and FLAGS (for kzq)
cmake_policy(SET CMP0054 NEW)
set(date 2026-03-02T10:00)
set(player stage=86 select=86 gold=1000 hearts=5 first_run=0 attendance=1)
set(whole_pairs stage=87 select=87 gold=1020 stars=3 star_total=3 stage_stars=87:3)
set(none_pairs stage=86 select=86 gold=1000 stars=0 star_total=0 stage_stars=)
set(min_saves 10)
if(PLAYER)
  string(REPLACE "," ";" player "${PLAYER}")
  string(REPLACE "," ";" whole_pairs "${WHOLE}")
  string(REPLACE "," ";" none_pairs "${NONE}")
  set(min_saves ${MIN_SAVES})
endif()
string(REPLACE "," ";" flags "${FLAGS}")
set(run --headless --content ${CONTENT} --date ${date} ${flags})
if(OVERLAY)
  list(APPEND run --overlay ${OVERLAY})
endif()

function(prepare dir)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${TOOL} player --content ${CONTENT} --date ${date} ${dir} ${player}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the player command failed (${rc}): ${err}")
  endif()
endfunction()

# "whole", "none" or "half" for what the saves in dir read.
function(reward_in dir out)
  execute_process(COMMAND ${TOOL} player --content ${CONTENT} --date ${date} ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the player command could not read ${dir} (${rc}): ${err}")
  endif()
  foreach(kind whole none)
    set(all 1)
    foreach(pair IN LISTS ${kind}_pairs)
      string(FIND "\n${text}" "\n${pair}\n" at)
      if(at EQUAL -1)
        set(all 0)
      endif()
    endforeach()
    if(all)
      set(${out} ${kind} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "half:\n${text}" PARENT_SCOPE)
endfunction()

prepare(${DATA})
execute_process(COMMAND ${KZQ} ${run} --data ${DATA} --script ${SCRIPT} --verbose
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the whole road failed (${rc}):\n${err}")
endif()
string(REGEX MATCHALL "kzq: saved [^\n]*" saves "${err}")
list(LENGTH saves total)
reward_in(${DATA} got)
if(NOT got STREQUAL "whole" OR total LESS min_saves)
  message(FATAL_ERROR "the whole road ends with ${got} after ${total} saves")
endif()

foreach(n RANGE 1 ${total})
  prepare(${DATA})
  execute_process(COMMAND ${KZQ} ${run} --data ${DATA} --script ${SCRIPT} --kill-at-save ${n}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  string(REGEX MATCH "killed once [^\n]* was saved" killed "${err}")
  if(n EQUAL total AND rc EQUAL 0 AND NOT killed)
    # the counted run's last save (the host's, as the program closes) may not
    # come in a run without --verbose: the road is over by then
    set(killed "not killed by the last save, at the exit")
  elseif(rc EQUAL 0 OR NOT killed)
    message(FATAL_ERROR "save ${n} of ${total} did not kill kzq (${rc}):\n${err}")
  endif()
  execute_process(COMMAND ${KZQ} ${run} --data ${DATA} --frames 240
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the start after the kill at save ${n} failed (${rc}):\n${err}")
  endif()
  reward_in(${DATA} got)
  if(NOT got STREQUAL "whole" AND NOT got STREQUAL "none")
    message(FATAL_ERROR "${killed} (save ${n} of ${total}), the next start finds the reward ${got}")
  endif()
  message(STATUS "${killed} (save ${n} of ${total}): ${got}")
endforeach()

# The board played headless by the scripted player, on the null backend, with
# the stage-scene double until the stage scene exists: the board benchmark on
# the content pack's plain stages (one area, no monsters or objects), and the
# pack report over every stage.
set(_board_play_sources
  ${CMAKE_SOURCE_DIR}/tools/autoplay/Autoplay.cpp
  ${CMAKE_SOURCE_DIR}/tools/autoplay/Pack_Play.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Stage.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Stage_Board.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Popup_Item_Use.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Popup_Success.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/SS_Tutorial.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Main.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_GDPR.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Term.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/SceneStory.cpp)

add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/board.cpp ${_board_play_sources}
  $<TARGET_OBJECTS:kzq_core> $<TARGET_OBJECTS:kzq_board>)
add_executable(kzq_pack_report ${CMAKE_SOURCE_DIR}/tools/autoplay/pack_report_main.cpp
  ${CMAKE_SOURCE_DIR}/tools/autoplay/Pack_Report.cpp ${_board_play_sources}
  $<TARGET_OBJECTS:kzq_core> $<TARGET_OBJECTS:kzq_board>)
foreach(t bench_board kzq_pack_report)
  target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
  target_compile_definitions(${t} PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}")
  target_link_libraries(${t} PRIVATE kzq_platform)
  add_dependencies(${t} kzq_content)
endforeach()
target_link_libraries(bench_board PRIVATE benchmark::benchmark)
# the report's kzq column plays the real scene in the real program
target_compile_definitions(kzq_pack_report PRIVATE KZQ_PROGRAM="$<TARGET_FILE:kzq>"
  KZQ_AUTOPLAY_SCRIPT="${CMAKE_SOURCE_DIR}/tests/autoplay/play_stage.txt")
add_dependencies(kzq_pack_report kzq)

# The board played headless by the scripted player on the content pack's plain
# stages (one area, no monsters or objects), on the null backend, with the
# stage-scene double until the stage scene exists.
set(_board_bench_sources
  ${CMAKE_CURRENT_LIST_DIR}/board.cpp
  ${CMAKE_SOURCE_DIR}/tools/autoplay/Autoplay.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Stage.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Stage_Board.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Popup_Item_Use.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Popup_Success.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/SS_Tutorial.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Main.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_GDPR.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/Scene_Term.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/doubles/SceneStory.cpp)
add_executable(bench_board ${_board_bench_sources} $<TARGET_OBJECTS:kzq_core> $<TARGET_OBJECTS:kzq_board>)
target_include_directories(bench_board PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_compile_definitions(bench_board PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}")
target_link_libraries(bench_board PRIVATE kzq_platform benchmark::benchmark)
add_dependencies(bench_board kzq_content)

# The board played headless by the scripted player, on the null backend, with
# the stage-scene double until the stage scene exists: the board benchmark on
# the content pack's plain hand-written stages (one area, no monsters or objects); the
# pack report (tools/CMakeLists.txt) over every stage.
add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/board.cpp ${KZQ_BOARD_PLAY_SOURCES}
  $<TARGET_OBJECTS:kzq_core> $<TARGET_OBJECTS:kzq_board>)
target_include_directories(bench_board PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_compile_definitions(bench_board PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}"
  KZQ_STAGES_DIR="${CMAKE_SOURCE_DIR}/tools/stages")
target_link_libraries(bench_board PRIVATE kzq_platform benchmark::benchmark)
add_dependencies(bench_board kzq_content)

# What a second of play costs on the boot, a still screen, a busy scene, the
# opening story and a stage played by the scripted player,
# in a paced window as kzq runs them (with the placeholders kzq links for the
# scenes the boot hands over to).
include(${CMAKE_SOURCE_DIR}/cmake/FixtureStages.cmake)
file(GLOB _frame_cost_pending CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/pending/*.cpp)
add_executable(bench_frame_cost ${CMAKE_CURRENT_LIST_DIR}/frame_cost.cpp ${_frame_cost_pending}
  ${CMAKE_SOURCE_DIR}/src/app/StageAutoplay.cpp ${CMAKE_SOURCE_DIR}/src/app/StageLaunch.cpp
  ${CMAKE_SOURCE_DIR}/src/app/Script.cpp ${CMAKE_SOURCE_DIR}/src/app/LayoutCheck.cpp
  ${CMAKE_SOURCE_DIR}/tools/autoplay/Autoplay.cpp)
target_include_directories(bench_frame_cost PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_compile_definitions(bench_frame_cost PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}"
  KZQ_FIXTURE_STAGES_DIR="${KZQ_FIXTURE_STAGES_DIR}")
target_link_libraries(bench_frame_cost PRIVATE kzq_game kzq_platform ${CMAKE_DL_LIBS})
add_dependencies(bench_frame_cost kzq_content kzq_fixture_stages)

# The map build of every stage, as the build runs it: the plan's stages
# written, then the maps of all of them.
add_executable(bench_maps ${CMAKE_CURRENT_LIST_DIR}/maps.cpp)
file(GLOB _bench_stage_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/stages/Stage_*.txt)
string(REPLACE ";" "' '" _bench_stage_list "${_bench_stage_texts}")
target_compile_definitions(bench_maps PRIVATE KZQ_STAGE_PLAN="$<TARGET_FILE:kzq_stage_plan>"
  KZQ_CONTENT_TOOL="$<TARGET_FILE:kzq_content_tool>" KZQ_TABLES="${CMAKE_SOURCE_DIR}/content/Images"
  KZQ_STAGES="${CMAKE_SOURCE_DIR}/tools/stages" KZQ_HAND_WRITTEN="'${_bench_stage_list}'")
add_dependencies(bench_maps kzq_stage_plan kzq_content_tool)

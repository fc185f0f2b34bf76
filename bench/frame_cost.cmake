# What a second of play costs on the boot, a still screen and a busy scene,
# in a paced window as kzq runs them (with the placeholders kzq links for the
# scenes the boot hands over to).
file(GLOB _frame_cost_pending CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/pending/*.cpp)
add_executable(bench_frame_cost ${CMAKE_CURRENT_LIST_DIR}/frame_cost.cpp ${_frame_cost_pending})
target_compile_definitions(bench_frame_cost PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}")
target_link_libraries(bench_frame_cost PRIVATE kzq_game kzq_platform ${CMAKE_DL_LIBS})
add_dependencies(bench_frame_cost kzq_content)

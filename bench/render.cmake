# Frame cost of the sprite batcher on the offscreen GL backend.
add_executable(bench_render ${CMAKE_CURRENT_SOURCE_DIR}/render_sprites.cpp)
target_link_libraries(bench_render PRIVATE kzq_platform benchmark::benchmark)

# The boot's time per frame and a long headless soak with its peak memory, run
# as kzq runs them (with the placeholders kzq links for the scenes the boot
# hands over to).
file(GLOB _frames_bench_pending CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/pending/*.cpp)
add_executable(bench_frames ${CMAKE_CURRENT_LIST_DIR}/frames.cpp ${_frames_bench_pending})
target_compile_definitions(bench_frames PRIVATE KZQ_CONTENT_DIR="${KZQ_CONTENT_DIR}")
target_link_libraries(bench_frames PRIVATE kzq_game kzq_platform)
add_dependencies(bench_frames kzq_content)

# Window pacing on the real clock: 60 paced frames a second, and no catch-up
# frames after a stall.
add_executable(bench_pacing ${CMAKE_CURRENT_LIST_DIR}/pacing.cpp)
target_link_libraries(bench_pacing PRIVATE kzq_platform)

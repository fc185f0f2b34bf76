# Per-frame cost of the action manager with 10,000 running actions.
add_executable(bench_actions ${CMAKE_CURRENT_LIST_DIR}/actions.cpp)
target_link_libraries(bench_actions PRIVATE kzq_platform benchmark::benchmark)

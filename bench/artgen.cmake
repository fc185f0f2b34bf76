# The placeholder-art generator on the whole manifest, as the build runs it.
add_executable(bench_artgen ${CMAKE_CURRENT_LIST_DIR}/artgen.cpp)
target_compile_definitions(bench_artgen PRIVATE KZQ_ARTGEN="$<TARGET_FILE:kzq_artgen>"
  KZQ_ART_MANIFEST="${CMAKE_SOURCE_DIR}/content/art/manifest.txt" KZQ_ART_FONT="${KZQ_ART_FONT}")
add_dependencies(bench_artgen kzq_artgen)

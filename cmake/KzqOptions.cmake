# Compile flags shared by every target of the tree.
add_library(kzq_options INTERFACE)
target_compile_options(kzq_options INTERFACE -Wall -Wextra)
if(KZQ_WERROR)
  target_compile_options(kzq_options INTERFACE -Werror)
endif()
if(KZQ_SANITIZE)
  target_compile_options(kzq_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kzq_options INTERFACE -fsanitize=address,undefined)
endif()

# Longer fuzzing runs (scripts/fuzz) instrument the whole tree for coverage,
# so libFuzzer sees the parsers, not only the entry file.
option(KZQ_FUZZ_COVERAGE "Instrument every target for libFuzzer coverage (clang)" OFF)
if(KZQ_FUZZ_COVERAGE)
  target_compile_options(kzq_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

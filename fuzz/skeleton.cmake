kzq_fuzz_target(skeleton)

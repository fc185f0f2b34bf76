kzq_fuzz_target(host_files)

kzq_fuzz_target(content_tables FOLDERS core)

kzq_fuzz_target(settings_file FOLDERS core)

kzq_fuzz_target(settings_file FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

kzq_fuzz_target(content_tables FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

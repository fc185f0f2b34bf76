kzq_fuzz_target(text_tables FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

kzq_fuzz_target(save_files FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

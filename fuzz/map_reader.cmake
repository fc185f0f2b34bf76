kzq_fuzz_target(map_reader FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

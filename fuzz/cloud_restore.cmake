kzq_fuzz_target(cloud_restore FOLDERS core DOUBLES HelloWorld Scene_Stage Scene_Main)

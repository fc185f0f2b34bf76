kzq_fuzz_target(save_files FOLDERS core DOUBLES Scene_GDPR Scene_Term SceneStory Scene_Stage Scene_Main)

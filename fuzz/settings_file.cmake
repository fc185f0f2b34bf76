kzq_fuzz_target(settings_file FOLDERS core DOUBLES Scene_GDPR Scene_Term SceneStory Scene_Stage Scene_Main)

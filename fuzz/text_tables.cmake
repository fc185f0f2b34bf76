kzq_fuzz_target(text_tables FOLDERS core DOUBLES Scene_GDPR Scene_Term SceneStory Scene_Stage Scene_Main)

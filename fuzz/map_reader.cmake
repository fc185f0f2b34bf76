kzq_fuzz_target(map_reader FOLDERS core DOUBLES Scene_GDPR Scene_Term SceneStory Scene_Stage Scene_Main)

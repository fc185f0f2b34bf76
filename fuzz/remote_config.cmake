kzq_fuzz_target(remote_config FOLDERS core DOUBLES Scene_GDPR Scene_Term SceneStory Scene_Stage Scene_Main)

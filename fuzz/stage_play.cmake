kzq_fuzz_target(stage_play FOLDERS core board
  DOUBLES Scene_Stage Scene_Stage_Board Popup_Item_Use Popup_Success SS_Tutorial Scene_Main Scene_GDPR Scene_Term SceneStory
  SOURCES ${CMAKE_SOURCE_DIR}/tools/autoplay/Autoplay.cpp)

kzq_fuzz_target(story_script FOLDERS core board stage stage_popups lobby story
  DOUBLES Avatar_Character Popup_Bag_CR Popup_Roulette
          Popup_AD Popup_Event Popup_Gift Popup_Attendance_Bonus Popup_Coin
          Popup_Shop_Item Popup_Key Banner_Peckage Popup_Special_Bonus Popup_MSG_Result Popup_First_Buy
          Popup_Chapter_Reward
          Popup_Friend_List Popup_Friend_Rank Popup_My_Pic Popup_Photo Popup_Profile
          Make_Box_Stage Scene_Dress_Room Scene_Make Scene_Edit
  SOURCES ${CMAKE_SOURCE_DIR}/src/store/Popup_Shop_Gold.cpp ${CMAKE_SOURCE_DIR}/src/store/Effect_Gold.cpp
          ${CMAKE_SOURCE_DIR}/src/social/Picture_Request.cpp ${CMAKE_SOURCE_DIR}/src/social/Popup_FaceBook.cpp
          ${CMAKE_SOURCE_DIR}/src/social/Popup_Share.cpp ${CMAKE_SOURCE_DIR}/src/social/Popup_Message.cpp
          ${CMAKE_SOURCE_DIR}/src/store/Scene_Box.cpp ${CMAKE_SOURCE_DIR}/src/store/CItem.cpp)
# the avatar's double dresses the fixture figure
target_compile_definitions(fuzz_story_script PRIVATE KZQ_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")

#pragma once

#include <string>

class PN_Packet;

// Calls to the host activity, one function per host method. Each looks its
// method up at every call and returns at once; a failed look-up is silent and
// gives the function's default. Results that take time come back through the
// host's entry points into the words of G.

// pages, share and review
void Call_Term_Home();
void Call_Google_Home();
void Call_Shop_View();
void Fan_Page_View();
void Share_View();
void Review_View();
void Toast(const char* text);

// consent
void Age(int age);
void ResetGDPRJNI();
bool checkingEEAUserJNI();
void ThirdPratyInitializingAndSetConsentStatusJNI();
void ShowAgreed();
bool CHKAgreed();

// analytics
void sendEventToFirebaseAnalyticsJNI(const char* event, int value);
void GA_SendEventJNI(const char* category, const char* action, const char* label);
void GA_Stage_Clear(const char* text);
void GA_Stage_Over(const char* text);
void GA_Multi(const char* text);

// online state and ads
bool isOnlineJNI();
void ShowADMob_Full();
void ShowAD_QN(const char* text);
void Open_Page(const char* text);
bool isRewardADReadyJNI();
void showRewardADJNI();

// Facebook, cloud key-value batches and heart messages
void FB_Init();
void FB_LogOut();
void FB_Save_Count(int count);
void FB_Save_Data(const char* key, const char* value);
void FB_Save_Data(const char* key, int value);
void FB_Save_Data(const char* key, float value);
void FB_Get_Message_Total();
void FB_Get_Message_List();
void FB_Get_Friend_Heart_Heart(const char* id);
void FB_Get_Friend_Heart_Request(const char* id);
void FB_Get_Friend_Heart_Reply_Request(const char* id);
void FB_Get_Friend_Heart_Msg_Remove(const char* id, int value);
void FB_Get_Friend_List(int score, const char* country);
void FB_Get_Rank_World_List();
void FB_Get_Rank_Country_List(const char* country);
bool Contry_is_KR();

// store and notifications
void InAppBuyItem(int product);
void AlarmPush(const char* text, int seconds, int id);
void HeartAlarmPush(const char* text);
void HeartAlarmPush_Second(int seconds);

// text measuring, configuration hand-over, version
int getUCLengthJNI(const char* text);
std::string getUCSubStringJNI(const char* text, int count);
void setConfigJSONOnJAVAJNI(const char* json);
std::string getVersionStrJNI();

// The heart-message card: the six worn part ids (-1 for none) and the selected
// stage, in the order the host methods take them.
struct Player_Card
{
    int Part[6];
    int Stage_Select;
};
Player_Card Get_Player_Card();

// Services the host app no longer offers: kept by name, they do nothing.
void fbanNativeAdLogImpressionJNI();
void fbanNativeAdHandleClickJNI();
void fbanNativeAdLoadJNI();
void Google_Init();
void Google_AutoLogIn();
void Google_LogIn();
void Google_Is_Signed();
void Google_LogOut();
void ReaderBoard_Send_Stage(char* text);
void ReaderBoard_Send_Score(char* text);
void ReaderBoard_Show();
void Achievement_Send_ID(char* text);
void Achievement_Show();
void ShowADMob();
void HideADMob();
void ShowADMob_Mid();
void HideADMob_Mid();
void ShowFBAN_Full();
void Google_Cloud_Save(PN_Packet& packet);
void Google_Cloud_Load();
void showV4VCJNI();
int v4VCcountJNI();
int v4VCisReadyJNI();
void playVungleAdJNI();
int vungleIsReadyJNI();
void playApplovinJNI();
void Share_ScreenShot();
void ApplovinIsReadyJNI();

/*
 * Forwards the game's requests to the Java activity, finding each method by name and JNI
 * signature. The wrappers pack their arguments with Str and Int and go through Call_Static or
 * Call_Instance, which look the method up, call it and release the look-up. Queries read the
 * answer from a HostValue and fall back to a fixed value when the method is not found. Some
 * requests ask Host_Says_Online first and are dropped when it says no. G supplies the player card
 * and holds the two reward flags that are reset here.
 */
#include "core/host/JNI_Bridge.h"

#include "core/_G.h"
#include "platform/host/HostBridge.h"

#include <cstdint>

using eng::HostArgs;
using eng::HostBridge;
using eng::HostMethodInfo;
using eng::HostValue;

namespace {

// JNI writes class names with slashes. Every look-up here uses this name, so it must match the
// host's package and class.
const char* const Activity_Class = "org/nerolan/lumo/AppActivity";

HostValue Str(const char* text)
{
    // a null text goes over as an empty one rather than crashing the host
    return HostValue::String(text ? text : "");
}

HostValue Int(int v)
{
    return HostValue::Int(v);
}

// Static call. False when the method is not there; result untouched then.
bool Call_Static(const char* name, const char* sig, const HostArgs& args = HostArgs(), HostValue* result = nullptr)
{
    HostBridge& b = HostBridge::instance();
    HostMethodInfo t;
    if (!b.getStaticMethodInfo(t, Activity_Class, name, sig))
        return false;
    HostValue v = b.callStatic(t, args);
    if (result)
        *result = v;
    // Released only after the call has used it. JNI keeps local references until native code
    // returns to Java, so they would pile up otherwise.
    b.deleteLocalRef(t);
    return true;
}

// Instance call on the activity object that "getActivity" hands out.
bool Call_Instance(const char* name, const char* sig, const HostArgs& args = HostArgs(), HostValue* result = nullptr)
{
    HostBridge& b = HostBridge::instance();
    HostMethodInfo getter;
    // The signature has to name the declared return type, Object, and not the activity class, or
    // the look-up fails. A miss here or on the method itself gives false with result untouched.
    if (!b.getStaticMethodInfo(getter, Activity_Class, "getActivity", "()Ljava/lang/Object;"))
        return false;
    HostValue activity = b.callStatic(getter);
    b.deleteLocalRef(getter);
    HostMethodInfo t;
    if (!b.getMethodInfo(t, Activity_Class, name, sig))
        return false;
    HostValue v = b.callInstance(activity, t, args);
    if (result)
        *result = v;
    b.deleteLocalRef(t);
    return true;
}

// The online test before a request: a host that cannot be asked counts as online.
bool Host_Says_Online()
{
    HostValue online;
    if (!Call_Static("IsOnline", "()Z", HostArgs(), &online))
        return true;
    return online.z;
}

// The host is asked afresh on each call. When offline the request is dropped, neither queued nor
// reported to the caller.
void Call_Static_If_Online(const char* name, const char* sig, const HostArgs& args = HostArgs())
{
    if (Host_Says_Online())
        Call_Static(name, sig, args);
}

// Exactly "YES": no case folding, no trimming.
bool Says_Yes(const char* name)
{
    HostValue answer;
    if (!Call_Static(name, "()Ljava/lang/String;", HostArgs(), &answer))
        return false;
    return answer.s == "YES";
}

// Builds the id, the six parts and the stage in exactly the order Card_Sig declares; change the
// two together.
HostArgs Card_Args(const char* id)
{
    Player_Card card = Get_Player_Card();
    HostArgs args{Str(id)};
    for (int part : card.Part)
        args.push_back(Int(part));
    args.push_back(Int(card.Stage_Select));
    return args;
}

// One string and seven ints: six parts plus the stage.
const char* const Card_Sig = "(Ljava/lang/String;IIIIIII)V";

} // namespace

// ---- pages, share and review

void Call_Term_Home()
{
    Call_Static("TermPageView", "()V");
}

void Call_Google_Home()
{
    Call_Static("CallGoogleHome", "()V");
}

void Call_Shop_View()
{
    Call_Static("CallShopView", "()V");
}

void Fan_Page_View()
{
    Call_Static("FanPageView", "()V");
}

void Share_View()
{
    Call_Static("ShareView", "()V");
}

void Review_View()
{
    Call_Static("ReviewView", "()V");
}

void Toast(const char* text)
{
    Call_Static("MessageShow", "(Ljava/lang/String;)V", {Str(text)});
}

// ---- consent

void Age(int age)
{
    Call_Static("GDPRAge", "(I)V", {Int(age)});
}

// An instance method, so this also depends on getActivity being found.
void ResetGDPRJNI()
{
    Call_Instance("ResetGDPR", "()V");
}

bool checkingEEAUserJNI()
{
    HostValue answer;
    // A host without the method counts as a no.
    if (!Call_Instance("checkingEEAUser", "()Z", HostArgs(), &answer))
        return false;
    return answer.z;
}

void ThirdPratyInitializingAndSetConsentStatusJNI()
{
    Call_Instance("ThirdPratyInitializingAndSetConsentStatus", "()V");
}

void ShowAgreed()
{
    Call_Static("ShowAgreed", "()V");
}

// The host answers in text, so a missing method and any answer but "YES" both give false.
bool CHKAgreed()
{
    return Says_Yes("CHKAgreed");
}

// ---- analytics

void sendEventToFirebaseAnalyticsJNI(const char* event, int value)
{
    Call_Static("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", {Str(event), Int(value)});
}

void GA_SendEventJNI(const char* category, const char* action, const char* label)
{
    Call_Instance("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                  {Str(category), Str(action), Str(label)});
}

void GA_Stage_Clear(const char* text)
{
    Call_Instance("Send_Stage_Clear", "(Ljava/lang/String;)V", {Str(text)});
}

void GA_Stage_Over(const char* text)
{
    Call_Instance("Send_Stage_Over", "(Ljava/lang/String;)V", {Str(text)});
}

void GA_Multi(const char* text)
{
    Call_Instance("Send_Multi", "(Ljava/lang/String;)V", {Str(text)});
}

// ---- online state and ads

bool isOnlineJNI()
{
    // The same test that guards the requests below, so this too is true when the host has no
    // IsOnline method.
    return Host_Says_Online();
}

void ShowADMob_Full()
{
    Call_Static_If_Online("showMediatedInters", "()V");
}

void ShowAD_QN(const char* text)
{
    Call_Static_If_Online("QN_AD_ad", "(Ljava/lang/String;)V", {Str(text)});
}

void Open_Page(const char* text)
{
    Call_Static_If_Online("Open_Page", "(Ljava/lang/String;)V", {Str(text)});
}

bool isRewardADReadyJNI()
{
    HostValue answer;
    if (!Call_Static("isRewardADReady", "()I", HostArgs(), &answer))
        return false;
    // The host answers with an int and only 1 means ready; a missing method gives false.
    return answer.i == 1;
}

void showRewardADJNI()
{
    // cleared before the look-up: a host that cannot be asked leaves both at 0
    G.Reward_AD_OK = 0;
    // Both flags start at 0 for each showing, so a result left from an earlier one is not taken
    // for this one.
    G.Reward_AD_Cancel = 0;
    Call_Instance("showRewardAD", "()V");
}

// ---- Facebook, cloud key-value batches and heart messages

void FB_Init()
{
    Call_Static("initFacebook", "()V");
}

void FB_LogOut()
{
    Call_Static("FacebookLogOut", "()V");
}

void FB_Save_Count(int count)
{
    Call_Static("ClientSaveCount", "(I)V", {Int(count)});
}

// The type of value picks the overload, and each overload has its own host method. A double fits
// int and float equally well and does not compile, so a literal needs the f suffix, as in 1.5f.
void FB_Save_Data(const char* key, const char* value)
{
    Call_Static("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", {Str(key), Str(value)});
}

void FB_Save_Data(const char* key, int value)
{
    Call_Static("FBSave_Int", "(Ljava/lang/String;I)V", {Str(key), Int(value)});
}

void FB_Save_Data(const char* key, float value)
{
    Call_Static("FBSave_Float", "(Ljava/lang/String;F)V", {Str(key), HostValue::Float(value)});
}

void FB_Get_Message_Total()
{
    Call_Static_If_Online("fbaseMsgGetTotal", "()V");
}

void FB_Get_Message_List()
{
    Call_Static_If_Online("fbaseMsgGetList", "()V");
}

void FB_Get_Friend_Heart_Heart(const char* id)
{
    // Tested here because Call_Static_If_Online would receive its arguments already built; this
    // way the card is read from G only when online.
    if (Host_Says_Online())
        Call_Static("fbaseMsgSendHeart", Card_Sig, Card_Args(id));
}

void FB_Get_Friend_Heart_Request(const char* id)
{
    if (Host_Says_Online())
        Call_Static("fbaseMsgSendRequest", Card_Sig, Card_Args(id));
}

void FB_Get_Friend_Heart_Reply_Request(const char* id)
{
    // Unlike the two sends above, this goes out without the online test.
    Call_Static("fbaseMsgReplyRequest", Card_Sig, Card_Args(id));
}

void FB_Get_Friend_Heart_Msg_Remove(const char* id, int value)
{
    Call_Static("fbaseMsgRemove", "(Ljava/lang/String;I)V", {Str(id), Int(value)});
}

void FB_Get_Friend_List(int score, const char* country)
{
    // the host method takes the text first
    Call_Static("getFriendSuggestFromDB", "(Ljava/lang/String;I)V", {Str(country), Int(score)});
}

void FB_Get_Rank_World_List()
{
    Call_Static("getGlobalRankFromDB", "()V");
}

void FB_Get_Rank_Country_List(const char* country)
{
    Call_Static("getCountryRankFromDB", "(Ljava/lang/String;)V", {Str(country)});
}

bool Contry_is_KR()
{
    return Says_Yes("GetContry");
}

Player_Card Get_Player_Card()
{
    Player_Card card;
    for (int k = 0; k < 6; ++k) {
        // The cast reads the id as unsigned 16 bits, so a stored short of -25536 comes out as
        // 40000. Only 0 becomes -1; a raw -1 would go out as 65535 and not pass for an empty slot.
        int id = static_cast<uint16_t>(G.Info.Get_My_Part(k));
        card.Part[k] = id == 0 ? -1 : id;
    }
    card.Stage_Select = G.Info.Get_Stage_Select();
    return card;
}

// ---- store and notifications

void InAppBuyItem(int product)
{
    Call_Static("purchaseIAB", "(I)V", {Int(product)});
}

void AlarmPush(const char* text, int seconds, int id)
{
    // Two ints of the same type follow the text, so the signature cannot catch a swap: seconds
    // come first, then id.
    Call_Static("AlarmPush", "(Ljava/lang/String;II)V", {Str(text), Int(seconds), Int(id)});
}

void HeartAlarmPush(const char* text)
{
    Call_Static("HeartAlarmPush", "(Ljava/lang/String;)V", {Str(text)});
}

void HeartAlarmPush_Second(int seconds)
{
    // This one is an instance method while HeartAlarmPush is static. JNI looks the two kinds up
    // separately, so the wrong helper would not find it.
    Call_Instance("HeartAlarmPush_Second", "(I)V", {Int(seconds)});
}

// ---- text measuring, configuration hand-over, version

int getUCLengthJNI(const char* text)
{
    HostValue answer;
    // A missing method gives 0, which the caller cannot tell from a host answer of 0.
    if (!Call_Static("getUCLength", "(Ljava/lang/String;)I", {Str(text)}, &answer))
        return 0;
    return answer.i;
}

std::string getUCSubStringJNI(const char* text, int count)
{
    HostValue answer;
    // The fallback is ordinary text and not an error state; a caller that must notice it has to
    // compare with it.
    if (!Call_Static("getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;", {Str(text), Int(count)}, &answer))
        return "ERROR?";
    return answer.s;
}

void setConfigJSONOnJAVAJNI(const char* json)
{
    Call_Static("setConfigJSONOnJAVA", "(Ljava/lang/String;)V", {Str(json)});
}

std::string getVersionStrJNI()
{
    HostValue answer;
    // "0.0" stands in when the host has no such method, so code comparing versions has to expect
    // it.
    if (!Call_Static("getVersionStr", "()Ljava/lang/String;", HostArgs(), &answer))
        return "0.0";
    return answer.s;
}

// ---- services the host app no longer offers

void fbanNativeAdLogImpressionJNI() {}
void fbanNativeAdHandleClickJNI() {}
void fbanNativeAdLoadJNI() {}
void Google_Init() {}
void Google_AutoLogIn() {}
void Google_LogIn() {}
void Google_Is_Signed() {}
void Google_LogOut() {}
// The argument is never read, so null may be passed.
void ReaderBoard_Send_Stage(char*) {}
void ReaderBoard_Send_Score(char*) {}
void ReaderBoard_Show() {}
void Achievement_Send_ID(char*) {}
void Achievement_Show() {}
void ShowADMob() {}
void HideADMob() {}
void ShowADMob_Mid() {}
void HideADMob_Mid() {}
void ShowFBAN_Full() {}
// the packed cloud record never leaves the process
void Google_Cloud_Save(PN_Packet&) {}
void Google_Cloud_Load() {}
void showV4VCJNI() {}
int v4VCcountJNI()
{
    return 0;
}
// Constantly 0, so a caller waiting for another value would wait for ever.
int v4VCisReadyJNI()
{
    return 0;
}
void playVungleAdJNI() {}
int vungleIsReadyJNI()
{
    return 0;
}
void playApplovinJNI() {}
void Share_ScreenShot() {}
void ApplovinIsReadyJNI() {}

/*
 * Tests the bridge functions against a scripted host that answers chosen methods and records each
 * lookup and call. A test registers an answer by method name, signature and static or instance
 * kind, calls the bridge function, and then compares the recorded names and arguments. Static
 * methods are called directly, instance methods go through an object fetched with getActivity, and
 * online-first functions ask IsOnline before the real call. When the host lacks a method, the
 * function returns its default or does nothing. The last test runs this check over a table of
 * functions.
 */
#include "Core_Test.h"

#include "core/host/JNI_Bridge.h"
#include "platform/host/HostBridge.h"
#include "support/ScriptedHost.h"

#include <functional>

using eng::HostArgs;
using eng::HostValue;

namespace {

class JNI_BridgeTest : public Core_Test
{
protected:
    // The reference count is read before the base class tears down, and while Host still exists,
    // since a fixture's members are destroyed only after TearDown.
    void TearDown() override
    {
        // every class reference a look-up handed out was given back
        EXPECT_EQ(eng::HostBridge::instance().liveLocalRefs(), 0);
        Core_Test::TearDown();
    }

    // Returns the arguments of the one recorded call with this name. A repeated call also fails,
    // because the records pile up until clearRecords.
    HostArgs Only_Call(const std::string& name)
    {
        auto calls = Host.callsTo(name);
        EXPECT_EQ(calls.size(), 1u) << Host.transcript();
        // EXPECT_EQ does not stop the test, so the empty case needs its own answer; indexing an
        // empty list would be undefined.
        return calls.empty() ? HostArgs() : calls[0].args;
    }

    ScriptedHost Host;
};

HostValue S(const char* s)
{
    return HostValue::String(s);
}

HostValue I(int v)
{
    return HostValue::Int(v);
}

} // namespace

TEST_F(JNI_BridgeTest, EveryFunctionHasItsDefaultWhenTheHostLacksItsMethod)
{
    // Without getActivity the instance functions have no object to call on, so they are made to
    // take their default path as well.
    Host.remove("getActivity", "()Ljava/lang/Object;");
    // Online is the one boolean here that defaults to true, so a host without the test does not
    // block the online-first functions.
    EXPECT_TRUE(isOnlineJNI());
    EXPECT_FALSE(checkingEEAUserJNI());
    EXPECT_FALSE(CHKAgreed());
    EXPECT_FALSE(Contry_is_KR());
    EXPECT_FALSE(isRewardADReadyJNI());
    EXPECT_EQ(getUCLengthJNI("abc"), 0);
    EXPECT_EQ(getUCSubStringJNI("abc", 2), "ERROR?");
    EXPECT_EQ(getVersionStrJNI(), "0.0");

    // and the void ones are silent
    Call_Term_Home();
    Toast("hi");
    Age(20);
    ResetGDPRJNI();
    sendEventToFirebaseAnalyticsJNI("WIN", 3);
    GA_SendEventJNI("AVATA", "HAT", "BUY");
    ShowADMob_Full();
    FB_Save_Data("Gold", 5);
    FB_Get_Friend_List(120000, "kr");
    FB_Get_Friend_Heart_Request("id");
    InAppBuyItem(3);
    HeartAlarmPush_Second(60);
    // The lookups were made but none of them led to a call; the loop below checks that each one
    // asked for the same class.
    EXPECT_TRUE(Host.calls().empty()) << Host.transcript();
    for (const auto& l : Host.lookups())
        EXPECT_EQ(l.className, "org/nerolan/lumo/AppActivity");
}

TEST_F(JNI_BridgeTest, InstanceCallsGoThroughTheActivityObject)
{
    // The last argument false registers an instance method. Where it is left out, as in most tests
    // here, the answer is for a static one.
    Host.answer("checkingEEAUser", "()Z", HostValue::Boolean(true), false);
    Host.answer("showRewardAD", "()V", HostValue(), false);
    EXPECT_TRUE(checkingEEAUserJNI());
    G.Reward_AD_OK = 1;
    G.Reward_AD_Cancel = 1;
    showRewardADJNI();
    EXPECT_EQ(G.Reward_AD_OK, 0);
    EXPECT_EQ(G.Reward_AD_Cancel, 0);
    // The activity is fetched again for each instance call and not kept, hence two calls for each
    // function: getActivity, then the method.
    ASSERT_EQ(Host.calls().size(), 4u) << Host.transcript();
    EXPECT_EQ(Host.calls()[0].name, "getActivity");
    EXPECT_EQ(Host.calls()[1].name, "checkingEEAUser");
    EXPECT_FALSE(Host.calls()[1].isStatic);
    EXPECT_EQ(Host.calls()[2].name, "getActivity");
    EXPECT_EQ(Host.calls()[3].name, "showRewardAD");

    // a static method of that name is not the instance one
    Host.answer("checkingEEAUser", "()Z", HostValue::Boolean(true), true);
    // The static answer does not serve an instance lookup, so the function falls back to its
    // default false even though the host would say true.
    EXPECT_FALSE(checkingEEAUserJNI());
}

TEST_F(JNI_BridgeTest, RewardWordsAreClearedEvenWhenTheHostCannotBeAsked)
{
    G.Reward_AD_OK = -1;
    G.Reward_AD_Cancel = 1;
    // No answer for showRewardAD is registered in this test, so clearing both words cannot depend
    // on reaching the host. A result left from an earlier ad would otherwise look like the outcome
    // of this one.
    showRewardADJNI();
    EXPECT_EQ(G.Reward_AD_OK, 0);
    EXPECT_EQ(G.Reward_AD_Cancel, 0);
}

TEST_F(JNI_BridgeTest, OnlineFirstCallsSendNothingWhileOffline)
{
    Host.answer("IsOnline", "()Z", HostValue::Boolean(false));
    for (auto m : {"fbaseMsgGetList", "fbaseMsgGetTotal", "showMediatedInters"})
        Host.answer(m, "()V", HostValue());
    Host.answer("QN_AD_ad", "(Ljava/lang/String;)V", HostValue());
    Host.answer("Open_Page", "(Ljava/lang/String;)V", HostValue());
    Host.answer("fbaseMsgSendHeart", "(Ljava/lang/String;IIIIIII)V", HostValue());
    Host.answer("fbaseMsgSendRequest", "(Ljava/lang/String;IIIIIII)V", HostValue());
    Host.answer("fbaseMsgReplyRequest", "(Ljava/lang/String;IIIIIII)V", HostValue());

    // A marker value: it must still be 1 after the offline request, which shows that the function
    // returned before touching the result.
    G.MSG_List_Result = 1;
    FB_Get_Message_List();
    FB_Get_Message_Total();
    ShowADMob_Full();
    ShowAD_QN("x");
    Open_Page("p");
    FB_Get_Friend_Heart_Heart("f");
    FB_Get_Friend_Heart_Request("f");
    EXPECT_EQ(G.MSG_List_Result, 1);
    // This direct question is recorded too and adds one IsOnline to the count below.
    EXPECT_FALSE(isOnlineJNI());
    // only the online tests went out, and the reply (not online-first) still does
    FB_Get_Friend_Heart_Reply_Request("f");
    // Seven online-first functions and the direct isOnlineJNI give eight IsOnline calls, and the
    // reply is the ninth.
    ASSERT_EQ(Host.calls().size(), 9u) << Host.transcript();
    for (size_t n = 0; n < 8; ++n)
        EXPECT_EQ(Host.calls()[n].name, "IsOnline");
    EXPECT_EQ(Host.calls()[8].name, "fbaseMsgReplyRequest");

    // online: the test, then the call
    Host.answer("IsOnline", "()Z", HostValue::Boolean(true));
    // Clearing drops the recorded calls but keeps the registered answers, so fbaseMsgGetList can
    // still be reached below.
    Host.clearRecords();
    FB_Get_Message_List();
    ASSERT_EQ(Host.calls().size(), 2u);
    EXPECT_EQ(Host.calls()[0].name, "IsOnline");
    EXPECT_EQ(Host.calls()[1].name, "fbaseMsgGetList");

    // a host without "IsOnline" counts as online
    Host.remove("IsOnline", "()Z");
    Host.clearRecords();
    ShowADMob_Full();
    EXPECT_EQ(Host.callsTo("showMediatedInters").size(), 1u);
}

// Each expected list checks the value, order and kind of the arguments, since the host method
// finds them by position.
TEST_F(JNI_BridgeTest, ArgumentsGoInTheOrderOfTheHostSignature)
{
    Host.answer("getFriendSuggestFromDB", "(Ljava/lang/String;I)V", HostValue());
    Host.answer("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", HostValue(), false);
    Host.answer("AlarmPush", "(Ljava/lang/String;II)V", HostValue());
    Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
    Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", HostValue());
    Host.answer("FBSave_Float", "(Ljava/lang/String;F)V", HostValue());
    Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", HostValue());
    Host.answer("fbaseMsgRemove", "(Ljava/lang/String;I)V", HostValue());

    // The C++ order is number then country, while the host signature wants the string first, so
    // the bridge has to swap them.
    FB_Get_Friend_List(120000, "kr");
    EXPECT_EQ(Only_Call("getFriendSuggestFromDB"), (HostArgs{S("kr"), I(120000)}));
    GA_SendEventJNI("AVATA", "HAT", "BUY");
    EXPECT_EQ(Only_Call("sendEvent"), (HostArgs{S("AVATA"), S("HAT"), S("BUY")}));
    AlarmPush("come back", 86400, 0);
    EXPECT_EQ(Only_Call("AlarmPush"), (HostArgs{S("come back"), I(86400), I(0)}));
    // The type of the second argument selects the overload and with it the host method, so the
    // suffix in 1.5f matters: it sends a float to FBSave_Float.
    FB_Save_Data("Clear", "NONE");
    FB_Save_Data("Gold", 1200);
    FB_Save_Data("Ratio", 1.5f);
    EXPECT_EQ(Only_Call("FBSave_String"), (HostArgs{S("Clear"), S("NONE")}));
    EXPECT_EQ(Only_Call("FBSave_Int"), (HostArgs{S("Gold"), I(1200)}));
    EXPECT_EQ(Only_Call("FBSave_Float"), (HostArgs{S("Ratio"), HostValue::Float(1.5f)}));
    sendEventToFirebaseAnalyticsJNI("WIN", 12);
    EXPECT_EQ(Only_Call("sendEventToFirebaseAnalytics"), (HostArgs{S("WIN"), I(12)}));
    FB_Get_Friend_Heart_Msg_Remove("m1", 2);
    EXPECT_EQ(Only_Call("fbaseMsgRemove"), (HostArgs{S("m1"), I(2)}));
}

TEST_F(JNI_BridgeTest, PlayerCardCarriesSixPartsThenTheStage)
{
    Host.answer("fbaseMsgSendRequest", "(Ljava/lang/String;IIIIIII)V", HostValue());
    G.Info.Set_My_Part(1, 1001);
    G.Info.Set_My_Part(2, 65536 + 7); // sent modulo 65536
    G.Info.Set_My_Part(3, 65536);     // wraps to 0: none
    G.Info.Set_My_Part(5, 5002);
    G.Info.Set_Stage_Select(42);
    FB_Get_Friend_Heart_Request("friend-1");
    EXPECT_EQ(Only_Call("fbaseMsgSendRequest"),
              (HostArgs{S("friend-1"), I(-1), I(1001), I(7), I(-1), I(-1), I(5002), I(42)}));

    // nothing worn at all
    Reset_G();
    // On a reset G the card has -1 in each part, but the stage is a plain 0 and not -1.
    Player_Card card = Get_Player_Card();
    for (int part : card.Part)
        EXPECT_EQ(part, -1);
    EXPECT_EQ(card.Stage_Select, 0);
}

TEST_F(JNI_BridgeTest, YesMeansExactlyYes)
{
    struct Case
    {
        const char* answer;
        bool yes;
    } cases[] = {{"YES", true}, {"yes", false}, {"YES ", false}, {" YES", false}, {"", false}, {"NO", false}};
    // The comparison is exact in case and spacing, so any other text, including an empty one,
    // counts as no. Each round replaces the answers of the round before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Host.answer("CHKAgreed", "()Ljava/lang/String;", S(c.answer));
        Host.answer("GetContry", "()Ljava/lang/String;", S(c.answer));
        EXPECT_EQ(CHKAgreed(), c.yes);
        EXPECT_EQ(Contry_is_KR(), c.yes);
    }
}

TEST_F(JNI_BridgeTest, ResultsOfTheHostComeBackAsTheyAre)
{
    Host.answer("isRewardADReady", "()I", I(2));
    EXPECT_FALSE(isRewardADReadyJNI()); // only exactly 1 is ready
    Host.answer("isRewardADReady", "()I", I(1));
    EXPECT_TRUE(isRewardADReadyJNI());
    Host.answer("getUCLength", "(Ljava/lang/String;)I", I(5));
    // The text is five characters but 15 bytes in UTF-8, so the 5 has to come from the host and
    // not from a byte count.
    EXPECT_EQ(getUCLengthJNI("안녕하세요"), 5);
    Host.answer("getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;", S("안녕"));
    EXPECT_EQ(getUCSubStringJNI("안녕하세요", 2), "안녕");
    EXPECT_EQ(Only_Call("getUCSubString"), (HostArgs{S("안녕하세요"), I(2)}));
    Host.answer("getVersionStr", "()Ljava/lang/String;", S("1.4.2"));
    EXPECT_EQ(getVersionStrJNI(), "1.4.2");
    Host.answer("IsOnline", "()Z", HostValue::Boolean(true));
    EXPECT_TRUE(isOnlineJNI());
}

TEST_F(JNI_BridgeTest, SaveCounterWritesReportTheStageToTheHost)
{
    Host.answer("ClientSaveCount", "(I)V", HostValue());
    // Stage and save count get different values so the check can tell them apart: saving the count
    // reports the stage, 37, and not 5.
    G.Info.Set_Stage(37);
    G.Info.Set_Save_Count(5);
    ASSERT_TRUE(G.Info.Save_Save_Count());
    EXPECT_EQ(Only_Call("ClientSaveCount"), (HostArgs{I(37)}));
}

TEST_F(JNI_BridgeTest, FunctionsLeftEmptyCallNothing)
{
    fbanNativeAdLogImpressionJNI();
    fbanNativeAdHandleClickJNI();
    fbanNativeAdLoadJNI();
    Google_Init();
    Google_AutoLogIn();
    Google_LogIn();
    Google_Is_Signed();
    Google_LogOut();
    char text[] = "x";
    ReaderBoard_Send_Stage(text);
    ReaderBoard_Send_Score(text);
    ReaderBoard_Show();
    Achievement_Send_ID(text);
    Achievement_Show();
    ShowADMob();
    HideADMob();
    ShowADMob_Mid();
    HideADMob_Mid();
    ShowFBAN_Full();
    Google_Cloud_Load();
    showV4VCJNI();
    EXPECT_EQ(v4VCcountJNI(), 0);
    EXPECT_EQ(v4VCisReadyJNI(), 0);
    playVungleAdJNI();
    EXPECT_EQ(vungleIsReadyJNI(), 0);
    playApplovinJNI();
    Share_ScreenShot();
    ApplovinIsReadyJNI();
    // Checking lookups is stricter than checking calls: a function that searched for a method and
    // did not find it would leave a lookup but no call.
    EXPECT_TRUE(Host.lookups().empty());
}

TEST_F(JNI_BridgeTest, EachFunctionCallsItsHostMethodWithItsSignatureAndShape)
{
    // Shape decides two things below: whether the answer is registered as static, and which call
    // is expected ahead of the method itself. Online_First methods are static too.
    enum Shape { Static, Instance, Online_First };
    struct Case
    {
        // Wrapping each call in a lambda without arguments or result lets functions of different
        // types share one table.
        std::function<void()> call;
        const char* method;
        const char* sig;
        Shape shape;
    };
    const char* const T = "(Ljava/lang/String;)V";
    // The seven integers are the six parts of the player card followed by the stage.
    const char* const Card = "(Ljava/lang/String;IIIIIII)V";
    const Case cases[] = {
        {[] { Call_Term_Home(); }, "TermPageView", "()V", Static},
        {[] { Call_Google_Home(); }, "CallGoogleHome", "()V", Static},
        {[] { Call_Shop_View(); }, "CallShopView", "()V", Static},
        {[] { Fan_Page_View(); }, "FanPageView", "()V", Static},
        {[] { Share_View(); }, "ShareView", "()V", Static},
        {[] { Review_View(); }, "ReviewView", "()V", Static},
        {[] { Toast("t"); }, "MessageShow", T, Static},
        {[] { Age(18); }, "GDPRAge", "(I)V", Static},
        {[] { ResetGDPRJNI(); }, "ResetGDPR", "()V", Instance},
        {[] { checkingEEAUserJNI(); }, "checkingEEAUser", "()Z", Instance},
        {[] { ThirdPratyInitializingAndSetConsentStatusJNI(); }, "ThirdPratyInitializingAndSetConsentStatus", "()V",
         Instance},
        {[] { ShowAgreed(); }, "ShowAgreed", "()V", Static},
        {[] { CHKAgreed(); }, "CHKAgreed", "()Ljava/lang/String;", Static},
        {[] { sendEventToFirebaseAnalyticsJNI("TRY", 1); }, "sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V",
         Static},
        {[] { GA_SendEventJNI("a", "b", "c"); }, "sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", Instance},
        {[] { GA_Stage_Clear("s"); }, "Send_Stage_Clear", T, Instance},
        {[] { GA_Stage_Over("s"); }, "Send_Stage_Over", T, Instance},
        {[] { GA_Multi("s"); }, "Send_Multi", T, Instance},
        {[] { ShowADMob_Full(); }, "showMediatedInters", "()V", Online_First},
        {[] { ShowAD_QN("q"); }, "QN_AD_ad", T, Online_First},
        {[] { Open_Page("p"); }, "Open_Page", T, Online_First},
        {[] { isRewardADReadyJNI(); }, "isRewardADReady", "()I", Static},
        {[] { showRewardADJNI(); }, "showRewardAD", "()V", Instance},
        {[] { FB_Init(); }, "initFacebook", "()V", Static},
        {[] { FB_LogOut(); }, "FacebookLogOut", "()V", Static},
        {[] { FB_Save_Count(3); }, "ClientSaveCount", "(I)V", Static},
        {[] { FB_Save_Data("k", "v"); }, "FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", Static},
        {[] { FB_Save_Data("k", 1); }, "FBSave_Int", "(Ljava/lang/String;I)V", Static},
        {[] { FB_Save_Data("k", 1.0f); }, "FBSave_Float", "(Ljava/lang/String;F)V", Static},
        {[] { FB_Get_Message_Total(); }, "fbaseMsgGetTotal", "()V", Online_First},
        {[] { FB_Get_Message_List(); }, "fbaseMsgGetList", "()V", Online_First},
        {[] { FB_Get_Friend_Heart_Heart("f"); }, "fbaseMsgSendHeart", Card, Online_First},
        {[] { FB_Get_Friend_Heart_Request("f"); }, "fbaseMsgSendRequest", Card, Online_First},
        {[] { FB_Get_Friend_Heart_Reply_Request("f"); }, "fbaseMsgReplyRequest", Card, Static},
        {[] { FB_Get_Friend_Heart_Msg_Remove("m", 3); }, "fbaseMsgRemove", "(Ljava/lang/String;I)V", Static},
        {[] { FB_Get_Friend_List(1, "kr"); }, "getFriendSuggestFromDB", "(Ljava/lang/String;I)V", Static},
        {[] { FB_Get_Rank_World_List(); }, "getGlobalRankFromDB", "()V", Static},
        {[] { FB_Get_Rank_Country_List("kr"); }, "getCountryRankFromDB", T, Static},
        {[] { Contry_is_KR(); }, "GetContry", "()Ljava/lang/String;", Static},
        {[] { InAppBuyItem(2); }, "purchaseIAB", "(I)V", Static},
        {[] { AlarmPush("a", 1, 0); }, "AlarmPush", "(Ljava/lang/String;II)V", Static},
        {[] { HeartAlarmPush("h"); }, "HeartAlarmPush", T, Static},
        {[] { HeartAlarmPush_Second(9); }, "HeartAlarmPush_Second", "(I)V", Instance},
        {[] { getUCLengthJNI("x"); }, "getUCLength", "(Ljava/lang/String;)I", Static},
        {[] { getUCSubStringJNI("x", 1); }, "getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;", Static},
        {[] { setConfigJSONOnJAVAJNI("{}"); }, "setConfigJSONOnJAVA", T, Static},
        {[] { getVersionStrJNI(); }, "getVersionStr", "()Ljava/lang/String;", Static},
    };
    // Registered once before the loop, and not removed by any row, so the online-first rows get
    // past their test.
    Host.answer("IsOnline", "()Z", HostValue::Boolean(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        eng::HostSignature sig = eng::HostSignature::parse(c.sig);
        HostValue result;
        // Only the kind of the result is set, to match the return type in the signature; its value
        // does not matter because the rows discard it.
        result.kind = sig.result;
        Host.answer(c.method, c.sig, result, c.shape != Instance);
        // Cleared after the answer is set and just before the call, so the records hold this row's
        // calls alone.
        Host.clearRecords();
        c.call();
        // The full sequence is compared, not just the presence of the method. ShowADMob_Full must
        // give IsOnline then showMediatedInters, and showRewardADJNI must give getActivity then
        // showRewardAD; an extra or missing call fails.
        std::vector<std::string> expected;
        if (c.shape == Online_First)
            expected.push_back("IsOnline");
        if (c.shape == Instance)
            expected.push_back("getActivity");
        expected.push_back(c.method);
        std::vector<std::string> got;
        for (const auto& call : Host.calls())
            got.push_back(call.name);
        EXPECT_EQ(got, expected) << Host.transcript();
        // Removing the answer keeps rows independent: a later function that called this method by
        // mistake would find nothing to call.
        Host.remove(c.method, c.sig);
    }
}

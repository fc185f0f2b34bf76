// The lobby's creation, init and its loading steps, driven one frame at a
// time as its frame function drives them.
#include <cstring>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "support/Avatar_Figure.h"
#include "support/store/Shop_Gold_Peek.h"
#include "social/Social_Peek.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/text/ParticleSnow.h"

namespace {

using Lobby_Loading = Lobby_Test;

// Char_Anchor is a child of BG, so its position is in BG's own unscaled units. Going through BG's
// transform gives the point to compare with nodes that hang on the lobby itself, which works while
// the lobby has no offset or scale of its own.
eng::Vec2 Foot(Scene_Main* lobby)
{
    return lobby->BG->convertToWorldSpace(lobby->Char_Anchor->getPosition());
}

// The two selections start at 3 and 2, so the -1 read back later proves that entering the lobby
// cleared them, not that they were never set.
TEST_F(Lobby_Loading, InitSetsTheStateAndTheCover)
{
    G.Info.Set_HA_Stage_Select(3);
    G.Info.Set_Random_Booster_Select(2);
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);

    EXPECT_EQ(G.Info.Get_HA_Stage_Select(), -1);
    EXPECT_EQ(G.Info.Get_Random_Booster_Select(), -1);
    // The global points into the lobby object itself, so its life is tied to the lobby's;
    // AGoneLobbyLeavesNoTouchRingBehind checks the other end of it.
    EXPECT_EQ(g_Touch_Effect, &lobby->Touch_Mark);
    EXPECT_EQ(lobby->TM_Pick, -1);
    EXPECT_TRUE(lobby->Back_Key_On);
    EXPECT_FALSE(lobby->Run);
    EXPECT_EQ(lobby->Phase, 0);
    // The frame run by Start only completes the entry. No loading step has been taken yet, which
    // is why the other tests can count their loading frames from one.
    EXPECT_EQ(lobby->Load_Step, 0);
    // The frame that ran finished the entry.
    EXPECT_EQ(lobby->Entered, 1);

    ASSERT_NE(lobby->Dim_Layer, nullptr);
    EXPECT_EQ(lobby->Dim_Layer->getParent(), lobby);
    // At 1000 the dim layer ranks above UI_Layer, which loading adds to the lobby at 100, and
    // below the loading cover at 9990. It is made hidden but with its opacity already set, so
    // showing it needs only the visible flag.
    EXPECT_EQ(lobby->Dim_Layer->getLocalZOrder(), 1000);
    EXPECT_FALSE(lobby->Dim_Layer->isVisible());
    EXPECT_EQ(lobby->Dim_Layer->getOpacity(), 150);

    EXPECT_EQ(lobby->getChildByTag(Scene_Main::TAG_BG), lobby->BG);
    EXPECT_EQ(lobby->BG->getLocalZOrder(), 0);
    // Background and cover share centre and scale, so both fill the window in the same way
    // whatever G.BG_Scale is.
    for (eng::Sprite* s : {lobby->BG, lobby->Loading_Cover}) {
        EXPECT_EQ(s->getPosition(), G.Win_Center);
        EXPECT_FLOAT_EQ(s->getScale(), G.BG_Scale);
    }
    EXPECT_EQ(lobby->Loading_Cover->getLocalZOrder(), 9990);
    EXPECT_EQ(lobby->Char_Anchor->getParent(), lobby->BG);
    EXPECT_EQ(lobby->Char_Anchor->getLocalZOrder(), 10);
    // The anchor is a share of the background's size in its table row, half the width and 0.385 of
    // the height. No BG_Scale enters here, because the anchor inherits the scale from BG as its
    // child.
    const BG_Info& bg = *G.Info.Get_BG_INFO(1);
    EXPECT_EQ(lobby->Char_Anchor->getPosition(), eng::Vec2(0.5f * bg.Width, 0.385f * bg.Height));
    EXPECT_EQ(Text_Of(lobby->Font_Loading), "Loading");
}

// Each row is one frame, and row f runs step f up to row 9, which runs steps 9 and 10 together.
// Moving a popup to another step therefore changes the Calls of two rows, and may shift the frame
// counts that other tests in this file rely on.
TEST_F(Lobby_Loading, ThirteenFramesEachWithItsStepsAndPercent)
{
    struct Frame_Row
    {
        int Percent;
        bool Main_Done, Sub_Done;
        std::vector<std::string> Calls;
    };
    // Percent reaches 100 in the twelfth frame, but the sub loading reports done only in the
    // thirteenth. A full percentage is thus not the sign that loading has ended; the return value
    // of Main_Loading_Sub is.
    const std::vector<Frame_Row> rows = {
        {2, false, false, {}},
        // the avatar: a real one, looked at below
        {17, false, false, {}},
        {33, false, false, {}},
        {39, false, false, {"Popup_AD::Init_Popup_AD", "Popup_Gift::Init_Popup_Gift"}},
        {43,
         false,
         false,
         {"Popup_Attendance_Bonus::Init_Popup_Attendance_Bonus", "Popup_Event::Init_Popup_Event",
          "Popup_HA::Init_Popup_HA", "Popup_Coin::Init_Popup_Coin"}},
        {53, false, false, {"Popup_Photo::Init_Popup_Photo", "Popup_Profile::Init_Popup_Profile"}},
        {57, false, false, {"Popup_Friend_List::Init_Popup_Friend_List", "Popup_Friend_Rank::Init_Popup_Friend_Rank"}},
        {60, false, false, {"Popup_MSG_Result::Init_Popup_MSG_Result", "Popup_First_Buy::Init_Popup_First_Buy"}},
        {64, false, false, {"Popup_Chapter_Reward::Init_Popup_Chapter_Reward", "Make_Box_Stage::Init_Make_Box_Stage"}},
        // steps 9 and 10 share a frame
        {77, true, false, {"Popup_My_Pic::Init_Popup_My_Pic", "Popup_Friend_Rank::Popup_Friend_Rank_Load"}},
        {87, true, false, {"Popup_Friend_Rank::Set_Visible(0)"}},
        {100, true, false, {}},
        {100, true, true, {}},
    };
    Write_Avatar_Figure(Images());
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    size_t seen = 0;
    // Drops whatever was recorded while the lobby was created. The cursor in seen moves on with
    // each call, so every later comparison sees the calls of its own frame only.
    New_Calls(seen);
    for (size_t f = 0; f < rows.size(); ++f) {
        // This check comes before the frame's calls, so it sees the state the previous frame left.
        // Step 7 runs at f = 7 and its layer is first seen here at f = 8, while the avatar,
        // checked after the calls, is already there at f = 1, the frame of its own step.
        SCOPED_TRACE("loading frame " + std::to_string(f + 1));
        // Steps 7's ready popup is the real one: its layer comes with its step.
        EXPECT_EQ(lobby->Get_Popup_Ready()->Get_Layer() != nullptr, f >= 8);
        // The order matters: both loading calls may move Load_Percent, and Set_Loading_Line then
        // writes the line from it. Calling it first would show the percentage of the frame before.
        const bool main_done = lobby->Main_Loading();
        const bool sub_done = lobby->Main_Loading_Sub();
        lobby->Set_Loading_Line();
        // the avatar comes with the second frame's step
        EXPECT_EQ(lobby->Avatar.Get_CHAR() != nullptr, f >= 1);
        EXPECT_EQ(main_done, rows[f].Main_Done);
        EXPECT_EQ(sub_done, rows[f].Sub_Done);
        EXPECT_EQ(lobby->Load_Percent, rows[f].Percent);
        // G.Temp_Buf is a shared buffer, so it is read right after the line was written into it,
        // before other code can use it again.
        EXPECT_EQ(std::string(G.Temp_Buf), "Loading " + std::to_string(rows[f].Percent) + "%");
        EXPECT_EQ(Text_Of(lobby->Font_Loading), std::string(G.Temp_Buf));
        EXPECT_EQ(New_Calls(seen), rows[f].Calls);
        // the inbox is real: bound with the message result's step
        EXPECT_EQ(Peek(lobby->m_Popup_Message, Message_Peek::Lobby) == lobby, rows[f].Percent >= 60);
    }
    // Done is done: further calls build nothing more.
    EXPECT_TRUE(lobby->Main_Loading());
    EXPECT_TRUE(lobby->Main_Loading_Sub());
    // The counter stops one past the last step and stays there, which is how repeated calls find
    // nothing left to do.
    EXPECT_EQ(lobby->Load_Step, Scene_Main::LAST_LOAD_STEP + 1);
    EXPECT_TRUE(New_Calls(seen).empty());
}

// Checks the wiring after a full load: which owner and which parent layer each popup was given,
// and where the real popups put their own layers.
TEST_F(Lobby_Loading, EveryPopupIsBoundToTheLobbyAndItsLayer)
{
    Write_Avatar_Figure(Images());
    Write_Avatar_Parts(Images());
    G.Info.Read_Parts_Info();
    // The parts table has to be read and the outfit saved before Start, because the avatar is
    // built and dressed during loading. Part 1001 in slot 1 is what later appears as torso_shirt01
    // on the torso slot.
    G.Info.Set_My_Part(1, 1001);
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    Load_All(lobby);
    ASSERT_NE(lobby->UI_Layer, nullptr);
    eng::Node* ui = lobby->UI_Layer;
    EXPECT_EQ(ui->getParent(), lobby);
    EXPECT_EQ(ui->getLocalZOrder(), 100);

    // Object is an untyped address because the popups have unrelated types and g_Neighbours finds
    // a popup's record by address alone. A null Layer means that no layer is recorded for that
    // popup, not that the check is skipped.
    struct Bound
    {
        const char* Name;
        const void* Object;
        eng::Node* Layer;
    };
    const std::vector<Bound> table = {
        {"AD", &lobby->m_Popup_AD, ui},
        {"Gift", &lobby->m_Popup_Gift, ui},
        {"Attendance", &lobby->m_Popup_Attendance_Bonus, nullptr},
        {"Event", &lobby->m_Popup_Event, ui},
        {"HA", &lobby->m_Popup_HA, nullptr},
        {"Coin", &lobby->m_Popup_Coin, lobby},
        {"Photo", &lobby->m_Popup_Photo, lobby},
        {"Profile", &lobby->m_Popup_Profile, lobby},
        {"Friend_List", &lobby->m_Popup_Friend_List, nullptr},
        {"Friend_Rank", &lobby->m_Popup_Friend_Rank, nullptr},
        {"MSG_Result", &lobby->m_Popup_MSG_Result, ui},
        {"First_Buy", &lobby->m_Popup_First_Buy, ui},
        {"Chapter_Reward", &lobby->m_Popup_Chapter_Reward, lobby},
        {"Make_Box_Stage", &lobby->m_Make_Box_Stage, nullptr},
        {"My_Pic", &lobby->m_Popup_My_Pic, nullptr},
    };
    for (const Bound& b : table) {
        SCOPED_TRACE(b.Name);
        const Neighbour_State& s = g_Neighbours.State(b.Object);
        EXPECT_EQ(s.Lobby, lobby);
        EXPECT_EQ(s.Layer, b.Layer);
        EXPECT_EQ(s.Editor, nullptr);
    }
    EXPECT_EQ(Peek(lobby->m_Popup_Message, Message_Peek::Lobby), lobby);
    EXPECT_EQ(g_Neighbours.State(&lobby->m_Popup_My_Pic).Option, &lobby->m_Popup_Option);
    // The gift popup is given the avatar's foot point in scene coordinates, the same point the
    // avatar and its touch box stand on.
    EXPECT_EQ(g_Neighbours.State(&lobby->m_Popup_Gift).Point, Foot(lobby));

    // The gold shop's owner record names the lobby and nothing else; its layer
    // hangs on the lobby itself, hidden.
    Popup_Shop_Gold* shop = &lobby->m_Popup_Shop_Gold;
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Main), lobby);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Stage), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Continue), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Shop_Item), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Dress_Room), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::HA), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Ready), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Booster_Random), nullptr);
    ASSERT_NE(Shop_Peek(shop, Shop_Gold_Peek::Layer), nullptr);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Layer)->getParent(), lobby);
    EXPECT_EQ(Shop_Peek(shop, Shop_Gold_Peek::Layer)->getLocalZOrder(), Popup_Shop_Gold::Z_POPUP);
    EXPECT_FALSE(shop->Get_Visible());

    // The avatar stands on the scene at its foot point, the lobby's, with the
    // lobby's photo popup, dressed in the saved outfit.
    Avatar_Character& avatar = lobby->Avatar;
    ASSERT_NE(avatar.Get_CHAR(), nullptr);
    EXPECT_EQ(avatar.Get_CHAR()->getParent(), lobby);
    EXPECT_EQ(avatar.Get_CHAR()->getPosition(), Foot(lobby));
    EXPECT_EQ(Peek(avatar, Avatar_Peek::Avatar_Type), 0);
    EXPECT_EQ(Peek(avatar, Avatar_Peek::Photo_Popup), &lobby->m_Popup_Photo);
    EXPECT_EQ(avatar.Get_CHAR()->findSlot("torso")->attachment->name, "torso_shirt01");
    // Its touch box: 200 x 600, unseen, from just below the feet.
    ASSERT_NE(lobby->Char_Hit, nullptr);
    EXPECT_EQ(lobby->Char_Hit->getParent(), lobby);
    EXPECT_EQ(lobby->Char_Hit->getPosition(), Foot(lobby));
    // With the anchor at a tenth of the height, a 600 high box placed on the foot point reaches 60
    // below it and 540 above, and 100 to either side.
    EXPECT_EQ(lobby->Char_Hit->getContentSize(), eng::Size(200.f, 600.f));
    EXPECT_EQ(lobby->Char_Hit->getAnchorPoint(), eng::Vec2(0.5f, 0.1f));
    EXPECT_EQ(lobby->Char_Hit->getOpacity(), 0);

    // The ready popup of the lobby hangs on the lobby.
    EXPECT_EQ(lobby->Get_Popup_Ready()->Get_Layer()->getParent(), lobby);
    // The streak popup's layer is the lobby's own, above the bar.
    ASSERT_NE(lobby->VCB_Layer, nullptr);
    EXPECT_EQ(lobby->VCB_Layer->getParent(), ui);
    // A local z order ranks a node among its siblings only. This 100009 counts inside UI_Layer,
    // which itself sits at 100 on the lobby, so the share popup's 99999 on the lobby still comes
    // above it.
    EXPECT_EQ(lobby->VCB_Layer->getLocalZOrder(), 100009);
    EXPECT_EQ(Peek(lobby->m_Popup_VCB, VCB_Peek::Popup_Layer), lobby->VCB_Layer);
    EXPECT_EQ(Peek(lobby->m_Popup_VCB, VCB_Peek::Owner), lobby);
    // The login popup's layer goes onto the lobby at 10, the share popup's
    // onto the lobby too (not the bar's layer it is handed), at 99999.
    eng::Layer* login = Peek(lobby->m_Popup_FaceBook, FaceBook_Peek::Popup_Layer);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getParent(), lobby);
    EXPECT_EQ(login->getLocalZOrder(), 10);
    eng::Layer* share = Peek(lobby->m_Popup_Share, Share_Peek::Popup_Layer);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getParent(), lobby);
    EXPECT_EQ(share->getLocalZOrder(), 99999);
    // A finished load does not by itself set the lobby running.
    EXPECT_FALSE(lobby->Run);
}

// The request belongs to the fourth loading frame, so the count and the host's call list are
// checked both before and after that frame. Offline no call may reach the host, and the total
// stays 0.
TEST_F(Lobby_Loading, TheMessageCountIsAskedForOnlyOnline)
{
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Next_Case();
        Online(online);
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        for (int f = 0; f < 3; ++f)
            Load_Frame(lobby);
        EXPECT_EQ(G.MSG_Total_Result, 0);
        EXPECT_TRUE(Host->callsTo("fbaseMsgGetTotal").empty());
        Load_Frame(lobby);
        EXPECT_EQ(G.MSG_Total_Result, online ? 1 : 0);
        EXPECT_EQ(Host->callsTo("fbaseMsgGetTotal").size(), online ? 1u : 0u);
    }
}

// Cur_Music 1 stands for the lobby tune: a lobby entered with it leaves the music alone, even if
// the winter event is on, and any other value here starts the tune that Event_Music selects.
TEST_F(Lobby_Loading, TheLobbyTuneRestartsOnlyWhenItWasNotPlaying)
{
    struct Row
    {
        int32_t Cur_Music;
        uint8_t Event_Music;
        const char* Plays; // null: nothing new
        int Stops;
    };
    const Row rows[] = {
        {2, 0, "MUSIC_LOBBY.mp3", 0}, // back from a stage
        {2, 1, "BG_winter.mp3", 1},   // back from a stage, winter event
        {0, 0, "MUSIC_LOBBY.mp3", 0}, // the first lobby of a run
        {1, 0, nullptr, 0},           // back from a scene that kept the lobby tune
        {1, 1, nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("Cur_Music " + std::to_string(r.Cur_Music) + ", Event_Music " + std::to_string(r.Event_Music));
        Next_Case();
        G.Cur_Music = r.Cur_Music;
        G.Event_Music = r.Event_Music;
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        // Forgets the requests made while the lobby was created, so the counts below belong to the
        // loading steps alone.
        Audio_Recorder()->clear();
        // Nine frames cover steps 0 to 8, in which no music may start; the tenth takes the step
        // that does it.
        for (int f = 0; f < 9; ++f)
            Load_Frame(lobby);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayMusic), 0);
        Load_Frame(lobby); // steps 9 and 10
        const eng::AudioRecorder* rec = Audio_Recorder();
        std::vector<std::string> played;
        for (const eng::AudioRequest& q : rec->requests())
            if (q.kind == eng::AudioRequest::Kind::PlayMusic) {
                played.push_back(q.name);
                EXPECT_TRUE(q.loop);
            }
        // The whole list is compared, so a tune started twice fails as well as a wrong one.
        EXPECT_EQ(played, r.Plays ? std::vector<std::string>{r.Plays} : std::vector<std::string>{});
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), r.Stops);
        EXPECT_EQ(G.Cur_Music, 1);
    }
}

// Several hand-over words may be waiting when a lobby opens, and each lobby takes just one, in the
// order box, daily bonus, replay, consent. The rest wait for the next lobby.
TEST_F(Lobby_Loading, TheLastStepTakesOneHandOverWordAndKeepsTheOthers)
{
    // For Box and Daily_Type the empty value is -1, for the other three it is 0. The daily type
    // and count form one word and are cleared together.
    struct Words
    {
        int32_t Box, Daily_Type, Daily_Count, Replay, GDPR;
        bool operator==(const Words& o) const
        {
            return Box == o.Box && Daily_Type == o.Daily_Type && Daily_Count == o.Daily_Count && Replay == o.Replay &&
                   GDPR == o.GDPR;
        }
    };
    struct Row
    {
        const char* Name;
        Words Before, After;
    };
    // Each row's After is the next row's Before, so the table reads as five lobbies in a row that
    // empty the queue. The words are still set afresh for every row, so a failing row does not
    // upset the next.
    const Row rows[] = {
        {"box prize first", {5, 2, 3, 1, 1}, {-1, 2, 3, 1, 1}},
        {"then the daily bonus", {-1, 2, 3, 1, 1}, {-1, -1, 0, 1, 1}},
        {"then a story replay", {-1, -1, 0, 1, 1}, {-1, -1, 0, 0, 1}},
        {"then the consent gate", {-1, -1, 0, 0, 1}, {-1, -1, 0, 0, 0}},
        {"nothing left", {-1, -1, 0, 0, 0}, {-1, -1, 0, 0, 0}},
    };
    auto now = [] {
        return Words{g_Box_Open_Item, g_Daily_Item_Type, g_Daily_Item_Count, G.Story_Replay, g_CHK_GDPR_Option};
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        // Set once the lobby exists and before its first loading frame, so any change seen below
        // comes from the loading steps.
        g_Box_Open_Item = r.Before.Box;
        g_Daily_Item_Type = r.Before.Daily_Type;
        g_Daily_Item_Count = r.Before.Daily_Count;
        G.Story_Replay = r.Before.Replay;
        g_CHK_GDPR_Option = r.Before.GDPR;
        // Twelve of the thirteen frames, which leaves just the last step for the call after the
        // check.
        for (int f = 0; f < 12; ++f)
            Load_Frame(lobby);
        EXPECT_TRUE(now() == r.Before) << "taken before the last step";
        Load_Frame(lobby);
        EXPECT_TRUE(now() == r.After);
    }
}

// Only powers 1 to 3 make snow. The values on both sides, 0, -1 and 4, must leave neither a node
// under the tag nor a pointer in m_Snow.
TEST_F(Lobby_Loading, SnowByPower)
{
    struct Row
    {
        int32_t Power;
        int Total; // 0: no snow
        float Life;
        eng::Vec2 Gravity;
        float Speed;
    };
    const Row rows[] = {
        {0, 0, 0.f, {}, 0.f},
        {1, 150, 10.f, eng::Vec2(0.f, -8.f), 0.f},
        {2, 225, 8.f, eng::Vec2(0.f, -11.f), 50.f},
        {3, 300, 5.f, eng::Vec2(0.f, -25.f), 100.f},
        {4, 0, 0.f, {}, 0.f},
        {-1, 0, 0.f, {}, 0.f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("power " + std::to_string(r.Power));
        Next_Case();
        G.Event_Snow_Power = r.Power;
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        Load_All(lobby);
        auto* snow = dynamic_cast<eng::ParticleSnow*>(lobby->getChildByTag(Scene_Main::TAG_SNOW));
        if (r.Total == 0) {
            EXPECT_EQ(snow, nullptr);
            EXPECT_EQ(lobby->m_Snow, nullptr);
            continue;
        }
        ASSERT_NE(snow, nullptr);
        EXPECT_EQ(lobby->m_Snow, snow);
        EXPECT_EQ(snow->getLocalZOrder(), 110);
        EXPECT_EQ(snow->getTotalParticles(), r.Total);
        EXPECT_FLOAT_EQ(snow->getLife(), r.Life);
        EXPECT_FLOAT_EQ(snow->getLifeVar(), 1.f);
        EXPECT_EQ(snow->getGravity(), r.Gravity);
        EXPECT_FLOAT_EQ(snow->getSpeed(), r.Speed);
        EXPECT_FLOAT_EQ(snow->getSpeedVar(), 30.f);
        EXPECT_FLOAT_EQ(snow->getScale(), 3.f);
        EXPECT_TRUE(snow->isBlendAdditive());
        // Snowing again replaces it; no snow takes it away.
        lobby->SnowParticles(1);
        // The replaced node may be gone by now, so snow serves only as an address to compare. In
        // the power 1 row that is the only proof of a new node, since both have 150 particles.
        auto* again = dynamic_cast<eng::ParticleSnow*>(lobby->getChildByTag(Scene_Main::TAG_SNOW));
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, snow);
        EXPECT_EQ(again->getTotalParticles(), 150);
        lobby->SnowParticles(0);
        EXPECT_EQ(lobby->getChildByTag(Scene_Main::TAG_SNOW), nullptr);
        // The member has to be cleared along with the child, or it would point to a node the scene
        // no longer holds.
        EXPECT_EQ(lobby->m_Snow, nullptr);
    }
}

// Two skeletons make up the effect, one on the scene and one on the background, and both must be
// present or both absent.
TEST_F(Lobby_Loading, IceOnlyOnTheWinterChapter)
{
    struct Row
    {
        const char* Name;
        int32_t Stage;  // selected; chapter 4 is stages 300-399
        // -2 is this table's own mark for leaving the index alone. -1 and 7 are really set, and
        // they switch the ice off although stage 320 lies in chapter 4.
        int32_t Index;  // the index step 0 finds, -2 as the stage gives it
        bool Ice_Files; // the skeleton is there
        bool Shows;
    };
    const Row rows[] = {
        {"chapter 4", 320, -2, true, true},         {"chapter 1", 20, -2, true, false},
        {"chapter 5", 450, -2, true, false},        {"an index outside the chapters", 320, 7, true, false},
        {"a negative index", 320, -1, true, false}, {"chapter 4 without its skeleton", 320, -2, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        if (r.Ice_Files)
            Write_Ice();
        G.Info.Set_Stage_Select(r.Stage);
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        // The index has to be changed between Start and the first loading frame, because that
        // frame's step reads it.
        if (r.Index != -2)
            G.Info.Set_BG_Index(r.Index);
        Audio_Recorder()->clear();
        Load_Frame(lobby);
        auto* on_scene = dynamic_cast<eng::SkeletonAnimation*>(lobby->getChildByTag(Scene_Main::TAG_ICE_SCENE));
        auto* on_bg = dynamic_cast<eng::SkeletonAnimation*>(lobby->BG->getChildByTag(Scene_Main::TAG_ICE_BG));
        // Sound and picture are judged apart. Stage 320 gives 320 / 100 = 3, so the sound plays
        // once even in the row without a skeleton file, where nothing is shown.
        const bool winter = r.Index == -2 && r.Stage / 100 == 3;
        EXPECT_EQ(Effect_Plays("SOUND_EV_SNOW.wav"), winter ? 1 : 0);
        if (!r.Shows) {
            EXPECT_EQ(on_scene, nullptr);
            EXPECT_EQ(on_bg, nullptr);
            continue;
        }
        ASSERT_NE(on_scene, nullptr);
        ASSERT_NE(on_bg, nullptr);
        EXPECT_TRUE(on_scene->isVisible());
        EXPECT_TRUE(on_bg->isVisible());
        EXPECT_EQ(on_scene->getLocalZOrder(), 0);
        EXPECT_EQ(on_scene->getPosition(), G.Win_Center);
        const eng::Size bg = lobby->BG->getContentSize();
        // This skeleton is a child of BG, so its centre is half of BG's content size in BG's own
        // units, not the window's centre as for the one on the scene.
        EXPECT_EQ(on_bg->getPosition(), eng::Vec2(0.5f * bg.width, 0.5f * bg.height));
        EXPECT_EQ(on_scene->getCurrent(0)->getAnimationName(), "loop01");
        EXPECT_EQ(on_bg->getCurrent(0)->getAnimationName(), "loop02");
        EXPECT_TRUE(on_scene->getCurrent(0)->getLoop());

        // Hidden, then shown again: the same pair, never a second one.
        lobby->Set_Ice_Effect(false);
        EXPECT_FALSE(on_scene->isVisible());
        EXPECT_FALSE(on_bg->isVisible());
        lobby->Set_Ice_Effect(true);
        EXPECT_TRUE(on_scene->isVisible());
        EXPECT_TRUE(on_bg->isVisible());
        int pairs = 0;
        for (eng::Node* n : lobby->getChildren())
            pairs += n->getTag() == Scene_Main::TAG_ICE_SCENE;
        for (eng::Node* n : lobby->BG->getChildren())
            pairs += n->getTag() == Scene_Main::TAG_ICE_BG;
        // The counter adds up single nodes: one on the scene and one on the background make 2. A
        // second pair created on showing the ice again would make it 4.
        EXPECT_EQ(pairs, 2);
    }
}

TEST_F(Lobby_Loading, TheLoadingLineNeverOverrunsTheBuffer)
{
    // Line is what one loading frame must leave in G.Temp_Buf and on the label, hence the 2% of
    // the first step.
    struct Row
    {
        std::string Text, Line;
    };
    const std::string long_text(700, 'x');
    // The last row fills the buffer with text alone, so the percentage is cut off and the final
    // byte is left for the terminator. It holds while G.Temp_Buf has at most 701 bytes; in a
    // larger one part of the percentage would fit and the expected line would be too short.
    const Row rows[] = {
        {"Loading", "Loading 2%"},
        // a content text is a value: its own conversions stay as written
        {"%s %d %n %%", "%s %d %n %% 2%"},
        {long_text, long_text.substr(0, sizeof(G.Temp_Buf) - 1)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Text.substr(0, 20));
        Next_Case();
        // The text is put in place before Start, so that the lobby finds it when it builds its
        // loading line.
        Texts(r.Text);
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        Load_Frame(lobby);
        EXPECT_EQ(std::string(G.Temp_Buf), r.Line);
        EXPECT_EQ(Text_Of(lobby->Font_Loading), r.Line);
    }
}

TEST_F(Lobby_Loading, TheGoldShopSendsThePlayerBackToTheHeartsShopOnly)
{
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    // Kind 2 is the only one that opens m_Popup_Coin. Its neighbours 1 and 3, and 0 and -1, must
    // cause no call on that popup at all.
    for (int32_t kind : {0, 1, 3, -1, 2}) {
        g_Neighbours.State(&lobby->m_Popup_Coin).Calls.clear();
        lobby->Popup_Retrun(kind);
        const std::vector<std::string> want =
            kind == 2 ? std::vector<std::string>{"Popup_Coin::Set_Visible(1)"} : std::vector<std::string>{};
        EXPECT_EQ(g_Neighbours.State(&lobby->m_Popup_Coin).Calls, want) << "kind " << kind;
    }
}

// Two lobbies can overlap for a while during a scene change, so a lobby that goes may clear the
// global only if it still points to its own ring.
TEST_F(Lobby_Loading, AGoneLobbyLeavesNoTouchRingBehind)
{
    // Made by hand and not through Start, so no running scene holds them and release ends each one
    // at once, in the order chosen here.
    Scene_Main* first = New_Zeroed<Scene_Main>();
    ASSERT_TRUE(first->init());
    Scene_Main* second = New_Zeroed<Scene_Main>();
    ASSERT_TRUE(second->init());
    // The newer lobby keeps its ring when the older one goes.
    EXPECT_EQ(g_Touch_Effect, &second->Touch_Mark);
    first->release();
    EXPECT_EQ(g_Touch_Effect, &second->Touch_Mark);
    second->release();
    EXPECT_EQ(g_Touch_Effect, nullptr);
}

// Snow and ice are both switched on so that every round also builds and drops these optional
// nodes, along with the popups and the avatar step.
TEST_F(Lobby_Loading, AHundredLobbiesBuiltLoadedAndLeft)
{
    G.Event_Snow_Power = 2;
    Write_Ice();
    G.Info.Set_Stage_Select(320);
    for (int i = 0; i < 100; ++i) {
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        Load_All(lobby);
        Frames(2);
    }
    // The last lobby has no successor to push it out, so an empty scene takes its place. The two
    // frames let the change happen before the touch ring is checked.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    Frames(2);
    EXPECT_EQ(g_Touch_Effect, nullptr);
}

} // namespace

// The in-stage tutorial on the real scene and board: which stages have one,
// the overlay a start builds, the holes and the finger, the characters and
// their voices, the pendant and the hammer cards, the close, the gates the
// board asks, and the boosters a close starts only once the board rests.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/media/AudioEngine.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "support/HeadlessGL.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/text/Label.h"
#include "stage/SS_Tutorial.h"
#include "support/Audio_Log.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

// The tutorial's insides, for a tutorial object of the test's own.
class Tutorial_Peek : public SS_Tutorial
{
public:
    using SS_Tutorial::m_Card;
    using SS_Tutorial::m_Clipper;
    using SS_Tutorial::m_Dim;
    using SS_Tutorial::m_Finger;
    using SS_Tutorial::m_Glow;
    using SS_Tutorial::m_Left;
    using SS_Tutorial::m_Pendant;
    using SS_Tutorial::m_Pendant_Number;
    using SS_Tutorial::m_Right;
    using SS_Tutorial::m_Skip_Item;
    using SS_Tutorial::m_Skip_Menu;
    using SS_Tutorial::m_Stencil;
    using SS_Tutorial::m_Text;
    using SS_Tutorial::Move_Count_In;
    using SS_Tutorial::Move_Count_Out;
    using SS_Tutorial::Move_Item_In;
    using SS_Tutorial::Move_Item_Out;
    using SS_Tutorial::Set_Empty;
    using SS_Tutorial::Set_Finger;
};

// Only the board comes from this index. The tutorial's number is a separate argument of
// Init_SS_Tutorial, so the same board can carry the tutorials of stages 1, 2, 3 and 7 below.
const int32_t FIXTURE_INDEX = 72;

// Where a node stands, to a thousandth of a point (actions end on float sums).
#define EXPECT_AT(node, point)                                                                                         \
    do {                                                                                                               \
        EXPECT_NEAR((node)->getPositionX(), (point).x, 1e-3);                                                          \
        EXPECT_NEAR((node)->getPositionY(), (point).y, 1e-3);                                                          \
    } while (0)
// A marker put into G.Info before a close. Starting the boosters turns it into -1, so the checks
// read 99 as "not started yet" and -1 as "started". It must therefore differ from -1.
const int32_t ANY_STAGE_AD_BOOSTER = 99;
// Plays the machinery alone: no stage has a page.
const Tutorial_Script NO_PAGES{};

Tutorial_Cell C(int x, int y)
{
    Tutorial_Cell c;
    // The cell keeps its coordinates in int8_t; the cast makes the narrowing from int explicit.
    c.X = static_cast<int8_t>(x);
    c.Y = static_cast<int8_t>(y);
    return c;
}

class Tutorial_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        // With the recorder as the device, the tests can count how often a sound was played.
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        // The tutorial asks for skeletons and animations by these names. One small fixture stands
        // in for both the characters and the finger, and the tests read the animation names back
        // through Animation().
        Write_Skeleton("scene_all", "g_idle", "g_happy");
        Write_Skeleton("sale_hand_effect", "hand_vertical", "hand_horizontal");
    }

    // The fixture skeleton under another name, its two animations renamed.
    void Write_Skeleton(const std::string& name, const std::string& first, const std::string& second)
    {
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The quotes belong to the match, so the lengths are 4 + 2 = 6 here and 5 + 2 = 7 below.
        // Only the first occurrence is replaced. If the fixture no longer holds the name, find
        // gives npos and replace throws.
        json.replace(json.find("\"jump\""), 6, "\"" + first + "\"");
        json.replace(json.find("\"5left\""), 7, "\"" + second + "\"");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(Images() + "/" + name + ".json", std::ios::binary) << json;
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", Images() + "/" + name + ".atlas",
                                   std::filesystem::copy_options::overwrite_existing);
        // The atlas text is copied unchanged, so the picture keeps its own name while the json and
        // the atlas take the new one. SetUp comes here twice, and without overwrite_existing the
        // second copy of the same picture would fail.
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The result can be null, so each test asserts on it before using the scene.
    Scene_Stage_Peek* Play() { return Playing(Match_Stage(), FIXTURE_INDEX); }

    // The middle of cell (x, y) of area 0, in screen points.
    static eng::Vec2 Cell(int x, int y)
    {
        // Cells are 76 points apart and the middle lies 38 further in: Cell(3, 0) is 3 * 76 + 38 =
        // 266 points right of the area's left edge and 38 above its bottom. Columns and lines
        // count from 0.
        return eng::Vec2(G.Area_X(0) + 76.f * x + 38.f, G.Area_Y(0) + 76.f * y + 38.f);
    }

    // Compares addresses and never looks into child, so it can be asked about a node that its
    // parent has already dropped.
    static bool Has_Child(eng::Node* parent, eng::Node* child)
    {
        for (eng::Node* c : parent->getChildren())
            if (c == child)
                return true;
        return false;
    }

    // Reads track 0. A null skeleton or an idle track gives an empty name, so a comparison with a
    // real name fails instead of crashing.
    static std::string Animation(eng::SkeletonAnimation* s)
    {
        eng::TrackEntry* t = s ? s->getCurrent(0) : nullptr;
        return t ? t->getAnimationName() : "";
    }

    static std::vector<std::string> Item_Calls()
    {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // calls keep their order, and the tests compare the whole list.
        for (const std::string& c : g_Neighbours.Calls)
            if (c.rfind("Popup_Item_Use::Set_Visible_Item", 0) == 0)
                out.push_back(c);
        return out;
    }
};

TEST_F(Tutorial_Test, NineteenStagesHaveOneAndLoadingBuildsTheirCharacters)
{
    SS_Tutorial t;
    for (int32_t n : {1, 2, 3, 4, 5, 6, 7, 11, 16, 26, 31, 76, 81, 100, 200, 201, 300, 306, 400})
        EXPECT_TRUE(t.CHK_Tutorial(n)) << n;
    // These stand around and between the valid numbers: 0 and 401 just outside both ends, 10 and
    // 12 on either side of 11, 301 right after 300.
    for (int32_t n : {-1, 0, 8, 10, 12, 99, 301, 401})
        EXPECT_FALSE(t.CHK_Tutorial(n)) << n;

    // With HA_Select at -1 the stage select decides, counted from 0: index 0 is stage 1 and
    // builds, index 7 is stage 8 and does not. Otherwise the hidden-area selection decides alone:
    // 40 with 5 builds, while 0 with 40 builds nothing although stage 1 has a tutorial.
    struct
    {
        const char* Name;
        int Stage_Select;
        int HA_Select;
        bool Built;
    } cases[] = {
        {"stage 1, selected as index 0", 0, -1, true},
        {"the hidden-area stage's number wins", 40, 5, true},
        {"a hidden-area stage without one", 0, 40, false},
        {"stage 8 has none", 7, -1, false},
    };
    for (const auto& c : cases) {
        G.Info.Set_Stage_Select(c.Stage_Select);
        G.Info.Set_HA_Stage_Select(c.HA_Select);
        eng::Node* layer = eng::Node::create();
        Tutorial_Peek p;
        p.Tutorial_Loading(layer);
        EXPECT_EQ(p.m_Left != nullptr, c.Built) << c.Name;
        EXPECT_EQ(p.m_Right != nullptr, c.Built) << c.Name;
        // The two characters are the only nodes that loading hangs on the layer; the overlay comes
        // later, with Init_SS_Tutorial.
        ASSERT_EQ(layer->getChildrenCount(), c.Built ? 2u : 0u) << c.Name;
        if (!c.Built)
            continue;
        EXPECT_FALSE(p.m_Left->isVisible());
        EXPECT_FALSE(p.m_Right->isVisible());
        // Both wait hidden beyond the edges of the 720 wide screen, the left one at -700 and the
        // right one at 1420, from where the slide-in starts.
        EXPECT_AT(p.m_Left, eng::Vec2(-700, -400));
        EXPECT_AT(p.m_Right, eng::Vec2(720 + 700, -400));
        // Higher than the 100000 of the overlay that a start builds, so the dimming does not cover
        // the characters.
        EXPECT_EQ(p.m_Left->getLocalZOrder(), 100100);
    }
}

TEST_F(Tutorial_Test, AStageWithoutOneBuildsNothingAndAllowsEveryTouchAndSwap)
{
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    for (int32_t number : {8, 0, 401}) {
        // The layer belongs to the running scene, so the count is compared with the one before the
        // call rather than with zero.
        const size_t before = scene->Layer_UI->getChildrenCount();
        SS_Tutorial* t = scene->Get_SS_Tutorial();
        t->Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, number);
        EXPECT_EQ(scene->Layer_UI->getChildrenCount(), before) << number;
        EXPECT_FALSE(t->Is_Tutorial()) << number;
        EXPECT_EQ(t->Get_Tutorial_Page(), 0);
        for (uint8_t col : {0, 4, 8})
            for (uint8_t row : {0, 3, 8}) {
                // Without a page both gates answer yes for each sampled cell, at the corners and
                // inside the board. A no here would lock a stage that has no tutorial.
                EXPECT_TRUE(t->Is_Tutorial_Block(col, row));
                EXPECT_TRUE(t->Is_Tutorial_Block_Move(col, row));
            }
    }
    // and the board swaps
    eng::Vec2 from = Cell(3, 0), to = Cell(2, 0);
    scene->Get_Stage()->Touch_Down(from);
    scene->Get_Stage()->Touch_Move(to);
    // The same two touches that a move page can refuse start a swap here.
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_SWAP);
}

TEST_F(Tutorial_Test, AStartDimsTheScreenOnPageOneAndTheBackKeyClosesItOnce)
{
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    // Put into the tutorial state first, so that finding STAGE_PLAY afterwards proves the start
    // itself set it. The board needs that state to take a move during a page.
    scene->Get_Stage()->Set_State(STAGE_TUTORIAL);
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    // The script has to be in place before Init_SS_Tutorial, which opens page 1 from it.
    t->Set_Script(&NO_PAGES);
    t->Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 1);
    EXPECT_EQ(t->Get_Tutorial_Page(), 1);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
    ASSERT_NE(scene->Menu_Bottom, nullptr);
    // The bottom menu is locked for as long as a page is open; the close has to give it back,
    // which is checked after the back key.
    EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
    eng::ClippingNode* overlay = nullptr;
    for (eng::Node* c : scene->Layer_UI->getChildren())
        if (auto* clip = dynamic_cast<eng::ClippingNode*>(c))
            overlay = clip;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 100000);
    // Inverted clipping draws where the stencil is empty: without holes the dimming covers the
    // whole screen, and each shape added to the stencil uncovers the board there.
    EXPECT_TRUE(overlay->isInverted());
    // a page without a script: no block may be pressed, and a tap changes nothing
    EXPECT_FALSE(t->Is_Tutorial_Block(4, 5));
    EXPECT_FALSE(t->Is_Tutorial_Block_Move(4, 4));
    t->Touch_Down(Cell(4, 4));
    EXPECT_EQ(t->Get_Tutorial_Page(), 1);

    Audio_Recorder()->clear();
    g_Neighbours.Calls.clear();
    scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    EXPECT_GE(Effect_Plays("SOUND_BUTTON.wav"), 1);
    EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    EXPECT_TRUE(t->Is_Tutorial_Block(4, 5));
    // the next back key finds no page: the popups and the pause get it
    Audio_Recorder()->clear();
    // A close without a page returns before its sound and changes nothing, so a second tap on the
    // skip button or a repeated back key does no harm.
    t->Callback_Close(nullptr);
    EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 0);
    scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
    EXPECT_EQ(g_Neighbours.Calls.back(), "Popup_Pause::CHK_Back_Key");
}

// Uses stage 3, which gets the common overlay but neither the pendant of stage 2 nor the hammer
// cards of stage 7; both stay null.
TEST_F(Tutorial_Test, TheOverlayAndItsButtonsStandWhereTheyShould)
{
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    Tutorial_Peek p;
    p.Set_Script(&NO_PAGES);
    p.Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 3);
    ASSERT_NE(p.m_Dim, nullptr);
    EXPECT_EQ(p.m_Dim->getParent(), p.m_Clipper);
    // At 200 of 255 the dimming lets 55 / 255, about 22 percent, of the board's brightness
    // through.
    EXPECT_EQ(p.m_Dim->getOpacity(), 200);
    EXPECT_AT(p.m_Dim, eng::Vec2(360, 640));
    EXPECT_EQ(p.m_Text->getLocalZOrder(), 110000);
    EXPECT_AT(p.m_Text, eng::Vec2(360, 640 + 382));
    EXPECT_EQ(p.m_Skip_Menu->getLocalZOrder(), 9999999);
    // The y axis points up, so 1280 - 16 = 1264 is 16 points below the top edge, and the button
    // sits in the top left corner.
    EXPECT_AT(p.m_Skip_Item, eng::Vec2(16, 1280 - 16));
    EXPECT_FALSE(p.m_Finger->isVisible());
    EXPECT_EQ(p.m_Pendant, nullptr);
    EXPECT_EQ(p.m_Card[0].Card, nullptr);
    p.Callback_Close(nullptr);
}

TEST_F(Tutorial_Test, HolesRebuildTheOverlayAndTheFingerPointsAtItsCell)
{
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    Tutorial_Peek p;
    p.Set_Script(&NO_PAGES);
    p.Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 1);
    eng::ClippingNode* first = p.m_Clipper;
    ASSERT_EQ(p.m_Stencil->getVertexCount(), 0u);
    // With true the old overlay is thrown away and a new one is built with this hole alone; with
    // false the hole is added to the current one. A page with several holes therefore passes true
    // for the first and false for the rest. Any pointer to the clipper, dimming or stencil taken
    // before a true call is stale afterwards.
    p.Set_Empty(0, 0, true);
    EXPECT_FALSE(Has_Child(scene->Layer_UI, first));
    ASSERT_TRUE(Has_Child(scene->Layer_UI, p.m_Clipper));
    // The rebuilt overlay stands at 1000, not at the 100000 of the one the start made.
    EXPECT_EQ(p.m_Clipper->getLocalZOrder(), 1000);
    EXPECT_EQ(p.m_Dim->getParent(), p.m_Clipper);
    EXPECT_NE(p.m_Stencil->getVertexCount(), 0u);
    // cells off the board cut nothing
    eng::DrawNode* stencil = p.m_Stencil;
    const size_t cut = stencil->getVertexCount();
    // Valid columns and lines run from 0 to 8, so 9 and -1 are the first values outside.
    for (auto xy : {std::make_pair(9, 0), std::make_pair(-1, 3), std::make_pair(2, 9)})
        p.Set_Empty(xy.first, xy.second, false);
    EXPECT_EQ(stencil->getVertexCount(), cut);

    // Set_Finger counts from 1, unlike Set_Empty: (6, 5) points at cell (5, 4). A column or line
    // outside 1 to 9 hides the finger, so 0 serves as "no finger". Direction 1 plays the vertical
    // hand and 0 the horizontal one.
    struct
    {
        int Column, Line, Direction;
        bool Shown;
        const char* Animation;
    } fingers[] = {
        {1, 1, 1, true, "hand_vertical"}, {6, 5, 0, true, "hand_horizontal"}, {9, 9, 1, true, "hand_vertical"},
        {0, 3, 1, false, nullptr},        {10, 1, 0, false, nullptr},
    };
    for (const auto& f : fingers) {
        p.Set_Finger(f.Column, f.Line, f.Direction);
        EXPECT_EQ(p.m_Finger->isVisible(), f.Shown) << f.Column << "," << f.Line;
        if (!f.Shown)
            continue;
        EXPECT_AT(p.m_Finger, Cell(f.Column - 1, f.Line - 1));
        EXPECT_EQ(Animation(p.m_Finger), f.Animation);
    }
    p.Callback_Close(nullptr);
}

TEST_F(Tutorial_Test, CharactersSlideInAndTheDelayedVoiceComesAQuarterSecondLater)
{
    G.Info.Set_Stage_Select(0);
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    // The second number is the one a page names in Character_Step. In an act the flag picks the
    // character: true makes the right one play g_happy. The acts of a step start together, apart
    // from the delayed voice, which runs on its own timer.
    const Tutorial_Character steps[] = {
        {1,
         1,
         {{Tutorial_Act::LEFT_IN, false, nullptr},
          {Tutorial_Act::RIGHT_IN, false, nullptr},
          {Tutorial_Act::ANIMATION, true, "g_happy"},
          {Tutorial_Act::DELAYED_VOICE, false, "g_laugh.wav"}}},
        {1, 2, {{Tutorial_Act::LEFT_OUT, false, nullptr}, {Tutorial_Act::RIGHT_OUT, false, nullptr}}},
    };
    Tutorial_Page pages[2];
    pages[0].Stage = 1;
    pages[0].Page = 1;
    pages[0].Text = 35;
    pages[0].Character_Step = 1;
    pages[0].Next_Page = 2;
    // Copies the stage and the text, then overrides what differs. Next_Page 2 leads from the first
    // page to this one, and Next_Page 0 closes the tutorial.
    pages[1] = pages[0];
    pages[1].Page = 2;
    pages[1].Character_Step = 2;
    pages[1].Next_Page = 0;
    // The script only points at the two arrays, so they have to live as long as the tutorial uses
    // it.
    const Tutorial_Script script{pages, 2, steps, 2};

    Tutorial_Peek p;
    // Tutorial_Loading looks at the selected stage, so index 0, which is stage 1, has to be set at
    // this moment. Loading must also come before the start, since the first page already moves the
    // characters.
    G.Info.Set_Stage_Select(0);
    p.Tutorial_Loading(scene->Layer_UI);
    ASSERT_NE(p.m_Left, nullptr);
    p.Set_Script(&script);
    Audio_Recorder()->clear();
    p.Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 1);
    EXPECT_TRUE(p.m_Left->isVisible());
    EXPECT_TRUE(p.m_Right->isVisible());
    // Two characters slide in, but the slide sound is played once.
    EXPECT_EQ(Effect_Plays("SOUND_SLIDE_POPUP.wav"), 1);
    EXPECT_EQ(Animation(p.m_Right), "g_happy");
    Frames(12); // 0.2 s
    EXPECT_EQ(Effect_Plays("g_laugh.wav"), 0);
    // At 0.2 s the slide is still under way. Four more frames make 16 / 60 = 0.267 s, just past
    // the 0.25 s at which both the voice and the resting places are due.
    EXPECT_LT(p.m_Left->getPositionX(), -200.f);
    Frames(4);
    EXPECT_EQ(Effect_Plays("g_laugh.wav"), 1);
    EXPECT_AT(p.m_Left, eng::Vec2(-200, -400));
    EXPECT_AT(p.m_Right, eng::Vec2(720 - 520, -400));

    // a tap turns to page 2, which slides both out
    p.Touch_Down(eng::Vec2());
    // This page sets no cell to touch, so a tap anywhere turns it, even one at (0, 0).
    EXPECT_EQ(p.Get_Tutorial_Page(), 2);
    Frames(16);
    EXPECT_AT(p.m_Left, eng::Vec2(-700, -400));
    EXPECT_AT(p.m_Right, eng::Vec2(720 + 700, -400));
    p.Touch_Down(eng::Vec2());
    EXPECT_EQ(p.Get_Tutorial_Page(), 0);
    EXPECT_FALSE(p.m_Left->isVisible());
    EXPECT_FALSE(p.m_Right->isVisible());
}

TEST_F(Tutorial_Test, ThePendantAndTheHammerCardsFlyOutAndBack)
{
    Scene_Stage_Peek* scene = Play();
    ASSERT_NE(scene, nullptr);
    scene->Set_Moves_Only(17);
    {
        Tutorial_Peek p;
        p.Set_Script(&NO_PAGES);
        p.Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 2);
        ASSERT_NE(p.m_Pendant, nullptr);
        EXPECT_FALSE(p.m_Pendant->isVisible());
        EXPECT_AT(p.m_Pendant, scene->Get_Moves_Position());
        p.Move_Count_In();
        EXPECT_FALSE(scene->m_Moves_Node->isVisible());
        EXPECT_TRUE(p.m_Pendant->isVisible());
        Frames(20);
        const float h = p.m_Pendant->getContentSize().height;
        // It rests a little above the middle of the screen, by 0.35 of its own height: a height of
        // 200 would give y = 640 + 70 = 710.
        EXPECT_AT(p.m_Pendant, eng::Vec2(360, 640 + 0.35f * h));
        EXPECT_TRUE(p.m_Glow->isVisible());
        p.Move_Count_Out();
        // The glow goes out at once, while the pendant stays visible until it has flown back.
        EXPECT_FALSE(p.m_Glow->isVisible());
        Frames(20);
        EXPECT_FALSE(p.m_Pendant->isVisible());
        EXPECT_AT(p.m_Pendant, scene->Get_Moves_Position());
        EXPECT_TRUE(scene->m_Moves_Node->isVisible());
        p.Callback_Close(nullptr);
    }
    {
        Tutorial_Peek p;
        p.Set_Script(&NO_PAGES);
        p.Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, 7);
        // The hammer buttons carry the tags 1001 to 1003 for the cards 0 to 2, so card 1 belongs
        // to tag 1002.
        eng::Node* button = scene->Menu_Bottom->getChildByTag(1002);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(p.m_Card[1].Card, nullptr);
        g_Neighbours.Calls.clear();
        p.Move_Item_In(1);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(p.m_Card[1].Card->isVisible());
        Frames(20);
        const float h = p.m_Card[1].Card->getContentSize().height;
        EXPECT_AT(p.m_Card[1].Card, eng::Vec2(360, 640 + 0.35f * h));
        p.Move_Item_Out(1);
        Frames(20);
        EXPECT_FALSE(p.m_Card[1].Card->isVisible());
        EXPECT_AT(p.m_Card[1].Card, scene->m_Hammer_Pos[1]);
        EXPECT_TRUE(button->isVisible());
        // The second argument is the visibility: the item popup hides its own item when the card
        // leaves and shows it again when the card is back.
        EXPECT_EQ(Item_Calls(), (std::vector<std::string>{"Popup_Item_Use::Set_Visible_Item(1, 0)",
                                                          "Popup_Item_Use::Set_Visible_Item(1, 1)"}));

        // a close in the middle of the hammers page puts every hammer back
        p.Move_Item_In(2);
        // Five frames are about 0.08 s, so card 2 is still in flight when the close comes. The
        // close has to put it back itself, without waiting for the flight to end.
        Frames(5);
        g_Neighbours.Calls.clear();
        G.Info.Set_AD_Booster(ANY_STAGE_AD_BOOSTER);
        p.Callback_Close(nullptr);
        // The board is at rest here, so the close starts the boosters within the same call.
        EXPECT_EQ(G.Info.Get_AD_Booster(), -1) << "the boosters start";
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(p.m_Card[i].Card->isVisible()) << i;
            EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001 + i)->isVisible()) << i;
        }
        // The close restores the three slots in order without asking which card was out, although
        // only card 2 had left.
        EXPECT_EQ(Item_Calls(), (std::vector<std::string>{"Popup_Item_Use::Set_Visible_Item(0, 1)",
                                                          "Popup_Item_Use::Set_Visible_Item(1, 1)",
                                                          "Popup_Item_Use::Set_Visible_Item(2, 1)"}));
        EXPECT_FALSE(p.m_Dim->isVisible());
        EXPECT_FALSE(p.m_Skip_Menu->isVisible());
        EXPECT_FALSE(p.m_Skip_Menu->isEnabled());
        EXPECT_FALSE(p.m_Text->isVisible());
        EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    }
}

// A move page lets the board press one block and swap it onto one cell. A
// close while that move resolves places the boosters only when the board is
// back at rest, never in the middle of the move.
TEST_F(Tutorial_Test, AMovePageGatesTheBoardAndACloseDuringTheMoveWaitsForTheRest)
{
    enum Close_By { NONE, SKIP, BACK_KEY, THE_SWAP };
    struct
    {
        const char* Name;
        Close_By By;
    } cases[] = {{"the page turns at the end of the turn", NONE},
                 {"the skip button", SKIP},
                 {"the back key", BACK_KEY},
                 {"a swap that closes", THE_SWAP}};
    for (const auto& c : cases) {
        Next_Case();
        Scene_Stage_Peek* scene = Play();
        ASSERT_NE(scene, nullptr) << c.Name;
        Stage* board = scene->Get_Stage();
        Tutorial_Page pages[2];
        pages[0].Stage = 1;
        pages[0].Page = 1;
        pages[0].Text = 35;
        pages[0].Touch = C(3, 0);
        pages[0].Swap = C(2, 0);
        pages[0].Finger = C(3, 0);
        pages[0].Move_Hides_Finger = true;
        // With SWAP the page ends as soon as the swap is made, and Next_Page 0 turns that into a
        // close in the middle of the move. With TURN_END the page waits until the board has
        // finished the turn, then opens page 2 and leaves the board in Next_State.
        pages[0].End = c.By == THE_SWAP ? Tutorial_End::SWAP : Tutorial_End::TURN_END;
        pages[0].Next_Page = c.By == THE_SWAP ? 0 : 2;
        pages[0].Next_State = STAGE_TUTORIAL;
        pages[1].Stage = 1;
        pages[1].Page = 2;
        pages[1].Text = 35;
        const Tutorial_Script script{pages, 2, nullptr, 0};
        SS_Tutorial* t = scene->Get_SS_Tutorial();
        t->Set_Script(&script);
        t->Init_SS_Tutorial(scene, board, scene->Layer_UI, 1);
        G.Info.Set_AD_Booster(ANY_STAGE_AD_BOOSTER);

        // the gates get (line, column): the cell (3, 0) is asked as (0, 3)
        EXPECT_TRUE(t->Is_Tutorial_Block(0, 3)) << c.Name;
        EXPECT_FALSE(t->Is_Tutorial_Block(3, 0)) << c.Name;
        eng::Vec2 a = Cell(1, 0), b = Cell(2, 0);
        board->Touch_Down(a);
        board->Touch_Move(b);
        // Cell (1, 0) is not the one the page lets the player press, so the board stays in
        // STAGE_PLAY and no swap begins.
        EXPECT_EQ(board->Get_State(), STAGE_PLAY) << "another block: " << c.Name;
        a = Cell(3, 0), b = Cell(3, 1);
        board->Touch_Down(a);
        board->Touch_Move(b);
        // The right block is pressed this time, but (3, 1) is not the page's target. Pressing and
        // moving have separate gates, and both must agree before a swap starts.
        EXPECT_EQ(board->Get_State(), STAGE_PLAY) << "another target: " << c.Name;
        a = Cell(3, 0), b = Cell(2, 0);
        board->Touch_Down(a);
        board->Touch_Move(b);
        // The rest of the case depends on a running move, so it stops here if none began.
        ASSERT_EQ(board->Get_State(), STAGE_SWAP) << c.Name;

        if (c.By == SKIP)
            t->Callback_Close(nullptr);
        if (c.By == BACK_KEY)
            scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
        if (c.By != NONE) {
            EXPECT_EQ(t->Get_Tutorial_Page(), 0) << c.Name;
            // The page is already gone, yet the marker must still be there: the close only notes
            // that the boosters are due, and the board picks that up when it rests.
            EXPECT_EQ(G.Info.Get_AD_Booster(), ANY_STAGE_AD_BOOSTER) << "not while the move runs: " << c.Name;
        }
        // Checks the marker before each frame, so boosters placed during the move would be caught
        // in the frame they appear. The limit of 600 frames, 10 s, ends the loop if the board
        // never comes to rest.
        for (int i = 0; i < 600 && board->Get_State() != STAGE_PLAY && board->Get_State() != STAGE_TUTORIAL; ++i) {
            EXPECT_EQ(G.Info.Get_AD_Booster(), ANY_STAGE_AD_BOOSTER) << c.Name;
            Frame();
        }
        if (c.By == NONE) {
            EXPECT_EQ(t->Get_Tutorial_Page(), 2) << c.Name;
            EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL) << c.Name;
            EXPECT_EQ(G.Info.Get_AD_Booster(), ANY_STAGE_AD_BOOSTER) << c.Name;
            // a tap on the last page closes, and the still board takes the boosters at once
            t->Touch_Down(eng::Vec2());
            EXPECT_EQ(t->Get_Tutorial_Page(), 0) << c.Name;
        }
        // No frame runs between the end of the loop and this check, so after an early close the
        // boosters must start in the very frame that brings the board back to STAGE_PLAY.
        EXPECT_EQ(G.Info.Get_AD_Booster(), -1) << "the boosters start after the rest: " << c.Name;
        // The scene's tutorial outlives this round, while the script and its pages end with it;
        // clearing the pointer keeps it from dangling.
        t->Set_Script(nullptr);
    }
}

// The overlay with two holes and the finger over a board of coloured
// squares, in the game's own content, drawn headless (the copy in docs/
// comes from here).
TEST_F(Tutorial_Test, ScreenshotOfTwoHolesAndTheFinger)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    const std::string sheet = KZQ_TEST_CONTENT_DIR "/Images/sub.plist";
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    // The reset comes first, since it would discard a design size set before it.
    d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(40, 44, 60, 255)));
    // the board: nine by nine cells in four colours
    const eng::Color4B colours[4] = {{229, 57, 53, 255}, {255, 167, 38, 255}, {253, 216, 53, 255}, {67, 160, 71, 255}};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            eng::LayerColor* cell = eng::LayerColor::create(colours[(x + y) % 4], 72, 72);
            // Squares of 72 points in a grid of 76 leave a margin of 2 on each side. The colour
            // follows (x + y) % 4: cell (5, 4) gives 1, orange, and cell (4, 4) gives 0, red,
            // which matches the text shown.
            cell->setPosition(G.Area_X(0) + 76.f * x + 2.f, G.Area_Y(0) + 76.f * y + 2.f);
            scene->addChild(cell);
        }
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    Tutorial_Peek p;
    p.Set_Script(&NO_PAGES);
    // Scene and board are null here: building the overlay, cutting holes and placing the finger
    // need only the layer.
    p.Init_SS_Tutorial(nullptr, nullptr, layer, 1);
    p.m_Text->setString("Swap the orange block onto the red one");
    p.Set_Empty(5, 4, true);
    p.Set_Empty(4, 4, false);
    // Counted from 1, this is cell (5, 4), the first of the two holes.
    p.Set_Finger(6, 5, 0);
    d->runWithScene(scene);
    Frames(3);

    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/tutorial_overlay.png"));
    // the brightest channel at the middle of cell (x, y): the dimming leaves at most a quarter of it
    auto brightest = [&shot](int x, int y) {
        const eng::Vec2 c = Cell(x, y);
        // The picture's rows run from the top while points run from the bottom, hence 1279 minus
        // y.
        const uint32_t rgba = shot.pixelAt(int(c.x), 1279 - int(c.y));
        // Red sits in the highest byte, then green and blue; the lowest byte, alpha, is left out.
        return std::max({rgba >> 24, (rgba >> 16) & 0xffu, (rgba >> 8) & 0xffu});
    };
    // the two holes show the board (and the finger on one); the cells around are dimmed
    EXPECT_GT(brightest(5, 4), 150u);
    EXPECT_GT(brightest(4, 4), 150u);
    // A full channel of 255 dimmed to a quarter is about 64, below the limit of 80, while the
    // orange and red in the holes keep 255 and 229, well above 150. The two limits thus tell a
    // hole from a dimmed cell whatever the cell's colour.
    for (auto xy : {std::make_pair(3, 4), std::make_pair(6, 4), std::make_pair(5, 5), std::make_pair(0, 0)})
        EXPECT_LT(brightest(xy.first, xy.second), 80u) << xy.first << "," << xy.second;
    // Both caches are shared by the whole process, so the game's frames and textures would
    // otherwise still be found by tests that run later.
    eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
    eng::TextureCache::getInstance().removeAllTextures();
}

} // namespace

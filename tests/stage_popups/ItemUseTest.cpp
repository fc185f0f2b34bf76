// The hammer popup in a real stage scene on fixture boards: its badges, the
// band, which blocks each hammer takes and what becomes of them, the swing on
// the virtual clock, the count, save, backup and report of a hit, and the
// turn that costs no move.
#include <memory>
#include <string>
#include <vector>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/host/HostValue.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Item_Use.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

namespace {

// The popup's nodes, read through pointers to members.
class Item_Use_Peek : public Popup_Item_Use
{
public:
    static constexpr auto Band = &Item_Use_Peek::m_Band;
    static constexpr auto Menu = &Item_Use_Peek::m_Menu;
    static constexpr auto Label = &Item_Use_Peek::m_Label;
    static constexpr auto Hammer_SPR = &Item_Use_Peek::m_Hammer_SPR;
    static constexpr auto Badge = &Item_Use_Peek::m_Badge;
    static constexpr auto Count = &Item_Use_Peek::m_Count;
    static constexpr auto Shop = &Item_Use_Peek::m_Popup_Shop_Item;
};

const eng::Size BUTTON(110.f, 110.f);
const eng::Size HAMMER(150.f, 150.f);

// The cell the tables put their block on: the middle of the board.
const int MID_COL = 4;
const int MID_ROW = 4;

// Match_Stage with one cell replaced (its line counted from the bottom).
Fixture_Stage Board_With(const std::string& token, int col = MID_COL, int row = MID_ROW, uint8_t goal = 1,
                         int32_t count = 10)
{
    std::vector<std::string> lines = {"r o y g r o y g r", "o y g r o y g r o", "y g r o y g r o y",
                                      "g r o y g r o y g", "r o y g r o y g r", "o y g r o y g r o",
                                      "y g r o y g r o y", "o y r g o y g r o", "r r o r g y o g y"};
    // lines[0] is the top line (col 8)
    std::vector<std::string> cells[9];
    for (int l = 0; l < 9; ++l) {
        std::string cell;
        for (char c : lines[l] + " ") {
            if (c == ' ') {
                cells[l].push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
    }
    if (!token.empty())
        cells[8 - col][row] = token;
    std::string text;
    for (int l = 0; l < 9; ++l) {
        for (int r = 0; r < 9; ++r)
            text += cells[l][r] + (r < 8 ? " " : "\n");
    }
    Fixture_Stage f;
    f.Goal(0, goal, count).Header(4, 20, 3000);
    f.Area(0, text);
    for (int r = 0; r < 9; ++r)
        f.Spawn(0, 8, r);
    return f;
}

// What a block is, to tell what a hit did to it.
struct Block_Look
{
    uint8_t Kind, Special, Cover, State, Match;
    int32_t Life;
    bool operator==(const Block_Look& o) const
    {
        return Kind == o.Kind && Special == o.Special && Cover == o.Cover && State == o.State && Match == o.Match &&
               Life == o.Life;
    }
};

Block_Look Look(const CBlock* b)
{
    return {b->Get_Kind(), b->Get_Bomb(), b->Get_Overlap_Kind(), b->Get_State(), b->Get_Match(), b->Get_Life()};
}

class Item_Use : public Stage_Test
{
protected:
    // Next_Case runs these two again between the cases of a table.
    void SetUp() override
    {
        Stage_Test::SetUp();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        for (const char* m : {"FBSave_String", "FBSave_Int"})
            Host.answer(m, std::string("(Ljava/lang/String;") + (m[7] == 'S' ? "Ljava/lang/String;" : "I") + ")V",
                        eng::HostValue());
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Frames_Add();
        Load_Texts({{77, "Normal"}, {78, "Cross"}, {79, "Colour"}});
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Stage_Test::TearDown();
    }

    void Frames_Add()
    {
        Sheet.Add("btn_circle_blue.png", BUTTON);
        Sheet.Add("icon_red_bg.png", eng::Size(52.f, 52.f));
        Sheet.Add("eff_circle_color.png", eng::Size(76.f, 76.f));
        for (const char* h : {"eff_hammer_normal.png", "eff_hammer_cross.png", "eff_hammer_color.png"})
            Sheet.Add(h, HAMMER);
    }

    // The stage in play with `count` hammers of each kind.
    Scene_Stage_Peek* Play(const Fixture_Stage& f, int count = 3)
    {
        G.Info.Set_Item_Count(0, count);
        G.Info.Set_Item_Count(1, count);
        G.Info.Set_Item_Count(2, count);
        Scene_Stage_Peek* scene = Playing(f);
        if (scene) {
            Host.clearRecords();
            if (eng::AudioRecorder* r = Audio_Recorder())
                r->clear();
        }
        return scene;
    }

    static Popup_Item_Use* Popup(Scene_Stage* scene) { return scene->Get_Popup_Item_Use(); }
    static Slot* Cell(Scene_Stage* scene, int col, int row)
    {
        return scene->Get_Stage()->Get_Area()->Get_Slot(col, row, true);
    }
    static eng::Vec2 Screen(Scene_Stage* scene, const Slot* cell)
    {
        const Stage* board = scene->Get_Stage();
        return eng::Vec2(cell->Get_Pos_X() - board->Get_Camera_X(), cell->Get_Pos_Y() - board->Get_Camera_Y());
    }
    static void Tap(Scene_Stage* scene, const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        scene->onTouchBegan(&t, nullptr);
        scene->onTouchEnded(&t, nullptr);
    }
    static void Tap(Scene_Stage* scene, const Slot* cell) { Tap(scene, Screen(scene, cell)); }
    static void Press(Scene_Stage_Peek* scene, int hammer)
    {
        static_cast<eng::MenuItem*>(scene->Menu_Bottom->getChildByTag(1001 + hammer))->activate();
    }
    static void Back(Scene_Stage* scene) { scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr); }

    static std::string Count_Text(Popup_Item_Use* p, int i) { return (p->*Item_Use_Peek::Count)[i]->getString(); }
    static bool Badge_Shown(Popup_Item_Use* p, int i)
    {
        return (p->*Item_Use_Peek::Badge)[i]->isVisible() && (p->*Item_Use_Peek::Count)[i]->isVisible();
    }
    static eng::Sprite* Hammer_Sprite(Popup_Item_Use* p, int i) { return (p->*Item_Use_Peek::Hammer_SPR)[i]; }

    // Frames until the count of hammer h changes (at most max); how many ran.
    int Until_Spent(int h, int max = 120)
    {
        const int before = G.Info.Get_Item_Count(h);
        for (int n = 1; n <= max; ++n) {
            Frame();
            if (G.Info.Get_Item_Count(h) != before)
                return n;
        }
        return -1;
    }

    std::vector<std::string> Events() const
    {
        std::vector<std::string> out;
        for (const ScriptedHost::Call& c : Host.callsTo("sendEventToFirebaseAnalytics"))
            out.push_back(eng::describeArgs(c.args));
        return out;
    }

    ScriptedHost Host;
    Goal_Frames Sheet;
};

} // namespace

// Every touch-down of a stage reaches the board through the hammer popup, and
// only once the popup knows its stage.
TEST_F(Item_Use, TouchDownsReachTheBoardOnlyThroughItsOwnStage)
{
    Select(Plain_Stage());
    Scene_Stage* scene = Start();
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    ASSERT_TRUE(board->Load());
    board->Init_Stage(scene);
    Frames(2);
    scene->Set_Moves(20, false);
    board->Set_Run(1);
    board->Set_State(STAGE_PLAY);
    Slot* cell = board->Get_Area()->Get_Slot(4, 4, true);
    ASSERT_NE(cell, nullptr);

    Popup_Item_Use* hammer = scene->Get_Popup_Item_Use();
    eng::Vec2 p(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), nullptr);

    hammer->Init_Popup_Item_Use(scene, nullptr, nullptr, nullptr, nullptr);
    p = eng::Vec2(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), cell);
    // a board that takes no touch answers no cell, and the popup passes that on
    board->Set_State(STAGE_RESOLVE);
    p = eng::Vec2(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), nullptr);
}

// The badges stand on the lower left of their buttons with the count, and
// only for a count above 0; the band is built on the first show and names
// its hammer, which bobs over it while the bottom bar is away.
TEST_F(Item_Use, BadgesShowTheCountsAndTheBandBobsItsHammer)
{
    G.Info.Set_Item_Count(0, 4);
    G.Info.Set_Item_Count(1, 0);
    G.Info.Set_Item_Count(2, 12);
    Scene_Stage_Peek* scene = Playing(Board_With(""));
    ASSERT_NE(scene, nullptr);
    Popup_Item_Use* popup = Popup(scene);
    const char* want[3] = {"4", "0", "12"};
    for (int i = 0; i < 3; ++i) {
        eng::MenuItem* button = static_cast<eng::MenuItem*>(scene->Menu_Bottom->getChildByTag(1001 + i));
        const eng::Rect box = button->getBoundingBox();
        eng::Sprite* badge = (popup->*Item_Use_Peek::Badge)[i];
        EXPECT_FLOAT_EQ(badge->getPositionX(), box.getMinX() + 0.2f * BUTTON.width) << i;
        EXPECT_FLOAT_EQ(badge->getPositionY(), box.getMinY() + 0.2f * BUTTON.height) << i;
        EXPECT_FLOAT_EQ(badge->getScale(), 0.7f);
        eng::Label* count = (popup->*Item_Use_Peek::Count)[i];
        EXPECT_FLOAT_EQ(count->getPositionX(), badge->getPositionX() - 3.f);
        EXPECT_FLOAT_EQ(count->getPositionY(), badge->getPositionY() + 2.f);
        EXPECT_EQ(count->getString(), want[i]);
        EXPECT_EQ(Badge_Shown(popup, i), i != 1) << i;
        EXPECT_FALSE(Hammer_Sprite(popup, i)->isVisible());
    }
    EXPECT_EQ((popup->*Item_Use_Peek::Band), nullptr);

    const char* text[3] = {"Normal", "Cross", "Colour"};
    for (int h : {0, 2}) {
        Press(scene, h);
        eng::Sprite* band = popup->*Item_Use_Peek::Band;
        ASSERT_NE(band, nullptr);
        EXPECT_TRUE(popup->Get_Visible());
        EXPECT_TRUE(popup->Get_Visible_Sub());
        EXPECT_FLOAT_EQ(band->getContentSize().height, 162.f);
        EXPECT_FLOAT_EQ(band->getContentSize().width, 720.f);
        EXPECT_EQ(band->getOpacity(), 150);
        EXPECT_EQ((popup->*Item_Use_Peek::Label).Front_Label->getString(), text[h]);
        EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
        EXPECT_FALSE(scene->Menu_Bottom->getChildByTag(1001 + h)->isVisible());
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(Badge_Shown(popup, i));
        eng::Sprite* s = Hammer_Sprite(popup, h);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FLOAT_EQ(s->getScale(), 0.5f);
        // x0 + 0.8 of the half-size reference, at 0.2 of the band
        EXPECT_FLOAT_EQ(s->getPositionX(), 0.f + 0.8f * 0.5f * HAMMER.width);
        const float rest = 0.2f * 162.f;
        EXPECT_FLOAT_EQ(s->getPositionY(), rest);
        Frames(48);
        EXPECT_NEAR(s->getPositionY(), rest + 20.f, 0.5f);
        Frames(36);
        EXPECT_NEAR(s->getPositionY(), rest, 0.5f);
        EXPECT_TRUE(popup->isRuning());
        // the close button
        (popup->*Item_Use_Peek::Menu)->setEnabled(true);
        popup->Callback_Close(nullptr);
        EXPECT_FALSE(popup->Get_Visible());
        EXPECT_FALSE(popup->isRuning());
        EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
        EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001 + h)->isVisible());
        EXPECT_EQ(band, popup->*Item_Use_Peek::Band);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Badge_Shown(popup, i), i != 1) << i;
    }
    // none of the cross hammer: its shop, and no band
    Press(scene, 1);
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_EQ(g_Neighbours.Of("Popup_Shop_Item::Set_Visible"),
              std::vector<std::string>{"Popup_Shop_Item::Set_Visible(1, 1)"});
}

namespace {

// What a hit leaves of the block.
enum class End {
    Refused,     // nothing happens and nothing is spent
    Destroyed,   // state 7
    Fired,       // state 5: its special goes off
    Hit,         // hit once as an obstacle: a life or a box layer less, or matched
    Uncovered,   // destroyed under a chain or frost: the cover breaks, the block rests as it was
    Grail,       // left as it was: only the cross goes off
    Lightning,   // state 6, the colour-bomb strike from it
    Lone_Strike, // the strike from it finds no block of its colour: its ball bursts at once
    Pair         // special 9 and matched: the whole board
};

struct Hammer_Case
{
    const char* Name;
    int Hammer;
    const char* Token;
    End Want;
    bool Cross = false; // a small cross goes off from the block
    int Kind = -1;      // a block kind the text form cannot place, set after loading
};

} // namespace

// Each hammer over a table of blocks: the rule the board gives decides
// whether the tap takes, and the hit what becomes of the block.
TEST_F(Item_Use, EachHammerTakesTheBlocksItMayHitAndLeavesThemAsItShould)
{
    const Hammer_Case cases[] = {
        {"normal: plain red", 0, "r", End::Destroyed},
        {"normal: rocket without cover fires", 0, "r|", End::Fired},
        {"normal: rocket under a chain is only destroyed", 0, "r|&", End::Uncovered},
        {"normal: chained red", 0, "r&", End::Uncovered},
        {"normal: box over a red", 0, "r#2", End::Hit},
        {"normal: box decides before the crown under it", 0, "c#2", End::Hit},
        {"normal: frost", 0, "r~", End::Refused},
        {"normal: monster cell", 0, "x", End::Refused},
        {"normal: crown", 0, "c", End::Refused},
        {"normal: move block", 0, "v1", End::Refused},
        {"normal: holy grail", 0, "h", End::Refused},
        {"normal: metal of two lives", 0, "m2", End::Hit},
        {"normal: a block of kind 11", 0, "m2", End::Refused, false, 11},
        {"normal: stone", 0, "s2", End::Hit},
        {"normal: petrified", 0, "k2", End::Hit},
        {"normal: timebomb", 0, "t15", End::Destroyed},
        {"cross: plain red", 1, "r", End::Destroyed, true},
        {"cross: bomb fires", 1, "r*", End::Fired, true},
        {"cross: frost over a colour", 1, "r~", End::Uncovered, true},
        {"cross: grail is not hit", 1, "h", End::Grail, true},
        {"cross: metal", 1, "m2", End::Hit, true},
        {"cross: move block", 1, "v1", End::Destroyed, true},
        {"cross: box", 1, "o#1", End::Hit, true},
        {"cross: monster cell", 1, "x", End::Refused},
        {"cross: crown", 1, "c", End::Refused},
        {"colour: plain red", 2, "r", End::Lightning},
        {"colour: chained red", 2, "r&", End::Lightning},
        {"colour: rocket", 2, "r-", End::Lightning},
        {"colour: box decides before the metal under it", 2, "m1#1", End::Lone_Strike},
        {"colour: frost", 2, "r~", End::Refused},
        {"colour: metal", 2, "m1", End::Refused},
        {"colour: timebomb", 2, "t15", End::Refused},
        {"colour: colour bomb", 2, "w", End::Pair},
    };
    const char* events[3] = {"(\"HAMMER_NORMAL\", 40)", "(\"HAMMER_CROSS\", 40)", "(\"HAMMER_COLOR\", 40)"};
    const char* keys[3] = {"ITEM_HAMMER_NORMA", "ITEM_HAMMER_CROSS", "ITEM_HAMMER_COLOR"};
    for (const Hammer_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Next_Case();
        Scene_Stage_Peek* scene = Play(Board_With(c.Token));
        ASSERT_NE(scene, nullptr);
        Popup_Item_Use* popup = Popup(scene);
        Slot* cell = Cell(scene, MID_COL, MID_ROW);
        CBlock* block = cell->Get_Block();
        ASSERT_NE(block, nullptr);
        if (c.Kind >= 0)
            block->Set_Kind(static_cast<uint8_t>(c.Kind));
        const Block_Look before = Look(block);

        Press(scene, c.Hammer);
        ASSERT_TRUE(popup->Get_Visible());
        Tap(scene, cell);
        const int frames = Until_Spent(c.Hammer, 90);
        if (c.Want == End::Refused) {
            EXPECT_EQ(frames, -1);
            EXPECT_EQ(G.Info.Get_Item_Count(c.Hammer), 3);
            EXPECT_TRUE(Look(block) == before);
            EXPECT_TRUE(popup->Get_Visible());
            EXPECT_FALSE(scene->Input_On) << "the band keeps the board's input";
            EXPECT_TRUE(Events().empty());
            EXPECT_TRUE(Host.cloudPairs().empty());
            EXPECT_EQ(popup->Get_Item_Use(), 0);
            continue;
        }
        // the hit lands 0.8 s after the tap
        EXPECT_NEAR(frames, 48, 1);
        EXPECT_EQ(G.Info.Get_Item_Count(c.Hammer), 2);
        const Block_Look after = Look(block);
        switch (c.Want) {
        case End::Destroyed: EXPECT_EQ(after.State, BLOCK_DESTROY); break;
        case End::Fired: EXPECT_EQ(after.State, BLOCK_EXPLODE); break;
        case End::Hit:
            EXPECT_TRUE(after.Life == before.Life - 1 || after.Cover == before.Cover - 1 ||
                        (after.Cover == COVER_NONE && before.Cover != COVER_NONE) || after.Match == MARK_DESTROY)
                << int(after.Life) << " " << int(after.Cover) << " " << int(after.Match);
            EXPECT_EQ(after.State, BLOCK_REST);
            break;
        case End::Uncovered:
            EXPECT_EQ(after.Cover, COVER_NONE);
            EXPECT_EQ(after.Special, before.Special);
            EXPECT_EQ(after.State, BLOCK_REST);
            break;
        case End::Grail: EXPECT_TRUE(after == before); break;
        case End::Lightning:
            EXPECT_EQ(after.State, BLOCK_COLOR_FIRE);
            EXPECT_EQ(block->Get_Target_Bomb(), before.Special);
            break;
        case End::Lone_Strike:
            EXPECT_NE(after.State, BLOCK_COLOR_FIRE);
            EXPECT_EQ(block->Get_Effect_Lightning(), 0);
            break;
        case End::Pair:
            EXPECT_EQ(after.Special, SPECIAL_COLOR_COLOR);
            // matched, and the board's scan of that same frame has set it off
            EXPECT_EQ(after.State, BLOCK_EXPLODE);
            break;
        case End::Refused: break;
        }
        // the cross's bullets fly, and so does a colour ball (it raises the same flag)
        EXPECT_EQ(scene->IsArrow(), c.Cross || c.Want == End::Lightning || c.Want == End::Lone_Strike);
        EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_RESOLVE);
        EXPECT_EQ(popup->Get_Item_Use(), 1);
        EXPECT_EQ(Events(), std::vector<std::string>{events[c.Hammer]});
        const std::vector<std::string> batch = {"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                                std::string(keys[c.Hammer]) + "=2", "Send=NONE"};
        EXPECT_EQ(Host.cloudPairs(), batch);
        EXPECT_EQ(Effect_Plays(c.Hammer == 1 ? "SOUND_BLOCK_EXPLOSION_BOMB.wav" : "SOUND_BROKEN.wav"), 1);
        EXPECT_EQ(Effect_Plays("SOUND_HAMMER_SWING.wav"), 1);
        EXPECT_EQ(Count_Text(popup, c.Hammer), "2");
    }
}

// A tap outside the board, on a cell not in play or on a block the hammer
// may not hit uses nothing: the band stays, and the next good tap hits.
TEST_F(Item_Use, RejectedTapsUseNothingTheBandStaysAndTheBoardTakesNoDragUnderIt)
{
    Scene_Stage_Peek* scene = Play(Board_With(".", 4, 2));
    ASSERT_NE(scene, nullptr);
    Popup_Item_Use* popup = Popup(scene);
    Slot* out_of_play = Cell(scene, 4, 2);
    ASSERT_NE(out_of_play, nullptr);
    ASSERT_NE(out_of_play->Get_Use(), 1);
    const std::string saved = Saved("Game.txt");
    Press(scene, 0);
    const eng::Vec2 taps[] = {eng::Vec2(5.f, 1270.f), eng::Vec2(360.f, 200.f), Screen(scene, out_of_play)};
    for (const eng::Vec2& p : taps) {
        Tap(scene, p);
        EXPECT_EQ(Until_Spent(0, 70), -1) << p.x << ", " << p.y;
        EXPECT_TRUE(popup->Get_Visible());
        // the stage's input stays off under the band: a refused press is not
        // the scene's, so a drag after it never reaches the board to swap
        EXPECT_FALSE(scene->Input_On);
        eng::Touch t;
        t.setTouchInfo(0, p);
        EXPECT_FALSE(scene->onTouchBegan(&t, nullptr)) << p.x << ", " << p.y;
        // still bobbing: no swing started
        EXPECT_EQ(Hammer_Sprite(popup, 0)->getNumberOfRunningActions(), 1);
    }
    EXPECT_EQ(G.Info.Get_Item_Count(0), 3);
    EXPECT_EQ(Saved("Game.txt"), saved);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Host.cloudPairs().empty());

    Tap(scene, Cell(scene, MID_COL, MID_ROW));
    EXPECT_NEAR(Until_Spent(0), 48, 1);
    EXPECT_NE(Saved("Game.txt"), saved);
    Frames(120);
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_TRUE(scene->Input_On) << "the band gone, the board takes moves again";
}

// With the last hammer of a kind the hit hides its badge; the next press of
// that button opens the item shop, which then has the back key.
TEST_F(Item_Use, TheLastHammerHidesItsBadgeAndTheNextPressOpensTheShop)
{
    Scene_Stage_Peek* scene = Play(Board_With(""), 1);
    ASSERT_NE(scene, nullptr);
    Popup_Item_Use* popup = Popup(scene);
    Press(scene, 1);
    Tap(scene, Cell(scene, MID_COL, MID_ROW));
    ASSERT_NE(Until_Spent(1), -1);
    EXPECT_EQ(Count_Text(popup, 1), "0");
    EXPECT_FALSE(Badge_Shown(popup, 1));
    Frames(13);
    ASSERT_FALSE(popup->isRuning());
    EXPECT_FALSE(Badge_Shown(popup, 1));
    EXPECT_TRUE(Badge_Shown(popup, 0));
    EXPECT_TRUE(Badge_Shown(popup, 2));
    for (int i = 0; i < 600 && !scene->Get_Stage()->IsPlay(); ++i)
        Frame();
    ASSERT_TRUE(scene->Get_Stage()->IsPlay());

    Press(scene, 1);
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_EQ(g_Neighbours.Of("Popup_Shop_Item::Set_Visible"),
              std::vector<std::string>{"Popup_Shop_Item::Set_Visible(1, 1)"});
    // a swing that has ended holds nothing back: the shop is asked for the key
    g_Neighbours.State(&(popup->*Item_Use_Peek::Shop)).Back_Key = true;
    EXPECT_TRUE(popup->CHK_Back_Key());
    EXPECT_EQ(g_Neighbours.Of("Popup_Shop_Item::CHK_Back_Key").size(), 1u);
}

// The colour hammer on a colour bomb makes the pair that clears the board
// (its circle grows over the whole board);
// on a stage whose first goal counts specials (50-59) it counts one colour
// bomb, on any other nothing.
TEST_F(Item_Use, ColourHammerOnAColourBombCountsItWhereTheGoalCountsSpecials)
{
    const struct
    {
        uint8_t Goal;
        int Counted;
    } cases[] = {{GOAL_COLOR_BOMB, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Goal));
        Next_Case();
        Scene_Stage_Peek* scene = Play(Board_With("w", MID_COL, MID_ROW, c.Goal));
        ASSERT_NE(scene, nullptr);
        CBlock* bomb = Cell(scene, MID_COL, MID_ROW)->Get_Block();
        Press(scene, 2);
        Tap(scene, Cell(scene, MID_COL, MID_ROW));
        ASSERT_NE(Until_Spent(2), -1);
        EXPECT_EQ(bomb->Get_Bomb(), SPECIAL_COLOR_COLOR);
        EXPECT_EQ(scene->Get_TARGET_TEXT(0)->Get_Count(), c.Counted);
        // every block of the board is struck: gone from its cell, under way or matched
        std::vector<CBlock*> was;
        for (int k = 0; k < 81; ++k)
            was.push_back(Cell(scene, k / 9, k % 9)->Get_Block());
        int struck = 0;
        for (int frames = 0; frames < 120 && struck < 81; ++frames) {
            Frame();
            struck = 0;
            for (int k = 0; k < 81; ++k)
                struck += was[k]->Get_Slot() != Cell(scene, k / 9, k % 9) || was[k]->Get_State() != BLOCK_REST ||
                          was[k]->Get_Match() != MARK_NONE;
        }
        EXPECT_EQ(struck, 81);
    }
}

// The turn of a hit costs no move, though the block it broke lets a line of
// reds fall together; the turn after it costs one again. The red goal is
// large enough that the reds the cascades collect do not win the stage.
TEST_F(Item_Use, TheTurnOfAHitCostsNoMoveAndTheNextOneDoes)
{
    Scene_Stage_Peek* scene = Play(Board_With("", MID_COL, MID_ROW, GOAL_COLOR_FIRST, 50));
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    const int32_t moves = scene->Get_Moves();
    // the orange at the bottom goes and the red above it falls in: four reds
    Slot* orange = Cell(scene, 0, 2);
    ASSERT_EQ(orange->Get_Block()->Get_Kind(), KIND_ORANGE);
    Press(scene, 0);
    Tap(scene, orange);
    ASSERT_NE(Until_Spent(0), -1);
    G.Combo_Score = 0;
    for (int i = 0; i < 600 && !board->IsPlay(); ++i)
        Frame();
    ASSERT_TRUE(board->IsPlay());
    EXPECT_GT(G.Combo_Score, 0);
    EXPECT_EQ(scene->Get_Moves(), moves);
    EXPECT_EQ(Popup(scene)->Get_Item_Use(), 0);

    // a turn of the board's own, with no hammer in it
    board->Set_State(STAGE_RESOLVE);
    for (int i = 0; i < 600 && !board->IsPlay(); ++i)
        Frame();
    ASSERT_TRUE(board->IsPlay());
    EXPECT_EQ(scene->Get_Moves(), moves - 1);
}

// The swing: the back key before it closes the band, during it goes on down
// the stage's order; while the band is open or the hammer swings the scene's
// busy chain holds and the board ends no turn. The hit comes 0.8 s after the
// tap, and 0.2 s later the popup closes and the stage has its input back.
TEST_F(Item_Use, TheSwingHoldsTheTurnAndTakesNoBackKey)
{
    Scene_Stage_Peek* scene = Play(Board_With(""));
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    Popup_Item_Use* popup = Popup(scene);

    Press(scene, 0);
    EXPECT_TRUE(popup->CHK_Back_Key());
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_FALSE(popup->isRuning());
    EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001)->isVisible());
    EXPECT_FALSE(popup->CHK_Back_Key());
    // closed, it swings at nothing: the tap is the board's
    Tap(scene, Cell(scene, MID_COL, MID_ROW));
    EXPECT_EQ(Until_Spent(0, 60), -1);
    EXPECT_FALSE(popup->isRuning());

    Press(scene, 0);
    // with the band open a turn under way does not end
    board->Set_State(STAGE_RESOLVE);
    Frames(30);
    EXPECT_TRUE(scene->Busy);
    EXPECT_EQ(board->Get_State(), STAGE_RESOLVE);
    popup->Set_Visible(false, -1);
    for (int i = 0; i < 600 && !board->IsPlay(); ++i)
        Frame();
    ASSERT_TRUE(board->IsPlay());
    EXPECT_FALSE(scene->Busy);

    Press(scene, 0);
    Tap(scene, Cell(scene, MID_COL, MID_ROW));
    EXPECT_FALSE(scene->Input_On);
    Frames(20);
    EXPECT_FALSE(popup->CHK_Back_Key());
    Back(scene);
    EXPECT_TRUE(popup->Get_Visible());
    EXPECT_TRUE(scene->Busy);
    // the close button is deaf during the swing
    const int button_sounds = Effect_Plays("SOUND_BUTTON.wav");
    popup->Callback_Close(nullptr);
    EXPECT_TRUE(popup->Get_Visible());
    EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), button_sounds);
    // the other touches of the swing take nothing
    Tap(scene, Cell(scene, 0, 0));
    EXPECT_NEAR(Until_Spent(0), 48 - 20, 1);
    EXPECT_EQ(G.Info.Get_Item_Count(0), 2);
    Frames(11);
    EXPECT_TRUE(popup->isRuning());
    EXPECT_TRUE(popup->Get_Visible());
    Frames(2);
    EXPECT_FALSE(popup->isRuning());
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_TRUE(scene->Input_On);
    EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001)->isVisible());
}

// A block gone by the time the hammer lands takes nothing and costs nothing,
// and the popup still closes and gives the stage its input back.
TEST_F(Item_Use, ABlockGoneBeforeTheHitCostsNoHammer)
{
    Scene_Stage_Peek* scene = Play(Board_With(""));
    ASSERT_NE(scene, nullptr);
    Popup_Item_Use* popup = Popup(scene);
    const std::string saved = Saved("Game.txt");
    Slot* cell = Cell(scene, MID_COL, MID_ROW);
    CBlock* block = cell->Get_Block();
    Press(scene, 0);
    Tap(scene, cell);
    Frames(30);
    // it leaves the board; whatever falls into its cell is not what was aimed at
    block->Set_State(BLOCK_FREE);
    EXPECT_EQ(Until_Spent(0, 40), -1);
    EXPECT_FALSE(popup->isRuning());
    EXPECT_FALSE(popup->Get_Visible());
    EXPECT_TRUE(scene->Input_On);
    EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    EXPECT_EQ(G.Info.Get_Item_Count(0), 3);
    if (CBlock* now = cell->Get_Block())
        EXPECT_EQ(now->Get_State(), BLOCK_REST);
    EXPECT_EQ(popup->Get_Item_Use(), 0);
    EXPECT_EQ(Saved("Game.txt"), saved);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Host.cloudPairs().empty());
}

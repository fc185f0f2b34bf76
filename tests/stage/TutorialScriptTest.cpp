// The tutorial's own pages on the real scene and board: the move stages on
// the content pack's maps, followed swap by swap through the director's
// touches, the hammer cards of stage 7, and the talk stages page by page.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/text/Label.h"
#include "stage/SS_Tutorial.h"
#include "support/Audio_Log.h"
#include "support/Text_Table.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

// A marker that Begin stores as the ad booster. While a test still reads 99, the closing step that
// starts the boosters has not run; that step leaves -1.
const int32_t ANY_STAGE_AD_BOOSTER = 99;
// The overlay's order on the talk pages. The pendant sprite of stage 2 is looked up at this order
// too.
const int OVERLAY_Z = 100000;
// The overlay's order on the move stages, where holes are cut for cells. Since the overlay can sit
// at either value, Overlay finds it by type and not by order.
const int OVERLAY_REBUILT_Z = 1000;
// Shared by the page's label and the pointing finger; only the node type tells them apart.
const int TEXT_Z = 110000;
const int CHARACTER_Z = 100100;
const int CARD_Z = 1000000;
const int STAR_Z = 9;

// Runs the tutorial inside a real scene and reads the result from the outside: nodes are found on
// the interface layer by type and local order, sounds through the audio recorder, and moves are
// made with queued touches. The order constants above therefore have to match those the tutorial
// gives its nodes.
class Tutorial_Script_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        // The recorder stands in for the sound device, so the tests can read back which effects
        // were asked for and in what order.
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        for (const char* name : {"scene_all", "sale_hand_effect", "star_eff"})
            for (const char* ext : {".json", ".atlas", ".png"})
                Copy_Content(std::string(name) + ext);
        // each text reads as its id
        std::vector<std::pair<int, std::string>> texts;
        // Two ranges cover what the tests read: 41 to 53 for the move stages, and 250 to 272 for
        // the hammer cards (250 to 252) and the talk stages (253 to 272). A new page with a text
        // outside them needs its id added here.
        for (int id = 41; id <= 53; ++id)
            texts.push_back({id, "text " + std::to_string(id)});
        for (int id = 250; id <= 272; ++id)
            texts.push_back({id, "text " + std::to_string(id)});
        Load_Texts(texts);
    }

    void Copy_Content(const std::string& file)
    {
        // Overwriting lets the same file be copied twice without an error. A missing source file
        // makes copy_file throw, which fails the test at once.
        std::filesystem::copy_file(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/" + file, Images() + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The content pack's stage n, as the game builds it, selected.
    void Select_Pack_Stage(int n)
    {
        char base[16];
        std::snprintf(base, sizeof(base), "Map_%03d", n);
        // Stage 7 needs six files, from Map_007.txt and Map_007_A.txt to Map_007_T.txt. The empty
        // suffix stands for the plain map.
        for (const char* part : {"", "_A", "_D", "_M", "_O", "_T"})
            Copy_Content(std::string(base) + part + ".txt");
        // The selection counts from zero, so stage 1 is stored as 0.
        G.Info.Set_Stage_Select(n - 1);
    }

    // Starts the selected stage and ends its start banner as the game's own
    // does: play on, then the tutorial of stage n; then lets a few frames run.
    Scene_Stage_Peek* Begin(int n, int frames = 20)
    {
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        for (int i = 0; scene && i < 900 && g_Neighbours.Of("Popup_Stage_Start::On_Start").empty(); ++i)
            Frame();
        if (!scene || g_Neighbours.Of("Popup_Stage_Start::On_Start").empty())
            return nullptr;
        // Set before the tutorial opens, so that a later -1 can only have been written after this
        // point.
        G.Info.Set_AD_Booster(ANY_STAGE_AD_BOOSTER);
        scene->Set_Run(true);
        // Cleared just before the tutorial opens, so the recorder holds the first page's sounds
        // and none from the scene's start.
        Audio_Recorder()->clear();
        scene->Get_SS_Tutorial()->Init_SS_Tutorial(scene, scene->Get_Stage(), scene->Layer_UI, n);
        // the characters slide in, and the board settles into play as it does under a reading player
        Frames(frames);
        return scene;
    }

    Scene_Stage_Peek* Begin_Pack_Stage(int n)
    {
        // The map files and the selection have to be in place before Begin starts the scene.
        Select_Pack_Stage(n);
        return Begin(n);
    }

    // The middle of cell (x, y) of area 0, in screen points.
    static eng::Vec2 Cell(int x, int y)
    {
        // Cells are 76 points wide and 38 is half of that: cell (5, 4) lies 418 points right of
        // and 342 above the area's origin.
        return eng::Vec2(G.Area_X(0) + 76.f * x + 38.f, G.Area_Y(0) + 76.f * y + 38.f);
    }

    // A finger down on one cell, over to the next and up, in one frame.
    void Swipe(int x1, int y1, int x2, int y2)
    {
        // All three touches wait in the queue for the single Frame below. The method returns while
        // the swap is still running, which is why tests can see STAGE_SWAP right after it and then
        // call Rest.
        eng::Director* d = eng::Director::getInstance();
        d->queueTouch(eng::Director::TouchPhase::BEGAN, Cell(x1, y1));
        d->queueTouch(eng::Director::TouchPhase::MOVED, Cell(x2, y2));
        d->queueTouch(eng::Director::TouchPhase::ENDED, Cell(x2, y2));
        Frame();
    }

    // The cell matters little for a page that any tap ends, hence the default corner. There is no
    // MOVED touch, so no swap is asked for.
    void Tap(int x = 0, int y = 0)
    {
        eng::Director* d = eng::Director::getInstance();
        d->queueTouch(eng::Director::TouchPhase::BEGAN, Cell(x, y));
        d->queueTouch(eng::Director::TouchPhase::ENDED, Cell(x, y));
        Frame();
    }

    // Frames until the board takes a move again or is held by the tutorial.
    bool Rest(Stage* board)
    {
        // A frame runs before the first look at the state, and the count is bounded so that a
        // stuck board returns false and fails the test instead of hanging it.
        for (int i = 0; i < 1200; ++i) {
            Frame();
            if (board->Get_State() == STAGE_PLAY || board->Get_State() == STAGE_TUTORIAL)
                return true;
        }
        return false;
    }

    static CBlock* Block(Stage* board, int x, int y)
    {
        // Get_Slot takes the line first and the column second, the reverse of the (x, y) used
        // throughout these tests. A missing slot gives null, as an empty one does.
        Slot* s = board->Get_Area()->Get_Slot(y, x, false);
        return s ? s->Get_Block() : nullptr;
    }
    static int Kind(Stage* board, int x, int y)
    {
        // An empty cell reads as -1, so it can be compared like a kind without a null check.
        CBlock* b = Block(board, x, y);
        return b ? b->Get_Kind() : -1;
    }

    // Collects the layer's direct children that are a T at exactly order z, keeping child order.
    // Callers rely on that order to tell left from right and one hammer card from the next.
    template <class T>
    static std::vector<T*> On_Layer(eng::Node* layer, int z)
    {
        std::vector<T*> out;
        for (eng::Node* c : layer->getChildren())
            if (auto* t = dynamic_cast<T*>(c))
                if (c->getLocalZOrder() == z)
                    out.push_back(t);
        return out;
    }

    // The tutorial's nodes, found on the interface layer.
    static eng::ClippingNode* Overlay(Scene_Stage_Peek* scene)
    {
        // Takes the last clipping node on the layer, whatever its order, and null if there is
        // none.
        eng::ClippingNode* last = nullptr;
        for (eng::Node* c : scene->Layer_UI->getChildren())
            if (auto* clip = dynamic_cast<eng::ClippingNode*>(c))
                last = clip;
        return last;
    }
    static size_t Hole_Vertices(Scene_Stage_Peek* scene)
    {
        eng::ClippingNode* clip = Overlay(scene);
        // The holes are the shapes drawn in the overlay's stencil. A count of 0 means either a
        // screen without holes or no overlay at all, so Dimmed is checked as well where the
        // difference matters.
        auto* stencil = clip ? dynamic_cast<eng::DrawNode*>(clip->getStencil()) : nullptr;
        return stencil ? stencil->getVertexCount() : 0;
    }
    static bool Dimmed(Scene_Stage_Peek* scene)
    {
        // The overlay's first child is taken as the dark sheet; its visibility says whether the
        // screen is darkened.
        eng::ClippingNode* clip = Overlay(scene);
        return clip && !clip->getChildren().empty() && clip->getChildren().front()->isVisible();
    }
    static eng::SkeletonAnimation* Finger(Scene_Stage_Peek* scene)
    {
        std::vector<eng::SkeletonAnimation*> f = On_Layer<eng::SkeletonAnimation>(scene->Layer_UI, TEXT_Z);
        return f.empty() ? nullptr : f.front();
    }
    static std::string Text(Scene_Stage_Peek* scene)
    {
        std::vector<eng::Label*> l = On_Layer<eng::Label>(scene->Layer_UI, TEXT_Z);
        return l.empty() ? "" : l.front()->getString();
    }
    // The left character, then the right one.
    static eng::SkeletonAnimation* Character(Scene_Stage_Peek* scene, bool right)
    {
        // Both characters share one order, so child order alone separates them. Anything but
        // exactly two gives null rather than a wrong guess.
        std::vector<eng::SkeletonAnimation*> c = On_Layer<eng::SkeletonAnimation>(scene->Layer_UI, CHARACTER_Z);
        return c.size() == 2 ? c[right ? 1 : 0] : nullptr;
    }
    static std::string Animation(eng::SkeletonAnimation* s)
    {
        // A null skeleton and one with nothing on track 0 both read as an empty string, so a page
        // where the right character does not appear can be compared with "".
        eng::TrackEntry* t = s ? s->getCurrent(0) : nullptr;
        return t ? t->getAnimationName() : "";
    }
    static std::vector<std::string> Effects()
    {
        // Lists the effects requested since the last clear, oldest first, so a comparison checks
        // order as well as content.
        std::vector<std::string> out;
        for (const eng::AudioRequest& q : Audio_Recorder()->requests())
            if (q.kind == eng::AudioRequest::Kind::PlayEffect)
                out.push_back(q.name);
        return out;
    }
    static size_t Square_Vertices(Scene_Stage_Peek* scene, size_t squares)
    {
        // Gives the vertices of one open cell, measured on a page whose number of open cells is
        // known. Later hole counts are then written as multiples of it, with no need to know how a
        // cell is drawn.
        return squares == 0 ? 0 : Hole_Vertices(scene) / squares;
    }
};

TEST_F(Tutorial_Script_Test, StageOneTakesOnlyItsSwapThenPraisesAndCloses)
{
    Scene_Stage_Peek* scene = Begin_Pack_Stage(1);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    ASSERT_EQ(t->Get_Tutorial_Page(), 1);
    EXPECT_EQ(Text(scene), "text 41");
    EXPECT_EQ(Overlay(scene)->getLocalZOrder(), OVERLAY_REBUILT_Z);
    ASSERT_NE(Finger(scene), nullptr);
    EXPECT_TRUE(Finger(scene)->isVisible());
    EXPECT_EQ(Animation(Finger(scene)), "hand_horizontal");
    EXPECT_EQ(Animation(Character(scene, false)), "g_idle");

    // the board asks with (line, column): (5, 4) comes as (4, 5)
    EXPECT_TRUE(t->Is_Tutorial_Block(4, 5));
    EXPECT_FALSE(t->Is_Tutorial_Block(5, 4));
    const int red = Kind(board, 5, 4), other = Kind(board, 4, 4);
    // If both cells held the same kind, the checks below that nothing moved would pass even after
    // a swap.
    ASSERT_NE(red, other);
    struct
    {
        // The right block towards its three wrong neighbours, a wrong block into the right cell,
        // the right swap made backwards, and a swap far away. Only (5, 4) to (4, 4) is accepted.
        int X1, Y1, X2, Y2;
    } refused[] = {{5, 4, 5, 5}, {5, 4, 6, 4}, {5, 4, 5, 3}, {4, 5, 4, 4}, {4, 4, 5, 4}, {0, 0, 1, 0}};
    for (const auto& r : refused) {
        Swipe(r.X1, r.Y1, r.X2, r.Y2);
        EXPECT_EQ(board->Get_State(), STAGE_PLAY) << r.X1 << "," << r.Y1 << " to " << r.X2 << "," << r.Y2;
        EXPECT_EQ(t->Get_Tutorial_Page(), 1);
    }
    // a tap is no answer to a move page
    Tap(5, 4);
    EXPECT_EQ(t->Get_Tutorial_Page(), 1);
    EXPECT_EQ(Kind(board, 5, 4), red);
    EXPECT_EQ(Kind(board, 4, 4), other);

    Swipe(5, 4, 4, 4);
    // The finger goes as soon as the swap is accepted, but page 2 comes only when the board has
    // finished the turn, so the page is read again after Rest.
    EXPECT_NE(board->Get_State(), STAGE_PLAY);
    EXPECT_FALSE(Finger(scene)->isVisible());
    EXPECT_EQ(t->Get_Tutorial_Page(), 1) << "the page waits for the turn";
    ASSERT_TRUE(Rest(board));
    EXPECT_EQ(t->Get_Tutorial_Page(), 2);
    EXPECT_EQ(Text(scene), "text 42");
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL);
    EXPECT_EQ(Hole_Vertices(scene), 0u) << "the whole screen dims";
    EXPECT_TRUE(Dimmed(scene));
    EXPECT_EQ(Animation(Character(scene, false)), "g_happy");
    // Rest stops at the first held frame; these extra frames show that the hold does not run out
    // by itself.
    Frames(30);
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL) << "held until the tap";
    EXPECT_EQ(G.Info.Get_AD_Booster(), ANY_STAGE_AD_BOOSTER);

    Tap();
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    EXPECT_FALSE(Dimmed(scene));
    EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1) << "the boosters start";
}

TEST_F(Tutorial_Script_Test, StageTwoMakesARocketFiresItAndShowsTheMoves)
{
    Scene_Stage_Peek* scene = Begin_Pack_Stage(2);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    ASSERT_EQ(t->Get_Tutorial_Page(), 1);
    EXPECT_EQ(Animation(Finger(scene)), "hand_vertical");
    Swipe(4, 5, 4, 4);
    ASSERT_TRUE(Rest(board));
    ASSERT_EQ(t->Get_Tutorial_Page(), 2);
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL);
    ASSERT_NE(Block(board, 4, 4), nullptr);
    EXPECT_EQ(Block(board, 4, 4)->Get_Bomb(), SPECIAL_ROCKET_COL) << "four in a line leave a rocket";
    // Page 2 opens a single cell, so its vertex count is the unit for the 4 and 7 cells below. It
    // has to be read before the tap changes the holes.
    const size_t square = Square_Vertices(scene, 1);
    ASSERT_GT(square, 0u);
    // Gives the surprise sound time to play, as it comes some frames after the slide.
    Frames(20);
    EXPECT_EQ(Effect_Plays("SOUND_SLIDE_POPUP.wav"), 1);
    EXPECT_EQ(Effect_Plays("j_surprise.wav"), 1);
    EXPECT_EQ(Animation(Character(scene, true)), "z_surprise");

    // Drops the sounds of the right character's entrance, so the slide found below can only be its
    // exit.
    Audio_Recorder()->clear();
    Tap();
    ASSERT_EQ(t->Get_Tutorial_Page(), 3);
    EXPECT_EQ(board->Get_State(), STAGE_PLAY) << "page 3's move can be made";
    EXPECT_EQ(Effects(), (std::vector<std::string>{"SOUND_SLIDE_POPUP.wav"})) << "the right one leaves with it";
    EXPECT_EQ(Hole_Vertices(scene), 4 * square);
    // The rocket's swap is the page's own move. The holes grow from 4 cells to 7 while the swap
    // still runs, before the rocket goes off.
    Swipe(4, 4, 4, 3);
    EXPECT_EQ(board->Get_State(), STAGE_SWAP) << "the move has not resolved yet";
    EXPECT_EQ(Hole_Vertices(scene), 7 * square) << "the rocket's column opens";
    EXPECT_FALSE(Finger(scene)->isVisible());
    ASSERT_TRUE(Rest(board));
    ASSERT_EQ(t->Get_Tutorial_Page(), 4);
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL);
    EXPECT_EQ(Hole_Vertices(scene), 0u);

    // the pendant: the one sprite beside the overlay that page 5 shows
    std::vector<eng::Sprite*> hidden;
    // Other sprites may share this order, so the hidden ones are noted before the tap and compared
    // afterwards: the one that has become visible is the pendant.
    for (eng::Sprite* s : On_Layer<eng::Sprite>(scene->Layer_UI, OVERLAY_Z))
        if (!s->isVisible())
            hidden.push_back(s);
    Tap();
    ASSERT_EQ(t->Get_Tutorial_Page(), 5);
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL);
    std::vector<eng::Sprite*> pendant;
    for (eng::Sprite* s : hidden)
        if (s->isVisible())
            pendant.push_back(s);
    ASSERT_EQ(pendant.size(), 1u);
    // The pendant takes the place of the real moves display, which is hidden meanwhile so that the
    // two are not seen together.
    EXPECT_FALSE(scene->m_Moves_Node->isVisible());
    Frames(30);
    // The star belongs to the pendant's return after closing, so it must not exist while page 5 is
    // still open.
    EXPECT_TRUE(On_Layer<eng::SkeletonAnimation>(scene->Layer_UI, STAR_Z).empty());

    Tap();
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
    // Closing sends the pendant back over several frames. Only when it is home is it hidden, the
    // real display shown again and the star played on the same spot.
    Frames(30);
    EXPECT_FALSE(pendant[0]->isVisible());
    EXPECT_NEAR(pendant[0]->getPositionX(), scene->Get_Moves_Position().x, 1e-3) << "home";
    EXPECT_NEAR(pendant[0]->getPositionY(), scene->Get_Moves_Position().y, 1e-3);
    EXPECT_TRUE(scene->m_Moves_Node->isVisible());
    std::vector<eng::SkeletonAnimation*> star = On_Layer<eng::SkeletonAnimation>(scene->Layer_UI, STAR_Z);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_NEAR(star[0]->getPositionX(), scene->Get_Moves_Position().x, 1e-3);
    EXPECT_NEAR(star[0]->getPositionY(), scene->Get_Moves_Position().y, 1e-3);
    EXPECT_EQ(Animation(star[0]), "star_eff");
}

TEST_F(Tutorial_Script_Test, StageThreeShowsItsSecondPageInPlayAndItsSecondSwapClosesAndIsPlayed)
{
    Scene_Stage_Peek* scene = Begin_Pack_Stage(3);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    // This swap completes an L. The bomb is then expected at (4, 5), one line below the cell the
    // block was moved to, because it falls.
    Swipe(5, 6, 4, 6);
    ASSERT_TRUE(Rest(board));
    ASSERT_EQ(t->Get_Tutorial_Page(), 2);
    EXPECT_EQ(Text(scene), "text 49");
    EXPECT_EQ(board->Get_State(), STAGE_PLAY);
    ASSERT_NE(Block(board, 4, 5), nullptr);
    EXPECT_EQ(Block(board, 4, 5)->Get_Bomb(), SPECIAL_BOMB) << "the L's bomb fell into its place";
    EXPECT_EQ(Hole_Vertices(scene), 4 * Square_Vertices(scene, 4));
    EXPECT_TRUE(Finger(scene)->isVisible());

    Swipe(4, 5, 4, 4);
    // The last page is itself a move, so it closes when the swap is accepted and does not wait for
    // the turn as the first page did.
    EXPECT_EQ(t->Get_Tutorial_Page(), 0) << "closed at once";
    EXPECT_EQ(board->Get_State(), STAGE_SWAP) << "and the swap is played";
    EXPECT_EQ(G.Info.Get_AD_Booster(), ANY_STAGE_AD_BOOSTER) << "not in the middle of the move";
    // The page is gone already, but the marker stays until the board rests; starting boosters
    // earlier would interfere with the running move.
    ASSERT_TRUE(Rest(board));
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
}

TEST_F(Tutorial_Script_Test, StageFourClosesOnItsOneSwap)
{
    Scene_Stage_Peek* scene = Begin_Pack_Stage(4);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    EXPECT_EQ(Text(scene), "text 50");
    // A wrong swap from the right cell comes first, to show that a tutorial with a single page
    // also refuses it.
    Swipe(5, 4, 5, 5);
    EXPECT_EQ(board->Get_State(), STAGE_PLAY);
    Swipe(5, 4, 4, 4);
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    EXPECT_EQ(board->Get_State(), STAGE_SWAP);
    ASSERT_TRUE(Rest(board));
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
}

TEST_F(Tutorial_Script_Test, StageFiveOpensTheBigWindowBeforeItsColourBombGoes)
{
    Scene_Stage_Peek* scene = Begin_Pack_Stage(5);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    Swipe(4, 5, 4, 4);
    ASSERT_TRUE(Rest(board));
    ASSERT_EQ(t->Get_Tutorial_Page(), 2);
    EXPECT_EQ(board->Get_State(), STAGE_PLAY);
    ASSERT_NE(Block(board, 4, 4), nullptr);
    EXPECT_EQ(Block(board, 4, 4)->Get_Bomb(), SPECIAL_COLOR_BOMB) << "five in a line";
    // Page 2 opens two cells, the colour bomb and its partner, so half the vertex count is one
    // cell.
    const size_t square = Square_Vertices(scene, 2);
    ASSERT_GT(square, 0u);

    Swipe(4, 4, 4, 3);
    EXPECT_EQ(board->Get_State(), STAGE_SWAP);
    EXPECT_EQ(Overlay(scene)->getLocalZOrder(), OVERLAY_REBUILT_Z);
    // lines 1 and 7 without their ends, and lines 2 to 6 whole
    EXPECT_EQ(Hole_Vertices(scene), (7 + 5 * 9 + 7) * square);
    ASSERT_TRUE(Rest(board));
    ASSERT_EQ(t->Get_Tutorial_Page(), 3);
    // The final page is text, not a move, so the board is held and a tap closes it.
    EXPECT_EQ(board->Get_State(), STAGE_TUTORIAL);
    EXPECT_EQ(Hole_Vertices(scene), 0u);
    Tap();
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
}

TEST_F(Tutorial_Script_Test, StageSevenShowsTheThreeHammersWithThePlayersCounts)
{
    // Set before the scene starts. The three counts differ, so a card showing another hammer's
    // number is caught; they also cover zero and two digits.
    G.Info.Set_Item_Count(0, 3);
    G.Info.Set_Item_Count(1, 0);
    G.Info.Set_Item_Count(2, 12);
    Scene_Stage_Peek* scene = Begin_Pack_Stage(7);
    ASSERT_NE(scene, nullptr);
    SS_Tutorial* t = scene->Get_SS_Tutorial();
    std::vector<eng::Sprite*> cards = On_Layer<eng::Sprite>(scene->Layer_UI, CARD_Z);
    ASSERT_EQ(cards.size(), 3u);
    const char* counts[3] = {"3", "0", "12"};
    for (int page = 1; page <= 3; ++page) {
        // Page 1 is open from the start, so a tap is needed only from page 2 on.
        if (page > 1)
            Tap();
        ASSERT_EQ(t->Get_Tutorial_Page(), page);
        // Pages 1 to 3 read texts 250 to 252.
        EXPECT_EQ(Text(scene), "text " + std::to_string(249 + page));
        Frames(30);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cards[i]->isVisible(), i == page - 1) << page << ": card " << i;
            // The button under the shown card is hidden and the other two stay. Button tags run
            // from 1001 in the same order as the cards.
            EXPECT_EQ(scene->Menu_Bottom->getChildByTag(1001 + i)->isVisible(), i != page - 1) << page << ": " << i;
        }
        std::string count;
        for (eng::Node* c : cards[page - 1]->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c))
                count = l->getString();
        EXPECT_EQ(count, counts[page - 1]) << page;
    }
    EXPECT_FALSE(Character(scene, false)->isVisible()) << "no one speaks on the hammers' pages";
    Tap();
    EXPECT_EQ(t->Get_Tutorial_Page(), 0);
    Frames(30);
    // With the last page closed, no card may remain and all three buttons must be back.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(cards[i]->isVisible()) << i;
        EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001 + i)->isVisible()) << i;
    }
}

// A talk page ends with a tap; the tap that closes the last page goes no
// further, so the swipe it starts never reaches the board.
TEST_F(Tutorial_Script_Test, ATapThatClosesIsNotClaimed)
{
    // The selection counts from zero, so 5 is stage 6, the number given to Begin. The board is the
    // fixture's own, where a valid swap is known.
    Select(Match_Stage(), 5);
    Scene_Stage_Peek* scene = Begin(6);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    ASSERT_EQ(scene->Get_SS_Tutorial()->Get_Tutorial_Page(), 1);
    const int a = Kind(board, 3, 0), b = Kind(board, 2, 0);
    // the swipe that makes the fixture's line
    Swipe(3, 0, 2, 0);
    EXPECT_EQ(scene->Get_SS_Tutorial()->Get_Tutorial_Page(), 0);
    EXPECT_EQ(board->Get_State(), STAGE_PLAY);
    EXPECT_EQ(Kind(board, 3, 0), a);
    EXPECT_EQ(Kind(board, 2, 0), b);
    // the next one is the player's
    Swipe(3, 0, 2, 0);
    EXPECT_EQ(board->Get_State(), STAGE_SWAP);
}

TEST_F(Tutorial_Script_Test, TheTalkStagesSpeakPageByPageAndLeaveTheBoardAlone)
{
    const std::string SLIDE = "SOUND_SLIDE_POPUP.wav";
    // the sounds a page plays at once, and those a quarter second later
    struct Talk_Page
    {
        const char* Left;
        // Empty when the right character plays nothing on that page.
        const char* Right;
        std::vector<std::string> At_Once;
        std::vector<std::string> Later;
    };
    struct
    {
        int Stage;
        // Text of the first page; each further page adds one, so stage 100 reads 260, 261 and 262.
        int First_Text;
        std::vector<Talk_Page> Pages;
    } cases[] = {
        {6, 253, {{"g_idle", "", {}, {}}}},
        {11, 254, {{"g_happy", "", {}, {"g_laugh.wav"}}}},
        {16, 255, {{"g_happy", "", {}, {"g_laugh.wav"}}}},
        {26, 256, {{"g_idle", "", {}, {}}}},
        {31, 257, {{"g_idle", "", {}, {}}}},
        {76, 258, {{"g_idle", "", {}, {}}}},
        {81, 259, {{"g_idle", "", {}, {}}}},
        {100,
         260,
         {{"g_happy", "", {}, {"g_laugh.wav"}},
          {"g_happy", "z_surprise", {SLIDE}, {"j_surprise.wav"}},
          {"g_idle", "z_surprise", {}, {}}}},
        {200,
         263,
         {{"c_push", "", {}, {"k_huh.wav"}},
          {"c_push", "z_happy", {SLIDE}, {"j_laugh.wav"}},
          {"c_happy", "z_happy", {}, {"k_laugh.wav"}}}},
        {201, 266, {{"er_hello", "", {}, {}}}},
        {300,
         267,
         {{"er_hello", "", {}, {}},
          {"er_hello", "z_surprise", {SLIDE}, {"j_surprise.wav"}},
          {"er_hello", "z_angry", {"j_angry.wav"}, {}}}},
        {306, 270, {{"elisa_sad", "", {}, {}}}},
        {400,
         271,
         {{"elisa_happy", "", {}, {"S_story_el_hello.wav"}}, {"elisa_happy", "z_happy", {SLIDE}, {"j_laugh.wav"}}}},
    };
    for (const auto& c : cases) {
        Next_Case();
        Select(Match_Stage(), c.Stage - 1);
        // No frames run after opening, so the first page's immediate sounds can be read before the
        // later ones arrive.
        Scene_Stage_Peek* scene = Begin(c.Stage, 0);
        ASSERT_NE(scene, nullptr) << c.Stage;
        Stage* board = scene->Get_Stage();
        SS_Tutorial* t = scene->Get_SS_Tutorial();
        for (size_t i = 0; i < c.Pages.size(); ++i) {
            const Talk_Page& p = c.Pages[i];
            const std::string at = std::to_string(c.Stage) + " page " + std::to_string(i + 1);
            if (i > 0) {
                // Cleared before the tap, so the list holds this page's sounds alone. Page 1 needs
                // no clear, as Begin has done it.
                Audio_Recorder()->clear();
                Tap(4, 4);
            }
            EXPECT_EQ(Effects(), p.At_Once) << at;
            Frames(20);
            ASSERT_EQ(t->Get_Tutorial_Page(), static_cast<int>(i + 1)) << at;
            EXPECT_EQ(Text(scene), "text " + std::to_string(c.First_Text + static_cast<int>(i))) << at;
            EXPECT_EQ(Animation(Character(scene, false)), p.Left) << at;
            EXPECT_EQ(Animation(Character(scene, true)), p.Right) << at;
            // The recorder is not cleared between the two looks, so the second must show the
            // immediate sounds followed by the later ones.
            std::vector<std::string> all = p.At_Once;
            all.insert(all.end(), p.Later.begin(), p.Later.end());
            EXPECT_EQ(Effects(), all) << at;
            // Unlike the held pages of the move stages, a talk page leaves the board in play. It
            // opens no holes and names no cell as its own.
            EXPECT_EQ(board->Get_State(), STAGE_PLAY) << at;
            EXPECT_EQ(Overlay(scene)->getLocalZOrder(), OVERLAY_Z) << at;
            EXPECT_EQ(Hole_Vertices(scene), 0u) << at;
            EXPECT_FALSE(t->Is_Tutorial_Block(4, 4)) << at;
        }
        Audio_Recorder()->clear();
        // The closing tap plays the button sound and nothing else, and the boosters start without
        // waiting for a turn.
        Tap(4, 4);
        EXPECT_EQ(t->Get_Tutorial_Page(), 0) << c.Stage;
        EXPECT_EQ(Effects(), (std::vector<std::string>{"SOUND_BUTTON.wav"})) << c.Stage;
        EXPECT_EQ(G.Info.Get_AD_Booster(), -1) << c.Stage;
    }
}

} // namespace

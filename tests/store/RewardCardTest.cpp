// The reward card on a test layer: each reward kind's icon, number, caption,
// count and credit, the credit's save and cloud batch, and the caption's
// squeeze to its width.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "store/CItem.h"
#include "support/Text_Table.h"
#include "support/lobby/Lobby_Test.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// One frame for each distinct icon in the rows below; the four gold kinds 4, 7, 8 and 100 share
// item_gold.png.
const char* const FRAMES[] = {"item_rocket_color.png", "item_hammer_normal.png", "item_hammer_cross.png",
                              "item_hammer_color.png", "item_gold.png",          "item_colorball.png",
                              "item_bomb_color.png",   "block_move_05.png"};

class Reward_Card : public Lobby_Test
{
protected:
    // The base fixture comes up first, then the pictures and texts, since Init_Item draws on both
    // when a test builds its card.
    void SetUp() override
    {
        Lobby_Test::SetUp();
        for (const char* f : FRAMES)
            Pictures.Add(f, eng::Size(80, 80));
        // Ten digit frames, no_w_00.png to no_w_09.png, so that Number_Shown can read a digit back
        // from its frame name.
        for (int d = 0; d < 10; ++d)
            Pictures.Add("no_w_0" + std::to_string(d) + ".png", eng::Size(24, 30));
        // Texts 80 to 86 caption kinds 0 to 6 in order; the other gold kinds reuse 84, and the
        // moves card takes 35.
        Load_Texts({{35, "Moves"},
                    {80, "Rocket"},
                    {81, "Hammer"},
                    {82, "Cross"},
                    {83, "Colour"},
                    {84, "Gold"},
                    {85, "Ball"},
                    {86, "Bomb"}});
        // Both calls return void, so an empty HostValue is their whole answer.
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Layer = eng::Layer::create();
        // The layer is added to no parent, so this reference keeps it alive for the test body;
        // TearDown gives it back.
        Layer->retain();
    }

    void TearDown() override
    {
        Layer->release();
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // The digits the card's number shows, "" when hidden.
    std::string Number_Shown(CItem& card)
    {
        // Digits are read in index order, so 150 comes from the frames of 1, 5 and 0. A hidden
        // number gives "", which keeps it apart from a shown 0.
        SPR_Number& number = card.Get_Number();
        if (!number.Get_Visible())
            return "";
        std::string out;
        for (int i = 0; i < number.Get_Shown_Count(); ++i) {
            // "no_w_0D.png"
            const std::string frame = Pictures.Shown(number.Get_Digit(i));
            // A name of 11 characters has its digit at index 6; any other length becomes '?', so a
            // wrong frame fails the comparison instead of passing unnoticed.
            out += frame.size() == 11 ? frame[6] : '?';
        }
        return out;
    }

    // Reads the front label alone; the back label's scale is compared with it in the squeeze test.
    static std::string Caption(CItem& card) { return card.Get_Caption().Front_Label->getString(); }

    std::vector<int> Items() const
    {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i)
            out.push_back(G.Info.Get_Item_Count(i));
        return out;
    }

    Goal_Frames Pictures;
    eng::Layer* Layer = nullptr;
};

// Every kind the card knows, and two it does not: what it shows, counts and
// credits, the credit saved and sent with the gold and the seven items.
TEST_F(Reward_Card, EachKindShowsItsCardAndCreditsItOnce)
{
    const struct
    {
        int Type;
        // The amount handed to Init_Item. Only code 100 takes its count from it: code 9 is given 7
        // and still counts 1, and code 57 is given 9 and counts 0.
        int Given;
        const char* Frame;
        // Empty means the number is hidden, as it is for every kind that isn't gold.
        const char* Number;
        const char* Caption;
        int Count;
        int Item; // -1 gold, -2 nothing
    } rows[] = {
        {0, 0, "item_rocket_color.png", "", "Rocket", 1, 3},
        {1, 0, "item_hammer_normal.png", "", "Hammer", 1, 0},
        {2, 0, "item_hammer_cross.png", "", "Cross", 1, 1},
        {3, 0, "item_hammer_color.png", "", "Colour", 1, 2},
        {4, 0, "item_gold.png", "150", "Gold", 150, -1},
        {5, 0, "item_colorball.png", "", "Ball", 1, 4},
        {6, 0, "item_bomb_color.png", "", "Bomb", 1, 5},
        {7, 0, "item_gold.png", "600", "Gold", 600, -1},
        {8, 0, "item_gold.png", "300", "Gold", 300, -1},
        {9, 7, "block_move_05.png", "", "Moves\n+5", 1, 6},
        {12, 0, "", "", "", 0, -2},
        {100, 250, "item_gold.png", "250", "Gold", 250, -1},
        {57, 9, "", "", "", 0, -2},
    };
    for (const auto& row : rows) {
        const std::string what = "code " + std::to_string(row.Type);
        // G.Info outlives a row, so gold and items go back to 1000 and 2 each time; otherwise one
        // row's credit would shift the next row's totals.
        G.Info.Set_Jewel(1000);
        for (int i = 0; i < 7; ++i)
            G.Info.Set_Item_Count(i, 2);
        CItem card;
        card.Init_Item(Layer, row.Type, row.Given);
        eng::Sprite* icon = card.Get_Icon();
        ASSERT_NE(icon, nullptr) << what;
        EXPECT_EQ(icon->getParent(), Layer) << what;
        EXPECT_EQ(icon->getLocalZOrder(), 100) << what;
        EXPECT_EQ(icon->getPosition(), G.Win_Center) << what;
        // a kind without a card shows none of the frames
        const std::string shown = Pictures.Shown(icon);
        // A name starting with '(' stands for a picture outside the registered frames and is
        // compared as "".
        EXPECT_EQ(shown[0] == '(' ? "" : shown, row.Frame) << what;
        EXPECT_EQ(Number_Shown(card), row.Number) << what;
        EXPECT_EQ(Caption(card), row.Caption) << what;
        EXPECT_EQ(card.Get_Type(), row.Type) << what;
        EXPECT_EQ(card.Get_Count(), row.Count) << what;
        // the caption under the icon, lower for the two lines of the moves
        const eng::Vec2 at = card.Get_Caption().Front_Label->getPosition();
        EXPECT_FLOAT_EQ(at.x, icon->getContentSize().width * 0.5f) << what;
        EXPECT_FLOAT_EQ(at.y, row.Type == 9 ? -33.f : -21.f) << what;

        // The save file and the host's records are cleared after the card is built, so what is
        // found afterwards comes from Item_Add alone.
        std::filesystem::remove(Data() + "/Game.txt");
        Host->clearRecords();
        card.Item_Add();
        // Code 0 raises item 3 from 2 to 3; gold and unknown kinds leave all seven at 2.
        std::vector<int> items(7, 2);
        if (row.Item >= 0)
            items[row.Item] += row.Count;
        EXPECT_EQ(Items(), items) << what;
        EXPECT_EQ(G.Info.Get_Jewel(), row.Item == -1 ? 1000 + row.Count : 1000) << what;
        // The save is expected even for codes 12 and 57, which credit nothing.
        EXPECT_TRUE(std::filesystem::exists(Data() + "/Game.txt")) << what;
        // The batch is compared in order, from Clear to Send. The save count is read after
        // Item_Add, so it is the value left by that call's save.
        std::vector<std::string> batch = {"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                          "Gold=" + std::to_string(G.Info.Get_Jewel())};
        // Keys stand in item index order, because the loop below pairs keys[i] with items[i].
        const char* keys[] = {"ITEM_HAMMER_NORMA", "ITEM_HAMMER_CROSS", "ITEM_HAMMER_COLOR", "ITEM_JEWEL_ROKET",
                              "ITEM_JEWEL_COLOR",  "ITEM_JEWEL_BOMB",   "ITEM_5_MOVES"};
        for (int i = 0; i < 7; ++i)
            batch.push_back(std::string(keys[i]) + "=" + std::to_string(items[i]));
        batch.push_back("Send=NONE");
        EXPECT_EQ(Host->cloudPairs(), batch) << what;
    }
}

// No guard of its own: a second call credits again, and saves and sends again.
TEST_F(Reward_Card, ItemAddTwiceCreditsTwice)
{
    // Code 6 adds 1 to item 5 twice and ignores the 40, ending at 2; code 100 adds 40 twice,
    // taking gold from 10 to 90.
    for (int type : {6, 100}) {
        const std::string what = "code " + std::to_string(type);
        G.Info.Set_Jewel(10);
        G.Info.Set_Item_Count(5, 0);
        CItem card;
        card.Init_Item(Layer, type, 40);
        Host->clearRecords();
        card.Item_Add();
        card.Item_Add();
        EXPECT_EQ(G.Info.Get_Item_Count(5), type == 6 ? 2 : 0) << what;
        EXPECT_EQ(G.Info.Get_Jewel(), type == 100 ? 90 : 10) << what;
        const std::vector<std::string> pairs = Host->cloudPairs();
        // Each batch closes with one Send, so two of them mean two separate batches.
        EXPECT_EQ(std::count(pairs.begin(), pairs.end(), "Send=NONE"), 2) << what;
    }
}

// A caption wider than 120 is squeezed to 120 across; a shorter one keeps
// its own width.
TEST_F(Reward_Card, ACaptionWiderThanTheCardIsSqueezedToIt)
{
    // Loaded before the cards are built, as their captions are expected to carry these texts.
    Load_Texts({{80, "A rocket jewel that clears a whole row"}, {81, "Hi"}});
    for (int type : {0, 1}) {
        CItem card;
        card.Init_Item(Layer, type, 0);
        eng::Label* front = card.Get_Caption().Front_Label;
        // The content width leaves the scale out, so the width on screen is this times the scale:
        // a caption 300 wide would need 0.4.
        const float natural = front->getContentSize().width;
        if (type == 0) {
            ASSERT_GT(natural, 120.f);
            EXPECT_NEAR(natural * front->getScaleX(), 120.f, 0.01f);
            // Both labels must shrink alike, or the back one would stick out from behind the
            // front.
            EXPECT_FLOAT_EQ(card.Get_Caption().Back_Label->getScaleX(), front->getScaleX());
        } else {
            ASSERT_LT(natural, 120.f);
            EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
        }
    }
}

// Dressed again as another kind: the number and caption follow, the count
// starts over, and the number of a gold card hides for an item.
TEST_F(Reward_Card, SetTypeDressesABuiltCardAsAnotherKind)
{
    CItem card;
    card.Init_Item(Layer, 7, 0);
    // Moves the card off its usual depth, so the check for 100 below shows that Set_Type puts it
    // back.
    card.Set_Z(5);
    card.Set_Type(2, 0);
    EXPECT_EQ(card.Get_Icon()->getLocalZOrder(), 100);
    EXPECT_EQ(Pictures.Shown(card.Get_Icon()), "item_hammer_cross.png");
    EXPECT_EQ(Number_Shown(card), "");
    EXPECT_EQ(Caption(card), "Cross");
    // The first dressing counted 600; a count that added up would give 601 here.
    EXPECT_EQ(card.Get_Count(), 1);
    // Going back to gold must bring the hidden number out again.
    card.Set_Type(100, 75);
    EXPECT_EQ(Number_Shown(card), "75");
    EXPECT_EQ(card.Get_Count(), 75);
    card.Set_Visible(false);
    EXPECT_FALSE(card.Get_Icon()->isVisible());
    // The icon takes the new position while hidden.
    card.Set_Position(eng::Vec2(10.f, 20.f));
    EXPECT_EQ(card.Get_Icon()->getPosition(), eng::Vec2(10.f, 20.f));
}

} // namespace

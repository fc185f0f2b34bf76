// The attendance calendar in a real lobby: the day offered and the days
// checked, the take with its credit, file and batches, the card, OK's fly-in,
// the back key during the card, and the last day of the cycle.
#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Day_Stamp.h"
#include "core/Save_Bytes.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "store/Popup_Attendance_Bonus.h"
#include "support/lobby/Lobby_Test.h"
#include "support/stage/Goal_Fixture.h"

namespace {

class Attendance_Peek : public Popup_Attendance_Bonus
{
public:
    static constexpr auto Get = &Attendance_Peek::Item_Get;
    static constexpr auto Slots = &Attendance_Peek::Day_Slot;
    static constexpr auto Card = &Attendance_Peek::Layer_Card;
    static constexpr auto Ok = &Attendance_Peek::Menu_OK;
    static constexpr auto Icon = &Attendance_Peek::SPR_Card_Icon;
};

// The texts of the visible labels under node, in tree order.
void Texts_Under(const eng::Node* node, std::vector<std::string>& out)
{
    if (!node->isVisible())
        return;
    if (auto* label = dynamic_cast<const eng::Label*>(node))
        out.push_back(label->getString());
    for (const eng::Node* child : node->getChildren())
        Texts_Under(child, out);
}

// Whether a label right under the slot runs an action: the neon cycle.
bool Slot_Glows(const eng::Node* slot)
{
    for (const eng::Node* child : slot->getChildren())
        if (dynamic_cast<const eng::Label*>(child) && child->getNumberOfRunningActions() > 0)
            return true;
    return false;
}

class Attendance : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Set_Day(2026, 6, 15);
        for (const char* f : {"popup_large.png"})
            Pictures.Add(f, eng::Size(640, 900));
        Pictures.Add("slot_item_big.png", eng::Size(150, 150));
        for (const char* f : {"title_bg.png", "icon_redcheck.png", "item_gold_front.png", "item_giftcard_costume.png",
                              "item_hammer_cross.png", "item_hammer_color.png", "btn_circle_yellow.png",
                              "icon_close.png", "btn_long_blue.png"})
            Pictures.Add(f, eng::Size(80, 80));
        // the cloud store's two calls, recorded
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Write_Skeleton("card_ani", {"back", "idle", "turn", "flash", "front", "freead", "weekendbox"});
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    static void Set_Day(int year, int month, int day)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        eng::Clock::instance().setNow(static_cast<double>(timegm(&t)));
    }

    // The attendance file of a take on (year since 1900, day of the year).
    void Write_Attendance(int year, int yday, int count)
    {
        Byte_Writer w;
        w.Put_I32(year);
        w.Put_I32(yday);
        w.Put_I32(count);
        for (int k = 0; k < 6; ++k)
            w.Put_I32(0);
        std::ofstream(Data() + "/Attandance.txt", std::ios::binary) << w.Bytes();
    }

    std::string Saved(const char* name) const
    {
        std::ifstream in(Data() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A settled lobby, the attendance file read as the start reads it, the
    // calendar opened by its button and slid in.
    Popup_Attendance_Bonus* Open(Scene_Main*& lobby)
    {
        G.Info.Load_Attendance();
        lobby = Settled();
        if (!lobby)
            return nullptr;
        lobby->Callback_Attendance_Bonus(nullptr);
        Frames(40);
        return &lobby->m_Popup_Attendance_Bonus;
    }

    // The cloud pairs handed over since the first `from`.
    std::vector<std::string> Pairs_Since(size_t from) const
    {
        const std::vector<std::string> all = Host->cloudPairs();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())),
                                        all.end());
    }

    // The card's turn and flash played out.
    void Reveal() { Frames(160); }

    Goal_Frames Pictures;
};

TEST_F(Attendance, ANewPlayerTakesDayOneForFiveHundredGold)
{
    Scene_Main* lobby = nullptr;
    Popup_Attendance_Bonus* cal = Open(lobby);
    ASSERT_NE(cal, nullptr);
    ASSERT_TRUE(cal->Get_Visible());
    auto& slots = Peek(cal, Attendance_Peek::Slots);
    EXPECT_TRUE(Slot_Glows(slots[0].SPR_Slot));
    EXPECT_FALSE(Slot_Glows(slots[1].SPR_Slot));
    eng::MenuItemSprite* get = Peek(cal, Attendance_Peek::Get);
    EXPECT_TRUE(get->isVisible());
    EXPECT_FLOAT_EQ(get->getScale(), 1.f);
    for (int i = 0; i < Popup_Attendance_Bonus::Days; ++i)
        EXPECT_FALSE(slots[i].SPR_Dim->isVisible()) << "day " << i + 1;
    // day 1 top left, day 3 top right, day 12 bottom right
    EXPECT_LT(slots[0].SPR_Slot->getPositionX(), slots[2].SPR_Slot->getPositionX());
    EXPECT_GT(slots[0].SPR_Slot->getPositionY(), slots[11].SPR_Slot->getPositionY());
    EXPECT_FLOAT_EQ(slots[11].SPR_Slot->getPositionX(), slots[2].SPR_Slot->getPositionX());

    const int gold = G.Info.Get_Jewel();
    const size_t sent = Host->cloudPairs().size();
    cal->Callback_Get(nullptr);
    EXPECT_EQ(G.Info.Get_Jewel(), gold + 500);
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 1);
    EXPECT_EQ(G.Info.Get_Attendance_Able(), 0);
    const Day_Stamp today = Today_Stamp();
    Byte_Writer want;
    want.Put_I32(today.Year);
    want.Put_I32(today.Yday);
    want.Put_I32(1);
    for (int k = 0; k < 6; ++k)
        want.Put_I32(0);
    EXPECT_EQ(Saved("Attandance.txt"), want.Bytes());
    const std::vector<std::string> batches = {"Clear=NONE",
                                              "Attendance_year=" + std::to_string(today.Year),
                                              "Attendance_yday=" + std::to_string(today.Yday),
                                              "AttendanceCount=1",
                                              "Send=NONE",
                                              "Clear=NONE",
                                              "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                              "Gold=" + std::to_string(gold + 500),
                                              "ITEM_HAMMER_NORMA=" + std::to_string(G.Info.Get_Item_Count(0)),
                                              "ITEM_HAMMER_CROSS=" + std::to_string(G.Info.Get_Item_Count(1)),
                                              "ITEM_HAMMER_COLOR=" + std::to_string(G.Info.Get_Item_Count(2)),
                                              "Send=NONE"};
    EXPECT_EQ(Pairs_Since(sent), batches);

    // a second press while the card flies credits nothing more
    cal->Callback_Get(nullptr);
    EXPECT_EQ(G.Info.Get_Jewel(), gold + 500);
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 1);

    Reveal();
    EXPECT_TRUE(Peek(cal, Attendance_Peek::Card)->isVisible());
    eng::Sprite* icon = Peek(cal, Attendance_Peek::Icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getSpriteFrame(), eng::SpriteFrameCache::getInstance().getSpriteFrameByName("item_gold_front.png"));
    std::vector<std::string> shown;
    Texts_Under(Peek(cal, Attendance_Peek::Card), shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "500"), shown.end());
    EXPECT_TRUE(Peek(cal, Attendance_Peek::Ok)->isVisible());
}

TEST_F(Attendance, OkFliesTheGoldInAndTheBackKeyKeepsTheCreditWithoutAFlight)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "the back key");
        Next_Case();
        Set_Day(2026, 6, 15);
        Scene_Main* lobby = nullptr;
        Popup_Attendance_Bonus* cal = Open(lobby);
        ASSERT_NE(cal, nullptr);
        const int gold = G.Info.Get_Jewel();
        cal->Callback_Get(nullptr);
        Reveal();
        if (ok) {
            cal->Callback_Ok(nullptr);
        } else {
            EXPECT_TRUE(cal->CHK_Back_Key());
        }
        EXPECT_FALSE(cal->Get_Visible());
        EXPECT_FALSE(Peek(cal, Attendance_Peek::Card)->isVisible());
        EXPECT_EQ(G.Info.Get_Jewel(), gold + 500);
        EXPECT_EQ(lobby->m_Effect_Mgr.Get_Gold_Total(), ok ? gold + 500 : 0);
        if (ok)
            EXPECT_EQ(lobby->m_Effect_Mgr.Get_Gold_Shown(), gold);
        G.Info.Load_Attendance();
        EXPECT_EQ(G.Info.Get_Attendance_Count(), 1);
        EXPECT_EQ(G.Info.Get_Attendance_Able(), 0);
    }
}

// Opened again the same day: day 1 checked, day 2 plain, no take.
TEST_F(Attendance, TheSameDayAgainOffersNoTake)
{
    Write_Attendance(Today_Stamp().Year, Today_Stamp().Yday, 1);
    Scene_Main* lobby = nullptr;
    Popup_Attendance_Bonus* cal = Open(lobby);
    ASSERT_NE(cal, nullptr);
    auto& slots = Peek(cal, Attendance_Peek::Slots);
    EXPECT_TRUE(slots[0].SPR_Dim->isVisible());
    EXPECT_FALSE(slots[1].SPR_Dim->isVisible());
    EXPECT_FALSE(Slot_Glows(slots[1].SPR_Slot));
    EXPECT_FALSE(Peek(cal, Attendance_Peek::Get)->isVisible());
    const int gold = G.Info.Get_Jewel();
    cal->Callback_Get(nullptr);
    EXPECT_EQ(G.Info.Get_Jewel(), gold);
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 1);
}

// Each kind of day: what it credits and the batch after the attendance's.
TEST_F(Attendance, EachKindCreditsItsOwnAndSendsItsBatch)
{
    struct Case
    {
        int count; // days taken before: the day is count + 1
        const char* first_key;
        int ticket; // the part kind credited, -1 none
        int item;   // the hammer credited, -1 none
    };
    for (const Case& c :
         {Case{1, "K0", 1, -1}, Case{2, "Save_Count", -1, 1}, Case{4, "Save_Count", -1, 2}, Case{11, "K0", 5, -1}}) {
        SCOPED_TRACE("day " + std::to_string(c.count + 1));
        Next_Case();
        Set_Day(2026, 6, 15);
        Write_Attendance(Today_Stamp().Year, Today_Stamp().Yday - 1, c.count);
        Scene_Main* lobby = nullptr;
        Popup_Attendance_Bonus* cal = Open(lobby);
        ASSERT_NE(cal, nullptr);
        const int item = c.item >= 0 ? G.Info.Get_Item_Count(c.item) : 0;
        const size_t sent = Host->cloudPairs().size();
        cal->Callback_Get(nullptr);
        EXPECT_EQ(G.Info.Get_Attendance_Count(), c.count + 1);
        if (c.ticket >= 0)
            EXPECT_EQ(G.Info.Get_Avata_Tiket(c.ticket), 1);
        if (c.item >= 0)
            EXPECT_EQ(G.Info.Get_Item_Count(c.item), item + 1);
        const std::vector<std::string> pairs = Pairs_Since(sent);
        ASSERT_GE(pairs.size(), 7u);
        EXPECT_EQ(pairs[5], "Clear=NONE");
        EXPECT_EQ(pairs[6].substr(0, pairs[6].find('=')), c.first_key);
        if (c.ticket >= 0) {
            ASSERT_EQ(pairs.size(), 13u);
            EXPECT_EQ(pairs[6 + c.ticket], "K" + std::to_string(c.ticket) + "=1");
        }
    }
}

// A ticket day's take and ticket stand in the attendance file's first write
// together: a kill right after it loses neither and cannot give the day twice.
TEST_F(Attendance, ATicketDaysFirstWriteHoldsTheTakeAndTheTicket)
{
    Write_Attendance(Today_Stamp().Year, Today_Stamp().Yday - 1, 1);
    Scene_Main* lobby = nullptr;
    Popup_Attendance_Bonus* cal = Open(lobby);
    ASSERT_NE(cal, nullptr);
    std::vector<std::string> first;
    eng::FileUtils::getInstance()->setSavedHook([&](const std::string& path) {
        if (first.empty() && path.size() >= 14 && path.compare(path.size() - 14, 14, "Attandance.txt") == 0)
            first.push_back(Saved("Attandance.txt"));
    });
    cal->Callback_Get(nullptr);
    eng::FileUtils::getInstance()->setSavedHook(nullptr);
    ASSERT_EQ(first.size(), 1u);
    // a start after a kill at that write reads it
    std::ofstream(Data() + "/Attandance.txt", std::ios::binary) << first[0];
    Reset_G();
    G.Info.Load_Attendance();
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 2);
    EXPECT_EQ(G.Info.Get_Attendance_Able(), 0);
    EXPECT_EQ(G.Info.Get_Avata_Tiket(1), 1); // day 2: one shirt ticket
}

// The last day: closing hides the calendar button; a later lobby the same day
// shows twelve marks and no take; a later day offers day 1 again.
TEST_F(Attendance, TheTwelfthDayEndsTheCycle)
{
    Write_Attendance(Today_Stamp().Year, Today_Stamp().Yday - 1, 11);
    Scene_Main* lobby = nullptr;
    Popup_Attendance_Bonus* cal = Open(lobby);
    ASSERT_NE(cal, nullptr);
    cal->Callback_Get(nullptr);
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 12);
    cal->Callback_Close(nullptr);
    EXPECT_FALSE(lobby->Btn_Attendance->isVisible());

    Reset_G();
    cal = Open(lobby);
    ASSERT_NE(cal, nullptr);
    auto& slots = Peek(cal, Attendance_Peek::Slots);
    for (int i = 0; i < Popup_Attendance_Bonus::Days; ++i) {
        EXPECT_TRUE(slots[i].SPR_Dim->isVisible()) << "day " << i + 1;
        EXPECT_FALSE(Slot_Glows(slots[i].SPR_Slot)) << "day " << i + 1;
    }
    EXPECT_FALSE(Peek(cal, Attendance_Peek::Get)->isVisible());

    Set_Day(2026, 6, 16);
    G.Info.Load_Attendance();
    EXPECT_EQ(G.Info.Get_Attendance_Count(), 0);
    EXPECT_EQ(G.Info.Get_Attendance_Able(), 1);
}

} // namespace

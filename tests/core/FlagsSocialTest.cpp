/*
 * Checks the flags, counters, message queue and rank caches held in the global G.Info. Many tests
 * change it, call Reset_G to start over in memory, and then load or ask again, so a value that
 * survives has come from storage. Others compare file sizes or write altered files by hand, which
 * pins down the stored layout, including an older rank row format. The fixture fixes the date
 * because a rank cache is accepted or ignored by the day it was saved.
 */
#include "Core_Test.h"

#include "core/Day_Stamp.h"
#include "core/Save_Bytes.h"

#include "platform/base/Clock.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

class Flags : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        // The day counts from 0: January to June give 181, plus 18 for the 19th.
        Set_Day(2026, 7, 19); // day 199 of the year
    }

    Msg_Mgr_Info Msg(const char* id, int64_t time)
    {
        Msg_Mgr_Info m{};
        std::snprintf(m.ID, sizeof(m.ID), "%s", id);
        std::snprintf(m.Name, sizeof(m.Name), "n%s", id);
        m.Type = 3;
        m.Time = time;
        return m;
    }
};

TEST_F(Flags, SeenGoalTableByStageAndKind)
{
    struct Case
    {
        int stage;
        int kind;
        bool sub;
    };
    // Both stage and kind decide the table: kind 3 goes to the sub table at stage 450 but to the
    // main one at 650, and kind 7 goes to the main one even at 450.
    for (const Case& c :
         {Case{450, 3, true}, Case{950, 1, true}, Case{450, 7, false}, Case{650, 3, false}, Case{399, 6, false}}) {
        Reset_G();
        G.Info.Set_Stage_Select(c.stage);
        G.Info.Add_Target_New(c.kind);
        EXPECT_EQ(G.Info.Target_New_Sub[0] == c.kind, c.sub) << c.stage << "/" << c.kind;
        EXPECT_EQ(G.Info.Target_New[0] == c.kind, !c.sub) << c.stage << "/" << c.kind;
        EXPECT_TRUE(G.Info.CHK_Target_New(c.kind));
    }
    Reset_G();
    G.Info.Set_Stage_Select(650);
    EXPECT_TRUE(G.Info.CHK_Target_New(0)); // an empty entry counts as seen
    for (int k = 0; k < 14; ++k)
        G.Info.Add_Target_New(20); // the same kind fills entries again
    // Fourteen adds have filled entries 0 to 13, so 30 is dropped. With no empty entry left, kind
    // 0 no longer counts as seen either.
    G.Info.Add_Target_New(30);
    EXPECT_FALSE(G.Info.CHK_Target_New(30));
    EXPECT_FALSE(G.Info.CHK_Target_New(0));
    EXPECT_EQ(G.Info.Get_Target_New(13), 20);
}

TEST_F(Flags, OnceAndOnlyAcrossRestarts)
{
    // Asking also sets the flag, so the first call alone returns true. The flag is stored, which
    // is why it stays set after Reset_G, and CHK_Only keeps a separate one.
    EXPECT_TRUE(G.Info.CHK_Once());
    EXPECT_FALSE(G.Info.CHK_Once());
    Reset_G();
    EXPECT_FALSE(G.Info.CHK_Once());
    EXPECT_TRUE(G.Info.CHK_Only());
    EXPECT_FALSE(G.Info.CHK_Only());
}

TEST_F(Flags, NickNameIsMadeOnceAndKept)
{
    eng::RandomEngine::instance().seed(7);
    G.Info.Load_Nick_Name();
    std::string name = G.Info.Get_Nick_Name();
    // Six letters plus ten characters for the number, the width of the upper limit 1000000000.
    ASSERT_EQ(name.size(), 16u);
    EXPECT_EQ(name.substr(0, 6), "Player");
    long long n = std::stoll(name.substr(6));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 1000000000);
    Reset_G();
    // Another seed would give another name if one were made again, so equality proves the stored
    // name was loaded.
    eng::RandomEngine::instance().seed(99);
    G.Info.Load_Nick_Name();
    EXPECT_EQ(G.Info.Get_Nick_Name(), name);
    G.Info.Set_Nick_Name(std::string(300, 'x').c_str());
    EXPECT_EQ(std::string(G.Info.Get_Nick_Name()).size(), 127u);
}

TEST_F(Flags, SmallCounters)
{
    Game_Info& i = G.Info;
    i.Set_Victory_Combo_Bonus(9);
    EXPECT_EQ(i.Get_Victory_Combo_Bonus(), 5);
    EXPECT_STREQ(i.Get_VCB_Frame_Name(), "icon_gold5.png");
    i.Set_Victory_Combo_Bonus(2);
    EXPECT_STREQ(i.Get_VCB_Frame_Name(), "icon_gold2.png");
    eng::SpriteFrame* frame = eng::SpriteFrame::create(nullptr, eng::Rect(0, 0, 4, 4));
    eng::SpriteFrameCache::getInstance().addSpriteFrame(frame, "icon_gold2.png");
    EXPECT_EQ(i.Get_VCB_Frame(), frame);
    // The cache is shared by the whole process, so the frame is taken out again before it can
    // affect later tests.
    eng::SpriteFrameCache::getInstance().removeSpriteFrameByName("icon_gold2.png");
    eng::AutoreleasePool::instance().drain();
    // Icons start at 2: a bonus of 1 has none, just like zero or a negative value.
    for (int v : {0, 1, -3}) {
        i.Set_Victory_Combo_Bonus(v);
        EXPECT_EQ(i.Get_VCB_Frame_Name(), nullptr);
        EXPECT_EQ(i.Get_VCB_Frame(), nullptr);
    }
    i.Set_Free_Gold_Photo(-1);
    EXPECT_EQ(i.Get_Free_Gold_Photo(), 0);
    i.Set_Booster(false, true, false, false);
    EXPECT_TRUE(i.IsBooster());
    EXPECT_EQ(i.Get_Booster(1), 1);
    // The four arguments fill indexes 0 to 3, so 4 is out of range and reads as 0.
    EXPECT_EQ(i.Get_Booster(4), 0);
    i.Save_Gift("CODE1");
    EXPECT_TRUE(i.Is_Gift("CODE1"));
    EXPECT_FALSE(i.Is_Gift("CODE"));
    i.Set_Stage_Select(19);
    i.Set_Grand_Father_MSG(1);
    EXPECT_EQ(i.Get_Grand_Father_MSG(), 0);
    EXPECT_EQ(i.Grand_Father_MSG, 1);
    i.Set_Stage_Select(20);
    // Reading can write. At stage 19 the getter answers 0 but leaves the stored 1 alone; at stage
    // 20 it clears it.
    i.Get_Grand_Father_MSG();
    EXPECT_EQ(i.Grand_Father_MSG, 0);
}

TEST_F(Flags, LocalMessageQueue)
{
    Game_Info& i = G.Info;
    Msg_Mgr_Info empty_id = Msg("", 5);
    i.Add_MSG(&empty_id); // a fresh queue has empty ids: refused
    EXPECT_EQ(i.MSG_Mgr_Total, 0);
    int64_t now = Wall_Seconds();
    for (int k = 0; k < 11; ++k) {
        // Ids 0 to 2 get a time ten seconds in the past and the rest one in the future. The
        // eleventh, id 10, finds the ten slots full.
        Msg_Mgr_Info m = Msg(std::to_string(k).c_str(), now + (k < 3 ? -10 : 1000));
        i.Add_MSG(&m);
    }
    EXPECT_EQ(i.MSG_Mgr_Total, 10);
    EXPECT_FALSE(i.CHK_MSG("10"));
    Msg_Mgr_Info again = Msg("3", now);
    i.MSG_Mgr[9].Time = 0; // a slot frees up, but the stored count still says 10
    i.Add_MSG(&again);
    EXPECT_EQ(i.MSG_Mgr[9].Time, 0);
    // Counts the entries whose time has passed, ids 0 to 2; slot 9 with time 0 is skipped. The
    // call also overwrites the stored total with this 3.
    EXPECT_EQ(i.Get_MSG_Mgr_Total(true), 3);
    EXPECT_EQ(i.MSG_Mgr_Total, 3);
    ASSERT_TRUE(i.Save_MSG_Mgr());
    // Saving goes by the slots in use, not by the total of 3: a 4-byte count and nine records of
    // 272 bytes.
    EXPECT_EQ(Read("Msg.txt").size(), 4u + 9 * 272);

    Reset_G();
    G.Info.Load_MSG_Mgr();
    EXPECT_EQ(G.Info.MSG_Mgr_Total, 9);
    EXPECT_STREQ(G.Info.MSG_Mgr[8].ID, "8");
    EXPECT_EQ(G.Info.MSG_Mgr[8].Time, now + 1000);

    // a count beyond the table reads ten records at most
    Reset_G();
    std::string big = Read("Msg.txt");
    // Setting the first and last count bytes gives 0x7f00007f, huge and positive in either byte
    // order.
    big[0] = '\x7f';
    big[3] = '\x7f';
    Write("Msg.txt", big + std::string(272 * 5, 'A'));
    G.Info.Load_MSG_Mgr();
    EXPECT_EQ(G.Info.MSG_Mgr_Total, 10);
    // The tenth record is all 'A' in the file, so the terminator must come from the loader.
    EXPECT_EQ(G.Info.MSG_Mgr[9].Name[127], '\0');
}

TEST_F(Flags, RankCacheIsUsedOnlyOnTheSameDayOfTheYear)
{
    Game_Info& i = G.Info;
    i.Load();
    std::snprintf(i.Get_RANK_INFO_World()[104].Name, 128, "last");
    i.Get_RANK_INFO_World()[0].Parts[5] = 700;
    i.Set_RANK_INFO_World_Total(500); // clamped to the table
    EXPECT_EQ(i.Get_RANK_INFO_World_Total(), 105);
    i.Set_RANK_INFO_World_Extra(42);
    ASSERT_TRUE(i.Save_Rank_World());
    ASSERT_TRUE(i.Save_Rank_Country());
    // Four header integers, then all 105 rows whatever the total says. 700 does not fit in a byte,
    // so part ids need the wider row.
    EXPECT_EQ(Read("Rank_World.txt").size(), 16u + 105 * 284);

    struct Case
    {
        int year, month, day;
        bool used;
    };
    // The header holds the day of the year without the year: July 19 is day 199 in both 2026 and
    // 2027, while July 20 is day 200.
    for (const Case& c : {Case{2026, 7, 20, false}, Case{2027, 7, 19, true}, Case{2026, 7, 19, true}}) {
        Reset_G();
        Set_Day(c.year, c.month, c.day);
        G.Info.Load();
        G.Info.Load_Rank();
        EXPECT_EQ(G.Info.Get_RANK_INFO_World_Once(), c.used ? 1 : 0) << c.year << "-" << c.day;
        EXPECT_EQ(G.Info.Get_RANK_INFO_World_Extra(), c.used ? 42 : 0);
        EXPECT_EQ(std::string(G.Info.Get_RANK_INFO_World()[104].Name), c.used ? "last" : "");
        EXPECT_EQ(G.Info.Get_RANK_INFO_World()[0].Parts[5], c.used ? 700 : 0);
        EXPECT_EQ(G.Info.Get_RANK_INFO_Country_Once(), c.used ? 1 : 0);
    }
}

TEST_F(Flags, OldRankCacheRowsHoldBytePartIds)
{
    Byte_Writer w;
    w.Put_I32(0);
    // This must be today's day, or the cache would be ignored. The next integer comes back as the
    // total.
    w.Put_I32(Local_Now().tm_yday);
    w.Put_I32(1);
    w.Put_I32(0);
    char text[128] = "old";
    w.Put_Bytes(text, 128);
    w.Put_Bytes(text, 128);
    w.Put_Bytes("kr\0\0\0\0\0\0", 8);
    w.Put_I32(0);
    // One byte for each part id makes the row 128 + 128 + 8 + 4 + 6 + 4 = 278 bytes, six fewer
    // than the current 284.
    for (uint8_t p = 1; p <= 6; ++p)
        w.Put_U8(p);
    w.Put_I32(99);
    w.Put_Bytes(std::string(104 * 278, '\0').data(), 104 * 278); // the other 104 rows, empty
    Write("Rank_Country.txt", w.Bytes());
    G.Info.Load();
    G.Info.Load_Rank();
    const Rank_Info& row = G.Info.Get_RANK_INFO_Country()[0];
    EXPECT_STREQ(row.Name, "old");
    EXPECT_EQ(row.Parts[5], 6);
    EXPECT_EQ(row.Score, 99);
    EXPECT_EQ(G.Info.Get_RANK_INFO_Country_Total(), 1);
}

TEST_F(Flags, HostTotalsAreClamped)
{
    G.Info.Set_FRIEND_INFO_Total(1000);
    EXPECT_EQ(G.Info.Get_FRIEND_INFO_Total(), 100);
    G.Info.Set_MSG_Total(-4);
    EXPECT_EQ(G.Info.Get_MSG_Total(), 0);
    G.Info.Set_MSG_Mgr_Total(11);
    EXPECT_EQ(G.Info.MSG_Mgr_Total, 10);
    // Text is cut to 127 characters, leaving room for the terminator.
    G.Info.Set_FBID(std::string(200, 'f').c_str());
    EXPECT_EQ(std::string(G.Info.Get_FBID()).size(), 127u);
}

} // namespace

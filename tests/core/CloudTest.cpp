/*
 * Checks both directions of the cloud store: what the saves send and what a restore puts back into
 * Game_Info. Saves are read from the scripted host through Pairs(), which shows values without
 * their type. Restores come in either pair by pair through Update_Cloud or as one packet through
 * Write_Cloud and Load_Cloud. Restored parts depend on the order of calls, since their total has
 * to arrive before the entries.
 */
#include "Core_Test.h"

#include "core/Day_Stamp.h"
#include "core/host/PN_Packet.h"
#include "support/ScriptedHost.h"

#include "platform/base/Clock.h"

#include <functional>
#include <vector>

using eng::HostArgs;
using eng::HostValue;

namespace {

// The cloud store as the host sees it: every pair of every batch, in order.
class Cloud : public Core_Test
{
protected:
    // Tests start online with the limits set. A test that calls Reset_G itself loses the limits
    // and has to set again the ones it needs, while the clock and the host's answers stay.
    void SetUp() override
    {
        Core_Test::SetUp();
        Set_Day(2026, 7, 19); // day 199 of the year
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", HostValue());
        Online(true);
        G.Edit.Heart_Max = 5;
        G.Edit.Key_Max = 5;
        G.Edit.Box_Open_Star = 20;
    }

    // Can be called again in the middle of a test; the newest answer is the one the core gets.
    void Online(bool on) { Host.answer("IsOnline", "()Z", HostValue::Boolean(on)); }

    // "key=value" per pair; texts and ints alike.
    std::vector<std::string> Pairs() { return Host.cloudPairs(); }

    ScriptedHost Host;
};

using Batch = std::vector<std::string>;

} // namespace

// The same state is saved twice, first online and then offline. The list is compared as a whole,
// so a pair that moves fails as surely as a wrong value.
TEST_F(Cloud, FullSaveSendsItsWholeBatchOnlineOnly)
{
    Game_Info& i = G.Info;
    i.Set_Stage(12);
    i.Set_Jewel(345);
    i.Set_Heart(4);
    i.Set_Key(2);
    i.Set_Star(7);
    i.Set_Stage_Select(11);
    // The stars of single stages feed both Stage_Rank and the rank point, where 11 * 10000 + 5
    // gives 110005. The Stage_Star pair comes from Set_Star alone.
    i.Set_Stage_Star(0, 3);
    i.Set_Stage_Star(1, 2);
    for (int k = 0; k < 7; ++k)
        i.Set_Item_Count(k, k + 1);
    i.Set_PO(1);
    i.Get_DR_TUTORIAL()->Done = 1;
    i.Set_Review(1);
    std::snprintf(G.Country_Code, sizeof(G.Country_Code), "kr");
    ASSERT_TRUE(i.Save(true, true));
    Batch expect = {"Clear=NONE",
                    "Version=1",
                    "Save_Count=1",
                    "Stage=12",
                    "Gold=345",
                    "Heart=4",
                    "Key=2",
                    "Stage_Star=7",
                    "Stage_Select=11",
                    "Level=500",
                    "TMS=-1",
                    "rankPoint=110005",
                    "country=kr",
                    "ITEM_HAMMER_NORMA=1",
                    "ITEM_HAMMER_CROSS=2",
                    "ITEM_HAMMER_COLOR=3",
                    "ITEM_JEWEL_ROKET=4",
                    "ITEM_JEWEL_COLOR=5",
                    "ITEM_JEWEL_BOMB=6",
                    "ITEM_5_MOVES=7",
                    "Package_Buy=1",
                    "Tutorial_DR=1",
                    "Stage_Rank=32" + std::string(498, '0'),
                    "Review=1",
                    "Send=NONE"};
    EXPECT_EQ(Pairs(), expect);

    // Without this the pairs of the online save would still be listed, and the check for an empty
    // list could not pass.
    Host.clearRecords();
    Online(false);
    ASSERT_TRUE(i.Save(true, true));
    EXPECT_TRUE(Pairs().empty());
    EXPECT_EQ(i.Get_Save_Count(), 2); // the counter is written all the same
}

// The stars add up to 24 * 3 + 1 = 73. With no stage selected the leading part is 0. Once an era
// is selected, the level, 500 after a reset, takes the place of the selected stage and gives
// 5000073.
TEST_F(Cloud, RankPointUsesTheLevelWhileAnEraIsSelected)
{
    Game_Info& i = G.Info;
    for (int s = 0; s < 24; ++s)
        i.Set_Stage_Star(static_cast<uint16_t>(s), 3);
    i.Set_Stage_Star(24, 1);
    EXPECT_EQ(i.Get_Rank_Point(), 73);
    i.Set_TM_Select(2);
    EXPECT_EQ(i.Get_Rank_Point(), 500 * 10000 + 73);
}

// Each save runs once online and once offline from the same preparation. The table lists just the
// inner pairs; the loop adds the Clear and Send around them.
TEST_F(Cloud, EverySmallSaveSendsExactlyItsBatch)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> op;
        Batch pairs;
    };
    Game_Info& i = G.Info;
    auto none = [] {};
    std::vector<Case> cases = {
        {"Increase_Heart", [&] { i.Set_Heart(2); }, [&] { i.Increase_Heart(); }, {"Save_Count=0", "Heart=3"}},
        {"Decrease_Heart", [&] { i.Set_Heart(2); }, [&] { i.Decrease_Heart(); }, {"Save_Count=0", "Heart=1"}},
        {"Decrease_Key", [&] { i.Set_Key(3); }, [&] { i.Decrease_Key(); }, {"Save_Count=0", "Key=2"}},
        {"Save_Key_Cloud",
         [&] {
             i.Set_Key(5);
             i.Key_Cloud_Flag = 1;
         },
         [&] { i.Save_Key_Cloud(); },
         {"Key=5"}},
        {"Save_Attendance",
         [&] {
             // The count is set by hand, and the stamp takes its year and day from the virtual
             // clock: 126 and 199.
             i.Set_Attendance_Count(4);
             i.Stamp_Attendance_Today();
         },
         [&] { i.Save_Attendance(true); },
         {"Attendance_year=126", "Attendance_yday=199", "AttendanceCount=4"}},
        {"Save_Gift", none, [&] { i.Save_Gift("GIFT7"); }, {"Gift_Code=GIFT7"}},
        {"Save_Special_Bonus", [&] { i.Set_Special_Bonus(3); }, [&] { i.Save_Special_Bonus(); }, {"Special_Bonus=3"}},
        {"Save_Level",
         [&] {
             i.Set_Level(503);
             i.Set_TM_Select(1);
         },
         [&] { i.Save_Level(); },
         {"Level=503", "TMS=1"}},
        {"Save_HA",
         [&] {
             // Two items far apart show the digit order: item 0 is the leftmost digit and item 6
             // the last.
             i.Set_HA_Index(2);
             i.Set_HA_Item(2, 0, 1);
             i.Set_HA_Item(2, 6, 1);
         },
         [&] { i.Save_HA(true); },
         {"HA_Total=5", "H2=1000001"}},
        {"CHK_Daily", none, [&] { i.CHK_Daily(); }, {"Daily_Year=2026", "Daily_Month=7", "Daily_Day=19"}},
        {"Save_Random_Booster",
         [&] { i.Set_Random_Booster(2); },
         [&] { i.Save_Random_Booster(); },
         {"Save_Count=0", "Random_Booster=2"}},
        {"Send_Avatar_Tiket",
         [&] { i.Set_Avata_Tiket(1, 4); },
         [&] { i.Send_Avatar_Tiket(); },
         {"K0=0", "K1=4", "K2=0", "K3=0", "K4=0", "K5=0"}},
        {"Save_Parts",
         [&] {
             i.Add_Parts(7);
             i.Add_Parts(12);
             i.Set_My_Part(3, 12);
         },
         [&] { i.Save_Parts(); },
         {"P_Version=0", "Save_Count=1", "Part_Total=2", "P0=7", "P1=12", "I0=0", "I1=0", "I2=0", "I3=12", "I4=0",
          "I5=0"}},
    };
    for (bool online : {true, false}) {
        for (const Case& c : cases) {
            // Only G is reset here; the folder keeps the files of earlier cases, unlike after
            // Fresh_Case.
            Reset_G();
            // The reset drops the limit from SetUp, and Increase_Heart is expected to go from 2 to
            // 3, so it is set again.
            G.Edit.Heart_Max = 5;
            Online(online);
            c.prepare();
            Host.clearRecords();
            c.op();
            // The frame is built here because an offline parts save must send nothing at all, not
            // an empty Clear and Send.
            Batch expect = {"Clear=NONE"};
            expect.insert(expect.end(), c.pairs.begin(), c.pairs.end());
            expect.push_back("Send=NONE");
            // only the parts batch waits for the network, as the full save does
            if (!online && std::string(c.name) == "Save_Parts")
                expect.clear();
            EXPECT_EQ(Pairs(), expect) << c.name << (online ? " online" : " offline");
        }
    }
}

// Feeds one pair at a time and checks what sticks. Good values are stored, bad ones are cut or
// dropped, and unknown keys change nothing.
TEST_F(Cloud, RestoreTable)
{
    struct Case
    {
        const char* key;
        const char* text; // null: the int form with value
        int value;
        std::function<bool()> check;
    };
    Game_Info& i = G.Info;
    // Limits differ by key: 999 stars are cut to the box limit of 20, an attendance of 12 becomes
    // 0 while 7 is kept, and -4 free gold becomes 0. Gold must read back as 1234 while the raw
    // field holds something else. Indexes past the end, such as H7 and K6, must not spill into the
    // last valid entry. Keys are case-sensitive, so "stage" does nothing, and Save_Count is not
    // restored.
    std::vector<Case> cases = {
        {"Stage_Star", nullptr, 999, [&] { return i.Get_Star() == 20; }},
        {"Gold", nullptr, 1234, [&] { return i.Get_Jewel() == 1234 && i.Jewel != 1234; }},
        {"Heart", nullptr, 3, [&] { return i.Get_Heart() == 3; }},
        {"ITEM_HAMMER_NORMA", nullptr, 9, [&] { return i.Get_Item_Count(0) == 9; }},
        {"ITEM_JEWEL_ROKET", nullptr, 8, [&] { return i.Get_Item_Count(3) == 8; }},
        {"Stage_Rank", "3210", 0,
         [&] {
             // Each digit sets one stage from the front. The fifth stage lies past the text and
             // keeps the 2 it was filled with.
             return i.Get_Stage_Star(0) == 3 && i.Get_Stage_Star(1) == 2 && i.Get_Stage_Star(2) == 1 &&
                    i.Get_Stage_Star(3) == 0 && i.Get_Stage_Star(4) == 2;
         }},
        {"Stage_Rank", "9", 0, [&] { return i.Get_Stage_Star(0) == 0 && i.Get_Stage_Star(1) == 2; }},
        {"Stage_Rank", "", 0, [&] { return i.Get_Stage_Star(0) == 2; }},
        {"AttendanceCount", nullptr, 12, [&] { return i.Get_Attendance_Count() == 0; }},
        {"AttendanceCount", nullptr, 7, [&] { return i.Get_Attendance_Count() == 7; }},
        {"H2", "1010101", 0,
         [&] {
             // The digits of 1010101 alternate, so the even items are set and the odd ones are
             // not. A shift by one would turn every answer round.
             for (int j = 0; j < 7; ++j)
                 if (i.Get_HA_Item(2, j) != (j % 2 == 0 ? 1 : 0))
                     return false;
             return true;
         }},
        {"H3", "11", 0, [&] { return i.Get_HA_Item(3, 1) == 1 && i.Get_HA_Item(3, 2) == 0; }},
        {"H7", "1111111", 0, [&] { return i.Get_HA_Item(4, 0) == 0; }},
        {"Free_Gold_Photo", nullptr, -4, [&] { return i.Get_Free_Gold_Photo() == 0; }},
        {"I5", nullptr, 5003, [&] { return i.Get_My_Part(5) == 5003; }},
        {"K2", nullptr, 6, [&] { return i.Get_Avata_Tiket(2) == 6; }},
        {"K6", nullptr, 6, [&] { return i.Get_Avata_Tiket(5) == 0; }},
        {"P0", nullptr, 77, [&] { return i.Get_Parts_Total() == 0 && i.Get_SAVE_PARTS_INFO()->List[0] == 0; }},
        {"Save_Count", nullptr, 50, [&] { return i.Get_Save_Count() == 0; }},
        {"rankPoint", nullptr, 50, [&] { return i.Get_Stage() == 0; }},
        {"stage", nullptr, 50, [&] { return i.Get_Stage() == 0; }},
        {"Package_Buy", nullptr, 1, [&] { return i.Get_PO() == 1 && Exists("PO.txt"); }},
        {"Tutorial_DR", nullptr, 1, [&] { return i.Get_DR_TUTORIAL()->Done == 1 && Exists("DR_TUTORIAL.txt"); }},
        {"Gift_Code", "CODE9", 0, [&] { return std::string(i.Get_GIFT_INFO()) == "CODE9" && Exists("Gift.txt"); }},
    };
    for (const Case& c : cases) {
        Reset_G();
        G.Edit.Box_Open_Star = 20;
        // Filling with 2 tells three outcomes apart: a written star, a 0 put in for a bad digit
        // such as 9, and a stage that was left alone, as with the empty text.
        for (int s = 0; s < 500; ++s)
            i.Set_Stage_Star(static_cast<uint16_t>(s), 2);
        // The pointer picks the overload. An empty text still takes the text form; only null means
        // the int form.
        if (c.text)
            i.Update_Cloud(c.key, c.text);
        else
            i.Update_Cloud(c.key, c.value);
        EXPECT_TRUE(c.check()) << c.key << " " << (c.text ? c.text : std::to_string(c.value));
        // A pair restored this way changes memory but must not write the main save file. As the
        // folder is not emptied between cases, a file written by one would also fail those after
        // it.
        EXPECT_FALSE(Exists("Game.txt")) << c.key;
    }
}

// The total acts as the bound for the entries: an entry at or past it is dropped, so entries that
// arrive before the total are lost.
TEST_F(Cloud, RestoredPartsFollowTheirTotal)
{
    Game_Info& i = G.Info;
    i.Update_Cloud("P0", 5); // before the total: ignored
    i.Update_Cloud("Part_Total", 2);
    i.Update_Cloud("P0", 7);
    i.Update_Cloud("P1", 8);
    i.Update_Cloud("P2", 9); // past the total
    EXPECT_EQ(i.Get_Parts_Total(), 2);
    EXPECT_EQ(i.Get_Parts_Index(0), 7);
    EXPECT_EQ(i.Get_Parts_Index(1), 8);
    EXPECT_EQ(i.Get_SAVE_PARTS_INFO()->List[2], 0);
    // The total is clamped, not wrapped: cutting 70000 to 16 bits would give 4464 instead of 5999.
    i.Update_Cloud("Part_Total", 70000);
    EXPECT_EQ(i.Get_Parts_Total(), 5999);
    // With 5999 parts the last valid index is 5998, and it must still be writable.
    i.Update_Cloud("P5998", 3);
    EXPECT_EQ(i.Get_Parts_Index(5998), 3);
    i.Update_Cloud("Part_Total", -3);
    EXPECT_EQ(i.Get_Parts_Total(), 0);
}

// The clock stands at day 199 of 2026, so moving the cloud date by one day flips both answers.
TEST_F(Cloud, AttendanceAndDailyRestoreWriteTheirFiles)
{
    Game_Info& i = G.Info;
    i.Update_Cloud("Attendance_year", 126);
    i.Update_Cloud("Attendance_yday", 199);
    i.Update_Cloud("AttendanceCount", 3);
    EXPECT_EQ(i.Get_Attendance_Able(), 0); // the cloud date is today
    EXPECT_EQ(Read("Attandance.txt").size(), 36u);
    // Yesterday's date makes attendance possible again. The count is sent once more after the
    // date, keeping the order of the first round.
    i.Update_Cloud("Attendance_yday", 198);
    i.Update_Cloud("AttendanceCount", 3);
    EXPECT_EQ(i.Get_Attendance_Able(), 1);

    // The daily date is kept as a plain calendar date, with the full year and July as 7, unlike
    // the attendance stamp. The 18th is before today, so the daily is open; the 19th closes it.
    i.Update_Cloud("Daily_Year", 2026);
    i.Update_Cloud("Daily_Month", 7);
    i.Update_Cloud("Daily_Day", 18);
    EXPECT_TRUE(i.Get_Daily());
    EXPECT_EQ(Read("Bonus.txt").size(), 12u);
    i.Update_Cloud("Daily_Day", 19);
    EXPECT_FALSE(i.Get_Daily());
}

// Writes a state into a packet, resets G, and loads from a copy of the raw bytes, so the values
// checked can only have travelled through the packet.
TEST_F(Cloud, BlobIsOnePacketAndReadsBackMasked)
{
    Game_Info& i = G.Info;
    i.Set_Stage(40);
    i.Set_Jewel(900);
    i.Set_Star(9);
    i.Set_Stage_Select(33);
    i.Set_Item_Count(6, 4);
    i.Set_Stage_Star(0, 3);
    // The packet carries stages 0 to 463, so this pair sits on both sides of its edge.
    i.Set_Stage_Star(463, 1);
    i.Set_Stage_Star(464, 2); // past what fits
    i.Set_Review(1);
    G.AD_Value = 5;
    PN_Packet blob;
    i.Write_Cloud(blob);
    EXPECT_EQ(blob.Get_Packet_Size(), PN_Packet::Size);
    EXPECT_EQ(blob.Get_Payload_Length(), 508);

    Reset_G();
    G.Edit.Box_Open_Star = 20;
    // These three are given values different from the ones at writing: 3 against 2, 7 against 1, 8
    // against 5. After the load they must still hold the new ones, which shows that loading leaves
    // them alone.
    i.Set_Stage_Star(464, 3);
    i.Set_Review(7);
    G.AD_Value = 8;
    PN_Packet in;
    // The full fixed size is copied, not just the 508 bytes of payload, as a receiver would get
    // the packet.
    in.CopyToBuffer(blob.Get_Buffer(), PN_Packet::Size);
    i.Load_Cloud(in);
    EXPECT_EQ(i.Get_Stage(), 40);
    EXPECT_EQ(i.Get_Jewel(), 900);
    EXPECT_EQ(i.Get_Star(), 9);
    EXPECT_EQ(i.Get_Stage_Select(), 33);
    EXPECT_EQ(i.Get_Item_Count(6), 4);
    EXPECT_EQ(i.Get_Stage_Star(0), 3);
    EXPECT_EQ(i.Get_Stage_Star(463), 1);
    EXPECT_EQ(i.Get_Stage_Star(464), 3); // not in the blob: kept
    EXPECT_EQ(i.Get_Review(), 7);
    EXPECT_EQ(G.AD_Value, 8);
    // Loading a whole packet does write the main save file, unlike the single pairs of
    // Update_Cloud.
    EXPECT_EQ(Read("Game.txt").size(), Game_Info::Game_File_Size);
}

/*
 * Pins the exact host calls made when the core sends a cloud batch, keeping int pairs and text
 * pairs apart. The fixture gives the scripted host answers for the save calls, and Sent() turns
 * the recorded calls back into readable lines. One table runs each save from a fresh state and
 * compares the whole list, so order, type and framing all count. The second test drives
 * Cloud_Batch directly to pin its frame, its bounds and its item keys.
 */
#include "Core_Test.h"

#include "core/Purchase_Cycle.h"
#include "core/host/Cloud_Batch.h"
#include "support/ScriptedHost.h"

#include <functional>
#include <string>
#include <vector>

using eng::HostValue;

namespace {

// Every batch the core sends, as the host is handed it: one line per call, an
// int pair as key=value and a text pair as key="value", so an int that turns
// into text (or back) shows. The batches the rooms above send are pinned by
// their own tests.
class Cloud_Batches : public Core_Test
{
protected:
    // The base set-up comes first because it empties the folder and resets G. The clock set here
    // outlives the Fresh_Case calls in the table, which do not touch it.
    void SetUp() override
    {
        Core_Test::SetUp();
        // The day is counted from zero as in tm_yday: 181 days before July plus 18 gives 199. The
        // year is likewise sent as 2026 - 1900 = 126.
        Set_Day(2026, 7, 19); // day 199 of the year
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", HostValue());
        Host.answer("FBSave_Float", "(Ljava/lang/String;F)V", HostValue());
        Host.answer("IsOnline", "()Z", HostValue::Boolean(true));
    }

    // Calls with other names, such as IsOnline, are passed over, so a batch can ask about the
    // network without disturbing the list. Floats get an f suffix, so a number that changed from
    // int to float fails the comparison.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        for (const ScriptedHost::Call& c : Host.calls()) {
            if (c.name == "FBSave_String")
                out.push_back(c.args[0].s + "=\"" + c.args[1].s + "\"");
            else if (c.name == "FBSave_Int")
                out.push_back(c.args[0].s + "=" + std::to_string(c.args[1].i));
            else if (c.name == "FBSave_Float")
                out.push_back(c.args[0].s + "=" + std::to_string(c.args[1].f) + "f");
        }
        return out;
    }

    // One host serves the whole table, so its records have to be cleared between cases.
    ScriptedHost Host;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(Cloud_Batches, EachBatchTheCoreSendsIsFramedAndTypedAsItWas)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        std::function<void()> Act;
        Calls Want;
    };
    // The reference is taken once and used after each Fresh_Case, so it relies on G being reset in
    // place.
    Game_Info& i = G.Info;
    auto none = [] {};
    const std::vector<Case> cases = {
        {"full save",
         [&] {
             // The rank point is the selected stage times 10000 plus the stars of the single
             // stages: 11 * 10000 + 3 + 2 = 110005. The 7 given to Set_Star is a separate total,
             // sent as Stage_Star. Stage_Rank holds one digit for each of 500 stages, here 3, 2
             // and 498 zeros.
             i.Set_Stage(12);
             i.Set_Jewel(345);
             i.Set_Heart(4);
             i.Set_Key(2);
             i.Set_Star(7);
             i.Set_Stage_Select(11);
             i.Set_Stage_Star(0, 3);
             i.Set_Stage_Star(1, 2);
             // Each item gets a different count, so two swapped keys cannot go unnoticed.
             for (int k = 0; k < 7; ++k)
                 i.Set_Item_Count(k, k + 1);
             i.Set_PO(1);
             i.Get_DR_TUTORIAL()->Done = 1;
             i.Set_Review(1);
             std::snprintf(G.Country_Code, sizeof(G.Country_Code), "kr");
         },
         [&] { i.Save(true, true); },
         {"Clear=\"NONE\"",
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
          "country=\"kr\"",
          "ITEM_HAMMER_NORMA=1",
          "ITEM_HAMMER_CROSS=2",
          "ITEM_HAMMER_COLOR=3",
          "ITEM_JEWEL_ROKET=4",
          "ITEM_JEWEL_COLOR=5",
          "ITEM_JEWEL_BOMB=6",
          "ITEM_5_MOVES=7",
          "Package_Buy=1",
          "Tutorial_DR=1",
          "Stage_Rank=\"32" + std::string(498, '0') + "\"",
          "Review=1",
          "Send=\"NONE\""}},
        {"heart",
         [&] { i.Set_Heart(2); },
         [&] { i.Increase_Heart(); },
         {"Clear=\"NONE\"", "Save_Count=0", "Heart=3", "Send=\"NONE\""}},
        {"key",
         [&] { i.Set_Key(3); },
         [&] { i.Decrease_Key(); },
         {"Clear=\"NONE\"", "Save_Count=0", "Key=2", "Send=\"NONE\""}},
        {"key alone",
         [&] {
             i.Set_Key(5);
             i.Key_Cloud_Flag = 1;
         },
         [&] { i.Save_Key_Cloud(); },
         {"Clear=\"NONE\"", "Key=5", "Send=\"NONE\""}},
        {"attendance",
         [&] {
             i.Set_Attendance_Count(4);
             i.Stamp_Attendance_Today();
         },
         [&] { i.Save_Attendance(true); },
         {"Clear=\"NONE\"", "Attendance_year=126", "Attendance_yday=199", "AttendanceCount=4", "Send=\"NONE\""}},
        {"attendance saved on a later day than its take",
         [&] {
             i.Set_Attendance_Count(2);
             // The stamp is set by hand to a day other than the clock's. The batch must send 125
             // and 10, not today's 126 and 199, which proves that saving does not stamp again.
             i.Attendance_Year = 125;
             i.Attendance_Yday = 10;
         },
         [&] { i.Save_Attendance(true); },
         {"Clear=\"NONE\"", "Attendance_year=125", "Attendance_yday=10", "AttendanceCount=2", "Send=\"NONE\""}},
        {"gift code", none, [&] { i.Save_Gift("GIFT7"); }, {"Clear=\"NONE\"", "Gift_Code=\"GIFT7\"", "Send=\"NONE\""}},
        {"special bonus",
         [&] { i.Set_Special_Bonus(3); },
         [&] { i.Save_Special_Bonus(); },
         {"Clear=\"NONE\"", "Special_Bonus=3", "Send=\"NONE\""}},
        {"level",
         [&] {
             i.Set_Level(503);
             i.Set_TM_Select(1);
         },
         [&] { i.Save_Level(); },
         {"Clear=\"NONE\"", "Level=503", "TMS=1", "Send=\"NONE\""}},
        {"hidden area",
         [&] {
             i.Set_HA_Index(2);
             // The area's items become one text with a digit per item, the first item leftmost:
             // items 0 and 6 give 1000001.
             i.Set_HA_Item(2, 0, 1);
             i.Set_HA_Item(2, 6, 1);
         },
         [&] { i.Save_HA(true); },
         {"Clear=\"NONE\"", "HA_Total=5", "H2=\"1000001\"", "Send=\"NONE\""}},
        {"daily",
         none,
         [&] { i.CHK_Daily(); },
         {"Clear=\"NONE\"", "Daily_Year=2026", "Daily_Month=7", "Daily_Day=19", "Send=\"NONE\""}},
        {"random booster",
         [&] { i.Set_Random_Booster(2); },
         [&] { i.Save_Random_Booster(); },
         {"Clear=\"NONE\"", "Save_Count=0", "Random_Booster=2", "Send=\"NONE\""}},
        // the parts and the tickets send their numbers as text
        {"parts",
         [&] {
             // Parts go out as P0, P1 in the order they were added, and the chosen part of slot 3
             // as I3. This save raises Save_Count to 1, while the heart and key saves send it
             // unchanged as 0.
             i.Add_Parts(7);
             i.Add_Parts(12);
             i.Set_My_Part(3, 12);
         },
         [&] { i.Save_Parts(); },
         {"Clear=\"NONE\"", "P_Version=0", "Save_Count=1", "Part_Total=2", "P0=\"7\"", "P1=\"12\"", "I0=\"0\"",
          "I1=\"0\"", "I2=\"0\"", "I3=\"12\"", "I4=\"0\"", "I5=\"0\"", "Send=\"NONE\""}},
        {"avatar tickets",
         [&] {
             i.Set_Avata_Tiket(1, 4);
             // A negative count must reach the host with its sign, not as zero or a wrapped value.
             i.Set_Avata_Tiket(5, -2);
         },
         [&] { i.Send_Avatar_Tiket(); },
         {"Clear=\"NONE\"", "K0=\"0\"", "K1=\"4\"", "K2=\"0\"", "K3=\"0\"", "K4=\"0\"", "K5=\"-2\"", "Send=\"NONE\""}},
        // the items in the order the grant has always sent them: the bomb before the colour jewel
        {"super package",
         [&] {
             // Starting from zero makes Gold show just the granted 44000. The items start at 1 to
             // 7, so a grant of 10 gives 11 for the first. Item 6 is not part of the grant and
             // must not be sent.
             i.Set_Jewel(0);
             for (int k = 0; k < 7; ++k)
                 i.Set_Item_Count(k, k + 1);
         },
         [&] { Purchase_Grant(PRODUCT_SUPER_PACKAGE); },
         {"Clear=\"NONE\"", "Gold=44000", "ITEM_HAMMER_NORMA=11", "ITEM_HAMMER_CROSS=12", "ITEM_HAMMER_COLOR=13",
          "ITEM_JEWEL_ROKET=14", "ITEM_JEWEL_BOMB=16", "ITEM_JEWEL_COLOR=15", "Send=\"NONE\""}},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        // The limits are set after the reset, which would otherwise wipe them.
        G.Edit.Heart_Max = 5;
        G.Edit.Key_Max = 5;
        c.Prepare();
        // Anything the host was called for during Prepare, or in the case before, must not count
        // as part of this batch.
        Host.clearRecords();
        c.Act();
        EXPECT_EQ(Sent(), c.Want) << c.Name;
    }
}

// The first batch is closed by hand and the second only by leaving its scope. Each must give
// exactly one Clear and one Send, so the destructor may not send again after Close.
TEST_F(Cloud_Batches, ABatchIsFramedOnceWhetherClosedOrLeft)
{
    {
        Cloud_Batch batch;
        batch.Add("Gold", -5);
        batch.Add("country", "kr");
        // Add_Text takes an int but sends it through the text call, hence the quotes around 5999.
        batch.Add_Text("P3", 5999);
        batch.Add_Item(6, 2);
        batch.Add_Item(7, 9); // past the items: nothing
        batch.Add_Item(-1, 9);
        batch.Close();
        batch.Add("Late", 1); // after the send: nothing
        batch.Close();
    }
    {
        Cloud_Batch left;
        // A zero is a real value and is sent, not skipped as empty.
        left.Add("Key", 0);
    }
    EXPECT_EQ(Sent(), (Calls{"Clear=\"NONE\"", "Gold=-5", "country=\"kr\"", "P3=\"5999\"", "ITEM_5_MOVES=2",
                             "Send=\"NONE\"", "Clear=\"NONE\"", "Key=0", "Send=\"NONE\""}));

    // In index order the colour jewel (4) comes before the bomb (5), unlike in the super package
    // batch.
    const char* const keys[Cloud_Batch::Items] = {"ITEM_HAMMER_NORMA", "ITEM_HAMMER_CROSS", "ITEM_HAMMER_COLOR",
                                                  "ITEM_JEWEL_ROKET",  "ITEM_JEWEL_COLOR",  "ITEM_JEWEL_BOMB",
                                                  "ITEM_5_MOVES"};
    for (int k = 0; k < Cloud_Batch::Items; ++k)
        EXPECT_STREQ(Cloud_Batch::Item_Key(k), keys[k]) << k;
    // The first index past the end and a negative one both give null, which matches Add_Item
    // sending nothing for them.
    EXPECT_EQ(Cloud_Batch::Item_Key(Cloud_Batch::Items), nullptr);
    EXPECT_EQ(Cloud_Batch::Item_Key(-1), nullptr);
}

/*
 * Exercises the costume part data: the catalogue, the groups that random picks draw from, the list
 * of owned parts, the six worn slots and the parts file. Most tests write small tables or save
 * files into their own content root and load them into the shared G.Info, then look at the state
 * it keeps. Groups must be read before a pick, and a pick leaves its candidate list behind for
 * inspection. Ids outside the table, missing groups and damaged files are expected to be dropped
 * without disturbing the rest. The last test runs the same loading on the shipped tables.
 */
#include "Core_Test.h"

#include "core/host/JNI_Bridge.h"
#include "support/ScriptedHost.h"

#include <cstdlib>
#include <vector>

namespace {

// Part tables come from the test's own content root.
class Parts : public Core_Content_Test
{
protected:
    // Hats: group 0 lists 1, 2, 3 and group 1 lists 10, 11; shirts: group 0 lists 20.
    void Two_Hat_Groups()
    {
        // A row's position gives the kind number and its second column the number of group files
        // to read, so kinds 2, 3 and 5 get none.
        Content("Parts_Pick_Mgr.txt", "hat\t2\r\nshirt\t1\r\npants\t0\r\nglasses\t0\r\nbeard\t1\r\nsuit\t0\r\n");
        Content("Parts_0_Hat_000.txt", "hat\t3\r\n1\r\n2\r\n3\r\n");
        Content("Parts_0_Hat_001.txt", "hat\t2\r\n10\r\n11\r\n");
        Content("Parts_1_Shirt_000.txt", "shirt\t1\r\n20\r\n");
        Content("Parts_4_Bread_000.txt", "beard\t1\r\n4001\r\n");
        G.Info.Read_Pick_Info();
    }

    // Copies the candidates of the latest Pick_Parts. Call it after the pick and before the next
    // one, which builds the list anew.
    std::vector<int> Candidates()
    {
        const uint16_t* c = G.Info.Get_Temp_Part_Pick();
        return std::vector<int>(c, c + G.Info.Get_Temp_Part_Pick_Total());
    }

    void Own(std::initializer_list<int> ids)
    {
        for (int id : ids)
            G.Info.Add_Parts(id);
    }

    std::vector<int> Owned()
    {
        std::vector<int> out;
        for (int i = 0; i < G.Info.Get_Parts_Total(); ++i)
            out.push_back(G.Info.Get_Parts_Index(i));
        return out;
    }
};

} // namespace

TEST_F(Parts, CatalogueRowsByIdAndNothingOutsideTheTable)
{
    Content("Parts_Info.txt", "id\tkind\ticon\tname\tsuffix\r\n"
                              "1\t0\ticon_hat_1\t9001\that_a\r\n"
                              "7000\t0\ticon_far\t9002\tfar\r\n"
                              "5001\t5\ticon_suit\t9003\tsuit_a\r\n"
                              "1\t0\ticon_hat_again\t9004\that_b\r\n"
                              "\r\n"
                              "2\t0\tafter_the_gap\t9005\tx\r\n");
    G.Info.Read_Parts_Info();
    ASSERT_NE(G.Info.Get_PART_INFO(1), nullptr);
    EXPECT_STREQ(G.Info.Get_PART_INFO(1)->Icon_Name, "icon_hat_again"); // a later row replaces
    EXPECT_EQ(G.Info.Get_PART_INFO(1)->Name_Text, 9004);
    EXPECT_EQ(G.Info.Get_PART_INFO(5001)->Kind, 5);
    EXPECT_STREQ(G.Info.Get_PART_INFO(5001)->Suffix, "suit_a");
    EXPECT_EQ(G.Info.Get_PART_INFO(2), nullptr); // reading stopped at the empty line
    // 7000 has a row in the file above, yet it lies outside the id table and must not be found.
    // 6000 is outside too, while 5001 is still inside.
    for (int id : {0, 6000, 7000, -1})
        EXPECT_EQ(G.Info.Get_PART_INFO(id), nullptr) << id;
}

TEST_F(Parts, PickGroupsOpenGroupZeroOnly)
{
    Two_Hat_Groups();
    Part_Pick_Info* k = G.Info.Get_PART_PICK_INFO();
    EXPECT_EQ(k[0].Count, 2);
    EXPECT_EQ(k[0].Open[0], 1);
    EXPECT_EQ(k[0].Open[1], 0);
    EXPECT_EQ(k[2].Count, 0);
    EXPECT_EQ(k[4].Group[0].List[0], 4001); // "Bread", as the files are named
    G.Info.Set_Parts_List_Use(0, 1, true);
    // With a count of 2 the valid groups are 0 and 1, so this call must change nothing.
    G.Info.Set_Parts_List_Use(0, 2, true); // no such group
    EXPECT_EQ(k[0].Open[1], 1);
    G.Info.Read_Pick_Info(); // building again closes it
    EXPECT_EQ(G.Info.Get_PART_PICK_INFO()[0].Open[1], 0);

    // the remote configuration opens groups by number
    G.Part_On(0, "1,99,x");
    // Group 1 opens although the same text also names a group that does not exist and a word that
    // is no number.
    EXPECT_EQ(G.Info.Get_PART_PICK_INFO()[0].Open[1], 1);
}

TEST_F(Parts, PickWorkedExample)
{
    Two_Hat_Groups();
    G.Info.Set_Parts_List_Use(0, 1, true);
    Own({10});
    // The same seed is set twice: once to work out which index the first rand() gives for four
    // candidates, once for the pick itself. The pick must therefore take its index from the first
    // draw after seeding.
    std::srand(5);
    int expect_index = std::rand() % 4;
    std::srand(5);
    int got = G.Info.Pick_Parts(0);
    // The open groups list five ids and the owned 10 is left out. The order is checked too, since
    // the drawn index selects by position; it is not the order of the files.
    EXPECT_EQ(Candidates(), (std::vector<int>{3, 11, 1, 2}));
    EXPECT_EQ(got, Candidates()[static_cast<size_t>(expect_index)]);

    // every candidate owned
    Own({1, 2, 3, 11});
    // With 10 owned earlier, all five ids are now owned. An empty candidate list must give 0
    // instead of a draw modulo zero.
    EXPECT_EQ(G.Info.Pick_Parts(0), 0);
    EXPECT_EQ(G.Info.Get_Temp_Part_Pick_Total(), 0);
    EXPECT_EQ(G.Info.Pick_Parts(2), 0); // a kind without groups
    EXPECT_EQ(G.Info.Pick_Parts(9), 0);
}

TEST_F(Parts, PickStopsAtAThousandCandidates)
{
    std::string list = "hat\t1200\r\n";
    for (int id = 1; id <= 1200; ++id)
        list += std::to_string(id) + "\r\n";
    Content("Parts_Pick_Mgr.txt", "hat\t1\r\n");
    Content("Parts_0_Hat_000.txt", list);
    G.Info.Read_Pick_Info();
    std::srand(1);
    EXPECT_NE(G.Info.Pick_Parts(0), 0);
    EXPECT_EQ(G.Info.Get_Temp_Part_Pick_Total(), 1000);
    // The list stops filling at its limit, so ids 1001 to 1200 cannot be drawn.
    EXPECT_EQ(Candidates().back(), 1000);
}

TEST_F(Parts, NewPartTests)
{
    Two_Hat_Groups();
    // Nothing is owned yet, but unowned parts of group 0 do not count as new; only an open later
    // group can make this true.
    EXPECT_FALSE(G.Info.CHK_Part_New()); // group 1 closed
    G.Info.Set_Parts_List_Use(0, 1, true);
    EXPECT_TRUE(G.Info.CHK_Part_New());
    EXPECT_TRUE(G.Info.CHK_Part_New_Type(0));
    // Shirts have group 0 alone, so they can offer nothing new.
    EXPECT_FALSE(G.Info.CHK_Part_New_Type(1));
    Own({10, 11});
    EXPECT_FALSE(G.Info.CHK_Part_New());
    for (int id : {1, 2, 3, 20, 4001})
        EXPECT_FALSE(G.Info.CHK_Part_New(id)) << id;
    // The test by id looks at group 0 membership, not at ownership: 10 is owned and still counts,
    // and so does 777, which is in no list.
    EXPECT_TRUE(G.Info.CHK_Part_New(10));
    EXPECT_TRUE(G.Info.CHK_Part_New(777));
}

TEST_F(Parts, OwnedListAddDeleteAndWorn)
{
    // The second 5, the empty id 0 and the out-of-range 6000 are all ignored.
    Own({4, 5, 6, 5, 0, 6000});
    EXPECT_EQ(Owned(), (std::vector<int>{4, 5, 6}));
    G.Info.Del_Parts(9);
    EXPECT_EQ(Owned(), (std::vector<int>{4, 5, 6}));
    G.Info.Del_Parts(5);
    EXPECT_EQ(Owned(), (std::vector<int>{4, 6}));
    // Deleting 5 closes the gap, so 6 moves to index 1 and the freed last slot is cleared to 0.
    EXPECT_EQ(G.Info.Get_SAVE_PARTS_INFO()->List[2], 0);
    EXPECT_EQ(G.Info.Get_Parts_Index(2), 0);
    // Id 0 matches as long as a worn slot is empty. Once all six slots are filled below, it no
    // longer does.
    EXPECT_TRUE(G.Info.Is_My_Part(0));
    for (int k = 0; k < 6; ++k)
        G.Info.Set_My_Part(k, 100 + k);
    EXPECT_FALSE(G.Info.Is_My_Part(0));
    EXPECT_TRUE(G.Info.Is_My_Part(105));
    // Kinds run from 0 to 5, so kind 6 must be neither stored nor read back.
    G.Info.Set_Avata_Tiket(6, 3);
    G.Info.Set_Avata_Tiket(2, 3);
    EXPECT_EQ(G.Info.Get_Avata_Tiket(2), 3);
    EXPECT_EQ(G.Info.Get_Avata_Tiket(6), 0);
}

TEST_F(Parts, SaveAndLoadRoundTrip)
{
    // Loading removes the tutorial parts while this flag is 0, so it is set before the save and
    // again after the reset.
    G.Info.Get_DR_TUTORIAL()->Done = 1;
    Own({7, 300, 5002});
    G.Info.Set_My_Part(0, 7);
    G.Info.Set_My_Part(5, 5002);
    ASSERT_TRUE(G.Info.Save_Parts());
    // 4 leading bytes, a 2-byte count, three 2-byte ids and six 2-byte worn slots: 24 bytes.
    EXPECT_EQ(Read("Parts.txt").size(), 4u + 2 + 3 * 2 + 12);
    EXPECT_EQ(G.Info.Get_Save_Count(), 1);
    Reset_G();
    G.Info.Get_DR_TUTORIAL()->Done = 1;
    G.Info.Load_Parts();
    EXPECT_EQ(Owned(), (std::vector<int>{7, 300, 5002}));
    EXPECT_EQ(G.Info.Get_My_Part(5), 5002);
}

TEST_F(Parts, LoadStripsTheTutorialParts)
{
    Own({1, 7, 5001});
    G.Info.Set_My_Part(0, 1);
    G.Info.Set_My_Part(5, 5001);
    G.Info.Set_My_Part(1, 7);
    Write("Parts.txt", G.Info.Parts_File_Bytes());
    Reset_G();
    G.Info.Load_Parts();
    // Done is 0 after the reset, so 1 and 5001 go from the owned list and also from the slots that
    // wore them, while 7 stays in both.
    EXPECT_EQ(Owned(), (std::vector<int>{7}));
    EXPECT_EQ(G.Info.Get_My_Part(0), 0);
    EXPECT_EQ(G.Info.Get_My_Part(5), 0);
    EXPECT_EQ(G.Info.Get_My_Part(1), 7);
}

TEST_F(Parts, DamagedPartsFileKeepsWhatFits)
{
    auto u16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    std::string bytes(4, '\0');
    // the cloud's copy with a count of 7000 and three ids, one of them outside the table
    // (Load_Parts sets such a file aside: it is cut short)
    bytes += u16(7000) + u16(8) + u16(6500) + u16(9);
    G.Info.Get_DR_TUTORIAL()->Done = 1;
    // Read directly, since Load_Parts would not accept the file. The count claims 7000 ids but
    // reading ends with the data, and 6500 is skipped without stopping before 9.
    G.Info.Read_Parts_File(bytes);
    EXPECT_EQ(Owned(), (std::vector<int>{8, 9}));
    EXPECT_EQ(G.Info.Get_My_Part(0), 0);

    // a full record whose worn hat is outside the table
    std::string worn(4, '\0');
    // One owned id, then six worn slots, 20 bytes in all. Only the slot holding 6500 is emptied;
    // the next one keeps its 2.
    worn += u16(1) + u16(8) + u16(6500) + u16(2) + u16(0) + u16(0) + u16(0) + u16(0);
    Write("Parts.txt", worn);
    G.Info.Load_Parts();
    EXPECT_EQ(G.Info.Get_My_Part(0), 0);
    EXPECT_EQ(G.Info.Get_My_Part(1), 2);
}

TEST_F(Parts, ShippedTablesLoad)
{
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    G.Info.Read_Parts_Info();
    G.Info.Read_Pick_Info();
    for (int kind = 0; kind < 6; ++kind) {
        const Part_Pick_Info& k = G.Info.Get_PART_PICK_INFO()[kind];
        ASSERT_GE(k.Count, 1) << kind;
        ASSERT_GE(k.Group[0].Count, 1) << kind;
        // every id a box can draw has a catalogue entry of its kind
        for (const Part_Pick_Group& g : k.Group)
            for (uint16_t id : g.List) {
                // A drawn id without a row would give the player a part with no name or icon, and
                // a wrong kind would put it in another slot's list.
                const Part_Info* p = G.Info.Get_PART_INFO(id);
                ASSERT_NE(p, nullptr) << id;
                EXPECT_EQ(p->Kind, kind) << id;
            }
    }
    std::srand(3);
    EXPECT_NE(G.Info.Pick_Parts(0), 0);
}

/*
 * Checks the game's save files: that what is written comes back, how the bytes are laid out, and
 * how old, short, damaged or out-of-range files load. One table gives each file's size with the
 * steps to fill, save, load and check it, and both the round trip and the refusal to overwrite an
 * unread file walk through it. The tests work on the global G and on real files, so they reset G
 * or start a fresh case between rows. Saving is tied to loading: after Reset_G(false) a file can
 * be saved only once its loader has run, while plain Reset_G() lets saves through.
 */
#include "Core_Test.h"

#include <filesystem>
#include <functional>

namespace {

// One row for each save file. The steps take the record as an argument and keep nothing
// themselves, so a test can reset G between them and choose their order.
struct Save_Case
{
    const char* file;
    // Size in bytes of the whole file, any version word included.
    size_t size;
    std::function<void(Game_Info&)> fill; // distinct values
    // Gives true when the file was written, false when the save was refused or failed.
    std::function<bool(Game_Info&)> save;
    std::function<void(Game_Info&)> load;
    std::function<void(Game_Info&)> check; // after a load into a fresh record
};

// Most rows expect the value they filled in, but three do not: a save count of 8 comes back as 9,
// the tutorial step comes back as 0, and an age of 17 comes back as 99.
std::vector<Save_Case> Cases()
{
    return {
        {"Game.txt", 561,
         [](Game_Info& i) {
             i.Set_Stage(41);
             i.Set_Jewel(123456);
             i.Set_Heart(4);
             i.Set_Key(2);
             i.Set_Star(17);
             i.Set_Stage_Select(40);
             // Gives the seven items 10 to 16, all different, so a swapped or shifted slot fails
             // the check.
             for (int k = 0; k < 7; ++k)
                 i.Set_Item_Count(k, 10 + k);
             // The stars repeat 0, 1, 2, 3, so neighbouring stages differ and the last one, 499,
             // holds 3.
             for (int n = 0; n < 500; ++n)
                 i.Set_Stage_Star(static_cast<uint16_t>(n), static_cast<uint8_t>(n % 4));
             i.Set_Review(1);
             i.Set_My_Pic_Index(33);
             i.Grand_Father_MSG = 7;
         },
         [](Game_Info& i) { return i.Save(false, true); }, [](Game_Info& i) { i.Load(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.Get_Stage(), 41);
             EXPECT_EQ(i.Get_Jewel(), 123456);
             EXPECT_EQ(i.Get_Heart(), 4);
             EXPECT_EQ(i.Get_Key(), 2);
             EXPECT_EQ(i.Get_Star(), 17);
             EXPECT_EQ(i.Get_Stage_Select(), 40);
             for (int k = 0; k < 7; ++k)
                 EXPECT_EQ(i.Get_Item_Count(k), 10 + k);
             EXPECT_EQ(i.Get_Stage_Star(499), 3);
             // 500 stages make 125 groups of 0 + 1 + 2 + 3 = 6 stars, 750 in all.
             EXPECT_EQ(i.Get_Star_Total(), 125 * 6);
             EXPECT_EQ(i.Get_Review(), 1);
             EXPECT_EQ(i.Get_My_Pic_Index(), 33);
             EXPECT_EQ(i.Grand_Father_MSG, 7);
         }},
        {"Save_Count.txt", 4, [](Game_Info& i) { i.Set_Save_Count(8); },
         [](Game_Info& i) { return i.Save_Save_Count(); }, [](Game_Info& i) { i.Load_Save_Count(); },
         [](Game_Info& i) { EXPECT_EQ(i.Get_Save_Count(), 9); }},
        {"Gift.txt", 16, [](Game_Info&) {}, [](Game_Info& i) { return i.Save_Gift("GIFT2026"); },
         [](Game_Info& i) { i.Load_Gift(); }, [](Game_Info& i) { EXPECT_STREQ(i.Gift, "GIFT2026"); }},
        {"PO.txt", 4, [](Game_Info& i) { i.Set_PO(1); }, [](Game_Info& i) { return i.Save_PO(); },
         [](Game_Info& i) { i.Load_PO(); }, [](Game_Info& i) { EXPECT_EQ(i.Get_PO(), 1); }},
        {"Special_Bonus.txt", 4, [](Game_Info& i) { i.Special_Bonus = 6; },
         [](Game_Info& i) { return i.Save_Special_Bonus(); }, [](Game_Info& i) { i.Load_Special_Bonus(); },
         [](Game_Info& i) { EXPECT_EQ(i.Special_Bonus, 6); }},
        {"DR_TUTORIAL.txt", 8,
         [](Game_Info& i) {
             i.DR_TUTORIAL.Done = 1;
             i.DR_TUTORIAL.Step = 300;
         },
         [](Game_Info& i) { return i.Save_DR_Tutorial(); },
         [](Game_Info& i) {
             // Something other than 0 is put in first, so the 0 found afterwards is the loader's
             // doing and not the start value of the record.
             i.DR_TUTORIAL.Step = 5;
             i.Load_DR_Tutorial();
         },
         [](Game_Info& i) {
             EXPECT_EQ(i.DR_TUTORIAL.Done, 1);
             // The step does not survive a load, neither the 300 of the saved record nor the 5 set
             // just before. Only Done does.
             EXPECT_EQ(i.DR_TUTORIAL.Step, 0);
         }},
        {"Level.txt", 8,
         [](Game_Info& i) {
             i.Set_Level(612);
             i.Set_TM_Select(1);
         },
         [](Game_Info& i) { return i.Save_Level(); }, [](Game_Info& i) { i.Load_Level(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.Get_Level(), 612);
             EXPECT_EQ(i.Get_TM_Select(), 1);
         }},
        {"Free_Gold.txt", 12,
         [](Game_Info& i) {
             i.Free_Gold_FB = 1;
             i.Free_Gold_Photo = 3;
             i.Free_Gold_Share = 1;
         },
         [](Game_Info& i) { return i.Save_Free_Gold(); }, [](Game_Info& i) { i.Load_Free_Gold(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.Free_Gold_FB, 1);
             EXPECT_EQ(i.Free_Gold_Photo, 3);
             EXPECT_EQ(i.Free_Gold_Share, 1);
         }},
        {"GP_Appear.txt", 8,
         [](Game_Info& i) {
             i.GP_Appear = 3;
             i.GP_CHK = 1;
         },
         [](Game_Info& i) { return i.Save_GP_Appear(); }, [](Game_Info& i) { i.Load_GP_Appear(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.GP_Appear, 3);
             EXPECT_EQ(i.GP_CHK, 1);
         }},
        {"RB.txt", 8,
         [](Game_Info& i) {
             i.Random_Booster = 4;
             i.Random_Booster_CHK = 1;
         },
         [](Game_Info& i) { return i.Save_Random_Booster(); }, [](Game_Info& i) { i.Load_Random_Booster(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.Random_Booster, 4);
             EXPECT_EQ(i.Random_Booster_CHK, 1);
         }},
        {"Nick.txt", 132, [](Game_Info& i) { std::snprintf(i.Nick_Name, sizeof(i.Nick_Name), "Player0000000042"); },
         [](Game_Info& i) { return i.Save_Nick_Name(); }, [](Game_Info& i) { i.Load_Nick_Name(); },
         [](Game_Info& i) { EXPECT_STREQ(i.Nick_Name, "Player0000000042"); }},
        {"Story_Info.txt", 24,
         [](Game_Info& i) {
             // The file's 24 bytes are a version word and these five values of 4 bytes each.
             for (int k = 0; k < 5; ++k)
                 i.Story[k] = k + 1;
         },
         [](Game_Info& i) { return i.Save_Story(); }, [](Game_Info& i) { i.Load_Story(); },
         [](Game_Info& i) {
             for (int k = 0; k < 5; ++k)
                 EXPECT_EQ(i.Story[k], k + 1);
         }},
        {"New_Info.txt", 96,
         [](Game_Info& i) {
             for (int k = 0; k < 5; ++k)
                 i.BTN_New[k] = 1;
             for (int k = 0; k < 4; ++k)
                 i.Set_CR_Info(k, 2);
             // The 96 bytes of New_Info.txt are a version word (4), 5 badges (20), 4 states (16)
             // and the 14 entries of Target_New (56). Target_New_Sub has no room there: the same
             // save puts it in New_Sub_Info.txt.
             for (int k = 0; k < 14; ++k) {
                 i.Target_New[k] = k + 1;
                 i.Target_New_Sub[k] = 50 + k;
             }
         },
         [](Game_Info& i) { return i.Save_BTN_New(); }, [](Game_Info& i) { i.Load_BTN_New(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.BTN_New[4], 1);
             EXPECT_EQ(i.Get_CR_Info(3), 2);
             EXPECT_EQ(i.Target_New[13], 14);
             // Entry 13 was filled with 50 + 13.
             EXPECT_EQ(i.Target_New_Sub[13], 63);
         }},
        {"HA.txt", 39,
         [](Game_Info& i) {
             // The first and the last cell of the 5 by 7 table, so a wrong row length or a lost
             // last byte shows. The file is a version word and one byte a cell: 4 + 35 = 39.
             i.HA_Item[4][6] = 1;
             i.HA_Item[0][0] = 1;
         },
         [](Game_Info& i) { return i.Save_HA(false); }, [](Game_Info& i) { i.Load_HA(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.HA_Item[4][6], 1);
             EXPECT_EQ(i.HA_Item[0][0], 1);
             // A cell that was not set must stay 0, which rules out a load that sets them all.
             EXPECT_EQ(i.HA_Item[2][2], 0);
         }},
        {"HA_Item_Appear.txt", 35,
         [](Game_Info& i) {
             // The same 5 by 7 table shape, but with no version word in front, so the file is 35
             // bytes and not 39.
             i.Set_HA_Item_Appear(4, 6, 1);
             i.Set_HA_Item_Appear(1, 2, 1);
         },
         [](Game_Info& i) { return i.Save_HA_Item_Appear(); }, [](Game_Info& i) { i.Load_HA_Item_Appear(); },
         [](Game_Info& i) {
             EXPECT_EQ(i.Get_HA_Item_Appear(4, 6), 1);
             EXPECT_EQ(i.Get_HA_Item_Appear(1, 2), 1);
         }},
        {"Age.txt", 4, [](Game_Info& i) { i.Set_Age(17); }, [](Game_Info& i) { return i.Save_Age(); },
         [](Game_Info& i) { i.Load_Age(); }, [](Game_Info& i) { EXPECT_EQ(i.Get_Age(), 99); }},
    };
}

class SaveFiles : public Core_Test
{
};

TEST_F(SaveFiles, EveryFileRoundTrips)
{
    for (const Save_Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        // Clears what the row before filled in, so each file is written from a record holding only
        // its own values.
        Reset_G();
        c.fill(G.Info);
        ASSERT_TRUE(c.save(G.Info));
        EXPECT_EQ(Read(c.file).size(), c.size);
        // Wipes the values just saved. Without this the check would pass on what fill left in
        // memory, even if the load did nothing.
        Reset_G();
        c.load(G.Info);
        c.check(G.Info);
    }
}

TEST_F(SaveFiles, GameFileLayoutIsLittleEndianAndUnaligned)
{
    // Four different bytes, so their order in the file can be read off: 04 comes first.
    G.Info.Set_Stage(0x01020304);
    G.Info.Set_Review(0x0A0B0C0D);
    G.Info.Set_My_Pic_Index(0x21);
    G.Info.Grand_Father_MSG = 0x11223344;
    // With no jewels the stored value is 0 ^ Mask_Jewel, the mask itself, so the byte at offset 4
    // shows that the file holds the masked form.
    G.Info.Set_Jewel(0);
    ASSERT_TRUE(G.Info.Save(false, false));
    std::string b = Read("Game.txt");
    ASSERT_EQ(b.size(), 561u);
    EXPECT_EQ(b.substr(0, 4), "\x04\x03\x02\x01");
    EXPECT_EQ(static_cast<uint8_t>(b[4]), Game_Info::Mask_Jewel); // masked as held
    // The 500 stars start at 52 and take a byte each, so the next field starts at 552.
    EXPECT_EQ(b.substr(552, 4), "\x0D\x0C\x0B\x0A");
    EXPECT_EQ(b[556], '\x21');
    // The single byte at 556 pushes this 4-byte value to 557, which is not a multiple of 4. It
    // ends at 561, the size of the file, so there is no padding anywhere after the stars.
    EXPECT_EQ(b.substr(557, 4), "\x44\x33\x22\x11");
}

// A damaged save was read as far as it went (an empty Game.txt as a player with
// nothing) and the next save wrote over it: now it is kept beside, said once,
// and the load goes on as with no file.
TEST_F(SaveFiles, ADamagedSaveIsSetAsideAndLoadsAsNoFile)
{
    struct Case
    {
        const char* fixture;
        const char* file;
        std::function<void()> load;
        std::function<void()> check; // as with no file
        // The middle of the expected message, between the path of the file and the name of the
        // kept copy.
        const char* why;
    };
    const Case cases[] = {
        {"Game_empty.txt", "Game.txt", [] { G.Info.Load(); },
         [] {
             // What a new player starts with. An empty file must not pass for a player who owns
             // nothing.
             EXPECT_EQ(G.Info.Get_Jewel(), 5000);
             EXPECT_EQ(G.Info.Get_Heart(), 5);
             EXPECT_EQ(G.Info.Get_Key(), 3);
         },
         " is empty; kept as "},
        {"Game_cut_short.txt", "Game.txt", [] { G.Info.Load(); },
         [] {
             // The stage lies in the first 4 bytes, well inside the 300 that are there. The load
             // still uses nothing from a file that is cut short.
             EXPECT_EQ(G.Info.Get_Stage(), 0);
             EXPECT_EQ(G.Info.Get_Jewel(), 5000);
             EXPECT_EQ(G.Info.Special_Bonus, 10);
         },
         " is cut short (300 of 561 bytes); kept as "},
        {"Option_cut_short.txt", "Option.txt", [] { G.Option.Load(); },
         [] {
             EXPECT_EQ(G.Option.Get_Language(), 0);
             EXPECT_EQ(G.Option.Get_Volume_Music(), 1);
         },
         " is cut short (5 of 7 bytes); kept as "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Fresh_Case();
        // Fixes the date that goes into the name of the kept copy, so the name can be compared in
        // full below.
        Set_Day(2026, 6, 15);
        std::string bytes;
        ASSERT_TRUE(eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/damaged/" + c.fixture, bytes));
        Write(c.file, bytes);
        // Started right before the load, so the text compared below is the load's output alone.
        testing::internal::CaptureStderr();
        c.load();
        std::string said = testing::internal::GetCapturedStderr();
        c.check();
        // The damaged file is moved away, not copied, so a later load finds no file under the old
        // name.
        EXPECT_FALSE(Exists(c.file));
        std::string kept = Path(c.file) + ".bad-20260615-120000";
        // Compared as a whole, so a message said twice or any extra line fails too.
        EXPECT_EQ(said, "kzq: " + Path(c.file) + c.why + kept + ", going on without it\n");
        ASSERT_TRUE(std::filesystem::exists(kept));
        // the next save writes a new file beside the copy
        ASSERT_TRUE(c.file == std::string("Game.txt") ? G.Info.Save(false, true) : G.Option.Save());
        std::string still;
        eng::FileUtils::readWholeFile(kept, still);
        // The new save must leave the kept copy as it was, byte for byte, since it is all that
        // remains of the player's data.
        EXPECT_EQ(still, bytes);
    }
}

TEST_F(SaveFiles, NoGameFileGivesANewPlayerAndKeepsTheOtherFiles)
{
    G.Info.Story[2] = 1;
    ASSERT_TRUE(G.Info.Save_Story());
    Reset_G();
    // The jewels of a new player come from this setting. 7000 differs from the usual 5000, and it
    // is set after the reset, which would undo it.
    G.Edit.Start_Gold = 7000;
    // Loaded before the main file on purpose: giving a new player the start values must not clear
    // a story that was already read.
    G.Info.Load_Story();
    G.Info.Load();
    EXPECT_EQ(G.Info.Get_Jewel(), 7000);
    EXPECT_EQ(G.Info.Get_Heart(), 5);
    EXPECT_EQ(G.Info.Get_Key(), 3);
    EXPECT_EQ(G.Info.Get_Star(), 0);
    EXPECT_EQ(G.Info.Get_Item_Count(6), 1);
    EXPECT_EQ(G.Info.Special_Bonus, 10);
    EXPECT_EQ(G.Info.Story[2], 1);
    EXPECT_NE(G.Info.FRIEND_INFO, nullptr); // the social lists come with the load
    EXPECT_FALSE(Exists("Game.txt"));       // the load itself writes no save
}

TEST_F(SaveFiles, OldVersionsAndOddLengths)
{
    // Story_Info.txt version 0 holds four flags
    Write("Story_Info.txt", std::string("\0\0\0\0"
                                        "\1\0\0\0"
                                        "\1\0\0\0"
                                        "\1\0\0\0"
                                        "\1\0\0\0"
                                        "\1\0\0\0",
                                        24));
    G.Info.Load_Story();
    EXPECT_EQ(G.Info.Story[3], 1);
    // The file is as long as a current one and its last word is 1 too, yet that word is not used.
    // The version word decides how many flags are read, not the length.
    EXPECT_EQ(G.Info.Story[4], 0);
    // HA.txt version 0 holds areas 0-3
    Reset_G();
    // The version word, then 35 cells set to 1. Version 0 covers 4 areas of 7 cells, so the last 7
    // bytes are present but ignored and area 4 stays 0.
    Write("HA.txt", std::string(4, '\0') + std::string(35, '\1'));
    G.Info.Load_HA();
    EXPECT_EQ(G.Info.HA_Item[3][6], 1);
    EXPECT_EQ(G.Info.HA_Item[4][0], 0);
    // New_Info.txt version 0: 4 badges, 3 states, then the table
    Reset_G();
    // A version word, 4 badges, 3 states and 14 entries, 4 bytes each: 88 bytes. The badges start
    // at 4, the states at 20 and the table at 32, so reading this with the current offsets would
    // take states for badges.
    std::string v0(4 + 16 + 12 + 56, '\0');
    v0[4] = 1;      // badge 0
    v0[4 + 16] = 2; // state 0
    v0[32] = 9;     // table entry 0
    Write("New_Info.txt", v0);
    G.Info.Load_BTN_New();
    EXPECT_EQ(G.Info.BTN_New[0], 1);
    EXPECT_EQ(G.Info.Get_CR_Info(0), 2);
    EXPECT_EQ(G.Info.Target_New[0], 9);
    // a 7-byte HA_Item_Appear.txt sets area 0 only
    Reset_G();
    // There is no version word to skip: the first byte is already cell 0 of area 0.
    Write("HA_Item_Appear.txt", std::string(7, '\1'));
    G.Info.Load_HA_Item_Appear();
    EXPECT_EQ(G.Info.Get_HA_Item_Appear(0, 6), 1);
    EXPECT_EQ(G.Info.Get_HA_Item_Appear(1, 0), 0);
    // Gift.txt bytes after the terminator are ignored, and a code without one is cut
    Reset_G();
    // The length 5 is given because the text holds a zero byte, where the string would otherwise
    // end. The zeros fill it up to the usual 16 bytes.
    Write("Gift.txt", std::string("AB\0CD", 5) + std::string(11, '\0'));
    G.Info.Load_Gift();
    EXPECT_STREQ(G.Info.Gift, "AB");
    Write("Gift.txt", std::string(40, 'Z'));
    G.Info.Load_Gift();
    // 15 characters and the terminator make 16 bytes. The other 25 are dropped.
    EXPECT_EQ(std::string(G.Info.Gift), std::string(15, 'Z'));
}

TEST_F(SaveFiles, NoSaveCountFileGivesZero)
{
    // Both are set away from 0: the count must be reset when its file is absent, and the stage
    // must not be touched by that.
    G.Info.Set_Save_Count(5);
    G.Info.Set_Stage(3);
    G.Info.Load_Save_Count();
    EXPECT_EQ(G.Info.Get_Save_Count(), 0);
    EXPECT_EQ(G.Info.Get_Stage(), 3);
}

// A damaged RB.txt once held -3 boxes: the ready popup took that for none
// owned and kept opening the box shop. Counts read are held to 0 and up.
TEST_F(SaveFiles, ABoosterBoxCountOutOfRangeIsHeldAndSaid)
{
    const struct
    {
        // Built into a string with an explicit length of 8, since most rows contain zero bytes.
        // The first four bytes are the count with the low byte first, so fd ff ff ff is -3.
        const char* Bytes; // boxes, then the check word, little-endian
        int32_t Held;
        // Whether a line about the held value is expected. The rows already in range must load
        // without it.
        bool Said;
    } cases[] = {
        {"\xfd\xff\xff\xff\x01\x00\x00\x00", 0, true},         // -3
        {"\x00\x00\x00\x80\x00\x00\x00\x00", 0, true},         // INT32_MIN
        {"\xff\xff\xff\x7f\x00\x00\x00\x00", 999999999, true}, // INT32_MAX
        {"\x02\x00\x00\x00\x01\x00\x00\x00", 2, false},        {"\x00\x00\x00\x00\x00\x00\x00\x00", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Held);
        Fresh_Case();
        Write("RB.txt", std::string(c.Bytes, 8));
        testing::internal::CaptureStderr();
        G.Info.Load_Random_Booster();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(G.Info.Get_Random_Booster(), c.Held);
        EXPECT_EQ(log.find("kzq: RB.txt holds ") == 0 &&
                      log.find("random boosters; held to 0-999999999\n") != std::string::npos,
                  c.Said)
            << log;
    }
}

// A save that comes before its file was read in the run (a lobby's timer
// ahead of the boot's loading) would put the defaults over the player's file:
// refused, one line naming the file, the file as it was. Once its loader has
// run, even finding no file, the same save goes through.
TEST_F(SaveFiles, AFileNotReadInThisRunIsNotWrittenOver)
{
    for (const Save_Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        // Not a valid save, which does not matter here: it only has to be recognised again, and no
        // loader reads it before it is removed.
        Write(c.file, "the player's");
        // With false the files count as not yet read. Plain Reset_G(), as in the round trip, would
        // let the save through.
        Reset_G(false);
        c.fill(G.Info);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.save(G.Info));
        const std::string err = testing::internal::GetCapturedStderr();
        // one line a file (New_Info.txt's save writes New_Sub_Info.txt too)
        EXPECT_EQ(err.find(std::string("kzq: ") + c.file +
                           " was not read in this run: its save is refused, the file stays as it was\n"),
                  0u)
            << err;
        EXPECT_EQ(Read(c.file), "the player's");

        // Removed so that the loader finds nothing. Having looked for the file is enough to allow
        // the save.
        std::filesystem::remove(Path(c.file));
        Reset_G(false);
        c.load(G.Info);
        // Filled after the load, because a loader may put start values into the record when there
        // is no file.
        c.fill(G.Info);
        EXPECT_TRUE(c.save(G.Info));
        EXPECT_EQ(Read(c.file).size(), c.size);
    }
}

TEST_F(SaveFiles, ASaveThatCannotBeWrittenLeavesTheOldFile)
{
    // A good save first, so there is an old file whose bytes can be compared after the failed
    // write.
    G.Info.Set_Stage(1);
    ASSERT_TRUE(G.Info.Save(false, false));
    std::string old_bytes = Read("Game.txt");
    // a write that fails half-way: the temporary is dropped, the old save stays
    std::string bytes = G.Info.Game_File_Bytes();
    // The last argument stands in for the write itself. It writes half of the bytes and returns
    // that smaller count, as a full disk might, so the call must report failure and leave Game.txt
    // alone.
    bool ok = eng::FileUtils::getInstance()->writeFileAtomically(
        g_Get_File_Path("Game.txt"), bytes.data(), bytes.size(),
        [](const void* p, size_t n, std::FILE* f) { return std::fwrite(p, 1, n / 2, f); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Read("Game.txt"), old_bytes);

    // a directory that cannot take files: Save reports the failure and counts nothing
    G.Info.Set_Save_Count(4);
    eng::FileUtils::getInstance()->setWritablePath(Path("missing/deeper/file_is_here"));
    // A plain file now bears the name of the first directory in the new path, so the directories
    // below it cannot be made and the save has nowhere to go.
    Write("missing", "not a directory");
    EXPECT_FALSE(G.Info.Save(true, true));
    // The count set to 4 must not move when nothing was written.
    EXPECT_EQ(G.Info.Get_Save_Count(), 4);
}

} // namespace

// Game.txt written by hand from its table (offsets 0 stage, 20 stage select,
// 52 the 500 stage stars; the masked counters left in range): each value out
// of the range the game reaches is held to it at load, with one line.
TEST_F(SaveFiles, ProgressOutOfRangeInGameFileIsHeldAndSaid)
{
    // A row gives the raw stage, stage select and one star to write, then the values expected
    // after the load.
    struct Case
    {
        int32_t stage, select;
        int star_at;
        uint8_t star;
        int32_t stage_after, select_after;
        uint8_t star_after;
        // The whole text expected on stderr, one line for each value held, or empty when all are
        // in range.
        const char* said;
    };
    // The rows go past the upper and the lower end, then sit exactly on both. The lowest int32 is
    // written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
    // applied. The star of 255 sits on stage 499, the last one.
    const Case cases[] = {
        {2147483647, 40, 0, 0, 1000, 40, 0, "kzq: stage 2147483647 is outside 0-1000; held at 1000\n"},
        {41, 1912602711, 0, 0, 41, 1000, 0, "kzq: stage select 1912602711 is outside 0-1000; held at 1000\n"},
        {-5, -2147483647 - 1, 0, 0, 0, 0, 0,
         "kzq: stage -5 is outside 0-1000; held at 0\n"
         "kzq: stage select -2147483648 is outside 0-1000; held at 0\n"},
        {12, 11, 499, 255, 12, 11, 3, "kzq: stage stars: 1 stages above 3; held at 3\n"},
        // the edges of the ranges are kept, and nothing is said
        {1000, 1000, 7, 3, 1000, 1000, 3, ""},
        {0, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Fresh_Case();
        std::string b(561, '\0');
        // Writes the low byte first whatever the machine's own order. The cast to unsigned comes
        // before the shift so negative values split cleanly: -5 becomes FB FF FF FF.
        auto put = [&b](size_t at, int32_t v) {
            for (int k = 0; k < 4; ++k)
                b[at + static_cast<size_t>(k)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        };
        put(0, c.stage);
        // The counters are stored masked, so they are masked here as well. A plain 0 would load as
        // the value of the mask, not as 0.
        put(4, 100 ^ Game_Info::Mask_Jewel);
        put(8, 3 ^ Game_Info::Mask_Heart);
        put(12, 1 ^ Game_Info::Mask_Key);
        put(16, 0 ^ Game_Info::Mask_Star);
        put(20, c.select);
        // The seven item counts take the bytes 24 to 51, right up to the first star at 52.
        for (int k = 0; k < 7; ++k)
            put(24 + 4 * static_cast<size_t>(k), 0 ^ Game_Info::Mask_Item);
        // Stage 499 lands on 551, the last star byte before the next field.
        b[52 + static_cast<size_t>(c.star_at)] = static_cast<char>(c.star);
        Write("Game.txt", b);
        testing::internal::CaptureStderr();
        G.Info.Load();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(G.Info.Get_Stage(), c.stage_after);
        EXPECT_EQ(G.Info.Get_Stage_Select(), c.select_after);
        EXPECT_EQ(G.Info.Get_Stage_Star(static_cast<uint16_t>(c.star_at)), c.star_after);
        // Holding one value must not disturb the others: 100 jewels and 3 hearts come through in
        // every row.
        EXPECT_EQ(G.Info.Get_Jewel(), 100);
        EXPECT_EQ(G.Info.Get_Heart(), 3);
    }
}

/*
 * Checks the rules that depend on the clock: hearts that come back by the interval, and keys, the
 * free heart, attendance, daily offers and the continue state that turn with the day. A test sets
 * the day or moves a stored time back, calls a loader or a step of Game_Info, and reads the
 * counters and the saved files. All state sits in the global G and in the files of the test
 * folder. Reset_G plays the part of a restart: memory starts afresh while the files stay, so a
 * value that survives it came from disk.
 */
#include "Core_Test.h"

#include "core/Day_Stamp.h"
#include "core/Purchase_Cycle.h"
#include "core/Save_Bytes.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

// Starts every test on 15 June 2026. As a Day_Stamp that is {126, 165}, the year counted from 1900
// and the day of the year from 0.
class Days : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        Set_Day(2026, 6, 15);
    }

    // Tests compare stored times with this by equality, which works only while the clock stands
    // still between two calls and moves when a test advances it.
    int64_t Now() const { return Wall_Seconds(); }
};

TEST_F(Days, DayAndDateComparators)
{
    struct Day_Case
    {
        Day_Stamp stored, today;
        bool is_new;
    };
    // {126, 364} to {127, 0} is New Year's Eve to New Year's Day: the day number falls, yet the
    // day is new. Within one year a lower number is not new (20 to 5). A stored year ahead of
    // today's, 127 against 126, counts as new as well.
    for (const Day_Case& c : {Day_Case{{126, 364}, {127, 0}, true}, Day_Case{{126, 10}, {126, 10}, false},
                              Day_Case{{125, 20}, {126, 5}, true}, Day_Case{{126, 20}, {126, 5}, false},
                              Day_Case{{127, 5}, {126, 20}, true}}) {
        EXPECT_EQ(Day_Is_New(c.stored, c.today), c.is_new)
            << c.stored.Year << "/" << c.stored.Yday << " -> " << c.today.Year << "/" << c.today.Yday;
    }
    struct Date_Case
    {
        Calendar_Date stored, today;
        bool later;
    };
    // From 31 March to 1 April the day falls from 31 to 1, so the month has to be compared first.
    // Unlike the day stamps, a stored date in the following year is not later, and an all-zero
    // date comes before any real one.
    for (const Date_Case& c :
         {Date_Case{{2026, 3, 31}, {2026, 4, 1}, true}, Date_Case{{2026, 4, 1}, {2026, 4, 1}, false},
          Date_Case{{2027, 1, 1}, {2026, 12, 31}, false}, Date_Case{{0, 0, 0}, {2026, 1, 1}, true}}) {
        EXPECT_EQ(Date_Is_Later(c.stored, c.today), c.later) << c.stored.Year << "-" << c.stored.Month;
    }
}

TEST_F(Days, HeartRefillAndCountdown)
{
    Game_Info& i = G.Info;
    char text[16] = "unchanged";
    i.Set_Heart(3);
    // With an interval of 1800 seconds, 4000 seconds hold two whole intervals and 400 seconds
    // more. Hearts go from 3 to 5, the start moves on by 3600, and 1800 - 400 = 1400 seconds are
    // left, shown as 23:20.
    i.Heart_Time = Now() - 4000;
    int64_t start = i.Heart_Time;
    EXPECT_TRUE(i.Process_Heart(text));
    EXPECT_EQ(i.Get_Heart(), 5);
    EXPECT_EQ(i.Heart_Time, start + 3600);
    EXPECT_STREQ(text, "23:20");
    EXPECT_TRUE(Exists("DBT.txt"));
    EXPECT_TRUE(Exists("Game.txt")); // the hearts are saved

    std::snprintf(text, sizeof(text), "unchanged");
    EXPECT_FALSE(i.Process_Heart(text)); // full: nothing, the text stays
    EXPECT_STREQ(text, "unchanged");

    i.Set_Heart(4);
    // 100 seconds are less than one interval, so no heart comes, but the text is still written:
    // 1700 seconds, or 28:20.
    i.Heart_Time = Now() - 100;
    EXPECT_FALSE(i.Process_Heart(text));
    EXPECT_STREQ(text, "28:20");
    EXPECT_EQ(i.Get_Heart(), 4);

    i.Set_Heart(2);
    // Time until all hearts are back: three are missing, and 100 seconds of the first interval
    // have run, so 3 * 1800 - 100 = 5300.
    EXPECT_EQ(i.Time_Heart(), 5300);
    i.Set_Heart(5);
    EXPECT_EQ(i.Time_Heart(), 0);

    // a long absence fills the hearts and keeps the time within one interval of now
    i.Set_Heart(0);
    // Ten years are 175,200 intervals. The count must stop at five, and the start time must still
    // catch up, or the next lost heart would return at once.
    i.Heart_Time = Now() - 10 * 365 * 86400;
    EXPECT_TRUE(i.Process_Heart(text));
    EXPECT_EQ(i.Get_Heart(), 5);
    EXPECT_LT(Now() - i.Heart_Time, 1800);
}

// A Game.txt holding the smallest int as its heart count ran the refill two
// billion times, each pass with a synced save.
TEST_F(Days, CountersReadOutOfRangeAreClampedAndHeartsComeInOneStep)
{
    std::string bytes;
    ASSERT_TRUE(eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/damaged/Game_counters_out_of_range.txt",
                                              bytes));
    Write("Game.txt", bytes);
    Game_Info& i = G.Info;
    i.Load();
    EXPECT_EQ(i.Get_Stage(), 12);
    EXPECT_EQ(i.Get_Jewel(), 0);
    EXPECT_EQ(i.Get_Heart(), 0);
    EXPECT_EQ(i.Get_Key(), 0);
    // The star count is held to the number that opens a box, while the item counts have
    // Counter_Max as their upper bound.
    EXPECT_EQ(i.Get_Star(), G.Edit.Box_Open_Star);
    EXPECT_EQ(i.Get_Item_Count(0), Game_Info::Counter_Max);
    EXPECT_EQ(i.Get_Item_Count(1), 0);
    EXPECT_EQ(i.Get_Item_Count(2), 2);

    // ten hours away: all five hearts at once, with one save of Game.txt
    i.Heart_Time = Now() - 36000;
    // Saves are only counted through their log lines, so verbose logging is on for this one call.
    // It is global and is turned off again before the checks.
    eng::setLogVerbose(true);
    testing::internal::CaptureStderr();
    char text[16];
    EXPECT_TRUE(i.Process_Heart(text));
    std::string said = testing::internal::GetCapturedStderr();
    eng::setLogVerbose(false);
    EXPECT_EQ(i.Get_Heart(), 5);
    // The space behind the path ends the match, so a longer file name that begins the same way is
    // not counted.
    std::string saved = "kzq: saved " + Path("Game.txt") + " ";
    size_t saves = 0;
    for (size_t at = said.find(saved); at != std::string::npos; at = said.find(saved, at + 1))
        ++saves;
    EXPECT_EQ(saves, 1u) << said;

    // counters inside their ranges keep their bytes, hearts and keys above their maximum too
    Reset_G();
    // Counter_Max itself is still in range. Hearts of 7 and keys of 9 lie above their maximum of 5
    // and 3 and must come through loading unchanged, since they can be bought above it.
    i.Set_Jewel(Game_Info::Counter_Max);
    i.Set_Heart(7);
    i.Set_Key(9);
    i.Set_Star(20);
    i.Set_Item_Count(6, 0);
    std::string sane = i.Game_File_Bytes();
    Write("Game.txt", sane);
    Reset_G();
    i.Load();
    // Comparing the bytes of the whole file covers every saved counter at once, not just the five
    // set here.
    EXPECT_EQ(i.Game_File_Bytes(), sane);
}

TEST_F(Days, ChargeTimeOfZeroNeverDivides)
{
    // An interval of 0 would be a division by zero, and a settings line that holds a word is
    // stored as 0. With either value, three seconds must be enough to bring a heart.
    for (int t : {0, -5}) {
        G.Edit.Heart_Charge_Time = t;
        G.Info.Set_Heart(1);
        G.Info.Heart_Time = Now() - 3;
        char text[16];
        EXPECT_TRUE(G.Info.Process_Heart(text));
        EXPECT_GE(G.Info.Time_Heart(), 0);
    }
}

TEST_F(Days, DecreaseAtTheMaximumRestartsTheInterval)
{
    Game_Info& i = G.Info;
    i.Set_Heart(5);
    // A start time from long ago. If it were kept when the count drops from the maximum, the heart
    // just spent would come back at once.
    i.Heart_Time = 123;
    i.Decrease_Heart();
    EXPECT_EQ(i.Get_Heart(), 4);
    EXPECT_EQ(i.Heart_Time, Now());
    eng::Clock::instance().advance(50);
    i.Decrease_Heart(); // below the maximum the running interval stays
    EXPECT_EQ(i.Get_Heart(), 3);
    EXPECT_EQ(i.Heart_Time, Now() - 50);

    Reset_G();
    // Removed first, so that finding the file afterwards could only mean that taking a heart from
    // zero had saved.
    std::filesystem::remove(Dir / "Game.txt");
    G.Info.Set_Heart(0);
    G.Info.Decrease_Heart();
    EXPECT_EQ(G.Info.Get_Heart(), 0);
    EXPECT_FALSE(Exists("Game.txt"));
}

TEST_F(Days, StoredHeartTimeIsPulledBack)
{
    struct Case
    {
        int64_t stored;
        int64_t want_from_now;
        bool rewritten;
    };
    // A time in the future is set to now and written back. A time far in the past is read as ten
    // hours ago, 36000 seconds, and the file keeps its old value.
    for (const Case& c : {Case{9999999999LL, 0, true}, Case{-5, -36000, false}}) {
        Byte_Writer w;
        w.Put_I64(c.stored);
        Write("DBT.txt", w.Bytes());
        G.Info.Load_Heart_Time();
        EXPECT_EQ(G.Info.Heart_Time, Now() + c.want_from_now);
        std::string b = Read("DBT.txt");
        Byte_Reader r(b);
        int64_t on_disk = 0;
        r.Get_I64(on_disk);
        EXPECT_EQ(on_disk == Now(), c.rewritten);
    }
    std::filesystem::remove(Dir / "DBT.txt");
    G.Info.Load_Heart_Time();
    // Without a file the interval starts now, and reading alone does not create the file.
    EXPECT_EQ(G.Info.Heart_Time, Now());
    EXPECT_FALSE(Exists("DBT.txt"));
}

TEST_F(Days, KeysRefillOnANewDay)
{
    Game_Info& i = G.Info;
    i.Set_Key(1);
    i.Load_Key_Time(); // first start
    EXPECT_EQ(i.Get_Key(), 3);
    EXPECT_EQ(i.Get_Attendance_Once(), 1);
    EXPECT_EQ(i.Key_Cloud_Flag, 1);
    EXPECT_EQ(i.Grand_Father_MSG, 1);

    // On the same day a second load must leave the seven keys alone and lower the attendance and
    // cloud marks that the first load raised.
    i.Set_Key(7);      // bought above the maximum
    i.Load_Key_Time(); // same day
    EXPECT_EQ(i.Get_Key(), 7);
    EXPECT_EQ(i.Get_Attendance_Once(), 0);
    EXPECT_EQ(i.Key_Cloud_Flag, 0);

    Set_Day(2026, 6, 16);
    i.Load_Key_Time();
    // The refill sets the count to the maximum and does not add to it: seven keys become three.
    EXPECT_EQ(i.Get_Key(), 3);

    i.Save_Key_Cloud();
    EXPECT_EQ(i.Key_Cloud_Flag, 0);

    i.Decrease_Key();
    EXPECT_EQ(i.Get_Key(), 2);
    i.Set_Key(0);
    i.Decrease_Key();
    EXPECT_EQ(i.Get_Key(), 0);
}

TEST_F(Days, FreeHeartOncePerDay)
{
    G.Info.Load_Heart_Free();
    EXPECT_EQ(G.Info.Get_Heart_Free(), 1);
    EXPECT_TRUE(G.Info.Save_Heart_Free());
    EXPECT_EQ(G.Info.Get_Heart_Free(), 0);
    G.Info.Load_Heart_Free();
    EXPECT_EQ(G.Info.Get_Heart_Free(), 0);
    // The day number falls from 165 to 0 here, so the year has to take part in the comparison for
    // the heart to be free again.
    Set_Day(2027, 1, 1);
    G.Info.Load_Heart_Free();
    EXPECT_EQ(G.Info.Get_Heart_Free(), 1);
}

TEST_F(Days, AttendanceCycle)
{
    Game_Info& i = G.Info;
    i.Load_Attendance(); // no file: created, able
    EXPECT_EQ(i.Get_Attendance_Count(), 0);
    EXPECT_EQ(i.Get_Attendance_Able(), 1);
    // Nine 32-bit numbers: year, day of the year, days taken and six ticket counts.
    EXPECT_EQ(Read("Attandance.txt").size(), 36u);

    struct Case
    {
        int count;
        int days_later;
        int want_count;
        int want_able;
    };
    // Twelve days taken fill the cycle, and it starts over at 0 only when a new day comes; on the
    // same day the count stays at 12 and nothing is on offer.
    for (const Case& c : {Case{12, 1, 0, 1}, Case{5, 1, 5, 1}, Case{12, 0, 12, 0}}) {
        Set_Day(2026, 6, 15);
        i.Set_Attendance_Count(c.count);
        i.Avata_Tiket[5] = 4;
        // The stamp puts today's date into what is saved, so it has to come before the save.
        i.Stamp_Attendance_Today();
        ASSERT_TRUE(i.Save_Attendance(false));
        Set_Day(2026, 6, 15 + c.days_later);
        Reset_G();
        G.Info.Load_Attendance();
        EXPECT_EQ(G.Info.Get_Attendance_Count(), c.want_count) << c.count << " +" << c.days_later;
        EXPECT_EQ(G.Info.Get_Attendance_Able(), c.want_able);
        EXPECT_EQ(G.Info.Avata_Tiket[5], 4);
    }
}

// The attendance file keeps the day of the last take: tickets bought or spent
// before today's take, then a quit, leave the day on offer.
TEST_F(Days, AttendanceFileKeepsTheDayOfTheLastTake)
{
    enum class Ticket { None, Bought, Spent };
    struct Case
    {
        const char* name;
        bool file;           // false: a new player
        Day_Stamp stored;    // the take the file holds
        int count;           // days taken, as the file holds them
        // Bought and Spent both save the whole attendance file. That save must carry the old date
        // along, or the day would count as taken before the player took it.
        Ticket before;       // a ticket save before the calendar is opened
        bool take;           // today's take, as the calendar makes it
        Ticket after;        // a ticket save after it
        bool cloud;          // a cloud restore of (126, 165) and 5 days
        int restart_days;    // the next start: the same day or later
        Day_Stamp want_date; // the date the file holds
        int want_count;
        int want_able;
    };
    const Day_Stamp yesterday{126, 164}, today{126, 165}, none{0, 0};
    const Case cases[] = {
        {"bought before the take, same day", true, yesterday, 3, Ticket::Bought, false, Ticket::None, false, 0,
         yesterday, 3, 1},
        {"spent before the take, same day", true, yesterday, 3, Ticket::Spent, false, Ticket::None, false, 0, yesterday,
         3, 1},
        {"bought, then the take", true, yesterday, 3, Ticket::Bought, true, Ticket::None, false, 0, today, 4, 0},
        {"the take, then a ticket saved", true, yesterday, 3, Ticket::None, true, Ticket::Bought, false, 0, today, 4,
         0},
        {"the take, the next day", true, yesterday, 3, Ticket::None, true, Ticket::Spent, false, 1, today, 4, 1},
        {"a new file survives ticket saves", false, none, 0, Ticket::Bought, false, Ticket::Spent, false, 0, none, 0,
         1},
        {"a restore writes the restored date", true, yesterday, 3, Ticket::Bought, false, Ticket::None, true, 0, today,
         5, 0},
        {"a count below the cycle", true, yesterday, -3, Ticket::None, false, Ticket::None, false, 0, yesterday, 0, 1},
        {"a count past the cycle, taken today", true, today, 50, Ticket::None, false, Ticket::None, false, 0, today, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Case();
        Set_Day(2026, 6, 15);
        if (c.file) {
            // Written by hand and not through Save_Attendance, so counts the game would not reach,
            // such as -3 and 50, can be in the file.
            Byte_Writer w;
            w.Put_I32(c.stored.Year);
            w.Put_I32(c.stored.Yday);
            w.Put_I32(c.count);
            for (int k = 0; k < 6; ++k)
                w.Put_I32(2);
            Write("Attandance.txt", w.Bytes());
        }
        Game_Info& i = G.Info;
        i.Load_Attendance();
        // A failed ASSERT in here leaves only the lambda, not the test. Each kind ends in a save
        // of the attendance file, through the purchase or directly.
        auto ticket = [&](Ticket t) {
            if (t == Ticket::Bought) {
                ASSERT_TRUE(Purchase_Grant(PRODUCT_COSTUME_PACKAGE));
            } else if (t == Ticket::Spent) {
                i.Set_Avata_Tiket(0, i.Get_Avata_Tiket(0) - 1);
                ASSERT_TRUE(i.Save_Attendance(false));
            }
        };
        ticket(c.before);
        // Same order as a take in the calendar: close the day, raise the count, stamp, save.
        // Without the stamp the file would keep yesterday, and the day would be on offer again
        // after a restart.
        if (c.take) {
            ASSERT_EQ(i.Get_Attendance_Able(), 1);
            i.Set_Attendance_Able(0);
            i.Set_Attendance_Count(i.Get_Attendance_Count() + 1);
            i.Stamp_Attendance_Today();
            ASSERT_TRUE(i.Save_Attendance(true));
        }
        ticket(c.after);
        // The restore makes no save call here, yet the file read below must already hold the
        // restored date.
        if (c.cloud) {
            i.Update_Cloud("Attendance_year", 126);
            i.Update_Cloud("Attendance_yday", 165);
            i.Update_Cloud("AttendanceCount", 5);
        }
        // Read before the restart, so the date is seen as the save left it and not after the
        // loader has worked on it.
        const std::string bytes = Read("Attandance.txt");
        ASSERT_EQ(bytes.size(), 36u);
        Byte_Reader r(bytes);
        Day_Stamp written;
        r.Get_I32(written.Year) && r.Get_I32(written.Yday);
        EXPECT_EQ(written.Year, c.want_date.Year);
        EXPECT_EQ(written.Yday, c.want_date.Yday);

        Set_Day(2026, 6, 15 + c.restart_days);
        Reset_G();
        G.Info.Load_Attendance();
        // For a stored count of 50 with today's date the loader gives count 0, and the day is
        // still not on offer, because the date alone decides that.
        EXPECT_EQ(G.Info.Get_Attendance_Count(), c.want_count);
        EXPECT_EQ(G.Info.Get_Attendance_Able(), c.want_able);
    }
}

TEST_F(Days, DailyShopAndEventOffers)
{
    Game_Info& i = G.Info;
    EXPECT_EQ(i.Get_Daily_Jewel(), 1);
    EXPECT_TRUE(i.Get_Daily());
    i.CHK_Daily();
    EXPECT_FALSE(i.Get_Daily());
    EXPECT_EQ(i.Get_Daily_Jewel(), 0);
    Set_Day(2026, 6, 16);
    EXPECT_EQ(i.Get_Daily_Jewel(), 1);
    // Setting today's date marks the offer as taken, and yesterday's date brings it back. Months
    // count from 1 here.
    i.Set_Daily(2026, 6, 16);
    EXPECT_FALSE(i.Get_Daily());
    i.Set_Daily(2026, 6, 15);
    EXPECT_TRUE(i.Get_Daily());

    EXPECT_EQ(i.Get_Shot_AD_Bonus_Once(), 1);
    // Callers have to ask Get_Shot_AD_Bonus_Once, since Shop_AD_Bonus still reads 1 after the
    // bonus is used.
    i.Get_Shot_AD_Bonus_Complete();
    EXPECT_EQ(i.Shop_AD_Bonus, 1); // the flag is left as it was
    EXPECT_EQ(i.Get_Shot_AD_Bonus_Once(), 0);

    EXPECT_EQ(i.Get_Event_Alarm(), 1);
    // Asking uses the event up: the first call answers true, the next false, and the alarm falls
    // to 0.
    EXPECT_TRUE(i.Get_Event());
    EXPECT_FALSE(i.Get_Event());
    EXPECT_EQ(i.Get_Event_Alarm(), 0);
}

TEST_F(Days, ContinueState)
{
    Game_Info& i = G.Info;
    i.Load_CHK_Continue();
    EXPECT_EQ(i.Get_CHK_Continue(), 2);
    i.Set_CHK_Continue(1);
    // In state 1 a continue costs four fifths of Continue_Gold: 900 gives 720. With 901 the result
    // is 720.8, cut to 720, while state 0 asks the full 901.
    EXPECT_EQ(i.Get_Continue_Gold(), 720);
    G.Edit.Continue_Gold = 901;
    EXPECT_EQ(i.Get_Continue_Gold(), 720); // the fraction is dropped
    ASSERT_TRUE(i.Save_CHK_Continue());
    // The state is kept as long as the day of the year is the same, whatever the year, so only the
    // change to 16 June puts it back to 2.
    Set_Day(2027, 6, 15); // the same day of the year, a year later
    i.Load_CHK_Continue();
    EXPECT_EQ(i.Get_CHK_Continue(), 1);
    Set_Day(2027, 6, 16);
    i.Load_CHK_Continue();
    EXPECT_EQ(i.Get_CHK_Continue(), 2);
    i.Set_CHK_Continue(0);
    EXPECT_EQ(i.Get_Continue_Gold(), 901);
}

} // namespace

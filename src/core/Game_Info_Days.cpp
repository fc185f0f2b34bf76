// Hearts and keys, and the offers that come once a day.
#include "core/Game_Info.h"

#include "core/Day_Stamp.h"
#include "core/Save_Bytes.h"
#include "core/_G.h"

#include <algorithm>
#include <cstdio>

namespace {

// Seconds per heart; a settings file may hold 0 or less, which must never divide.
int64_t Charge_Time()
{
    return G.Edit.Heart_Charge_Time < 1 ? 1 : G.Edit.Heart_Charge_Time;
}

bool Read_Stamp(const char* name, Day_Stamp& stamp)
{
    std::string data;
    if (!Load_Player_File(name, data, 8))
        return false;
    Byte_Reader r(data);
    stamp = Day_Stamp();
    r.Get_I32(stamp.Year) && r.Get_I32(stamp.Yday);
    return true;
}

bool Write_Stamp(const char* name, const Day_Stamp& stamp)
{
    Byte_Writer w;
    w.Put_I32(stamp.Year);
    w.Put_I32(stamp.Yday);
    return Save_Player_File(name, w);
}

bool Read_Date(const char* name, Calendar_Date& date)
{
    std::string data;
    if (!Load_Player_File(name, data, 12))
        return false;
    Byte_Reader r(data);
    date = Calendar_Date();
    r.Get_I32(date.Year) && r.Get_I32(date.Month) && r.Get_I32(date.Day);
    return true;
}

bool Write_Date(const char* name, const Calendar_Date& date)
{
    Byte_Writer w;
    w.Put_I32(date.Year);
    w.Put_I32(date.Month);
    w.Put_I32(date.Day);
    return Save_Player_File(name, w);
}

} // namespace

// ---- hearts

void Game_Info::Init_Heart()
{
    // Call this after Load: Load_Key_Time may refill the keys in memory, and reading Game.txt
    // afterwards would put the old count back.
    Load_Heart_Time();
    Load_Key_Time();
    Load_Heart_Free();
}

void Game_Info::Load_Heart_Time()
{
    int64_t now = Wall_Seconds();
    std::string data;
    if (!Load_Player_File("DBT.txt", data, 8)) {
        Heart_Time = now;
        return;
    }
    Byte_Reader(data).Get_I64(Heart_Time);
    // A time ahead of the clock, as after the clock was set back, would hold up charging until the
    // clock caught up, so it is pulled to now and saved.
    if (Heart_Time > now) {
        Heart_Time = now;
        Save_Heart_Time();
    }
    if (Heart_Time < 0)
        Heart_Time = now - 36000;
}

bool Game_Info::Save_Heart_Time()
{
    Byte_Writer w;
    w.Put_I64(Heart_Time);
    return Save_Player_File("DBT.txt", w);
}

void Game_Info::Increase_Heart()
{
    Add_Hearts(1);
}

void Game_Info::Add_Hearts(int64_t n)
{
    // The gain is held to the free room: with a maximum of 5 and 3 held, n = 9 adds 2. At a full
    // count nothing changes and nothing is saved or sent.
    int64_t room = static_cast<int64_t>(G.Edit.Heart_Max) - Get_Heart();
    if (n < 1 || room < 1)
        return;
    Set_Heart(Counter_Add(Get_Heart(), std::min(n, room)));
    // With cloud false, Save writes Game.txt alone; the hearts go to the cloud as their own
    // operation.
    Save(false, true);
    Cloud_Send(Cloud_Op::Heart);
}

void Game_Info::Decrease_Heart()
{
    if (Get_Heart() < 1)
        return;
    // While the hearts are full Process_Heart leaves Heart_Time alone, so it grows old. The charge
    // restarts at the first heart spent, or that heart could come back at once. The test precedes
    // Set_Heart because it needs the count before the loss.
    if (Get_Heart() >= G.Edit.Heart_Max) {
        Heart_Time = Wall_Seconds();
        Save_Heart_Time();
    }
    Set_Heart(Get_Heart() - 1);
    Save(false, true);
    Cloud_Send(Cloud_Op::Heart);
}

// Books the hearts earned since Heart_Time and writes the time to the next one. With t = 600 and d
// = 1450, two hearts are added, d falls to 250 and the buffer reads 05:50. At a full count the
// buffer is left untouched.
bool Game_Info::Process_Heart(char* buffer, size_t size)
{
    if (Get_Heart() >= G.Edit.Heart_Max)
        return false;
    int64_t t = Charge_Time();
    int64_t d = Wall_Seconds() - Heart_Time;
    bool added = false;
    if (d >= t) {
        // every heart of the absence in one step, with one save and one batch
        int64_t intervals = d / t;
        Add_Hearts(intervals);
        // Moving on by whole intervals rather than to now keeps the started one: the 250 seconds
        // left over still count.
        Heart_Time += intervals * t;
        d -= intervals * t;
        Save_Heart_Time();
        added = true;
    }
    int64_t r = t - d;
    if (buffer != nullptr && size > 0)
        std::snprintf(buffer, size, "%.2lld:%.2lld", static_cast<long long>(r / 60), static_cast<long long>(r % 60));
    return added;
}

// Seconds until the hearts are full: whole charges for all but the next heart, plus the rest of
// the running one. Maximum 5, held 2, t = 600 and d = 250 give 2 * 600 + 350 = 1550.
int Game_Info::Time_Heart() const
{
    if (Get_Heart() >= G.Edit.Heart_Max)
        return 0;
    int64_t t = Charge_Time();
    int64_t d = Wall_Seconds() - Heart_Time;
    int64_t left = (static_cast<int64_t>(G.Edit.Heart_Max) - Get_Heart() - 1) * t + (t - d % t);
    if (left > INT32_MAX)
        return INT32_MAX;
    if (left < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(left);
}

// ---- keys

void Game_Info::Load_Key_Time()
{
    Attendance_Once = 0;
    Key_Cloud_Flag = 0;
    Day_Stamp stored;
    if (Read_Stamp("KEY.txt", stored) && !Day_Is_New(stored, Today_Stamp()))
        return;
    // The stamp is written before the refill. If that fails no keys are given, since the next
    // start would find the old stamp and give them again.
    if (!Save_Key_Time())
        return;
    Attendance_Once = 1;
    // Stays up until Save_Key_Cloud sends the refill. Load_Attendance lowers it too, so
    // Save_Key_Cloud has to come first.
    Key_Cloud_Flag = 1;
    Set_Key(G.Edit.Key_Max);
    Grand_Father_MSG = 1;
}

bool Game_Info::Save_Key_Time()
{
    return Write_Stamp("KEY.txt", Today_Stamp());
}

void Game_Info::Decrease_Key()
{
    if (Get_Key() < 1)
        return;
    Set_Key(Get_Key() - 1);
    Save(false, true);
    Cloud_Send(Cloud_Op::Key);
}

void Game_Info::Save_Key_Cloud()
{
    if (!Key_Cloud_Flag)
        return;
    Key_Cloud_Flag = 0;
    Cloud_Send(Cloud_Op::Key_Only);
}

// ---- the free heart of the day

void Game_Info::Load_Heart_Free()
{
    Day_Stamp stored;
    Heart_Free = (!Read_Stamp("HEART.txt", stored) || Day_Is_New(stored, Today_Stamp())) ? 1 : 0;
}

bool Game_Info::Save_Heart_Free()
{
    // The offer closes only once the stamp is written; a failed write leaves Heart_Free as it was.
    if (!Write_Stamp("HEART.txt", Today_Stamp()))
        return false;
    Heart_Free = 0;
    return true;
}

// ---- attendance: Attandance.txt holds the stamp, the count and the avatar tickets

void Game_Info::Load_Attendance()
{
    Key_Cloud_Flag = 0;
    std::string data;
    if (Load_Player_File("Attandance.txt", data, 12 + sizeof(Avata_Tiket))) {
        Byte_Reader r(data);
        Day_Stamp stored;
        r.Get_I32(stored.Year) && r.Get_I32(stored.Yday) && r.Get_I32(Attendance_Count);
        for (int32_t& t : Avata_Tiket)
            r.Get_I32(t);
        Attendance_Year = stored.Year;
        Attendance_Yday = stored.Yday;
        // a damaged count cannot name a day: a new cycle
        if (Attendance_Count < 0 || Attendance_Count > 12)
            Attendance_Count = 0;
        if (Day_Is_New(stored, Today_Stamp())) {
            Attendance_Able = 1;
            // The count wraps on a new day, not when it reaches 12: a 12 stamped today stays 12
            // with Attendance_Able at 0, and the next day starts at 0.
            if (Attendance_Count >= 12)
                Attendance_Count = 0;
        } else {
            Attendance_Able = 0;
        }
        return;
    }
    Attendance_Year = 0;
    Attendance_Yday = 0;
    Byte_Writer w;
    w.Put_I32(0);
    w.Put_I32(0);
    w.Put_I32(0);
    for (int32_t t : Avata_Tiket)
        w.Put_I32(t);
    if (!Save_Player_File("Attandance.txt", w))
        return;
    Attendance_Count = 0;
    Attendance_Able = 1;
}

bool Game_Info::Save_Attendance(bool send)
{
    Byte_Writer w;
    w.Put_I32(Attendance_Year);
    w.Put_I32(Attendance_Yday);
    w.Put_I32(Attendance_Count);
    for (int32_t t : Avata_Tiket)
        w.Put_I32(t);
    bool ok = Save_Player_File("Attandance.txt", w);
    if (send)
        Cloud_Send(Cloud_Op::Attendance);
    return ok;
}

void Game_Info::Stamp_Attendance_Today()
{
    const Day_Stamp today = Today_Stamp();
    Attendance_Year = today.Year;
    Attendance_Yday = today.Yday;
}

// ---- daily bonus, shop ad bonus, event notice

int Game_Info::Get_Daily_Jewel()
{
    Calendar_Date stored;
    // Asking does not use the bonus up: it stays due until CHK_Daily writes today's date.
    if (!Read_Date("Bonus.txt", stored) || Date_Is_Later(stored, Today_Date())) {
        Daily = 1;
        return 1;
    }
    return 0;
}

void Game_Info::CHK_Daily()
{
    Write_Date("Bonus.txt", Today_Date());
    Daily = 0;
    Cloud_Send(Cloud_Op::Daily);
}

void Game_Info::Set_Daily(int year, int month, int day)
{
    Calendar_Date given;
    given.Year = year;
    given.Month = month;
    given.Day = day;
    Daily = Date_Is_Later(given, Today_Date()) ? 1 : 0;
    Write_Date("Bonus.txt", given);
}

int Game_Info::Get_Shot_AD_Bonus_Once()
{
    Calendar_Date stored;
    Shop_AD_Bonus = (!Read_Date("Shop_Once_Info.txt", stored) || Date_Is_Later(stored, Today_Date())) ? 1 : 0;
    return Shop_AD_Bonus;
}

void Game_Info::Get_Shot_AD_Bonus_Complete()
{
    Write_Date("Shop_Once_Info.txt", Today_Date());
}

int Game_Info::Get_Event_Alarm()
{
    Calendar_Date stored;
    bool had = Read_Date("Event.txt", stored);
    // Today is taken once, so the date written and the date compared agree even across midnight.
    // Writing it on each call makes a second call that day return 0, while Event stays set until
    // Get_Event takes it.
    Calendar_Date today = Today_Date();
    Write_Date("Event.txt", today);
    if (!had || Date_Is_Later(stored, today)) {
        Event = 1;
        return 1;
    }
    return 0;
}

bool Game_Info::Get_Event()
{
    bool due = Event == 1;
    Event = 0;
    return due;
}

// ---- the discounted continue

void Game_Info::Load_CHK_Continue()
{
    std::string data;
    // No day of the year is -1, so a missing file falls to state 2, as does a state saved on
    // another day.
    int32_t yday = -1;
    int32_t state = 2;
    if (Load_Player_File("CHK_Continue.txt", data, 8)) {
        Byte_Reader r(data);
        r.Get_I32(yday) && r.Get_I32(state);
    }
    CHK_Continue = yday == Local_Now().tm_yday ? state : 2;
}

bool Game_Info::Save_CHK_Continue()
{
    Byte_Writer w;
    w.Put_I32(Local_Now().tm_yday);
    w.Put_I32(CHK_Continue);
    return Save_Player_File("CHK_Continue.txt", w);
}

int Game_Info::Get_Continue_Gold() const
{
    // Multiplying first keeps the division from losing the discount: 900 becomes 720, and 99
    // becomes 79 with the fraction dropped.
    if (CHK_Continue == 1)
        return G.Edit.Continue_Gold * 80 / 100;
    return G.Edit.Continue_Gold;
}

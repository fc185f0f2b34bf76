// Game_Info: the cloud copy of the record. Each save operation hands the host one
// key-value batch (a Cloud_Batch); a restore comes back one pair at a time through
// Update_Cloud. A second, packed copy travels as a packet blob.
#include "core/Game_Info.h"

#include "core/Day_Stamp.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/host/PN_Packet.h"
#include "core/Save_Bytes.h"
#include "core/_G.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "<prefix><n>" with n a plain decimal index; -1 for any other key.
int Key_Index(const char* key, char prefix)
{
    // An empty key fails the prefix test first, so the second character is read only after a
    // match. The bare prefix is refused too, which keeps "P" from passing as index 0.
    if (key[0] != prefix || key[1] == 0)
        return -1;
    long n = 0;
    for (const char* c = key + 1; *c; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        n = n * 10 + (*c - '0');
        // Checking after every digit keeps n at or below 1000000 before the next multiplication,
        // so even a very long digit string cannot overflow the long.
        if (n > 1000000)
            return -1;
    }
    return static_cast<int>(n);
}

} // namespace

// ---- batches

int Game_Info::Get_Rank_Point() const
{
    // TM_Select of -1 ranks by Stage_Select, any other value by Level. The base fills the digits
    // above the lowest four: base 12 with 345 stars gives 120345. A higher base outranks any star
    // total only while totals stay below 10000.
    int base = TM_Select != -1 ? Level : Stage_Select;
    return base * 10000 + Get_Star_Total();
}

void Game_Info::Cloud_Send_Full()
{
    Cloud_Batch batch;
    batch.Add("Version", 1);
    batch.Add("Save_Count", Save_Count);
    batch.Add("Stage", Stage);
    // The jewel count travels as "Gold", and Update_Cloud hands "Gold" to Set_Jewel, so both sides
    // must keep this pairing.
    batch.Add("Gold", Get_Jewel());
    batch.Add("Heart", Get_Heart());
    batch.Add("Key", Get_Key());
    // This key carries the single Get_Star number. The per-stage Stage_Star array goes out
    // separately as the "Stage_Rank" text below.
    batch.Add("Stage_Star", Get_Star());
    batch.Add("Stage_Select", Stage_Select);
    batch.Add("Level", Level);
    batch.Add("TMS", TM_Select);
    batch.Add("rankPoint", Get_Rank_Point());
    batch.Add("country", G.Country_Code);
    for (int k = 0; k < Cloud_Batch::Items; ++k)
        batch.Add_Item(k, Get_Item_Count(k));
    batch.Add("Package_Buy", PO);
    batch.Add("Tutorial_DR", DR_TUTORIAL.Done);
    char rank[1024];
    size_t n = 0;
    rank[0] = 0;
    // Stars are joined without separators, so 3, 0, 2 becomes "302". The restore reads one
    // character per stage, which means each entry must stay a single digit or every later stage
    // shifts.
    for (uint8_t s : Stage_Star) {
        char digits[8];
        int len = std::snprintf(digits, sizeof(digits), "%d", s);
        // Stopping when the length would reach the buffer size reserves the last byte for the
        // terminator. The copy below includes that terminator, so the text is complete after every
        // step, even when the loop breaks early.
        if (n + static_cast<size_t>(len) >= sizeof(rank))
            break;
        std::memcpy(rank + n, digits, static_cast<size_t>(len) + 1);
        n += static_cast<size_t>(len);
    }
    batch.Add("Stage_Rank", rank);
    batch.Add("Review", Review);
}

void Game_Info::Cloud_Send_Gold_Items()
{
    Cloud_Batch batch;
    batch.Add("Save_Count", Save_Count);
    batch.Add("Gold", Get_Jewel());
    for (int k = 0; k < Cloud_Batch::Items; ++k)
        batch.Add_Item(k, Get_Item_Count(k));
}

void Game_Info::Cloud_Send_Parts()
{
    Cloud_Batch batch;
    batch.Add("P_Version", 0);
    batch.Add("Save_Count", Save_Count);
    // Update_Cloud drops any "P" index at or above the current count, so on restore this total has
    // to be applied before the part entries.
    batch.Add("Part_Total", SAVE_PARTS_INFO.Count);
    char key[16];
    for (int i = 0; i < SAVE_PARTS_INFO.Count; ++i) {
        std::snprintf(key, sizeof(key), "P%d", i);
        batch.Add_Text(key, SAVE_PARTS_INFO.List[static_cast<size_t>(i)]);
    }
    for (int k = 0; k < Part_Kinds; ++k) {
        std::snprintf(key, sizeof(key), "I%d", k);
        batch.Add_Text(key, My_Part[k]);
    }
}

void Game_Info::Send_Avatar_Tiket()
{
    Cloud_Batch batch;
    char key[16];
    for (int k = 0; k < Part_Kinds; ++k) {
        // The letter and decimal index must match what Key_Index parses in Update_Cloud, where "K"
        // entries go back into Avata_Tiket.
        std::snprintf(key, sizeof(key), "K%d", k);
        batch.Add_Text(key, Avata_Tiket[k]);
    }
}

void Game_Info::Cloud_Send(Cloud_Op op)
{
    // only the full batch waits for the network; the host keeps the small ones
    if (op == Cloud_Op::Full) {
        // When offline, the full batch is skipped and nothing here remembers it, so the caller has
        // to ask again later.
        if (isOnlineJNI())
            Cloud_Send_Full();
        return;
    }
    Cloud_Batch batch;
    switch (op) {
    case Cloud_Op::Heart:
        batch.Add("Save_Count", Save_Count);
        batch.Add("Heart", Get_Heart());
        break;
    case Cloud_Op::Key:
        batch.Add("Save_Count", Save_Count);
        batch.Add("Key", Get_Key());
        break;
    case Cloud_Op::Key_Only: batch.Add("Key", Get_Key()); break;
    case Cloud_Op::Attendance:
        batch.Add("Attendance_year", Attendance_Year);
        batch.Add("Attendance_yday", Attendance_Yday);
        // The restore acts on the count, using the year and day stored from the two keys above, so
        // those must be applied first.
        batch.Add("AttendanceCount", Attendance_Count);
        break;
    case Cloud_Op::Gift: batch.Add("Gift_Code", Gift); break;
    case Cloud_Op::Special_Bonus: batch.Add("Special_Bonus", Special_Bonus); break;
    case Cloud_Op::Level:
        batch.Add("Level", Level);
        batch.Add("TMS", TM_Select);
        break;
    // Only the area selected by HA_Index is sent, as seven flag characters. With area 2 and items
    // 0 and 2 owned, the pair is "H2" and "1010000".
    case Cloud_Op::HA: {
        batch.Add("HA_Total", 5);
        char key[16];
        char flags[8];
        std::snprintf(key, sizeof(key), "H%d", HA_Index);
        for (int j = 0; j < 7; ++j)
            flags[j] = Get_HA_Item(HA_Index, j) == 1 ? '1' : '0';
        flags[7] = 0;
        batch.Add(key, flags);
        break;
    }
    case Cloud_Op::Daily: {
        // The date is read once so that year, month and day belong to the same day even around
        // midnight.
        Calendar_Date today = Today_Date();
        batch.Add("Daily_Year", today.Year);
        batch.Add("Daily_Month", today.Month);
        batch.Add("Daily_Day", today.Day);
        break;
    }
    case Cloud_Op::Random_Booster:
        batch.Add("Save_Count", Save_Count);
        batch.Add("Random_Booster", Random_Booster);
        break;
    case Cloud_Op::Full: break;
    }
}

// ---- restore, one pair at a time

void Game_Info::Update_Cloud(const char* key, const char* value)
{
    if (key == nullptr)
        return;
    // An empty text leaves the stars alone but clears all seven flags of an "H" key, because
    // missing characters count as 0.
    if (value == nullptr)
        value = "";
    if (std::strcmp(key, "Stage_Rank") == 0) {
        // stars past the end of the text keep their values
        for (size_t i = 0; i < sizeof(Stage_Star) && value[i] != 0; ++i) {
            // Only '0' to '3' are accepted; a '7' or a letter becomes 0 stars.
            int s = value[i] - '0';
            Stage_Star[i] = static_cast<uint8_t>(s >= 0 && s <= 3 ? s : 0);
        }
        return;
    }
    if (std::strcmp(key, "Gift_Code") == 0) {
        Save_Gift(value);
        return;
    }
    int area = Key_Index(key, 'H');
    if (area >= 0 && area <= 4) {
        size_t len = std::strlen(value);
        for (size_t j = 0; j < 7; ++j)
            HA_Item[area][j] = j < len && value[j] == '1' ? 1 : 0;
    }
}

void Game_Info::Update_Cloud(const char* key, int value)
{
    if (key == nullptr)
        return;
    // These keys are plain assignments with no clamping or saving. The attendance and daily dates
    // wait in their fields until "AttendanceCount" or "Daily_Day" arrives and uses them.
    struct Plain
    {
        const char* key;
        int32_t Game_Info::*field;
    };
    static const Plain plain[] = {
        {"Stage", &Game_Info::Stage},
        {"Stage_Select", &Game_Info::Stage_Select},
        {"Level", &Game_Info::Level},
        {"TMS", &Game_Info::TM_Select},
        {"Review", &Game_Info::Review},
        {"Attendance_year", &Game_Info::Cloud_Attendance_Year},
        {"Attendance_yday", &Game_Info::Cloud_Attendance_Yday},
        {"Free_Gold_FB", &Game_Info::Free_Gold_FB},
        {"Free_Gold_Share", &Game_Info::Free_Gold_Share},
        {"Daily_Year", &Game_Info::Daily_Year},
        {"Daily_Month", &Game_Info::Daily_Month},
        {"Special_Bonus", &Game_Info::Special_Bonus},
        {"Random_Booster", &Game_Info::Random_Booster},
    };
    for (const Plain& p : plain) {
        if (std::strcmp(key, p.key) == 0) {
            this->*p.field = value;
            return;
        }
    }
    for (int k = 0; k < Cloud_Batch::Items; ++k) {
        if (std::strcmp(key, Cloud_Batch::Item_Key(k)) == 0) {
            Set_Item_Count(k, value);
            Clamp_Counters();
            return;
        }
    }
    if (std::strcmp(key, "Gold") == 0) {
        Set_Jewel(value);
        Clamp_Counters();
    } else if (std::strcmp(key, "Heart") == 0) {
        Set_Heart(value);
        Clamp_Counters();
    } else if (std::strcmp(key, "Key") == 0) {
        Set_Key(value);
        Clamp_Counters();
    } else if (std::strcmp(key, "Stage_Star") == 0) {
        Set_Star(value);
        Clamp_Counters();
    } else if (std::strcmp(key, "Package_Buy") == 0) {
        PO = value;
        // Any value is kept in memory, but only 1 triggers the local save.
        if (value == 1)
            Save_PO();
    } else if (std::strcmp(key, "Tutorial_DR") == 0) {
        DR_TUTORIAL.Done = value;
        if (value == 1)
            Save_DR_Tutorial();
    } else if (std::strcmp(key, "Part_Total") == 0) {
        // the list has room for 5999 owned parts
        SAVE_PARTS_INFO.Count = static_cast<uint16_t>(std::clamp(value, 0, static_cast<int>(Part_ID_Max)));
    } else if (std::strcmp(key, "AttendanceCount") == 0) {
        Restore_Attendance_Count(value);
    } else if (std::strcmp(key, "Free_Gold_Photo") == 0) {
        Set_Free_Gold_Photo(value);
    } else if (std::strcmp(key, "Daily_Day") == 0) {
        // The day completes the date, so Daily_Year and Daily_Month must already hold the restored
        // values.
        Set_Daily(Daily_Year, Daily_Month, value);
    } else if (int i = Key_Index(key, 'P'); i >= 0) {
        // The bound is the restored total: with a count of 3, "P2" is stored and "P3" is ignored.
        if (i < SAVE_PARTS_INFO.Count)
            SAVE_PARTS_INFO.List[static_cast<size_t>(i)] = static_cast<uint16_t>(value);
    } else if (int k = Key_Index(key, 'I'); k >= 0 && k < Part_Kinds) {
        My_Part[k] = static_cast<uint16_t>(value);
    } else if (int t = Key_Index(key, 'K'); t >= 0 && t < Part_Kinds) {
        Avata_Tiket[t] = value;
    }
}

void Game_Info::Restore_Attendance_Count(int value)
{
    // a count past the cycle starts it over; a negative one cannot index a day either
    Attendance_Count = value > 11 || value < 0 ? 0 : value;
    Attendance_Year = Cloud_Attendance_Year;
    Attendance_Yday = Cloud_Attendance_Yday;
    Save_Attendance(false);
    Day_Stamp cloud;
    cloud.Year = Cloud_Attendance_Year;
    cloud.Yday = Cloud_Attendance_Yday;
    // Today is compared with the cloud's day, so attendance opens only if Day_Is_New reports a new
    // day since then.
    Attendance_Able = Day_Is_New(cloud, Today_Stamp()) ? 1 : 0;
}

// ---- the packed blob: fields as held, masked ones masked

void Game_Info::Save_Cloud()
{
    PN_Packet packet;
    Write_Cloud(packet);
    Google_Cloud_Save(packet);
}

void Game_Info::Write_Cloud(PN_Packet& packet)
{
    // Load_Cloud reads by position, with no keys, so order, types and array lengths must change in
    // both functions together.
    packet << static_cast<int>(Stage) << static_cast<int>(Jewel) << static_cast<int>(Star)
           << static_cast<int>(Stage_Select);
    for (int32_t c : Item_Count)
        packet << static_cast<int>(c);
    // only the first 464 stars fit; the rest, the review and the ad word are dropped
    for (uint8_t s : Stage_Star)
        packet << static_cast<unsigned char>(s);
    packet << static_cast<int>(Review) << static_cast<int>(G.AD_Value);
}

void Game_Info::Load_Cloud(PN_Packet& packet)
{
    // Each read target starts with the current value, so a read that leaves its target untouched
    // keeps what the game already had.
    int v[4] = {Stage, Jewel, Star, Stage_Select};
    for (int& x : v)
        packet >> x;
    Stage = v[0];
    Jewel = v[1];
    Star = v[2];
    Stage_Select = v[3];
    for (int32_t& c : Item_Count) {
        int x = c;
        packet >> x;
        c = x;
    }
    for (uint8_t& s : Stage_Star) {
        unsigned char x = s;
        packet >> x;
        s = x;
    }
    int review = Review;
    int ad = G.AD_Value;
    packet >> review >> ad;
    Review = review;
    G.AD_Value = ad;
    // Clamping comes after all fields are in and before the save, so the limited values are the
    // ones written.
    Clamp_Counters();
    Save(false, true);
}

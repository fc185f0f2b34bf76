// The player's save files: small little-endian records in the writable directory,
// each written whole through a temporary file so a crash never leaves half a save.
#include "core/Game_Info.h"

#include "core/host/JNI_Bridge.h"
#include "core/Save_Bytes.h"
#include "core/_G.h"
#include "platform/base/Log.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A file shorter than its record of need bytes is set aside and reads as no file.
bool Load_File(const char* name, std::string& data, size_t need)
{
    return Load_Player_File(name, data, need);
}

// The layout of a versioned file shows in its first word, read into a zeroed
// temporary: a file too short for it counts as version 0.
int32_t Version_Of(const std::string& data)
{
    int32_t version = 0;
    Byte_Reader(data).Get_I32(version);
    return version;
}

bool Save_File(const char* name, const Byte_Writer& w)
{
    return Save_Player_File(name, w);
}

} // namespace

// ---- the door every player file is written through

const char* const Game_Info::Player_Files[] = {"Game.txt",
                                               "Save_Count.txt",
                                               "Age.txt",
                                               "DBT.txt",
                                               "KEY.txt",
                                               "HEART.txt",
                                               "Attandance.txt",
                                               "Bonus.txt",
                                               "Shop_Once_Info.txt",
                                               "Event.txt",
                                               "CHK_Continue.txt",
                                               "Gift.txt",
                                               "PO.txt",
                                               "Special_Bonus.txt",
                                               "DR_TUTORIAL.txt",
                                               "Level.txt",
                                               "Free_Gold.txt",
                                               "GP_Appear.txt",
                                               "RB.txt",
                                               "Nick.txt",
                                               "Story_Info.txt",
                                               "New_Info.txt",
                                               "New_Sub_Info.txt",
                                               "HA.txt",
                                               "HA_Item_Appear.txt",
                                               "Msg.txt",
                                               "Rank_World.txt",
                                               "Rank_Country.txt",
                                               "Once_Info.txt",
                                               "Only_Info.txt",
                                               "Parts.txt"};
const size_t Game_Info::Player_File_Count = sizeof(Player_Files) / sizeof(Player_Files[0]);

// The names collected here are the ones Write_Player_File will write; a save under another name is
// refused.
void Game_Info::Mark_File_Read(const char* name)
{
    m_Files_Read.insert(name);
}

bool Game_Info::File_Was_Read(const char* name) const
{
    return m_Files_Read.count(name) != 0;
}

// A file can be saved only after it was marked as read in this run. Otherwise default values in
// memory could replace player data that was not loaded yet.
bool Game_Info::Write_Player_File(const char* name, const std::string& bytes)
{
    if (!File_Was_Read(name)) {
        eng::log(eng::LogLevel::Error, "%s was not read in this run: its save is refused, the file stays as it was",
                 name);
        return false;
    }
    return Write_Save_File(g_Get_File_Path(name), bytes);
}

// ---- Game.txt: 561 bytes, the masked fields as held

std::string Game_Info::Game_File_Bytes()
{
    // The order is the format, and Read_Game_File must follow it: 6 words and 7 item counts make
    // 52 bytes, 500 stars bring 552, and the last three fields of 4, 1 and 4 bytes bring 561.
    Byte_Writer w;
    w.Put_I32(Stage);
    w.Put_I32(Jewel);
    w.Put_I32(Heart);
    w.Put_I32(Key);
    w.Put_I32(Star);
    w.Put_I32(Stage_Select);
    for (int32_t c : Item_Count)
        w.Put_I32(c);
    w.Put_Bytes(Stage_Star, sizeof(Stage_Star));
    w.Put_I32(Review);
    w.Put_U8(My_Pic_Index);
    w.Put_I32(Grand_Father_MSG);
    return w.Bytes();
}

void Game_Info::Read_Game_File(const std::string& data)
{
    // a short file fills its leading fields; a field cut by the end stays as it was
    // (Load never hands one over: it sets a short Game.txt aside)
    Byte_Reader r(data);
    bool ok = r.Get_I32(Stage) && r.Get_I32(Jewel) && r.Get_I32(Heart) && r.Get_I32(Key) && r.Get_I32(Star) &&
              r.Get_I32(Stage_Select);
    // Testing ok first skips the read once one has failed, so later counts keep their values.
    for (int32_t& c : Item_Count)
        ok = ok && r.Get_I32(c);
    if (!ok)
        return;
    // A star table cut short is taken as far as it goes. The fields behind it are read only when
    // it is complete, since otherwise no bytes are left for them.
    size_t stars = std::min(r.Left(), sizeof(Stage_Star));
    r.Get_Bytes(Stage_Star, stars);
    if (stars == sizeof(Stage_Star))
        r.Get_I32(Review) && r.Get_U8(My_Pic_Index) && r.Get_I32(Grand_Father_MSG);
}

// count has effect only together with cloud: Save(false, true) writes Game.txt and stops there. A
// failed write returns before the counter moves or anything is sent.
bool Game_Info::Save(bool cloud, bool count)
{
    if (!Write_Player_File("Game.txt", Game_File_Bytes()))
        return false;
    if (cloud && count)
        Save_Save_Count();
    if (cloud)
        Cloud_Send(Cloud_Op::Full);
    return true;
}

void Game_Info::Load()
{
    std::string data;
    if (Load_File("Game.txt", data, Game_File_Size)) {
        Read_Game_File(data);
        // The fields were filled directly, past the setters, so they are clamped here before use.
        Clamp_Counters();
    } else {
        // No usable Game.txt is treated as a new player, with starting amounts from the settings.
        Set_Star(0);
        Set_Heart(G.Edit.Heart_Max);
        Set_Key(G.Edit.Key_Max);
        Set_Jewel(G.Edit.Start_Gold);
        for (int k = 0; k < 7; ++k)
            Set_Item_Count(k, G.Edit.Start_Item[k]);
        Special_Bonus = 10;
    }
    Host_Report_Stage();
    G.Google_Cloud_Date_Load();
    Alloc_Social();
}

// Allocates just what is absent, so a second Load keeps the lists already filled. The trailing ()
// value-initializes the new entries.
void Game_Info::Alloc_Social()
{
    if (!FRIEND_INFO)
        FRIEND_INFO.reset(new Friend_Info[Friend_Max]());
    if (!RANK_INFO_World)
        RANK_INFO_World.reset(new Rank_Info[Rank_Max]());
    if (!RANK_INFO_Country)
        RANK_INFO_Country.reset(new Rank_Info[Rank_Max]());
    if (!MSG)
        MSG.reset(new Msg_Info[MSG_Max]());
}

// ---- Save_Count.txt

bool Game_Info::Save_Save_Count()
{
    Byte_Writer w;
    // The raised number goes to the file first and memory follows only on success, so a failed
    // write does not put memory ahead. With 7 held, 8 is written.
    w.Put_I32(Save_Count + 1);
    if (!Save_File("Save_Count.txt", w))
        return false;
    ++Save_Count;
    Host_Report_Stage();
    return true;
}

void Game_Info::Load_Save_Count()
{
    std::string data;
    // Cleared first, so a missing file counts as 0 saves.
    Save_Count = 0;
    if (Load_File("Save_Count.txt", data, 4)) {
        Byte_Reader r(data);
        r.Get_I32(Save_Count);
    }
    Host_Report_Stage();
}

// ---- Age.txt

bool Game_Info::Save_Age()
{
    Byte_Writer w;
    w.Put_I32(Age);
    return Save_File("Age.txt", w);
}

void Game_Info::Load_Age()
{
    // the start-up age gate always sees 99, whatever the file holds
    Age = 99;
    // The file is not loaded here, so it is marked by hand; without this Write_Player_File would
    // refuse the save of Age.txt.
    Mark_File_Read("Age.txt");
}

// ---- Gift.txt: the code text, zero-terminated in 16 bytes

bool Game_Info::Save_Gift(const char* code)
{
    // All 16 bytes go to the file, so the remains of a longer former code are cleared first. The
    // text is cut to 15 characters to leave room for its zero.
    std::memset(Gift, 0, sizeof(Gift));
    std::snprintf(Gift, sizeof(Gift), "%s", code ? code : "");
    Byte_Writer w;
    w.Put_Bytes(Gift, sizeof(Gift));
    bool ok = Save_File("Gift.txt", w);
    // Sent whatever the write gave; the return value tells about the file alone.
    Cloud_Send(Cloud_Op::Gift);
    return ok;
}

void Game_Info::Load_Gift()
{
    std::string data;
    if (!Load_File("Gift.txt", data, sizeof(Gift)))
        return;
    char code[sizeof(Gift)] = {};
    // At most 15 bytes are copied, so the last one stays 0 even when the file fills all 16:
    // Is_Gift compares with strcmp, which needs an end.
    std::memcpy(code, data.data(), std::min(data.size(), sizeof(code) - 1));
    std::memcpy(Gift, code, sizeof(Gift));
}

// ---- one-word and two-word files

bool Game_Info::Save_PO()
{
    Byte_Writer w;
    w.Put_I32(PO);
    return Save_File("PO.txt", w);
}

void Game_Info::Load_PO()
{
    std::string data;
    // A missing file leaves PO as it was, where Load_Special_Bonus falls back to 0.
    if (Load_File("PO.txt", data, 4))
        Byte_Reader(data).Get_I32(PO);
}

bool Game_Info::Save_Special_Bonus()
{
    Byte_Writer w;
    w.Put_I32(Special_Bonus);
    bool ok = Save_File("Special_Bonus.txt", w);
    Cloud_Send(Cloud_Op::Special_Bonus);
    return ok;
}

void Game_Info::Load_Special_Bonus()
{
    std::string data;
    Special_Bonus = 0;
    if (Load_File("Special_Bonus.txt", data, 4))
        Byte_Reader(data).Get_I32(Special_Bonus);
}

bool Game_Info::Save_DR_Tutorial()
{
    Byte_Writer w;
    w.Put_I32(DR_TUTORIAL.Done);
    // The step takes the second word of the record, though Load_DR_Tutorial does not read it back.
    w.Put_I32(DR_TUTORIAL.Step);
    return Save_File("DR_TUTORIAL.txt", w);
}

void Game_Info::Load_DR_Tutorial()
{
    std::string data;
    if (Load_File("DR_TUTORIAL.txt", data, 8))
        Byte_Reader(data).Get_I32(DR_TUTORIAL.Done);
    // the tutorial always starts its step over
    DR_TUTORIAL.Step = 0;
}

bool Game_Info::Save_Level()
{
    Byte_Writer w;
    w.Put_I32(Level);
    w.Put_I32(TM_Select);
    bool ok = Save_File("Level.txt", w);
    Cloud_Send(Cloud_Op::Level);
    return ok;
}

void Game_Info::Load_Level()
{
    std::string data;
    if (!Load_File("Level.txt", data, 8))
        return;
    Byte_Reader r(data);
    r.Get_I32(Level) && r.Get_I32(TM_Select);
}

bool Game_Info::Save_Free_Gold()
{
    Byte_Writer w;
    w.Put_I32(Free_Gold_FB);
    w.Put_I32(Free_Gold_Photo);
    w.Put_I32(Free_Gold_Share);
    return Save_File("Free_Gold.txt", w);
}

void Game_Info::Load_Free_Gold()
{
    std::string data;
    if (!Load_File("Free_Gold.txt", data, 12))
        return;
    Byte_Reader r(data);
    r.Get_I32(Free_Gold_FB) && r.Get_I32(Free_Gold_Photo) && r.Get_I32(Free_Gold_Share);
}

bool Game_Info::Save_GP_Appear()
{
    // Two words make the eight bytes Load_GP_Appear asks for; a word added here needs that number
    // raised too.
    Byte_Writer w;
    w.Put_I32(GP_Appear);
    w.Put_I32(GP_CHK);
    return Save_File("GP_Appear.txt", w);
}

void Game_Info::Load_GP_Appear()
{
    std::string data;
    if (!Load_File("GP_Appear.txt", data, 8))
        return;
    Byte_Reader r(data);
    r.Get_I32(GP_Appear) && r.Get_I32(GP_CHK);
}

bool Game_Info::Save_Random_Booster()
{
    Byte_Writer w;
    w.Put_I32(Random_Booster);
    w.Put_I32(Random_Booster_CHK ? 1 : 0);
    // Unlike Save_Level, nothing is sent to the cloud when the file could not be written.
    if (!Save_File("RB.txt", w))
        return false;
    Cloud_Send(Cloud_Op::Random_Booster);
    return true;
}

void Game_Info::Load_Random_Booster()
{
    std::string data;
    if (!Load_File("RB.txt", data, 8))
        return;
    Byte_Reader r(data);
    // Starts at the held value, so a failed read keeps it; whatever non-zero number the file holds
    // then becomes 1.
    int32_t chk = Random_Booster_CHK;
    r.Get_I32(Random_Booster) && r.Get_I32(chk);
    Random_Booster_CHK = chk != 0 ? 1 : 0;
    // a negative count kept reopening the box shop, which opens at none owned
    if (Random_Booster < 0 || Random_Booster > Counter_Max) {
        eng::log(eng::LogLevel::Error, "RB.txt holds %d random boosters; held to 0-%d", Random_Booster, Counter_Max);
        // A stored -3 becomes 0; the new value stays in memory until the next Save_Random_Booster.
        Random_Booster = std::clamp(Random_Booster, 0, static_cast<int32_t>(Counter_Max));
    }
}

// ---- Nick.txt: a reserved word, then the name in 128 bytes

bool Game_Info::Save_Nick_Name()
{
    Byte_Writer w;
    w.Put_I32(0);
    w.Put_Bytes(Nick_Name, sizeof(Nick_Name));
    return Save_File("Nick.txt", w);
}

void Game_Info::Load_Nick_Name()
{
    std::string data;
    if (!Load_File("Nick.txt", data, 4 + sizeof(Nick_Name))) {
        // Without a usable file the player gets a generated name, which Make_Nick_Name also saves
        // so that the next start can find it.
        Make_Nick_Name();
        return;
    }
    Byte_Reader r(data);
    char name[sizeof(Nick_Name)] = {};
    // Reads at most one byte less than the array holds, which leaves a zero at the end even if the
    // stored name has none.
    if (r.Skip(4))
        r.Get_Bytes(name, std::min(r.Left(), sizeof(name) - 1));
    std::memcpy(Nick_Name, name, sizeof(Nick_Name));
}

// ---- versioned files: the savers always write version 1

bool Game_Info::Save_Story()
{
    Byte_Writer w;
    w.Put_I32(1);
    for (int32_t f : Story)
        w.Put_I32(f);
    return Save_File("Story_Info.txt", w);
}

void Game_Info::Load_Story()
{
    std::string data;
    // No length is asked for yet, as it depends on the version read next.
    if (!Load_File("Story_Info.txt", data, 0))
        return;
    // Version 1 is 4 + 4 * 5 = 24 bytes, any other 20. With four flags Story[4] keeps its value.
    int flags = Version_Of(data) == 1 ? 5 : 4;
    if (Player_File_Cut_Short("Story_Info.txt", data, 4 + 4 * static_cast<size_t>(flags)))
        return;
    Byte_Reader r(data);
    r.Skip(4);
    for (int k = 0; k < flags; ++k)
        r.Get_I32(Story[k]);
}

bool Game_Info::Save_BTN_New()
{
    Byte_Writer w;
    w.Put_I32(1);
    for (int32_t f : BTN_New)
        w.Put_I32(f);
    for (int32_t f : CR_Info)
        w.Put_I32(f);
    for (int32_t f : Target_New)
        w.Put_I32(f);
    bool ok = Save_File("New_Info.txt", w);

    // The sub table goes to its own file, behind a version word that Load_BTN_New skips.
    Byte_Writer sub;
    sub.Put_I32(0);
    for (int32_t f : Target_New_Sub)
        sub.Put_I32(f);
    // ok stands behind the call, so the sub file is written even when the first write failed, and
    // true needs both.
    return Save_File("New_Sub_Info.txt", sub) && ok;
}

void Game_Info::Load_BTN_New()
{
    std::string data;
    bool have = Load_File("New_Info.txt", data, 0);
    // With 14 targets of 4 bytes, version 1 is due 4 * (1 + 5 + 4) + 56 = 96 bytes and any other
    // 88. A wrong badge count would shift the fields after it.
    int badges = Version_Of(data) == 1 ? 5 : 4;
    int states = Version_Of(data) == 1 ? 4 : 3;
    if (have && !Player_File_Cut_Short("New_Info.txt", data,
                                       4 * static_cast<size_t>(1 + badges + states) + sizeof(Target_New))) {
        Byte_Reader r(data);
        r.Skip(4);
        for (int k = 0; k < badges; ++k)
            r.Get_I32(BTN_New[k]);
        for (int k = 0; k < states; ++k)
            r.Get_I32(CR_Info[k]);
        for (int32_t& f : Target_New)
            r.Get_I32(f);
    }
    // Read whether or not New_Info.txt was usable, so one damaged file does not cost the other.
    if (Load_File("New_Sub_Info.txt", data, 4 + sizeof(Target_New_Sub))) {
        Byte_Reader r(data);
        r.Skip(4);
        for (int32_t& f : Target_New_Sub)
            r.Get_I32(f);
    }
}

bool Game_Info::Save_HA(bool send)
{
    Byte_Writer w;
    w.Put_I32(1);
    w.Put_Bytes(HA_Item, sizeof(HA_Item));
    if (!Save_File("HA.txt", w))
        return false;
    // Reached only after a good write, so a failed save sends nothing to the cloud.
    if (send)
        Cloud_Send(Cloud_Op::HA);
    return true;
}

void Game_Info::Load_HA()
{
    std::string data;
    if (!Load_File("HA.txt", data, 0))
        return;
    // Version 1 has five areas, any other four; with four, HA_Item[4] stays as it was.
    int areas = Version_Of(data) == 1 ? 5 : 4;
    if (Player_File_Cut_Short("HA.txt", data, 4 + sizeof(HA_Item[0]) * static_cast<size_t>(areas)))
        return;
    Byte_Reader r(data);
    r.Skip(4);
    for (int a = 0; a < areas; ++a)
        r.Get_Bytes(HA_Item[a], sizeof(HA_Item[a]));
}

// ---- HA_Item_Appear.txt: five groups of seven flags; a 7-byte file holds area 0

bool Game_Info::Save_HA_Item_Appear()
{
    Byte_Writer w;
    w.Put_Bytes(HA_Item_Appear, sizeof(HA_Item_Appear));
    return Save_File("HA_Item_Appear.txt", w);
}

void Game_Info::Load_HA_Item_Appear()
{
    std::string data;
    if (!Load_File("HA_Item_Appear.txt", data, 0))
        return;
    // There is no version word, so the length decides: exactly 7 bytes is one group, and any other
    // length is held to five groups, 35 bytes. One group leaves areas 1 to 4 untouched.
    int groups = data.size() == 7 ? 1 : 5;
    if (Player_File_Cut_Short("HA_Item_Appear.txt", data, sizeof(HA_Item_Appear[0]) * static_cast<size_t>(groups)))
        return;
    Byte_Reader r(data);
    for (int a = 0; a < groups; ++a)
        r.Get_Bytes(HA_Item_Appear[a], sizeof(HA_Item_Appear[a]));
}

// ---- seams to the host and the cloud

void Game_Info::Host_Report_Stage()
{
    // the progress, not the save counter
    FB_Save_Count(Stage);
}

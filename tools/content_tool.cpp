// Content tool.
//   kzq_content_tool maps [--no-check] [--tables DIR] OUT_DIR/ Stage_NNN.txt|DIR...
//       six map files per stage (a folder gives every Stage_NNN.txt in it). Every goal is checked first against the
//       stage's own map, with the monster and object tables of DIR (OUT_DIR
//       unless given), and the map against the stage start's play rules; one
//       stage that cannot be won or played and nothing is written.
//       --no-check writes stages as they stand (fixtures that break on purpose).
//   kzq_content_tool settings PATH
//       KZQ_Edit.txt with the defaults
//   kzq_content_tool player [--date YYYY-MM-DD[THH:MM]] [--content DIR] DATA_DIR [KEY=VALUE...]
//       a player's data directory for a run of kzq: reads it as the game does
//       (nothing there is a new player, with the settings of DIR's KZQ_Edit.txt
//       when given), sets the keys through the game's own save code and prints
//       every key back as read, one KEY=VALUE a line. --date is "now" (as
//       kzq --date). An unknown key or a value the game would not keep as
//       written is refused, naming it, and nothing is written. parts= is the
//       owned costume parts and outfit= the six worn ones, ids joined by "+"
//       (a comma would split the e2e helpers' lists of keys). message= queues
//       one local heart message, TYPE+SENDER+DUE (2 a request, 3 a gift; the
//       sender's id, also its name; when it comes due, as --date), once a key;
//       they print back one message= a line after messages=, their count.
// A stage's file number is the NNN of its description's name, 1-1000.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Contact_Sheet.h"
#include "Stage_Check.h"
#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/data/Content_Tables.h"
#include "core/data/Edit_File.h"
#include "core/data/Map_File.h"
#include "core/data/Map_Rules.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"

namespace {

const char* const USAGE =
    "usage: kzq_content_tool maps [--no-check] [--tables DIR] OUT_DIR/ Stage_NNN.txt... | settings PATH\n"
    "       | player [--date YYYY-MM-DD[THH:MM]] [--content DIR] DATA_DIR [KEY=VALUE...]\n"
    "       | sheet OUT.png SHOT.png...\n";

int Map_Number(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int n = 0;
    char tail[8] = {};
    if (std::sscanf(name.c_str(), "Stage_%4d.%4s", &n, tail) != 2 || std::strcmp(tail, "txt") != 0)
        return -1;
    return n >= 1 && n <= 1000 ? n : -1;
}

bool Read_File(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool Read_Table(const std::string& path, std::string& text)
{
    if (Read_File(path, text))
        return true;
    std::fprintf(stderr, "cannot read %s, which the stage check needs (or --no-check)\n", path.c_str());
    return false;
}

bool Read_Tables(std::string dir, Content_Tables& tables)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    std::string monsters, objects;
    if (!Read_Table(dir + "Monster.txt", monsters) || !Read_Table(dir + "Object.txt", objects))
        return false;
    tables.Read_Monster(monsters.data(), monsters.size());
    tables.Read_Object(objects.data(), objects.size());
    return true;
}

int Maps(int argc, char** argv)
{
    bool check = true;
    std::string tables_dir;
    int k = 2;
    for (; k < argc && std::strncmp(argv[k], "--", 2) == 0; ++k) {
        if (std::strcmp(argv[k], "--no-check") == 0) {
            check = false;
        } else if (std::strcmp(argv[k], "--tables") == 0 && k + 1 < argc) {
            tables_dir = argv[++k];
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (k >= argc) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string dir = argv[k++];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    Content_Tables tables;
    if (check && !Read_Tables(tables_dir.empty() ? dir : tables_dir, tables))
        return 1;
    // a folder stands for the descriptions in it (the generated stages)
    std::vector<std::string> files;
    for (; k < argc; ++k) {
        if (!std::filesystem::is_directory(argv[k])) {
            files.push_back(argv[k]);
            continue;
        }
        std::vector<std::string> in;
        for (const auto& e : std::filesystem::directory_iterator(argv[k]))
            if (Map_Number(e.path().string()) > 0)
                in.push_back(e.path().string());
        std::sort(in.begin(), in.end());
        files.insert(files.end(), in.begin(), in.end());
    }
    // every stage read and checked before any is written
    std::vector<std::pair<int, Map_Stage>> stages;
    std::string messages;
    for (const std::string& file : files) {
        int n = Map_Number(file);
        std::string text;
        if (n < 0 || !Read_File(file, text)) {
            messages += file + ": not a readable Stage_NNN.txt\n";
            continue;
        }
        stages.emplace_back(n, Map_Stage());
        if (Stage_Text_Read(file, n, text, check ? &tables : nullptr, stages.back().second, messages) && check)
            // the rules the stage start holds a map to
            if (const Map_Fault unplayable = Map_Rules_Check(stages.back().second))
                messages += file + ": " + unplayable.What + "\n";
    }
    if (!messages.empty()) {
        std::fputs(messages.c_str(), stderr);
        return 1;
    }
    // the map writer's own text, written plainly: the build writes every map
    // afresh, so it needs none of the saves' syncing of each of 6000 files
    for (const auto& s : stages)
        for (int kind = 0; kind < Map_File::KIND_COUNT; ++kind) {
            const std::string path = dir + Map_File::File_Name(s.first, static_cast<Map_File::Kind>(kind));
            std::ofstream out(path, std::ios::binary);
            out << Map_File::Write(s.second, static_cast<Map_File::Kind>(kind));
            if (!out.flush()) {
                std::fprintf(stderr, "Stage_%03d: cannot write %s\n", s.first, path.c_str());
                return 1;
            }
        }
    return 0;
}

int Settings(const char* path)
{
    // the settings editor's own defaults: 5000 gold and one of each item
    int items[7] = {1, 1, 1, 1, 1, 1, 1};
    if (!Edit_File_Write(path, Edit_File_Book_From(Edit_Info(), 5000, items))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// ---- player ----

// One key of the player's save data: what it holds and how it is given.
struct Player_Key
{
    enum class Kind { Number, Time, Parts, Message };
    const char* Name;
    Kind How;
    long long Least, Most; // a number's range; for parts how many ids (-1: any)
    const char* Help;
};

// One key as given: its number, or its part ids.
struct Player_Value
{
    const Player_Key* Key = nullptr;
    long long Number = 0;
    std::vector<uint16_t> Ids;
    Msg_Mgr_Info Message{};
};

// The stages the game has ids for, and the counters' range the game holds a
// counter read from Game.txt to.
const Player_Key PLAYER_KEYS[] = {
    {"stage", Player_Key::Kind::Number, 0, 999, "the furthest stage reached, 0-999"},
    {"select", Player_Key::Kind::Number, 0, 999, "the selected stage, 0-999"},
    {"gold", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "gold"},
    {"hearts", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "hearts"},
    {"keys", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "hidden-area keys"},
    {"stars", Player_Key::Kind::Number, 0, Game_Info::Counter_Max,
     "the star box's stars (the game holds them to the box's price)"},
    {"heart_time", Player_Key::Kind::Time, 0, 0, "when the next heart's refill started, never after now"},
    {"first_run", Player_Key::Kind::Number, 0, 1, "1: the next start is the first ever (the opening story)"},
    {"attendance", Player_Key::Kind::Number, 0, 1, "1: today's attendance is taken"},
    {"parts", Player_Key::Kind::Parts, 0, -1, "the costume parts owned, ids joined by +, oldest first; not 1 or 5001"},
    {"outfit", Player_Key::Kind::Parts, 6, 6, "the parts worn: hat+shirt+pants+glasses+beard+suit ids, 0 none"},
    {"ticket0", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for hats"},
    {"ticket1", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for shirts"},
    {"ticket2", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for pants"},
    {"ticket3", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for glasses"},
    {"ticket4", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for beards"},
    {"ticket5", Player_Key::Kind::Number, 0, Game_Info::Counter_Max, "costume tickets for suits"},
    {"message", Player_Key::Kind::Message, 0, 0,
     "a local heart message TYPE+SENDER+DUE: 2 a request or 3 a gift, the sender's id (digits), when it is due"},
};

// The dress room's first visit hands these out, and every start before it
// takes them back, owned or worn.
const uint16_t TUTORIAL_PARTS[] = {1, 5001};

// Part ids joined by "+" ("" none); a message naming the key when they will not do.
std::string Read_Part_Ids(const Player_Key& key, const std::string& text, std::vector<uint16_t>& ids)
{
    const bool outfit = key.Least == 6;
    const std::string want = std::string(key.Name) + " needs " +
                             (outfit ? "six part ids 0-5999 joined by +" : "distinct part ids 1-5999 joined by +") +
                             ", got \"" + text + "\"";
    size_t at = 0;
    while (!text.empty() && at <= text.size()) {
        const size_t comma = std::min(text.find('+', at), text.size());
        const std::string one = text.substr(at, comma - at);
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(one.c_str(), &end, 10);
        if (one.empty() || *end != '\0' || errno != 0 || v < (outfit ? 0 : 1) || v > Game_Info::Part_ID_Max)
            return want;
        ids.push_back(static_cast<uint16_t>(v));
        at = comma + 1;
    }
    if (outfit ? ids.size() != 6 : ids.size() > static_cast<size_t>(Game_Info::Part_ID_Max))
        return want;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (uint16_t t : TUTORIAL_PARTS)
            if (ids[i] == t)
                return std::string(key.Name) + ": part " + std::to_string(t) +
                       " comes with the dress room's first visit, got \"" + text + "\"";
        for (size_t j = 0; !outfit && j < i; ++j)
            if (ids[j] == ids[i])
                return want;
    }
    return "";
}

// TYPE+SENDER+DUE; a message naming the key when it will not do.
std::string Read_Message(const Player_Key& key, const std::string& text, Msg_Mgr_Info& m)
{
    const std::string want = std::string(key.Name) +
                             " needs TYPE+SENDER+DUE: 2 or 3, an id of 1-32 digits and a time as "
                             "YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"" +
                             text + "\"";
    const size_t a = text.find('+');
    const size_t b = a == std::string::npos ? a : text.find('+', a + 1);
    if (b == std::string::npos)
        return want;
    const std::string type = text.substr(0, a), id = text.substr(a + 1, b - a - 1);
    int64_t due = 0;
    if ((type != "2" && type != "3") || id.empty() || id.size() > 32 ||
        id.find_first_not_of("0123456789") != std::string::npos || !eng::parseLocalTime(text.substr(b + 1), due) ||
        due <= 0)
        return want;
    m = Msg_Mgr_Info{};
    m.Type = type[0] - '0';
    std::snprintf(m.ID, sizeof(m.ID), "%s", id.c_str());
    std::snprintf(m.Name, sizeof(m.Name), "%s", id.c_str());
    m.Time = due;
    return "";
}

std::string Part_Ids_Text(const uint16_t* ids, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += (i ? "+" : "") + std::to_string(ids[i]);
    return out;
}

const Player_Key* Find_Player_Key(const std::string& name)
{
    for (const Player_Key& k : PLAYER_KEYS)
        if (name == k.Name)
            return &k;
    return nullptr;
}

// A key's value as the file will hold it; a message naming it when it will not do.
std::string Read_Player_Value(const Player_Key& key, const std::string& text, long long now, long long& value)
{
    if (key.How == Player_Key::Kind::Time) {
        int64_t seconds = 0;
        if (!eng::parseLocalTime(text, seconds))
            return std::string(key.Name) + " needs a time as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"" + text + "\"";
        // the game takes a refill that started in the future as starting now
        if (seconds > now)
            return std::string(key.Name) + " is after now, got \"" + text + "\"";
        value = seconds;
        return "";
    }
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < key.Least || v > key.Most)
        return std::string(key.Name) + " needs a whole number from " + std::to_string(key.Least) + " to " +
               std::to_string(key.Most) + ", got \"" + text + "\"";
    value = v;
    return "";
}

std::string Time_Text(long long seconds)
{
    std::tm t = eng::Clock::instance().localTime(static_cast<time_t>(seconds));
    // room for any int in every field, so nothing is ever cut
    char text[80];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min);
    std::string out = text;
    if (t.tm_sec != 0) {
        std::snprintf(text, sizeof(text), ":%02d", t.tm_sec);
        out += text;
    }
    return out;
}

bool First_Run_Marker()
{
    return std::filesystem::exists(g_Get_File_Path("Once_Info.txt"));
}

// The owned and worn parts as the game reads them at its start.
void Load_Parts()
{
    G.Info.Load_DR_Tutorial();
    G.Info.Load_Parts();
}

// The keys as the game reads them from the data directory.
void Print_Player()
{
    Game_Info& info = G.Info;
    info.Load();
    info.Load_Heart_Time();
    Load_Parts();
    // a directory without the attendance file has not taken it
    const bool attendance_file = std::filesystem::exists(g_Get_File_Path("Attandance.txt"));
    if (attendance_file)
        info.Load_Attendance();
    std::printf("stage=%d\nselect=%d\ngold=%d\nhearts=%d\nkeys=%d\nheart_time=%s\nfirst_run=%d\nattendance=%d\n",
                info.Get_Stage(), info.Get_Stage_Select(), info.Get_Jewel(), info.Get_Heart(), info.Get_Key(),
                Time_Text(info.Heart_Time).c_str(), First_Run_Marker() ? 0 : 1,
                attendance_file && info.Get_Attendance_Able() == 0 ? 1 : 0);
    // the star box's stars; read only: all stars won, and each won stage's (1-based) stars
    std::string won;
    for (int n = 0; n < 500; ++n)
        if (const int s = info.Get_Stage_Star(static_cast<uint16_t>(n)))
            won += (won.empty() ? "" : ",") + std::to_string(n + 1) + ":" + std::to_string(s);
    std::printf("attendance_count=%d\n", attendance_file ? info.Get_Attendance_Count() : 0);
    std::printf("stars=%d\nstar_total=%d\nstage_stars=%s\n", info.Get_Star(), info.Get_Star_Total(), won.c_str());
    // read only: the seven item counts, hammers, jewels and the five moves
    std::string items;
    for (int i = 0; i < 7; ++i)
        items += (i ? "+" : "") + std::to_string(info.Get_Item_Count(i));
    std::printf("items=%s\n", items.c_str());
    uint16_t worn[Game_Info::Part_Kinds];
    for (int kind = 0; kind < Game_Info::Part_Kinds; ++kind)
        worn[kind] = static_cast<uint16_t>(info.Get_My_Part(kind));
    std::printf("parts=%s\noutfit=%s\n",
                Part_Ids_Text(info.Get_SAVE_PARTS_INFO()->List.get(), info.Get_Parts_Total()).c_str(),
                Part_Ids_Text(worn, Game_Info::Part_Kinds).c_str());
    for (int kind = 0; kind < 6; ++kind)
        std::printf("ticket%d=%d\n", kind, attendance_file ? info.Get_Avata_Tiket(kind) : 0);
    // the local messages in slot order
    info.Load_MSG_Mgr();
    std::printf("messages=%d\n", info.Get_MSG_Mgr_Total(false));
    const Msg_Mgr_Info* local = info.Get_MSG_Mgr();
    for (int k = 0; k < Game_Info::MSG_Mgr_Max; ++k)
        if (local[k].Time > 0)
            std::printf("message=%d+%s+%s\n", local[k].Type, local[k].ID, Time_Text(local[k].Time).c_str());
}

// Today's attendance taken, or (as the day before took it) still to take.
// The attendance file as loaded (tickets included), with the take's date set
// to today when taken, else to the day before.
bool Stamp_Attendance(bool taken)
{
    Game_Info& info = G.Info;
    info.Stamp_Attendance_Today();
    if (!taken) {
        // the day before; the first day of a year goes back to the year before
        if (info.Attendance_Yday > 0) {
            --info.Attendance_Yday;
        } else {
            --info.Attendance_Year;
            info.Attendance_Yday = 364;
        }
    }
    return info.Save_Attendance(false);
}

// Taken today, the day's greeting that opened the calendar has been had too:
// the day record holds today, so the next start greets no more.
bool Save_Attendance_Taken(bool taken)
{
    G.Info.Load_Attendance();
    bool ok = Stamp_Attendance(taken);
    if (taken) {
        std::string day;
        Load_Player_File("KEY.txt", day); // read first, as the game reads it before a save
        ok = G.Info.Save_Key_Time() && ok;
    }
    return ok;
}

// The tickets given (-1 for a kind not given) into the attendance file, whose
// attendance stays taken or not as it was.
bool Save_Tickets(const int (&tickets)[6])
{
    Game_Info& info = G.Info;
    info.Load_Attendance();
    for (int kind = 0; kind < 6; ++kind)
        if (tickets[kind] >= 0)
            info.Set_Avata_Tiket(kind, tickets[kind]);
    return Stamp_Attendance(info.Get_Attendance_Able() == 0);
}

int Player(int argc, char** argv)
{
    eng::Clock& clock = eng::Clock::instance();
    clock.setVirtual(true);
    clock.setNow(static_cast<double>(std::time(nullptr)));
    std::string content;
    int k = 2;
    for (; k + 1 < argc && std::strncmp(argv[k], "--", 2) == 0; k += 2) {
        int64_t date = 0;
        if (std::strcmp(argv[k], "--date") == 0 && eng::parseLocalTime(argv[k + 1], date)) {
            clock.setNow(static_cast<double>(date));
        } else if (std::strcmp(argv[k], "--content") == 0) {
            content = argv[k + 1];
        } else {
            std::fprintf(stderr, "player: %s %s cannot be read\n%s", argv[k], argv[k + 1], USAGE);
            return 2;
        }
    }
    if (k >= argc || std::strncmp(argv[k], "--", 2) == 0) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const std::string dir = argv[k++];

    // every key read before anything is written
    const long long now = static_cast<long long>(clock.nowSeconds());
    std::vector<Player_Value> given;
    for (; k < argc; ++k) {
        const std::string arg = argv[k];
        const size_t equals = arg.find('=');
        const Player_Key* key = Find_Player_Key(arg.substr(0, equals));
        if (equals == std::string::npos || key == nullptr) {
            std::fprintf(stderr, "player: unknown key \"%s\"; nothing written. The keys:\n",
                         arg.substr(0, equals).c_str());
            for (const Player_Key& p : PLAYER_KEYS)
                std::fprintf(stderr, "  %-11s %s\n", p.Name, p.Help);
            return 2;
        }
        Player_Value value;
        value.Key = key;
        const std::string text = arg.substr(equals + 1);
        const std::string problem = key->How == Player_Key::Kind::Parts ? Read_Part_Ids(*key, text, value.Ids)
                                    : key->How == Player_Key::Kind::Message
                                        ? Read_Message(*key, text, value.Message)
                                        : Read_Player_Value(*key, text, now, value.Number);
        if (!problem.empty()) {
            std::fprintf(stderr, "player: %s; nothing written\n", problem.c_str());
            return 2;
        }
        given.push_back(value);
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(dir);
    std::string unusable;
    if (!files->checkWritablePath(unusable)) {
        std::fprintf(stderr, "player: %s\n", unusable.c_str());
        return 1;
    }
    if (!content.empty()) {
        files->setContentRoot(content);
        G.Load_Edit();
    }

    Game_Info& info = G.Info;
    info.Load();
    info.Load_Heart_Time();
    Load_Parts();
    info.Load_MSG_Mgr();
    bool game = false, parts = false, messages = false, ok = true;
    // the messages queue as the game queues them, before anything is written
    for (const Player_Value& given_value : given) {
        if (given_value.Key->How != Player_Key::Kind::Message)
            continue;
        const int before = info.Get_MSG_Mgr_Total(false);
        info.Add_MSG(&given_value.Message);
        if (info.Get_MSG_Mgr_Total(false) == before) {
            std::fprintf(stderr,
                         "player: message from %s: ten are queued or one from that sender is; nothing written\n",
                         given_value.Message.ID);
            return 2;
        }
        messages = true;
    }
    int tickets[6] = {-1, -1, -1, -1, -1, -1};
    bool any_ticket = false;
    for (const Player_Value& given_value : given) {
        const std::string name = given_value.Key->Name;
        const long long value = given_value.Number;
        const int v = static_cast<int>(value);
        if (name == "stage") {
            info.Set_Stage(v);
            game = true;
        } else if (name == "select") {
            info.Set_Stage_Select(v);
            game = true;
        } else if (name == "gold") {
            info.Set_Jewel(v);
            game = true;
        } else if (name == "hearts") {
            info.Set_Heart(v);
            game = true;
        } else if (name == "keys") {
            info.Set_Key(v);
            game = true;
        } else if (name == "stars") {
            info.Set_Star(v);
            game = true;
        } else if (name == "heart_time") {
            info.Heart_Time = value;
            ok = info.Save_Heart_Time() && ok;
        } else if (name == "parts") {
            while (info.Get_Parts_Total() > 0)
                info.Del_Parts(info.Get_Parts_Index(0));
            for (uint16_t id : given_value.Ids)
                info.Add_Parts(id);
            parts = true;
        } else if (name == "outfit") {
            for (int kind = 0; kind < Game_Info::Part_Kinds; ++kind)
                info.Set_My_Part(kind, given_value.Ids[static_cast<size_t>(kind)]);
            parts = true;
        } else if (name.compare(0, 6, "ticket") == 0) {
            tickets[name[6] - '0'] = v;
            any_ticket = true;
        } else if (name == "message") {
            // queued before anything was written
        } else if (name == "first_run") {
            if (v == 0)
                info.CHK_Once();
            else
                std::filesystem::remove(g_Get_File_Path("Once_Info.txt"));
        } else {
            ok = Save_Attendance_Taken(v == 1) && ok;
        }
    }
    // after the attendance key, which writes the same file
    if (any_ticket)
        ok = Save_Tickets(tickets) && ok;
    if (game)
        ok = info.Save(false, false) && ok;
    if (parts)
        ok = info.Save_Parts() && ok;
    if (messages)
        ok = info.Save_MSG_Mgr() && ok;
    if (!ok) {
        std::fprintf(stderr, "player: %s could not be written\n", dir.c_str());
        return 1;
    }
    Print_Player();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "maps") == 0)
        return Maps(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "settings") == 0)
        return Settings(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "player") == 0)
        return Player(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "sheet") == 0) {
        // a quarter of each side, four to a row: a phone's screenshots as thumbnails
        std::string error;
        if (!Write_Contact_Sheet(argv[2], std::vector<std::string>(argv + 3, argv + argc), 4, 4, error)) {
            std::fprintf(stderr, "kzq_content_tool: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    std::fputs(USAGE, stderr);
    return 2;
}

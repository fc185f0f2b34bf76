#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/Content_Tables.h"
#include "core/data/Map_Info.h"
#include "core/data/Map_State.h"
#include "core/data/Part_Info.h"
#include "core/Social_Info.h"

namespace eng {
class SpriteFrame;
}

// The dress-room tutorial, read and changed in place by the dress room.
struct DR_TUTORIAL_INFO
{
    int32_t Done = 0;
    int32_t Step = 0;
};

// Everything the game knows about the player, plus the content tables, the loaded
// stage map and the costume catalogue. One instance lives in G for the whole run.
//
// The header is kept in sections (player record, content tables, stage map, costume
// parts, social, progress flags) so each can grow on its own.
//
// Game_Info.cpp         creation and the player record's accessors with logic
// Game_Info_Save.cpp    the player's save files
// Game_Info_Days.cpp    hearts and keys, and the offers that come once a day
// Game_Info_Flags.cpp   progress flags, badges and small counters
// Game_Info_Social.cpp  social records, the local message queue and the ranking caches
// Game_Info_Tables.cpp  content tables
// Game_Info_Parts.cpp   costume parts: catalogue, pick groups, owned and worn parts, tickets
// Game_Info_Cloud.cpp   cloud backup and restore
// Game_Info_Map.cpp     the loaded stage map
// Game_Info_Reward.cpp  what a won stage earns, granted and saved at once
class PN_Packet;

class Game_Info
{
public:
    Game_Info();
    ~Game_Info();
    Game_Info(const Game_Info&) = delete;
    Game_Info& operator=(const Game_Info&) = delete;

    // ==== player record: plain accessors ====
    int Get_Stage() const { return Stage; }
    void Set_Stage(int v) { Stage = v; }
    int Get_Stage_Select() const { return Stage_Select; }
    void Set_Stage_Select(int v) { Stage_Select = v; }
    int Get_HA_Stage_Select() const { return HA_Stage_Select; }
    void Set_HA_Stage_Select(int v) { HA_Stage_Select = v; }
    int Get_TM_Select() const { return TM_Select; }
    void Set_TM_Select(int v) { TM_Select = v; }
    int Get_Level() const { return Level; }
    void Set_Level(int v) { Level = v; }
    int Get_HA_Index() const { return HA_Index; }
    void Set_HA_Index(int v) { HA_Index = v; }
    int Get_Age() const { return Age; }
    void Set_Age(int v) { Age = v; }
    int Get_Review() const { return Review; }
    void Set_Review(int v) { Review = v; }
    uint8_t Get_My_Pic_Index() const { return My_Pic_Index; }
    void Set_My_Pic_Index(uint8_t v) { My_Pic_Index = v; }
    uint8_t Get_Star_Count() const { return Star_Count; }
    void Set_Star_Count(uint8_t v) { Star_Count = v; }
    int Get_Gold_Count() const { return Gold_Count; }
    void Set_Gold_Count(int v) { Gold_Count = v; }
    // The words a stage leaves the lobby (or the hidden-area map) about how it ended.
    static constexpr uint8_t LAST_RESULT_NONE = 0; // none, or already acted on
    static constexpr uint8_t LAST_RESULT_WON = 1;
    static constexpr uint8_t LAST_RESULT_FAIL_HOME = 126; // home from the fail popup: the gold bag may drop
    static constexpr uint8_t LAST_RESULT_RETRY = 255;     // the ready popup opens again
    uint8_t Get_Last_Stage_Result() const { return Last_Stage_Result; }
    void Set_Last_Stage_Result(uint8_t v) { Last_Stage_Result = v; }
    int Get_Save_Count() const { return Save_Count; }
    void Set_Save_Count(int v) { Save_Count = v; }
    int Get_PO() const { return PO; }
    void Set_PO(int v) { PO = v; }
    int Get_CR_Info(int i) const;
    void Set_CR_Info(int i, int v);
    uint8_t Get_Attendance_Once() const { return Attendance_Once; }
    void Set_Attendance_Once(int v) { Attendance_Once = static_cast<uint8_t>(v & 1); }
    char* Get_My_Temp_Name() { return My_Temp_Name; }
    Msg_Mgr_Info* Get_MSG_Mgr() { return MSG_Mgr; }

    // ==== player record: accessors with logic ====
    int Get_Jewel() const;
    void Set_Jewel(int v);
    int Get_Star() const;
    void Set_Star(int v);
    int Get_Heart() const;
    void Set_Heart(int v);
    int Get_Key() const;
    void Set_Key(int v);
    int Get_Item_Count(int i) const;
    void Set_Item_Count(int i, int v);
    uint8_t Get_Stage_Star(uint16_t n) const;
    void Set_Stage_Star(uint16_t n, uint8_t s);
    int Get_Star_Total() const;
    int Get_Story() const;
    // Story 4 and the fourth hidden area dress crowns and boxes in amber.
    bool Is_Amber() const;
    char* Get_My_Pic_File_Name(int i);
    int Get_HA_Item_Appear(int a, int i) const;
    void Set_HA_Item_Appear(int a, int i, int v);
    // What the game can count of gold, hearts, keys and each item: two such
    // counts added never pass the largest int32.
    static constexpr int Counter_Max = 999999999;
    // A counter with an amount added (or taken), kept in 0..Counter_Max: every
    // add of gold, hearts, keys, items and boxes goes through it.
    static int Counter_Add(int count, int64_t amount);
    // The furthest stage and stage select the game reaches (a time-machine win
    // sets both to its index + 1, up to this), and a stage's most stars.
    static constexpr int Stage_Progress_Max = 1000;
    static constexpr uint8_t Stage_Star_Max = 3;
    // Counters that came from outside (Game.txt, the cloud) into their ranges:
    // gold, hearts, keys and items 0..Counter_Max (hearts and keys bought above
    // their maximum stay), stars 0..Box_Open_Star, stage and stage select
    // 0..Stage_Progress_Max, each stage's stars 0..Stage_Star_Max. A value inside
    // keeps its bytes; one outside is said in one log line.
    void Clamp_Counters();

    // ==== player save files ====
    bool Save(bool cloud, bool count);
    void Load();
    bool Save_Save_Count();
    void Load_Save_Count();
    bool Save_Age();
    void Load_Age();
    bool Save_Gift(const char* code);
    void Load_Gift();
    bool Save_PO();
    void Load_PO();
    bool Save_Special_Bonus();
    void Load_Special_Bonus();
    bool Save_DR_Tutorial();
    void Load_DR_Tutorial();
    bool Save_Level();
    void Load_Level();
    bool Save_Free_Gold();
    void Load_Free_Gold();
    bool Save_GP_Appear();
    void Load_GP_Appear();
    bool Save_Random_Booster();
    void Load_Random_Booster();
    bool Save_Nick_Name();
    void Load_Nick_Name();
    bool Save_Story();
    void Load_Story();
    bool Save_BTN_New();
    void Load_BTN_New();
    bool Save_HA(bool send);
    void Load_HA();
    bool Save_HA_Item_Appear();
    void Load_HA_Item_Appear();

    // ==== hearts and keys ====
    void Init_Heart();
    void Load_Heart_Time();
    bool Save_Heart_Time();
    void Increase_Heart();
    void Decrease_Heart();
    // Refills and writes the time to the next heart as "mm:ss"; true when a heart came.
    bool Process_Heart(char* buffer, size_t size = 16);
    int Time_Heart() const;
    void Load_Key_Time();
    bool Save_Key_Time();
    void Decrease_Key();
    void Save_Key_Cloud();
    void Load_Heart_Free();
    int Get_Heart_Free() const { return Heart_Free; }
    bool Save_Heart_Free();

    // ==== day-stamped offers ====
    void Load_Attendance();
    // Writes the file with the date of the last take, whatever today is.
    bool Save_Attendance(bool send);
    // The calendar's take: the date the next save writes becomes today.
    void Stamp_Attendance_Today();
    int Get_Attendance_Count() const { return Attendance_Count; }
    void Set_Attendance_Count(int v) { Attendance_Count = v; }
    int Get_Attendance_Able() const { return Attendance_Able; }
    void Set_Attendance_Able(int v) { Attendance_Able = v; }
    int Get_Daily_Jewel();
    bool Get_Daily() const { return Daily == 1; }
    void CHK_Daily();
    void Set_Daily(int year, int month, int day);
    int Get_Shot_AD_Bonus_Once();
    void Get_Shot_AD_Bonus_Complete();
    int Get_Event_Alarm();
    bool Get_Event();
    void Load_CHK_Continue();
    bool Save_CHK_Continue();
    int Get_CHK_Continue() const { return CHK_Continue; }
    void Set_CHK_Continue(int v) { CHK_Continue = v; }
    // Gold a continue costs now: 80 % (fraction dropped) in state 1, else the full price.
    int Get_Continue_Gold() const;

    // ==== progress flags, badges and small counters ====
    int Get_Story(int i) const;
    void Set_Story(int i, int v);
    int Get_BTN_New(int i) const;
    void Set_BTN_New(int i, int v);
    void Add_Target_New(int kind);
    bool CHK_Target_New(int kind) const;
    void Set_Target_New(int i, int kind);
    int Get_Target_New(int i) const;
    DR_TUTORIAL_INFO* Get_DR_TUTORIAL() { return &DR_TUTORIAL; }
    int Get_GP_Appear() const { return GP_Appear; }
    void Set_GP_Appear(int v) { GP_Appear = v; }
    int Get_GP_CHK() const { return GP_CHK; }
    void Set_GP_CHK(int v) { GP_CHK = v; }
    int Get_Free_Gold_FB() const { return Free_Gold_FB; }
    void Set_Free_Gold_FB(int v) { Free_Gold_FB = v; }
    int Get_Free_Gold_Share() const { return Free_Gold_Share; }
    void Set_Free_Gold_Share(int v) { Free_Gold_Share = v; }
    int Get_Free_Gold_Photo() const { return Free_Gold_Photo; }
    void Set_Free_Gold_Photo(int v) { Free_Gold_Photo = v < 0 ? 0 : v; }
    char* Get_GIFT_INFO() { return Gift; }
    bool Is_Gift(const char* code) const;
    bool CHK_Once();
    bool CHK_Only();
    char* Get_Nick_Name() { return Nick_Name; }
    void Set_Nick_Name(const char* name);
    void Set_Booster(bool rocket, bool bomb, bool color_bomb, bool five_moves);
    int Get_Booster(int i) const;
    bool IsBooster() const;
    void Set_AD_Booster(int v) { AD_Booster = v; }
    int Get_AD_Booster() const { return AD_Booster; }
    void Set_Random_Booster_CHK(bool v) { Random_Booster_CHK = v ? 1 : 0; }
    bool Get_Random_Booster_CHK() const { return Random_Booster_CHK != 0; }
    void Set_Random_Booster(int v) { Random_Booster = v; }
    int Get_Random_Booster() const { return Random_Booster; }
    void Set_Random_Booster_Select(int v) { Random_Booster_Select = v; }
    int Get_Random_Booster_Select() const { return Random_Booster_Select; }
    void Set_Victory_Combo_Bonus(int v) { Victory_Combo_Bonus = v > 5 ? 5 : v; }
    int Get_Victory_Combo_Bonus() const { return Victory_Combo_Bonus; }
    // The streak's gold icon from the sprite frame cache, null outside 2-5.
    eng::SpriteFrame* Get_VCB_Frame() const;
    const char* Get_VCB_Frame_Name() const;
    void Set_Special_Bonus(int v) { Special_Bonus = v; }
    int Get_Special_Bonus() const { return Special_Bonus; }

    // ==== social records and local messages ====
    void Set_FBID(const char* text);
    void Set_FBName(const char* text);
    char* Get_FBID() { return FBID; }
    char* Get_FBName() { return FBName; }
    Friend_Info* Get_FRIEND_INFO() { return FRIEND_INFO.get(); }
    int Get_FRIEND_INFO_Total() const { return FRIEND_INFO_Total; }
    void Set_FRIEND_INFO_Total(int v);
    Rank_Info* Get_RANK_INFO_World() { return RANK_INFO_World.get(); }
    int Get_RANK_INFO_World_Total() const { return RANK_INFO_World_Total; }
    void Set_RANK_INFO_World_Total(int v);
    int Get_RANK_INFO_World_Extra() const { return RANK_INFO_World_Extra; }
    void Set_RANK_INFO_World_Extra(int v) { RANK_INFO_World_Extra = v; }
    int Get_RANK_INFO_World_Once() const { return RANK_INFO_World_Once; }
    void Set_RANK_INFO_World_Once(int v) { RANK_INFO_World_Once = v; }
    Rank_Info* Get_RANK_INFO_Country() { return RANK_INFO_Country.get(); }
    int Get_RANK_INFO_Country_Total() const { return RANK_INFO_Country_Total; }
    void Set_RANK_INFO_Country_Total(int v);
    int Get_RANK_INFO_Country_Extra() const { return RANK_INFO_Country_Extra; }
    void Set_RANK_INFO_Country_Extra(int v) { RANK_INFO_Country_Extra = v; }
    int Get_RANK_INFO_Country_Once() const { return RANK_INFO_Country_Once; }
    void Set_RANK_INFO_Country_Once(int v) { RANK_INFO_Country_Once = v; }
    Msg_Info* Get_MSG() { return MSG.get(); }
    int Get_MSG_Total() const { return MSG_Total; }
    void Set_MSG_Total(int v);
    void Add_MSG(const Msg_Mgr_Info* m);
    bool CHK_MSG(const char* id) const;
    int Get_MSG_Mgr_Total(bool due_only);
    void Set_MSG_Mgr_Total(int v);
    bool Save_MSG_Mgr();
    void Load_MSG_Mgr();
    bool Save_Rank_World();
    bool Save_Rank_Country();
    void Load_Rank();
    void Set_Grand_Father_MSG(int v) { Grand_Father_MSG = v; }
    int Get_Grand_Father_MSG();

    // ==== what a won stage earns ====
    // Granted at the stage's end all at once and written in one save, so a
    // kill leaves all of it or none; the success popup and the lobby's star
    // box only show it. Each reward is one entry of the table in
    // Game_Info_Reward.cpp.
    struct Won_Reward
    {
        // The success popup's base gold, and the booster box's two gold
        // results, which pay twenty and ten times whatever their pictures read.
        static constexpr int32_t BASE_GOLD = 20;
        static constexpr int32_t BOX_GOLD_SMALL = 4;
        static constexpr int32_t BOX_GOLD_BIG = 5;

        int32_t Stage = -1;      // the stage won (its selection then), -1 none
        int32_t Gold_Base = 0;   // the success popup's first figure
        int32_t Gold_Streak = 0; // after the winning streak
        int32_t Gold = 0;        // the whole gold, the booster box's bonus in
        int32_t Gold_Before = 0; // the gold before it
        int32_t Stars = 0;       // stars credited to the star box
        int32_t Star_Before = 0; // the box before them
    };
    // False when the save failed (the reward stays granted in memory).
    bool Grant_Won_Stage();
    const Won_Reward& Get_Won_Reward() const { return Won; }
    void Set_Won_Reward(const Won_Reward& won) { Won = won; }

    // A player file is written only once it was read in this run (a loader
    // that found none starts it new): a save before that would put defaults
    // over the player's, and is refused with one log line naming the file.
    static const char* const Player_Files[];
    static const size_t Player_File_Count;
    void Mark_File_Read(const char* name);
    bool File_Was_Read(const char* name) const;
    bool Write_Player_File(const char* name, const std::string& bytes);

    // The bytes of Game.txt as they would be written now, and the reader of them.
    std::string Game_File_Bytes();
    void Read_Game_File(const std::string& data);
    static constexpr size_t Game_File_Size = 561;

    // ==== content tables ====
    // Sets the chapter rewards and reads Monster.txt, Tile.txt, Object.txt and HA_Item.txt.
    void Init_Game_Info();
    const Monster_Info* Get_MONSTER_INFO(int id) const { return Tables.Get_MONSTER_INFO(id); }
    const Monster_Info* Get_MONSTER_Index(int i) const { return Tables.Get_MONSTER_Index(i); }
    int Get_Monster_Count_Total() const { return Tables.Get_Monster_Count_Total(); }
    int Get_Tile_Total() const { return Tables.Get_Tile_Total(); }
    // Null out of range, like the object getter.
    const Tile_Info* Get_TILE_INFO(int i) const { return Tables.Get_TILE_INFO(i); }
    int Get_Object_Total() const { return Tables.Get_Object_Total(); }
    const Object_Info* Get_OBJECT_INFO(int i) const { return Tables.Get_OBJECT_INFO(i); }
    const HA_Info* Get_HA_INFO(int a) const { return Tables.Get_HA_INFO(a); }
    const BG_Info* Get_HA_BG_INFO() const;
    void Set_HA_Item(int a, int i, uint8_t v);
    uint8_t Get_HA_Item(int a, int i) const;
    void Print_HA_Item(int a) { (void)a; }
    const CR_Reward_Info* Get_CR_REWARD_INFO(int i) const { return Tables.Get_CR_REWARD_INFO(i); }
    const BG_Info* Get_BG_INFO(int mode);
    const BG_Info* Get_BG_TM(int i) const;
    void Set_BG_Index(int i) { Tables.BG_Index = i; }
    int Get_BG_Index() const { return Tables.BG_Index; }
    void Add_BG_Index() { Tables.BG_Index = Tables.BG_Index >= 4 ? 0 : Tables.BG_Index + 1; }

    // ==== costume parts: catalogue, pick groups, owned and worn parts ====
    // Kinds 0 hat, 1 shirt, 2 pants, 3 glasses, 4 beard, 5 suit; part ids 1-5999, 0 none.
    static constexpr int Part_Kinds = 6;
    static constexpr int Part_ID_Max = 5999;
    static constexpr int Part_Pick_Max = 1000;
    void Read_Parts_Info();
    void Read_Pick_Info();
    void Read_Pick_List(int kind, int group);
    void Set_Parts_List_Use(int kind, int group, bool open);
    Part_Pick_Info* Get_PART_PICK_INFO() { return PART_PICK_INFO; }
    const Part_Info* Get_PART_INFO(int id) const;
    int Pick_Parts(int kind);
    const uint16_t* Get_Temp_Part_Pick() const { return Temp_Part_Pick; }
    int Get_Temp_Part_Pick_Total() const { return Temp_Part_Pick_Total; }
    bool CHK_Part_New() const;
    bool CHK_Part_New_Type(int kind) const;
    bool CHK_Part_New(int id) const;
    bool Is_Parts_ID(int id) const;
    void Add_Parts(int id);
    void Del_Parts(int id);
    int Get_Parts_Index(int i) const;
    int Get_Parts_Total() const { return SAVE_PARTS_INFO.Count; }
    Save_Parts_Info* Get_SAVE_PARTS_INFO() { return &SAVE_PARTS_INFO; }
    void Print_Parts() {}
    void Set_My_Part(int kind, int id)
    {
        if (kind >= 0 && kind < 6)
            My_Part[kind] = id;
    }
    int Get_My_Part(int kind) const { return kind >= 0 && kind < 6 ? My_Part[kind] : 0; }
    bool Is_My_Part(int id) const;
    bool Save_Parts();
    void Load_Parts();
    int Get_Avata_Tiket(int kind) const { return kind >= 0 && kind < 6 ? Avata_Tiket[kind] : 0; }
    void Set_Avata_Tiket(int kind, int count)
    {
        if (kind >= 0 && kind < 6)
            Avata_Tiket[kind] = count;
    }
    void Send_Avatar_Tiket();
    // The bytes of Parts.txt as they would be written now, and the reader of them.
    std::string Parts_File_Bytes();
    void Read_Parts_File(const std::string& data);

    // ==== cloud backup and restore ====
    void Update_Cloud(const char* key, const char* value);
    void Update_Cloud(const char* key, int value);
    void Save_Cloud();
    void Load_Cloud(PN_Packet& packet);
    // The blob's fields, written in order into an empty packet.
    void Write_Cloud(PN_Packet& packet);
    // One batch of the save counter, the gold and the seven items: what the
    // screens that grant boosters or gold send after their save.
    void Cloud_Send_Gold_Items();
    // The ranking score the full batch reports.
    int Get_Rank_Point() const;

    // ==== loaded stage map ====
    // False, with the holder and the loaded map untouched, when the main file of
    // stage n is missing or refused or a side file there does not read; no board
    // may be built from a failed load. The stage start asks Content_Map_Check.
    bool Map_Load(int n, DATA_AREA& holder);
    int Map_Load_Simple(int n);
    const MAP_INFO& Get_MAP_INFO() const { return Map.Get_MAP_INFO(); }
    bool CHK_Target(int type) const { return Map.CHK_Target(type); }
    bool Is_Map_Target_Object() const { return Map.Is_Map_Target_Object(); }
    bool Is_Map_Target_Special() const { return Map.Is_Map_Target_Special(); }
    uint8_t Get_Map_Target_Type(uint8_t i) const { return Map.Get_Map_Target_Type(i); }
    int32_t Get_Map_Target_Count(uint8_t i) const { return Map.Get_Map_Target_Count(i); }
    int32_t Get_Map_Target_Moves() const { return Map.Get_Map_Target_Moves(); }
    int32_t Get_Map_Target_Time() const { return Map.Get_Map_Target_Time(); }
    uint8_t Get_Map_Block_Kind_Count() const { return Map.Get_Map_Block_Kind_Count(); }
    int32_t Get_Map_Grade_Score(uint8_t i) const { return Map.Get_Map_Grade_Score(i); }
    int32_t Get_Area_Total() const { return Map.Get_Area_Total(); }
    int32_t Get_Area(int i) const { return Map.Get_Area(i); }
    int Find_Area(int number) const { return Map.Find_Area(number); }
    const int32_t* Map_Object_Index() const { return Map.Map_Object_Index(); }
    void Reset_Map_Tool() { Map.Reset_Map_Tool(); }
    int32_t Get_IsEffect_Monster_Attack() const { return Map.Get_IsEffect_Monster_Attack(); }
    int32_t Get_IsEffect_Direction() const { return Map.Get_IsEffect_Direction(); }
    int32_t Get_IsEffect_Crown() const { return Map.Get_IsEffect_Crown(); }
    int32_t Get_IsEffect_Holygrail() const { return Map.Get_IsEffect_Holygrail(); }
    int32_t Get_IsEffect_Seed() const { return Map.Get_IsEffect_Seed(); }
    int32_t Get_IsEffect_Object() const { return Map.Get_IsEffect_Object(); }
    int32_t Get_IsEffect_Box() const { return Map.Get_IsEffect_Box(); }

    // ==== player record: fields ====
    // Gold, stars, hearts and keys are held XOR-ed with a byte of their own and the
    // item counts with a shared one, in memory and in Game.txt alike. Never change them:
    // old saves hold the masked form.
    static constexpr int32_t Mask_Jewel = 0x5A;
    static constexpr int32_t Mask_Star = 0x3C;
    static constexpr int32_t Mask_Heart = 0x69;
    static constexpr int32_t Mask_Key = 0x27;
    static constexpr int32_t Mask_Item = 0x93;

    int32_t Stage = 0;
    int32_t Stage_Select = 0;
    int32_t HA_Stage_Select = -1;
    int32_t Jewel = 0 ^ Mask_Jewel;
    int32_t Star = 0 ^ Mask_Star;
    int32_t Heart = 0 ^ Mask_Heart;
    int32_t Key = 0 ^ Mask_Key;
    int32_t Level = 500;
    int32_t TM_Select = -1;
    int32_t Avata_Tiket[6] = {};
    int32_t Attendance_Count = 0;
    int32_t Attendance_Able = 0;
    // the day of the last take, as "Attandance.txt" holds it (years since 1900, day of the year)
    int32_t Attendance_Year = 0;
    int32_t Attendance_Yday = 0;
    uint8_t Attendance_Once = 0;
    int32_t Cloud_Attendance_Year = 0;
    int32_t Cloud_Attendance_Yday = 0;
    int32_t HA_Index = 0;
    // (the hidden-area backgrounds and records are in Tables)
    uint8_t HA_Item[5][7] = {};
    uint8_t HA_Item_Appear[5][7] = {};
    int64_t Heart_Time = 0;
    int32_t Review = 0;
    uint8_t My_Pic_Index = 0;
    char My_Pic_File_Name[64] = {};
    char My_Temp_Name[64] = "Player12345";
    int32_t Item_Count[7] = {Mask_Item, Mask_Item, Mask_Item, Mask_Item, Mask_Item, Mask_Item, Mask_Item};
    uint8_t Last_Stage_Result = 0;
    uint8_t Star_Count = 0;
    uint8_t Stage_Star[500] = {};
    int32_t Gold_Count = 0;
    uint8_t Daily = 0;
    uint8_t Event = 0;
    uint8_t Shop_AD_Bonus = 0;
    // ---- content
    // Monster, tile, object and hidden-area tables, chapter rewards and both background sets.
    Content_Tables Tables;
    // The stage map read last: header, area list, goal objects, effect switches.
    Map_State Map;
    uint8_t Booster[4] = {};
    int32_t AD_Booster = -1;
    uint8_t Random_Booster_CHK = 0;
    int32_t Random_Booster = 0;
    int32_t Random_Booster_Select = -1;
    // ---- costume parts: the saved set, the catalogue and the pick tables (chapter backgrounds are in Tables)
    Save_Parts_Info SAVE_PARTS_INFO;
    int32_t My_Part[6] = {};
    std::vector<std::unique_ptr<Part_Info>> PART_INFO = std::vector<std::unique_ptr<Part_Info>>(6000);
    Part_Pick_Info PART_PICK_INFO[6];
    uint16_t Temp_Part_Pick[1000] = {};
    int32_t Temp_Part_Pick_Total = 0;

    // ==== social ====
    char FBID[128] = {};
    char FBName[128] = {};
    std::unique_ptr<Friend_Info[]> FRIEND_INFO;
    int32_t FRIEND_INFO_Total = 0;
    std::unique_ptr<Rank_Info[]> RANK_INFO_World;
    int32_t RANK_INFO_World_Total = 0;
    int32_t RANK_INFO_World_Extra = 0;
    int32_t RANK_INFO_World_Once = 0;
    std::unique_ptr<Rank_Info[]> RANK_INFO_Country;
    int32_t RANK_INFO_Country_Total = 0;
    int32_t RANK_INFO_Country_Extra = 0;
    int32_t RANK_INFO_Country_Once = 0;
    std::unique_ptr<Msg_Info[]> MSG;
    int32_t MSG_Total = 0;
    Msg_Mgr_Info MSG_Mgr[10] = {};
    int32_t MSG_Mgr_Total = 0;

    // ==== progress flags and counters ====
    int32_t Save_Count = 0;
    int32_t GP_Appear = 0;
    int32_t GP_CHK = 0;
    // (the loaded map's effect switches are in Map)
    int32_t Story[5] = {};
    int32_t BTN_New[5] = {};
    int32_t Target_New[14] = {};
    int32_t Target_New_Sub[14] = {};
    int32_t CR_Info[4] = {};
    // (the chapter reward table is in Tables)
    DR_TUTORIAL_INFO DR_TUTORIAL;
    int32_t PO = 0;
    int32_t Heart_Free = 0;
    char Nick_Name[128] = {};
    int32_t Grand_Father_MSG = 0;
    int32_t Free_Gold_FB = 0;
    int32_t Free_Gold_Photo = 0;
    int32_t Free_Gold_Share = 0;
    int32_t Daily_Year = 0;
    int32_t Daily_Month = 0;
    char Gift[16] = {};
    uint8_t Key_Cloud_Flag = 0;
    int32_t CHK_Continue = 0;
    int32_t Victory_Combo_Bonus = 1;
    int32_t Special_Bonus = 0;
    int32_t Age = -1;

    // The save operations that hand a key-value batch to the cloud, one each.
    enum class Cloud_Op {
        Full,
        Heart,
        Key,
        Key_Only,
        Attendance,
        Gift,
        Special_Bonus,
        Level,
        HA,
        Daily,
        Random_Booster
    };

private:
    std::set<std::string> m_Files_Read;
    Won_Reward Won;
    void Alloc_Social();
    void Host_Report_Stage();
    void Cloud_Send(Cloud_Op op);
    void Cloud_Send_Full();
    void Cloud_Send_Parts();
    void Restore_Attendance_Count(int value);
    int32_t* Target_Table(int kind);
    const int32_t* Target_Table(int kind) const;
    bool Save_Rank(const char* name, const Rank_Info* rows, int32_t total, int32_t extra);
    void Load_Rank_File(const char* name, Rank_Info* rows, int32_t& total, int32_t& extra, int32_t& once);
    // Makes a nick name when Nick.txt is missing.
    void Make_Nick_Name();
    // Up to n hearts, never past Heart_Max, with one save and one cloud batch.
    void Add_Hearts(int64_t n);

public:
    static constexpr int Friend_Max = 100;
    static constexpr int Rank_Max = 105;
    static constexpr int MSG_Max = 100;
    static constexpr int MSG_Mgr_Max = 10;
};

#pragma once
// The stage map the game loaded last: its header, area list, goal objects and
// effect switches, and the loaders that fill them from the six map files.
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/Map_Info.h"
#include "core/data/Map_Rules.h"

class Content_Tables;

class Map_State
{
public:
    // Reads a content file whole by name; false when it cannot be read.
    using File_Reader = std::function<bool(const std::string& name, std::string& text)>;

    Map_State();

    // Reads the six files of stage n into stage. A missing side file leaves
    // its part empty. False, with what is wrong in fault when given, when the
    // main file is missing or refused or a side file there does not read.
    static bool Map_Read(int n, Map_Stage& stage, const Content_Tables& tables, const File_Reader& read,
                         Map_Fault* fault = nullptr);
    // Stage n read and held to the play rules (Map_Rules.h), nothing changed:
    // false with the first fault.
    static bool Map_Check(int n, const Content_Tables& tables, const File_Reader& read, Map_Fault& fault);
    // Reads the six files of stage n into the header, the area list and a new
    // record array in holder. False, with nothing changed (holder included),
    // when Map_Read refuses them; a board must not be built then.
    bool Map_Load(int n, DATA_AREA& holder, const Content_Tables& tables, const File_Reader& read,
                  Map_Fault* fault = nullptr);
    // Goals, area count and goal objects of stage n: 1 when the main file was
    // read, 0 (nothing changed) otherwise.
    int Map_Load_Simple(int n, const Content_Tables& tables, const File_Reader& read);

    const MAP_INFO& Get_MAP_INFO() const { return Map_Info; }
    bool CHK_Target(int type) const;
    bool Is_Map_Target_Object() const;
    // Goals 50-59 count the specials the player sets off.
    static bool Is_Special_Goal(uint8_t type) { return type >= 50 && type <= 59; }
    // The first goal is one of them.
    bool Is_Map_Target_Special() const { return Is_Special_Goal(Get_Map_Target_Type(0)); }
    uint8_t Get_Map_Target_Type(uint8_t i) const;
    int32_t Get_Map_Target_Count(uint8_t i) const;
    int32_t Get_Map_Target_Moves() const { return Map_Info.Move_Count; }
    int32_t Get_Map_Target_Time() const { return Map_Info.Target_Time; }
    uint8_t Get_Map_Block_Kind_Count() const { return Map_Info.Block_Kind_Count; }
    int32_t Get_Map_Grade_Score(uint8_t i) const;
    int32_t Get_Area_Total() const { return Area_Total; }
    int32_t Get_Area(int i) const;
    int Find_Area(int number) const;
    const int32_t* Map_Object_Index() const { return Map_Object_List; }
    void Reset_Map_Tool();

    int32_t Get_IsEffect_Monster_Attack() const { return Effect_Monster_Attack; }
    int32_t Get_IsEffect_Direction() const { return Effect_Direction; }
    int32_t Get_IsEffect_Crown() const { return Effect_Crown; }
    int32_t Get_IsEffect_Holygrail() const { return Effect_Holygrail; }
    int32_t Get_IsEffect_Seed() const { return Effect_Seed; }
    int32_t Get_IsEffect_Object() const { return Effect_Object; }
    int32_t Get_IsEffect_Box() const { return Effect_Box; }

    MAP_INFO Map_Info;
    int32_t Area_Total = 0;
    int32_t Area_ID[MAP_AREA_MAX];
    int32_t Map_Object_List[16];
    int32_t Effect_Monster_Attack = 0;
    int32_t Effect_Direction = 0;
    int32_t Effect_Crown = 0;
    int32_t Effect_Holygrail = 0;
    int32_t Effect_Seed = 0;
    int32_t Effect_Object = 0;
    int32_t Effect_Box = 0;
};

#pragma once

#include "core/Edit_Info.h"
#include "core/Game_Info.h"
#include "core/Globals.h"
#include "core/Purchase_Cycle.h"
#include "core/QN_Option.h"
#include "core/QN_TEXT.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

class Byte_Writer;
class Scene_Stage;
namespace eng {
class Director;
class Sprite;
class View;
}

// The one global object of the game: player data, texts, options, settings and the
// words that screens and the host hand to each other.
class _G
{
public:
    _G();
    ~_G();

    // ---- definition step and settings
    void Init_Define();
    void Load_Edit();

    // ---- screen geometry
    float Area_X();
    float Area_Y();
    float Area_X(int i);
    float Area_Y(int i);
    float Camera_X(int i);
    float Camera_Y(int i);

    // ---- sound and music
    unsigned int Sound_Play(const char* file, bool loop);
    void Sound_Stop(unsigned int id);
    void Sound_Stop_All();
    void Sound_Preload(const char* file);
    void Sound_Unload(const char* file);
    void Music_Play(const char* file, bool loop);
    void Music_Stop(const char* file);
    void Music_Pause();
    void Music_Resume();
    void Music_RePlay();
    // A press of the sound or music switch (the options' and the pause
    // screen's): 1 turns it off, 0 on, any other value stays and so does the
    // icon; the icon takes the new value's frame. With replay, music turned
    // on starts the remembered tune again. Then Option.txt is saved and the
    // button sound plays: turning sound off is silent, turning it on is heard.
    enum Switch : int32_t { SWITCH_SOUND, SWITCH_MUSIC };
    void Press_Switch(Switch which, eng::Sprite* icon, bool replay);

    // ---- small files and flags
    void Set_GooglePlay_LogIn(int v);
    int Get_GooglePlay_LogIn();
    void Set_GooglePlay_Auto_LogIn(int v);
    int Get_GooglePlay_Auto_LogIn();
    void Google_Cloud_Date_Load();
    void Google_Cloud_Date_Save();
    void Set_UUID(const char* text);
    char* Get_UUID();
    void Load_AD();
    void Save_AD();
    void Set_Bit(uint8_t& byte, int n, int v);
    int Get_Bit(uint8_t byte, int n);
    void Part_On(int kind, const char* text);

private:
    void Load_GooglePlay_LogIn();
    bool Save_GooglePlay_LogIn();

public:
    int32_t Boot_Done = 0;
    char View_Name[16] = "KZQ";
    eng::Vec2 Win_Center;
    eng::Size Win_Size;
    float BG_Scale = 0.f;
    eng::Vec2 Area_Origin;
    char Temp_Buf[512] = {};
    Game_Info Info;
    uint8_t Time_Step_Reset = 0;
    QN_TEXT Text;
    AVATAR_TEXT Avatar_Text;
    QN_Option Option;
    Scene_Stage* Cur_Scene_Stage = nullptr;
    int32_t Cur_Music = 0;
    Edit_Info Edit;
    int32_t Inters_AD_Close = 0;
    int32_t ADMob_Next_Scene = 0;
    int32_t AD_Value = 0;
    int32_t Reward_AD_OK = -1;
    int32_t Reward_AD_Cancel = 0;
    char Storage_Dir[512] = {};
    int32_t GP_Connect_Result = -10;
    int32_t GP_Disconnect_Result = -10;
    int32_t GooglePlay_LogIn = 0;
    int32_t Test_SignIn_Result = -1;
    int32_t GooglePlay_Auto_LogIn = 0;
    int32_t IAB_Result = -1;
    char Cloud_Date[128] = {};
    int32_t Cloud_Date_On = 0;
    int32_t Cloud_Save_Result = -1;
    int32_t Cloud_Load_Result = -1;
    char CS_ID[16] = {};

    // remote configuration
    int32_t Gold_Bonus_Percent = 0;
    int32_t AD_Show_Play_Count = 4;
    int32_t Off_Heart_Rate = 50;
    int32_t Off_Heart_Time_Min = 10;
    int32_t Off_Heart_Time_Max = 120;
    int32_t Season_Number = 0;
    char Season_Date[64] = {};
    uint8_t Event_Music = 0;
    int32_t Event_Snow_Power = 0;
    int32_t Store_Stage = -1;
    uint8_t Sale_Avatar_Box[6] = {};
    int32_t Gift_Item_Type = 0;
    int32_t Gift_Item_Count = 0;
    char Gift_ID[16] = {};
    bool Notice_On = false;
    char Notice_Text[14][512] = {};
    int32_t Banner_Profile = 0;
    int32_t Banner_Fail = 0;

    int32_t Gold_Add_Pending = 0;

    // per-frame sound requests of the board
    int32_t Sound_Box = 0;
    int32_t Sound_Live_Ice = 0;
    int32_t Sound_Metal_Break = 0;
    int32_t Sound_Slate_Break = 0;
    int32_t Sound_Chain = 0;
    int32_t Sound_Stone = 0;
    int32_t Sound_Chip_Break = 0;
    int32_t Sound_Waffle_Break = 0;
    int32_t Sound_Block_Down = 0;
    int32_t Sound_Block_Explosion = 0;
    int32_t Sound_Mon_Attack = 0;
    int32_t Sound_Metal_Break_2 = 0;
    int32_t Sound_Mon_Die = 0;
    int32_t Sound_Mon_Hit = 0;
    char Sound_Object_Break[256] = "NONE";
    char Sound_Object_Hit[256] = "NONE";

    char Music_Name[256] = {};
    uint8_t Bomb_Time_Table[6][10] = {};
    uint8_t Big_Cross_Run = 0;
    uint8_t Box_Effect_Run = 0;
    int32_t Match_Mode = 1;
    int32_t FB_Auth_Result = -10;
    int32_t FB_Login = 0;
    int32_t Story_Index = 0;
    int32_t Story_Replay = 0;
    char IAB_Price[11][64] = {};
    int32_t Friend_List_Result = 0;
    int32_t Rank_Result = 0;
    int32_t MSG_List_Result = 0;
    int32_t MSG_Total_Result = 0;
    int32_t MSG_Total = 0;
    int32_t MSG_Skip_Count = 0;
    int32_t Country_KR = 0;
    char Device_Language[64] = {};
    char Country_Code[64] = "un";
    int32_t Last_Stage_Clear = 0;
    int32_t Outline_Size = 3;
    eng::Color4B Outline_Color{0, 0, 0, 205};
    int32_t Combo_Score = 0;
    int32_t Box_Score_On = 0;
    int32_t Item_Block_Seed = 0;
    int32_t Daily_Bonus_Mode = 1;
    int32_t HA_Area_Done = 0;

    // the store purchase under way, whoever sells it
    Purchase_Cycle Purchase;
};

extern _G G;

// Clock reading of the previous time step, milliseconds; 0 before the first.
extern int64_t g_Tic_Time_Old;

void Calculation_Resolution(eng::Director* director, eng::View* view);
// Design size for a frame of w x h pixels: keeps the aspect, at least 720 x 1280.
eng::Size Calculation_Design_Size(float w, float h);
// Fills Win_Center, Win_Size, BG_Scale and Area_Origin from the visible size.
void Set_Screen_Geometry(const eng::Size& visible);
float Get_Time_Delta();

std::string g_Get_File_Path(const char* name);
std::string g_Get_Storage_Path(const char* name);
// Where the settings editor writes KZQ_Edit.txt, in the storage directory.
std::string Edit_File_Tool_Path();
// A player file in the writable directory, by name: the whole file (false when it
// is not there, or cannot be used and was set aside, see Read_Save_File), with
// need: false too when it is shorter than its record of need bytes (also set
// aside); and a save through a temporary file (false when nothing was written).
bool Load_Player_File(const char* name, std::string& out);
bool Load_Player_File(const char* name, std::string& out, size_t need);
// For a record whose length shows only once read (a version word, a count).
bool Player_File_Cut_Short(const char* name, const std::string& data, size_t need);
bool Save_Player_File(const char* name, const Byte_Writer& w);
long g_Get_File_Length(const char* path);

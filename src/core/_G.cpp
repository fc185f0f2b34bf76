/*
 * Defines the global object G and fills the parts that screens and the frame loop read: language,
 * screen geometry and the time step. Calculation_Resolution picks a design size from the frame,
 * sets it on the director and passes the resulting window size to Set_Screen_Geometry. The Area
 * and Camera functions compute from the values stored there, so they mean something only after it
 * has run. Get_Time_Delta keeps its previous reading in g_Tic_Time_Old and consumes
 * G.Time_Step_Reset.
 */
#include "core/_G.h"

#include "core/data/Table_Reader.h"

#include "platform/base/Clock.h"
#include "platform/scene/Director.h"
#include "platform/scene/View.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

_G G;

int64_t g_Tic_Time_Old = 0;

_G::_G()
{
    static const uint8_t bomb_row[10] = {3, 5, 7, 8, 9, 10, 15, 18, 20, 23};
    for (auto& row : Bomb_Time_Table)
        std::memcpy(row, bomb_row, sizeof(row));
}

_G::~_G() = default;

// ---- definition step and settings

void _G::Init_Define()
{
    // Loaded first, because both text tables take their country from the option's language.
    Option.Load();
    Text.Set_Country(static_cast<unsigned char>(Option.Get_Language()));
    Avatar_Text.Set_Country(static_cast<unsigned char>(Option.Get_Language()));
    Option.Save();
    Load_GooglePlay_LogIn();
    std::snprintf(Cloud_Date, sizeof(Cloud_Date), "%s", "00/00/0000");
}

// ---- screen geometry

float _G::Area_X()
{
    return Area_Origin.x;
}

float _G::Area_Y()
{
    return Area_Origin.y;
}

float _G::Area_X(int i)
{
    // Areas lie in a grid three wide, 684 units apart: i = 5 is column 2, row 1, so 1368 right of
    // the origin and 684 above its y.
    return Area_Origin.x + static_cast<float>(i % 3) * 684.f;
}

float _G::Area_Y(int i)
{
    return Area_Origin.y + static_cast<float>(i / 3) * 684.f;
}

float _G::Camera_X(int i)
{
    // 342 is half an area, so this is the offset between the area's centre and the window's
    // centre. With the origin from Set_Screen_Geometry, area 0 gives 0 on both axes; in y that is
    // -392 + 342 + 50.
    return Area_X(i) + 342.f - Win_Center.x;
}

float _G::Camera_Y(int i)
{
    return Area_Y(i) + 342.f - Win_Center.y + 50.f;
}

// ---- bits, counted from the most significant

void _G::Set_Bit(uint8_t& byte, int n, int v)
{
    if (n < 0 || n > 7)
        return;
    byte = static_cast<uint8_t>(byte | ((v & 0xFF) << (7 - n)));
}

int _G::Get_Bit(uint8_t byte, int n)
{
    if (n < 0 || n > 7)
        return 0;
    return (byte >> (7 - n)) & 1;
}

// ---- free functions

eng::Size Calculation_Design_Size(float w, float h)
{
    if (w <= 0.f || h <= 0.f)
        return eng::Size(720.f, 1280.f);
    // Width that keeps the aspect at height 1280. A 1536 x 2048 frame gives 960 x 1280; 1080 x
    // 2400 would give only 576, so the width is held at 720 and the height becomes 1600.
    float c = 1280.f * w / h;
    if (c >= 720.f)
        return eng::Size(c, 1280.f);
    return eng::Size(720.f, 720.f * h / w);
}

void Calculation_Resolution(eng::Director* director, eng::View* view)
{
    if (director == nullptr || view == nullptr)
        return;
    eng::Size frame = view->getFrameSize();
    eng::Size design = Calculation_Design_Size(frame.width, frame.height);
    director->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::SHOW_ALL);
    Set_Screen_Geometry(director->getWinSize());
}

void Set_Screen_Geometry(const eng::Size& visible)
{
    float w = visible.width;
    float h = visible.height;
    G.Win_Center = eng::Vec2(w / 2.f, h / 2.f);
    G.Win_Size = eng::Size(w, h);
    // The larger ratio makes a 679 x 1020 picture cover the window on both axes; 720 x 1280 gives
    // about 1.255, from the height.
    G.BG_Scale = std::max(w / 679.f, h / 1020.f);
    G.Area_Origin = eng::Vec2(w / 2.f - 342.f, h / 2.f - 392.f);
}

float Get_Time_Delta()
{
    long sec = 0;
    long usec = 0;
    eng::Clock::instance().timeOfDay(sec, usec);
    int64_t now = static_cast<int64_t>(sec) * 1000 + usec / 1000;
    float step = 0.f;
    if (g_Tic_Time_Old != 0)
        step = static_cast<float>(now - g_Tic_Time_Old) * 0.001f;
    g_Tic_Time_Old = now;
    // The clock reading is already stored, so a reset drops just the gap up to now, such as time
    // spent in the background, and the next call measures from here.
    if (G.Time_Step_Reset) {
        G.Time_Step_Reset = 0;
        return 0.f;
    }
    return step;
}

void _G::Part_On(int kind, const char* text)
{
    if (text == nullptr || text[0] == 0 || kind < 0 || kind > 5)
        return;
    // up to sixteen comma-separated group numbers, 0-15
    const char* p = text;
    // p stands at the start of a token and becomes null after the last one, which ends the loop.
    // With "2,5,40" groups 2 and 5 are turned on and 40 is skipped as out of range.
    for (int token = 0; token < 16 && p != nullptr; ++token) {
        int group = Table_Int(p);
        if (group >= 0 && group <= 15)
            Info.Set_Parts_List_Use(kind, group, true);
        p = std::strchr(p, ',');
        if (p != nullptr)
            ++p;
    }
}

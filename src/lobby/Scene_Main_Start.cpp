// The lobby's background switch, the time machine and the stage start.
#include "lobby/Scene_Main.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/data/Content_Info.h"
#include "core/ui/Loading_Cover.h"
#include "platform/base/Log.h"

namespace {

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const int32_t ICE_CHAPTER = 3;
const int32_t ICE_ERA = 3;
// The furthest stages whose chapter reward comes before the start: index 0 to 3.
const int32_t CHAPTER_REWARD_STAGES[] = {101, 201, 301, 401};
// The toast naming a map that is not there, or saying it cannot be played.
const float MISSING_MAP_SECONDS = 3.2f;
const int Z_MISSING_MAP = 10000;
const int TEXT_STAGE_UNPLAYABLE = 562;

// 0-3 for a furthest stage that has its chapter reward first, else -1.
int32_t Chapter_Reward_Index(int32_t furthest)
{
    for (int32_t i = 0; i < 4; ++i)
        if (furthest == CHAPTER_REWARD_STAGES[i])
            return i;
    return -1;
}

} // namespace

void Scene_Main::Set_TM_BG(int32_t era)
{
    TM_Pick = -1;
    Game_Info& info = G.Info;
    const BG_Info* bg = info.Get_BG_TM(era);
    if (!bg)
        bg = info.Get_BG_INFO(1);
    Background_Picture(BG, *bg, "time machine");
    Background_Picture(Loading_Cover, *bg, "time machine");
    // In normal mode the chapter's effects stay as they are.
    if (info.Get_TM_Select() == -1)
        return;
    Set_Ice_Effect(era == ICE_ERA);
}

void Scene_Main::Callback_Stage_Start(eng::Ref*)
{
    if (isPopup())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    Game_Info& info = G.Info;
    if (info.Get_Victory_Combo_Bonus() >= 2 && info.Get_Stage_Select() == 1) {
        m_Popup_VCB.Set_Visible(true, true);
        return;
    }
    // The time machine plays a stage of its era drawn at random, unless one was picked.
    const int32_t era = info.Get_TM_Select();
    if (era != -1 && TM_Pick == -1)
        info.Set_Stage_Select(std::rand() % 100 + 500 + 100 * era);
    std::string unplayable;
    const bool playable = Content_Map_Check(info.Get_Stage_Select() + 1, unplayable);
    if (!playable)
        eng::log(eng::LogLevel::Error, "%s", unplayable.c_str());
    if (!info.Map_Load_Simple(info.Get_Stage_Select())) {
        // The loader left the file name in the scratch buffer.
        const std::string where = g_Get_File_Path(G.Temp_Buf);
        Alarm.Set_Alarm_Size(this, where.c_str(), MISSING_MAP_SECONDS, Z_MISSING_MAP);
        return;
    }
    if (!playable) {
        // the heart stays: no stage starts
        Alarm.Set_Alarm_Size(this, G.Text.Get_Text(TEXT_STAGE_UNPLAYABLE), MISSING_MAP_SECONDS, Z_MISSING_MAP);
        return;
    }
    if (Chapter_Reward_Index(info.Get_Stage()) != -1) {
        Callback_Chapter_Reward_Appear();
        return;
    }
    Ready_From_Start = true;
    m_Popup_Ready.Set_Visible(true, true);
}

void Scene_Main::Callback_Chapter_Reward_Appear()
{
    // It opens the ready popup itself when it closes.
    const int32_t index = Chapter_Reward_Index(G.Info.Get_Stage());
    if (index != -1)
        m_Popup_Chapter_Reward.Set_Visible(true, index);
}

void Scene_Main::Select_Stage(int32_t n)
{
    Game_Info& info = G.Info;
    info.Set_Stage(n);
    info.Set_Stage_Select(n);
    if (info.Get_TM_Select() == -1) {
        Set_Stage_Text(n + 1);
        Font_Map_Pick.Set_Visible(false);
        const BG_Info* bg = info.Get_BG_INFO(1);
        Background_Picture(BG, *bg, "lobby");
        Set_Ice_Effect(info.Get_BG_Index() == ICE_CHAPTER);
        return;
    }
    TM_Pick = n;
    Set_Stage_Text(info.Get_Level());
    char pick[64];
    std::snprintf(pick, sizeof(pick), "선택한 맵 : %d", info.Get_Stage_Select() + 1);
    Font_Map_Pick.Set_String(pick);
    Font_Map_Pick.Set_Visible(true);
}

// Start: a heart in the lobby or a key on the hidden-area map, the boosters
// recorded, and the way into the stage.
#include "stage_popups/Popup_Ready.h"

#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"
#include "story/SceneStory.h"
#include "story/Scene_HA.h"
#include "store/Popup_Coin.h"
#include "store/Popup_Key.h"

namespace {

// The key turns in its lock for the animation's length and this long.
constexpr float KEY_AFTER = 0.3f;

// The chapter story that opens stage 100, 200, 300 or 400 (indices); 0 for none.
int32_t Chapter_Story(int32_t stage)
{
    switch (stage) {
    case 100: return 1;
    case 200: return 2;
    case 300: return 3;
    case 400: return 4;
    default: return 0;
    }
}

} // namespace

void Popup_Ready::Callback_Start(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Game_Info& info = G.Info;
    if (!m_Map)
        Set_Visible(false, true);
    // only a road that leaves for a stage stops the lobby's music
    bool to_stage = false;
    if (m_Map && !m_Lobby && !m_Stage) {
        if (info.Get_Key() < 1) {
            Set_Visible(false, true);
            m_Map->Get_Popup_Key()->Set_Visible(true);
        } else {
            m_Menu->setEnabled(false);
            float wait = KEY_AFTER;
            if (eng::SkeletonAnimation* key = eng::SkeletonAnimation::createWithJsonFile("gkey.json", "gkey.atlas")) {
                key->setPosition(0.5f * m_BG->getContentSize().width, 0.f);
                m_BG->addChild(key, 1001);
                key->setAnimation(0, "gkey_use", false);
                wait += key->getAnimationDuration("gkey_use");
            }
            G.Sound_Play("SOUND_GKEY_USE.wav", false);
            info.Decrease_Key();
            G.HA_Area_Done = 1;
            for (int i = 0; i < 7; ++i)
                if (info.Get_HA_Item(info.Get_HA_Index(), i) == 0)
                    G.HA_Area_Done = 0;
            // on the popup layer, which nothing stops: closing the popup meanwhile does not cancel the stage
            m_Layer->runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                                     eng::CallFunc::create([this] { Callback_Use_Key(); }), nullptr));
            to_stage = true;
        }
    } else if (m_Lobby) {
        if (info.Get_Heart() == 0) {
            m_Lobby->Get_Popup_Coin()->Set_Visible(true);
        } else {
            m_Target.Save_New();
            if (g_Specil_Bonus == 1 && info.Get_Special_Bonus() >= 10) {
                g_Specil_Bonus = 0;
                info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), 300));
                info.Save(false, true);
                G.Sound_Play("SOUND_GOLD_10.wav", false);
                info.Set_Special_Bonus(0);
                info.Save_Special_Bonus();
            }
            const int32_t story = Chapter_Story(info.Get_Stage_Select());
            if (story != 0) {
                G.Story_Index = story;
                Leave_For(new SceneStory());
            } else {
                to_stage = Leave_For(new Scene_Stage());
            }
        }
    }
    info.Set_Booster(m_Slot[0].Select != 0, m_Slot[1].Select != 0, m_Slot[2].Select != 0, m_Slot[3].Select != 0);
    if (to_stage)
        G.Music_Stop("MUSIC_LOBBY.mp3");
}

void Popup_Ready::Callback_Use_Key()
{
    Set_Visible(false, true);
    Leave_For(new Scene_Stage());
}

bool Popup_Ready::Leave_For(eng::Layer* next)
{
    // off first, so a second press switches nothing twice
    m_Menu->setEnabled(false);
    if (Scene_Replace(next))
        return true;
    m_Menu->setEnabled(true);
    return false;
}

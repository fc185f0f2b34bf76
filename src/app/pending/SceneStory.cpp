// Placeholder until the story player is built: it says so and, on a tap or
// the back key, goes on as the story's end would.
#include "story/SceneStory.h"

#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"
#include "stage/Scene_Stage.h"
#include "story/Scene_HA.h"

#include "platform/base/Log.h"

namespace {

constexpr float Story_Fade = 1.0f;

void To_Lobby()
{
    Scene_Replace(New_Zeroed<Scene_Main>(), Story_Fade);
}

// The selected stage, as the ready popup starts one (no boosters), once its
// map reads; a map that cannot be read goes to the lobby instead.
void To_Stage()
{
    Game_Info& info = G.Info;
    const int32_t n = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    std::string error;
    if (!Content_Map_Check(n + 1, error)) {
        eng::log(eng::LogLevel::Error, "%s; back to the lobby", error.c_str());
        To_Lobby();
        return;
    }
    info.Set_Booster(false, false, false, false);
    Scene_Replace(new Scene_Stage(), Story_Fade);
}

void Story_End()
{
    if (G.Story_Replay == 1) {
        G.Sound_Stop_All();
        G.Music_Resume();
        G.Story_Index = 0;
        To_Lobby();
        return;
    }
    const int index = G.Story_Index;
    if (index == 0) {
        G.Info.Set_Stage(0);
        G.Info.Set_Stage_Select(0);
        G.Music_Stop("MUSIC_LOBBY.mp3");
        To_Stage();
    } else if (index >= 1 && index <= 4) {
        G.Story_Index = 0;
        G.Info.Set_Story(index - 1, 1);
        G.Info.Save_Story();
        To_Stage();
    } else if (index == 10) {
        // replaced, not pushed over the story: nothing would ever pop it
        G.Story_Index = 0;
        Scene_Replace(new Scene_HA(), Story_Fade);
    } else {
        if (index == 5) {
            G.Info.Set_Story(4, 1);
            G.Info.Save_Story();
        }
        G.Story_Index = 0;
        To_Lobby();
    }
}

} // namespace

SceneStory::SceneStory() = default;

SceneStory::~SceneStory() = default;

bool SceneStory::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "SceneStory", "The story player is not built yet.", Story_End);
    return true;
}

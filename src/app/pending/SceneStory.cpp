// Placeholder until the story player is built: it says so and, on a tap or
// the back key, goes on as the story's end would.
#include "story/SceneStory.h"

#include "app/pending/Pending_Screen.h"
#include "core/_G.h"
#include "story/Scene_HA.h"

namespace {

constexpr float Story_Fade = 1.0f;

void Story_End()
{
    if (G.Story_Replay == 1) {
        G.Sound_Stop_All();
        G.Music_Resume();
        G.Story_Index = 0;
        Pending_To_Lobby(Story_Fade);
        return;
    }
    const int index = G.Story_Index;
    if (index == 0) {
        G.Info.Set_Stage(0);
        G.Info.Set_Stage_Select(0);
        G.Music_Stop("MUSIC_LOBBY.mp3");
        Pending_To_Stage(Story_Fade);
    } else if (index >= 1 && index <= 4) {
        G.Story_Index = 0;
        G.Info.Set_Story(index - 1, 1);
        G.Info.Save_Story();
        Pending_To_Stage(Story_Fade);
    } else if (index == 10) {
        // replaced, not pushed over the story: nothing would ever pop it
        G.Story_Index = 0;
        Pending_Replace(new Scene_HA(), Story_Fade);
    } else {
        if (index == 5) {
            G.Info.Set_Story(4, 1);
            G.Info.Save_Story();
        }
        G.Story_Index = 0;
        Pending_To_Lobby(Story_Fade);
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

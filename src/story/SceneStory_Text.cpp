// The story player's dialogue: the speaker and the line, the typing, the tap
// that completes or acknowledges a line, the skip button and the end routing.
#include "story/SceneStory.h"

#include <string>

#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/host/JNI_Bridge.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/AudioEngine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"
#include "story/Scene_HA.h"

namespace {

constexpr float STORY_FADE = 1.0f;

void To_Lobby()
{
    Scene_Replace(New_Zeroed<Scene_Main>(), STORY_FADE);
}

} // namespace

// Length and substring both go through the bridge, so m_Typed and the length it is compared with
// count in the same unit.
std::string SceneStory::getUCSubString(const std::string& text, int n)
{
    return getUCSubStringJNI(text.c_str(), n);
}

int SceneStory::getUCLength(const std::string& text)
{
    return getUCLengthJNI(text.c_str());
}

void SceneStory::updateText(float)
{
    if (!m_Typing)
        return;
    if (m_Label_Text)
        m_Label_Text->setString(getUCSubString(m_Text, m_Typed));
    // The count shown in this step is compared, not the raised one. A line of 3 characters shows
    // 0, 1, 2 and 3 of them in four steps; the fourth brings up the marker and stops the typing.
    const int32_t shown = m_Typed;
    ++m_Typed;
    if (getUCLength(m_Text) <= shown) {
        m_Next->setVisible(true);
        m_Typing = false;
    }
}

void SceneStory::Callback_TouchAny(eng::Ref*)
{
    if (!m_Wait_Touch)
        return;
    eng::AudioEngine::getInstance()->playEffect("S_NEXT.wav", false, 1.0f, 0.0f, 1.0f);
    const int length = getUCLength(m_Text);
    // A tap during typing only moves the count to the end. With 4 of 10 characters typed, m_Typed
    // becomes 10, the next typing step shows the whole line, and a further tap acknowledges it.
    if (m_Typed < length) {
        m_Typed = length;
        return;
    }
    m_Next->setVisible(false);
    m_Wait_Script = false;
    m_Wait_Touch = false;
    // The state leaves 0 only once, so later taps do not start the fades again.
    if (m_Skip_State == 0) {
        m_Skip_State = 10;
        m_Btn_Skip->setEnabled(true);
        m_Btn_Skip->runAction(eng::FadeTo::create(0.5f, 255));
        m_Skip_Caption->runAction(eng::FadeTo::create(0.5f, 255));
    }
}

void SceneStory::Callback_Skip(eng::Ref*)
{
    if (m_Story_End != 0)
        return;
    m_Story_End = 1;
    G.Sound_Stop_All();
    Story_End();
}

void SceneStory::Story_End()
{
    // Set first, so that neither the frame step nor the skip button can start a second scene
    // change while this one is under way.
    m_Story_End = 1;
    // A replay only returns to the lobby: no story is marked as seen and no stage is selected.
    if (G.Story_Replay == 1) {
        G.Music_Resume();
        G.Story_Index = 0;
        To_Lobby();
        return;
    }
    // Kept in a local because the global index goes back to 0 before the branches below still need
    // the old value.
    const int32_t index = G.Story_Index;
    if (index == 0) {
        G.Info.Set_Stage(0);
        G.Info.Set_Stage_Select(0);
        G.Music_Stop("MUSIC_LOBBY.mp3");
        To_Stage();
        return;
    }
    G.Story_Index = 0;
    if (index >= 1 && index <= 4) {
        // Chapter stories count from 1 and their flags from 0, so story 3 sets flag 2. Story 5
        // sets flag 4 further down.
        G.Info.Set_Story(index - 1, 1);
        G.Info.Save_Story();
        To_Stage();
    } else if (index == 10) {
        // replaced, not pushed over the story: nothing would ever come back to it
        Scene_Replace(new Scene_HA(), STORY_FADE);
    } else {
        if (index == 5) {
            G.Info.Set_Story(4, 1);
            G.Info.Save_Story();
        }
        To_Lobby();
    }
}

void SceneStory::To_Stage()
{
    Game_Info& info = G.Info;
    // A selected hidden-area stage takes precedence; -1 means none. Selections count from 0 and
    // maps from 1, so selection 0 checks map 1.
    const int32_t n = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    std::string error;
    if (!Content_Map_Check(n + 1, error)) {
        eng::log(eng::LogLevel::Error, "%s; back to the lobby", error.c_str());
        To_Lobby();
        return;
    }
    Scene_Replace(new Scene_Stage(), STORY_FADE);
}

void SceneStory::NAM(const std::string& a)
{
    // The name stays until the next NAM, so several DLG lines by one speaker need it only once. It
    // must come before the DLG that shows it.
    m_Name = a;
}

void SceneStory::DLG(const std::string& a)
{
    m_Next->setVisible(false);
    m_Box->setVisible(true);
    // Removes the previous line's labels, including the one m_Label_Text points to; the pointer is
    // set again below, before the next typing step can use it.
    m_Box->removeAllChildren();
    m_Wait_Touch = true;
    m_Text = removeDblSlash(a);
    m_Typed = 0;
    m_Typing = true;

    m_Label_Text = eng::Label::createWithSystemFont(".", "", 40.f);
    // Anchored at the top left, so further lines of text grow downwards and the first one stays
    // under the name.
    m_Label_Text->setAnchorPoint(eng::Vec2(0.f, 1.f));
    m_Label_Text->setPosition(eng::Vec2(50.f, 230.f));
    m_Box->addChild(m_Label_Text);
    eng::Label* name = eng::Label::createWithSystemFont(m_Name, "", 40.f);
    name->setTextColor(eng::Color4B(80, 0, 0, 255));
    name->setAnchorPoint(eng::Vec2(0.f, 1.f));
    name->setPosition(eng::Vec2(50.f, 280.f));
    m_Box->addChild(name);
}

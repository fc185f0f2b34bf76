#include "story/Scene_GDPR.h"

#include "core/Game_Info.h"
#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/boot/HelloWorld.h"
#include "core/host/JNI_Bridge.h"
#include "lobby/Scene_Main.h"
#include "platform/base/Log.h"

namespace {

const int32_t HOST_NO_ANSWER = 0;
const int32_t HOST_NOT_RECORDED = 1;
const int32_t CONSENT_RECORDED = 2;

} // namespace

Scene_GDPR* Scene_GDPR::create()
{
    return Created(new Scene_GDPR());
}

bool Scene_GDPR::init()
{
    if (!eng::Layer::init())
        return false;
    m_Done = false;
    m_Host_Wait = 0.f;
    if (G.Info.Get_Age() <= 0) {
        m_State = STATE_ASK;
    } else {
        m_State = STATE_KNOWN;
        Age(G.Info.Get_Age());
    }
    schedule([this](float dt) { Process(dt); }, 0.f, "Scene_GDPR_Process");
    return true;
}

void Scene_GDPR::Process(float dt)
{
    if (m_Done)
        return;
    if (m_State == STATE_ASK) {
        if (!m_Popup_Age_Quiz.Get_Visible()) {
            m_Popup_Age_Quiz.Init_Popup_Age_Quiz(this);
            m_Popup_Age_Quiz.Set_Visible(true);
        }
        return;
    }

    int32_t ready = g_Ready_GDPR;
    if (ready == HOST_NO_ANSWER) {
        // a host that never answers must not hold the start for ever
        m_Host_Wait += dt;
        if (m_Host_Wait < HOST_WAIT)
            return;
        eng::log(eng::LogLevel::Info, "the host gave no consent answer in %.0f s: taken as not recorded", HOST_WAIT);
        ready = HOST_NOT_RECORDED;
    }
    const bool eea = checkingEEAUserJNI();
    if (ready != CONSENT_RECORDED && eea) {
        m_Popup_GDPR.Init_Popup_GDPR(this);
        m_Popup_GDPR.Set_Visible(true);
    }
    if (!m_Popup_GDPR.Get_Visible())
        Start();
    // from now on only the consent popup's OK leads on
    m_Done = true;
}

void Scene_GDPR::Start()
{
    if (g_CHK_GDPR_Option == 1) {
        // the lobby clears the flag when it loads and opens the options again
        Scene_Replace(New_Zeroed<Scene_Main>());
    } else if (g_CHK_GDPR_Option == 0) {
        Scene_Replace(new HelloWorld());
    }
}

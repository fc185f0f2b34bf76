/*
 * Asks the quit question over a background picture and treats the back key as a "No". init opens
 * the popup at once, but the layer takes touches and keys only after the entering transition has
 * finished, and gives them up again in onExit.
 */
#include "story/Scene_Exit.h"

#include "core/Scene_Replace.h"

#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"

Scene_Exit* Scene_Exit::create()
{
    return Created(new Scene_Exit());
}

bool Scene_Exit::init()
{
    if (!eng::Layer::init())
        return false;
    m_BG = eng::Sprite::create("bg_livingroom.jpg", eng::Rect(0.f, 0.f, 679.f, 1020.f));
    m_BG->setScale(G.BG_Scale);
    m_BG->setPosition(G.Win_Center);
    addChild(m_BG);
    schedule([](float) { Get_Time_Delta(); }, 0.f, "Scene_Exit_Process");
    m_Popup_Exit.Init_Popup_Exit(nullptr, this, this);
    m_Popup_Exit.Set_Visible(true);
    return true;
}

void Scene_Exit::onEnterTransitionDidFinish()
{
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    eng::Layer::onEnterTransitionDidFinish();
}

void Scene_Exit::onExit()
{
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    eng::Layer::onExit();
}

bool Scene_Exit::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void Scene_Exit::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Exit::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Exit::onKeyReleased(int keyCode, eng::Event*)
{
    if (keyCode != static_cast<int>(eng::KeyCode::BACK) || m_Leaving)
        return;
    // Set before the call, so another back key during the scene change is ignored and Callback_No
    // is not run twice from here.
    m_Leaving = true;
    m_Popup_Exit.Callback_No(nullptr);
}

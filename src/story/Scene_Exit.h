#pragma once
// The quit question after the age quiz was refused: the exit popup, shown at
// once over the living room; its "No" and the back key go back to a new
// consent scene, its "Yes" ends the game.
#include "lobby/Popup_Exit.h"
#include "platform/scene/Layer.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}

class Scene_Exit : public eng::Layer
{
public:
    Scene_Exit() = default;
    ~Scene_Exit() override = default;

    // A new, initialised, autoreleased exit layer; null when its
    // initialisation fails.
    static Scene_Exit* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

protected:
    Popup_Exit m_Popup_Exit;
    eng::Sprite* m_BG = nullptr;
    // Set by the first back key: the consent scene is on its way.
    bool m_Leaving = false;
};

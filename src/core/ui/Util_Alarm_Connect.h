#pragma once

#include "platform/scene/Layer.h"

namespace eng {
class Sprite;
class SpriteFrameCache;
}
class Popup_Option;
class Scene_Main;

// The connecting overlay: the screen dims and a restart icon spins while the
// game waits; shown on its own in the lobby, it also turns the lobby's buttons off.
class Util_Alarm_Connect : public eng::Layer
{
public:
    Util_Alarm_Connect();
    ~Util_Alarm_Connect() override;

    void Init_Util_Alarm_Connect(Popup_Option* option, Scene_Main* main);
    void Set_Visible(bool visible);

    // The dim (with the icon as its child); the options popup places it itself.
    eng::Sprite* Get_Dim() const { return Dim; }

private:
    void Make_Dim();
    bool Owns_Lobby() const { return !Option && Main; }

    eng::SpriteFrameCache* Frame_Cache;
    Popup_Option* Option;
    Scene_Main* Main;
    eng::Sprite* Dim;
};

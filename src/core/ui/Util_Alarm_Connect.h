#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"

namespace eng {
class SpriteFrameCache;
}
class Popup_Option;
class Scene_Main;

// The connecting overlay: the screen dims and a restart icon spins while the
// game waits; shown on its own in the lobby, it also turns the lobby's buttons off.
class Util_Alarm_Connect : public eng::Layer
{
public:
    // Inline: the options popup holds one by value, and the lobby's doubles
    // link without this file.
    Util_Alarm_Connect() = default;
    ~Util_Alarm_Connect() override
    {
        if (Dim)
            Dim->release();
    }

    void Init_Util_Alarm_Connect(Popup_Option* option, Scene_Main* main);
    void Set_Visible(bool visible);

    // The dim (with the icon as its child); the options popup places it itself.
    eng::Sprite* Get_Dim() const { return Dim; }

private:
    void Make_Dim();
    bool Owns_Lobby() const { return !Option && Main; }

    eng::SpriteFrameCache* Frame_Cache = nullptr;
    Popup_Option* Option = nullptr;
    Scene_Main* Main = nullptr;
    eng::Sprite* Dim = nullptr;
};

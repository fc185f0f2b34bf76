#pragma once
// What the map editor's dialogs share: a black backdrop and a content layer
// on the owner at z order 1000, one menu of text buttons, and the run flag
// (the dialog is open and takes touches). The frame itself never joins the
// scene graph. Closing reports one result code to Scene_Make::Box_Result.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Ex_Menu;
class Scene_Make;

namespace eng {
class LayerColor;
class Ref;
}

class Make_Box_Frame : public eng::Layer
{
public:
    // Inline: the editor and the lobby hold dialogs by value, and the lobby
    // links without this folder.
    Make_Box_Frame() = default;
    ~Make_Box_Frame() override = default;

protected:
    Scene_Make* m_Owner = nullptr;
    eng::LayerColor* m_Backdrop = nullptr;
    eng::Layer* m_Content = nullptr;
    Ex_Menu* m_Menu = nullptr;
    bool m_Run = false;
};

#pragma once
// What the map editor's dialogs share: a black backdrop and a content layer
// on the owner at z order 1000, one menu of text buttons at the content's
// origin, and the run flag (the dialog is open and takes touches; it always
// equals the menu's enabled state). The frame itself never joins the scene
// graph. Closing reports one result code to Scene_Make::Box_Result. No
// dialog plays a sound.
#include <functional>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Ex_Menu;
class Scene_Make;

namespace eng {
class LayerColor;
class MenuItem;
class Node;
class Ref;
}

class Make_Box_Frame : public eng::Layer
{
public:
    // Inline: the editor and the lobby hold dialogs by value, and the lobby
    // links without this folder.
    Make_Box_Frame() = default;
    ~Make_Box_Frame() override = default;

    // The run flag, the menu, the content layer and the backdrop together.
    void Set_Visible(bool show);
    // Whether the content layer shows.
    bool Get_Visible();
    // The run flag and the menu alone, nothing shown or hidden.
    void Set_Run(bool run);
    void Process(float dt);
    // Each does nothing while the run flag is off.
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    // Cancel: closes with 0.
    void Callback_No(eng::Ref* sender);

protected:
    // Binds the editor and puts the backdrop and the content layer on host,
    // all hidden, the run flag off.
    void Init_Frame(eng::Node* host, Scene_Make* owner);
    // A text button in the menu, anchored at its centre.
    eng::MenuItem* Add_Button(const char* text, float size, const eng::Color3B& colour, const eng::Vec2& at,
                              const std::function<void(eng::Ref*)>& handler);
    // Run flag off, menu off, content and backdrop hidden, then the code to
    // the editor.
    void Close(int code);

    Scene_Make* m_Owner = nullptr;
    eng::LayerColor* m_Backdrop = nullptr;
    eng::Layer* m_Content = nullptr;
    Ex_Menu* m_Menu = nullptr;
    bool m_Run = false;
};

#pragma once
// The map editor's confirm box: a white panel with a question, "YES" and
// "NO", above every other node of the editor. It has no backdrop; the editor
// acts on "YES" only for type 0, the save question.
#include <cstdint>

namespace eng {
class Label;
class Ref;
class Sprite;
}

class Ex_Menu;
class Scene_Make;

class Make_Box
{
public:
    // Inline: the editor holds it by value and the lobby links without this folder.
    Make_Box() = default;
    ~Make_Box() = default;

    void Init_Make_Box_Stage(Scene_Make* owner);
    // The box, the run flag and the menu together.
    void Set_Visible(bool show);
    // Whether the box shows.
    bool Get_Visible();
    // Shows the box asking text, for what type stands for.
    void Set_Type(int type, const char* text);
    int Get_Type() const { return m_Type; }
    bool Get_Run() const { return m_Run; }
    void Callback_Yes(eng::Ref* sender);
    void Callback_No(eng::Ref* sender);

protected:
    void Close(int code);

    Scene_Make* m_Owner = nullptr;
    int32_t m_Type = 0;
    eng::Sprite* m_Box = nullptr;
    eng::Label* m_Message = nullptr;
    Ex_Menu* m_Menu = nullptr;
    bool m_Run = false;
};

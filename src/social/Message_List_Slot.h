#pragma once
// One row of the heart-message inbox. It holds the row's nodes only: the
// message itself stands in the message table at the row's index.
#include <cstdint>

#include "core/ui/QN_Font.h"

namespace eng {
class Label;
class Layer;
class MenuItemSprite;
class Sprite;
}
class Ex_Menu;

struct Message_List_Slot
{
    // What the main button does.
    enum Kind : int32_t { KIND_NONE = 0, KIND_REPLY = 1, KIND_ACCEPT = 2 };

    Message_List_Slot() = default;
    // The nodes belong to the row layer, which frees them.
    ~Message_List_Slot() = default;

    eng::Layer* Parent = nullptr;
    // The row's faint area; every other node of the row but the separator hangs on it.
    eng::Sprite* BG = nullptr;
    eng::Sprite* Picture = nullptr;
    eng::Sprite* Line = nullptr;
    QN_Font Font_Name;
    eng::Label* Message = nullptr;
    eng::MenuItemSprite* Btn_Main = nullptr;
    eng::MenuItemSprite* Btn_Profile = nullptr;
    Ex_Menu* Menu = nullptr;
    eng::Sprite* Btn_Icon = nullptr;
    QN_Font Font_Btn;
    int32_t Btn_Kind = KIND_NONE;
};

/*
 * Builds a hidden panel once, then reuses it for every question the editor asks.
 * Init_Make_Box_Stage must run first; after that Set_Type stores the type, sets the text and shows
 * the panel. Either button ends in Close, which hides the panel and passes 100 for yes or 101 for
 * no to the owner, who can read the question's type back through Get_Type.
 */
#include "editor/Make_Box.h"

#include <cstdio>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Make_Nodes.h"
#include "editor/Scene_Make.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

constexpr int BOX_Z = 10000;

} // namespace

void Make_Box::Init_Make_Box_Stage(Scene_Make* owner)
{
    m_Owner = owner;
    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    m_Box = Make_Square(eng::Color3B::WHITE, 0.8f * W, 0.3f * H);
    m_Box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_Box->setPosition(G.Win_Center);
    if (owner)
        owner->addChild(m_Box, BOX_Z);

    m_Message = Make_Text("", 36, eng::Color3B::BLACK);
    m_Message->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_Message->setPosition(At(m_Box, 0.5f, 0.5f));
    m_Box->addChild(m_Message);

    // Binds a member function to a menu item's callback. The item keeps this, so the box has to
    // outlive its buttons.
    auto button = [this](const char* text, void (Make_Box::*h)(eng::Ref*)) {
        return eng::MenuItemLabel::create(Make_Text(text, 32, eng::Color3B::BLACK),
                                          [this, h](eng::Ref* sender) { (this->*h)(sender); });
    };
    eng::MenuItemLabel* yes = button("YES", &Make_Box::Callback_Yes);
    eng::MenuItemLabel* no = button("NO", &Make_Box::Callback_No);
    // Both buttons take their height from YES so that they line up: a label 40 high puts them 24
    // above the panel's bottom edge.
    const float y = 0.6f * yes->getContentSize().height;
    yes->setPosition(At(m_Box, 0.25f, 0.f) + eng::Vec2(0, y));
    no->setPosition(At(m_Box, 0.75f, 0.f) + eng::Vec2(0, y));
    m_Menu = Ex_Menu::create(yes, no, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0, 0));
    m_Menu->setPosition(0, 0);
    m_Box->addChild(m_Menu);
    Set_Visible(false);
}

void Make_Box::Set_Visible(bool show)
{
    m_Run = show;
    Show_Node(m_Box, show);
    if (m_Menu)
        m_Menu->setEnabled(show);
}

bool Make_Box::Get_Visible()
{
    return m_Box && m_Box->isVisible();
}

// A question is shorter than the shared buffer; a longer one is cut there.
void Make_Box::Set_Type(int type, const char* text)
{
    Set_Visible(true);
    m_Type = type;
    // A null text becomes an empty question.
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%s", text ? text : "");
    if (m_Message)
        m_Message->setString(G.Temp_Buf);
}

void Make_Box::Callback_Yes(eng::Ref*)
{
    Close(100);
}

void Make_Box::Callback_No(eng::Ref*)
{
    Close(101);
}

void Make_Box::Close(int code)
{
    // Hidden before the report, so a box that Box_Result opens again with Set_Type stays open.
    Set_Visible(false);
    if (m_Owner)
        m_Owner->Box_Result(code);
}

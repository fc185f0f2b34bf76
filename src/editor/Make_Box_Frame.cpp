/*
 * Builds and runs the shell that the dialogs derive from. Init_Frame comes first, because it makes
 * the menu that Add_Button fills. Set_Visible goes through Set_Run, which keeps the flag and the
 * menu in step, and Close is the common way out for every result code.
 */
#include "editor/Make_Box_Frame.h"

#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Make_Nodes.h"
#include "editor/Scene_Make.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

constexpr int FRAME_Z = 1000;

} // namespace

void Make_Box_Frame::Init_Frame(eng::Node* host, Scene_Make* owner)
{
    m_Owner = owner;
    m_Backdrop = New_Dim(255);
    m_Content = eng::Layer::create();
    m_Menu = Ex_Menu::create();
    m_Menu->setAnchorPoint(eng::Vec2(0, 0));
    m_Menu->setPosition(0, 0);
    m_Content->addChild(m_Menu, 1);
    if (host) {
        // Both layers have the same z order, so the backdrop is added first to lie behind the
        // content.
        host->addChild(m_Backdrop, FRAME_Z);
        host->addChild(m_Content, FRAME_Z);
    }
    Set_Visible(false);
}

eng::MenuItem* Make_Box_Frame::Add_Button(const char* text, float size, const eng::Color3B& colour, const eng::Vec2& at,
                                          const std::function<void(eng::Ref*)>& handler)
{
    eng::MenuItemLabel* item = eng::MenuItemLabel::create(Make_Text(text, size, colour), handler);
    item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    item->setPosition(at);
    // Before Init_Frame there is no menu, and the item is returned without a parent.
    if (m_Menu)
        m_Menu->addChild(item);
    return item;
}

void Make_Box_Frame::Set_Visible(bool show)
{
    Set_Run(show);
    Show_Node(m_Content, show);
    Show_Node(m_Backdrop, show);
}

bool Make_Box_Frame::Get_Visible()
{
    return m_Content && m_Content->isVisible();
}

void Make_Box_Frame::Set_Run(bool run)
{
    m_Run = run;
    if (m_Menu)
        m_Menu->setEnabled(run);
}

void Make_Box_Frame::Process(float) {}

void Make_Box_Frame::Touch_Down(eng::Vec2&) {}

void Make_Box_Frame::Touch_Move(const eng::Vec2&) {}

void Make_Box_Frame::Touch_Up(eng::Vec2&) {}

void Make_Box_Frame::Callback_No(eng::Ref*)
{
    Close(0);
}

void Make_Box_Frame::Close(int code)
{
    // The dialog is already hidden and its flag off when the editor gets the code, so a dialog
    // opened from Box_Result is not closed again here.
    Set_Visible(false);
    if (m_Owner)
        m_Owner->Box_Result(code);
}

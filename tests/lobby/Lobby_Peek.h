#pragma once
// The lobby popups' members, read by the tests through pointers to members
// taken in a subclass of each popup: Peek(popup, Wait_Peek::Dim).
#include "lobby/Popup_VCB.h"
#include "lobby/Popup_Wait.h"

template <class C, class T>
T& Peek(C& popup, T C::*member)
{
    return popup.*member;
}

template <class C, class T>
T& Peek(C* popup, T C::*member)
{
    return popup->*member;
}

class VCB_Peek : public Popup_VCB
{
public:
    static constexpr auto Popup_Layer = &VCB_Peek::m_Popup_Layer;
    static constexpr auto Owner = &VCB_Peek::m_Owner;
    static constexpr auto Panel = &VCB_Peek::m_Panel;
    static constexpr auto Menu = &VCB_Peek::m_Menu;
    static constexpr auto Font_Title = &VCB_Peek::m_Font_Title;
    static constexpr auto Body = &VCB_Peek::m_Body;
    static constexpr auto Font_OK = &VCB_Peek::m_Font_OK;
    static constexpr auto Open_Ready = &VCB_Peek::m_Open_Ready;
};

class Wait_Peek : public Popup_Wait
{
public:
    static constexpr auto Dim = &Wait_Peek::m_Dim;
    static constexpr auto Block = &Wait_Peek::m_Block;
    static constexpr auto Font_Text = &Wait_Peek::m_Font_Text;
};

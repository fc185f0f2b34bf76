/*
 * Gives tests access to members that the popup classes keep from outside code, without any change
 * to those classes. A subclass of each popup takes the address of its members, which a subclass
 * may do for protected ones, and publishes them as public compile-time constants. The Peek
 * overloads then apply such a constant to a popup the test already has, by reference or pointer,
 * const or not. No object of a subclass is needed and the popup is never cast to one, so tests
 * look at the very objects the lobby code built.
 */
#pragma once
// The lobby popups' members, read by the tests through pointers to members
// taken in a subclass of each popup: Peek(popup, Wait_Peek::Dim).
#include "lobby/Popup_Alarm.h"
#include "lobby/Popup_CS.h"
#include "lobby/Popup_Exit.h"
#include "lobby/Popup_Help.h"
#include "lobby/Popup_Language.h"
#include "lobby/Popup_Main.h"
#include "lobby/Popup_Movie.h"
#include "lobby/Popup_Option.h"
#include "lobby/Popup_TM.h"
#include "lobby/Popup_VCB.h"
#include "lobby/Popup_Wait.h"
#include "lobby/Server_Notice.h"

// C is deduced twice, from the popup and from the member pointer, and both must agree.
// &Exit_Peek::m_Panel, if Popup_Exit itself declares m_Panel, has type T Popup_Exit::*, so the
// popup must be typed Popup_Exit. An object typed as a subclass, or a member declared higher up in
// a base, makes the deduction fail and the call doesn't compile.
template <class C, class T>
T& Peek(C& popup, T C::*member)
{
    // The result is the member itself, so a test can also assign through it. If the member is an
    // array, T is the whole array type and the result can be indexed. The reference is good only
    // while the popup lives.
    return popup.*member;
}

// For popups held by pointer. With a pointer argument the reference overload would deduce C as a
// pointer type, which clashes with the member's class, so only the pointer forms remain.
template <class C, class T>
T& Peek(C* popup, T C::*member)
{
    // The pointer is used unchecked; a null popup here is undefined behaviour.
    return popup->*member;
}

// Needed for const popups: the overload above would deduce C as const Popup_Exit from the object
// but Popup_Exit from the member, and drop out. For a non-const popup both fit, and the non-const
// one wins as the closer match.
template <class C, class T>
const T& Peek(const C& popup, T C::*member)
{
    return popup.*member;
}

template <class C, class T>
const T& Peek(const C* popup, T C::*member)
{
    // Const reaches only the member itself: if it is a pointer, what it points to can still be
    // changed.
    return popup->*member;
}

// The address is taken as &VCB_Peek::m_Owner, not &Popup_VCB::m_Owner, because a protected
// member's address may be formed only through the subclass's own name. Once stored in a public
// constant it can be used anywhere, as access is checked where the member is named. A private
// member would not compile here.
class VCB_Peek : public Popup_VCB
{
public:
    // auto keeps each member's exact type, so a changed type in the popup carries through to the
    // tests, while a renamed member stops the build here.
    static constexpr auto Popup_Layer = &VCB_Peek::m_Popup_Layer;
    static constexpr auto Owner = &VCB_Peek::m_Owner;
    static constexpr auto Panel = &VCB_Peek::m_Panel;
    static constexpr auto Font_Title = &VCB_Peek::m_Font_Title;
    static constexpr auto Body = &VCB_Peek::m_Body;
    static constexpr auto Font_OK = &VCB_Peek::m_Font_OK;
};

class Wait_Peek : public Popup_Wait
{
public:
    static constexpr auto Dim = &Wait_Peek::m_Dim;
    static constexpr auto Block = &Wait_Peek::m_Block;
    static constexpr auto Font_Text = &Wait_Peek::m_Font_Text;
};

class Exit_Peek : public Popup_Exit
{
public:
    static constexpr auto Panel = &Exit_Peek::m_Panel;
    static constexpr auto Menu = &Exit_Peek::m_Menu;
    static constexpr auto Btn_No = &Exit_Peek::m_Btn_No;
    static constexpr auto Btn_Yes = &Exit_Peek::m_Btn_Yes;
    static constexpr auto Font_No = &Exit_Peek::m_Font_No;
    static constexpr auto Font_Yes = &Exit_Peek::m_Font_Yes;
    static constexpr auto Message = &Exit_Peek::m_Message;
    static constexpr auto Entrance = &Exit_Peek::m_Entrance;
};

class Main_Peek : public Popup_Main
{
public:
    static constexpr auto Popup_Layer = &Main_Peek::m_Popup_Layer;
    static constexpr auto Panel = &Main_Peek::m_Panel;
    static constexpr auto Menu = &Main_Peek::m_Menu;
    static constexpr auto Font_Title = &Main_Peek::m_Font_Title;
    static constexpr auto Body = &Main_Peek::m_Body;
    static constexpr auto Picture = &Main_Peek::m_Picture;
    static constexpr auto Type = &Main_Peek::m_Type;
    static constexpr auto Value = &Main_Peek::m_Value;
    static constexpr auto Btn_Close = &Main_Peek::m_Btn_Close;
    static constexpr auto Btn_Ok = &Main_Peek::m_Btn_Ok;
    static constexpr auto Font_Ok = &Main_Peek::m_Font_Ok;
    static constexpr auto Store_Count = &Main_Peek::m_Store_Count;
    static constexpr auto Review = &Main_Peek::m_Review;
};

class Option_Peek : public Popup_Option
{
public:
    static constexpr auto Popup_Layer = &Option_Peek::m_Popup_Layer;
    static constexpr auto Panel = &Option_Peek::m_Panel;
    static constexpr auto Menu = &Option_Peek::m_Menu;
    static constexpr auto Btn_Close = &Option_Peek::m_Btn_Close;
    static constexpr auto Btn_MP = &Option_Peek::m_Btn_MP;
    static constexpr auto Btn_FaceBook = &Option_Peek::m_Btn_FaceBook;
    static constexpr auto Font_Close = &Option_Peek::m_Font_Close;
    static constexpr auto Font_Title = &Option_Peek::m_Font_Title;
    static constexpr auto Font_ID = &Option_Peek::m_Font_ID;
    static constexpr auto Font_Notice = &Option_Peek::m_Font_Notice;
    static constexpr auto Icon_Music = &Option_Peek::m_Icon_Music;
    static constexpr auto Icon_Sound = &Option_Peek::m_Icon_Sound;
    static constexpr auto Icon_Alarm = &Option_Peek::m_Icon_Alarm;
    // This name and the two other Popup_ ones below that match classes hide those classes inside
    // Option_Peek; code added here that means the class must write ::Popup_Language.
    static constexpr auto Popup_Language = &Option_Peek::m_Popup_Language;
    // Peeks can be nested: Peek(Peek(option, Option_Peek::Popup_CS), CS_Peek::Page) picks the
    // reference or the pointer overload according to how the member is held.
    static constexpr auto Popup_CS = &Option_Peek::m_Popup_CS;
    static constexpr auto Font_Connecting = &Option_Peek::m_Font_Connecting;
    static constexpr auto MP_Picture = &Option_Peek::m_MP_Picture;
    static constexpr auto Popup_Movie = &Option_Peek::m_Popup_Movie;
    static constexpr auto Language_Changed = &Option_Peek::m_Language_Changed;
    static constexpr auto Panel_Rest_Y = &Option_Peek::m_Panel_Rest_Y;
    static constexpr auto Reset_Spinner = &Option_Peek::m_Reset_Spinner;
    static constexpr auto Btn_Reset = &Option_Peek::m_Btn_Reset;
};

class Alarm_Peek : public Popup_Alarm
{
public:
    static constexpr auto Dim = &Alarm_Peek::m_Dim;
    static constexpr auto Panel = &Alarm_Peek::m_Panel;
    static constexpr auto Message = &Alarm_Peek::m_Message;
    static constexpr auto Btn_Yes = &Alarm_Peek::m_Btn_Yes;
    static constexpr auto Btn_No = &Alarm_Peek::m_Btn_No;
    static constexpr auto Btn_No2 = &Alarm_Peek::m_Btn_No2;
    static constexpr auto Btn_Ok = &Alarm_Peek::m_Btn_Ok;
};

class CS_Peek : public Popup_CS
{
public:
    static constexpr auto Dim = &CS_Peek::m_Dim;
    static constexpr auto Panel = &CS_Peek::m_Panel;
    static constexpr auto Menu = &CS_Peek::m_Menu;
    static constexpr auto Btn_Close = &CS_Peek::m_Btn_Close;
    static constexpr auto Page = &CS_Peek::m_Page;
    static constexpr auto Type = &CS_Peek::m_Type;
    static constexpr auto Message = &CS_Peek::m_Message;
    static constexpr auto Gold_Box = &CS_Peek::m_Gold_Box;
    static constexpr auto Font_Gold = &CS_Peek::m_Font_Gold;
    static constexpr auto Gold = &CS_Peek::m_Gold;
};

class Help_Peek : public Popup_Help
{
public:
    static constexpr auto Panel = &Help_Peek::m_Panel;
    static constexpr auto Font_Title = &Help_Peek::m_Font_Title;
    static constexpr auto Menu = &Help_Peek::m_Menu;
    static constexpr auto Font_Close = &Help_Peek::m_Font_Close;
    static constexpr auto Slider = &Help_Peek::m_Slider;
};

class Language_Peek : public Popup_Language
{
public:
    static constexpr auto Panel = &Language_Peek::m_Panel;
    static constexpr auto Font_Title = &Language_Peek::m_Font_Title;
    static constexpr auto Menu = &Language_Peek::m_Menu;
    static constexpr auto Btn_Close = &Language_Peek::m_Btn_Close;
    static constexpr auto Font_Close = &Language_Peek::m_Font_Close;
    static constexpr auto Slid = &Language_Peek::m_Slid;
    static constexpr auto Slid_Layer = &Language_Peek::m_Slid_Layer;
    static constexpr auto Row_BG = &Language_Peek::m_Row_BG;
    static constexpr auto Row_Check = &Language_Peek::m_Row_Check;
    static constexpr auto Font_Row = &Language_Peek::m_Font_Row;
    static constexpr auto Btn_Row = &Language_Peek::m_Btn_Row;
    static constexpr auto Row_Language = &Language_Peek::m_Row_Language;
};

class Movie_Peek : public Popup_Movie
{
public:
    static constexpr auto Menu = &Movie_Peek::m_Menu;
    static constexpr auto Btn_Close = &Movie_Peek::m_Btn_Close;
    static constexpr auto Slid = &Movie_Peek::m_Slid;
    static constexpr auto Font_Row = &Movie_Peek::m_Font_Row;
    static constexpr auto Btn_Row = &Movie_Peek::m_Btn_Row;
};

class TM_Peek : public Popup_TM
{
public:
    static constexpr auto Panel = &TM_Peek::m_Panel;
    static constexpr auto Font_Title = &TM_Peek::m_Font_Title;
    static constexpr auto Close_Menu = &TM_Peek::m_Close_Menu;
    static constexpr auto Font_Close = &TM_Peek::m_Font_Close;
    static constexpr auto Btn_Close = &TM_Peek::m_Btn_Close;
    static constexpr auto Slider = &TM_Peek::m_Slider;
    static constexpr auto List_Window = &TM_Peek::m_List_Window;
    static constexpr auto List_Layer = &TM_Peek::m_List_Layer;
    static constexpr auto Row = &TM_Peek::m_Row;
};

// Peek asks nothing of C beyond owning the member, so this class works the same way as the popups.
class Notice_Peek : public Server_Notice
{
public:
    static constexpr auto Bar = &Notice_Peek::m_Bar;
    static constexpr auto Label = &Notice_Peek::m_Label;
    static constexpr auto Lines = &Notice_Peek::m_Lines;
    static constexpr auto Line_Count = &Notice_Peek::m_Line_Count;
    // A reference from Peek follows later changes. To compare values before and after a step, copy
    // the first one: with auto& both sides would read the same variable.
    static constexpr auto Line_Index = &Notice_Peek::m_Line_Index;
};

/*
 * Opens the popups' protected members to tests without changing the popups. A subclass may form a
 * pointer to a protected member only through its own name, hence &Share_Peek::m_Panel, yet the
 * pointer's type belongs to Popup_Share, so it applies to the lobby's real popup without a cast.
 * The constants are static, so no peek object is needed.
 */
#pragma once
// The social popups' members, read by the tests through pointers to members
// taken in a subclass of each popup, with the lobby harness's Peek:
// Peek(popup, FaceBook_Peek::Panel).
#include "social/Popup_FaceBook.h"
#include "social/Popup_Message.h"
#include "social/Popup_Share.h"

class FaceBook_Peek : public Popup_FaceBook
{
public:
    static constexpr auto Popup_Layer = &FaceBook_Peek::m_Popup_Layer;
    static constexpr auto Panel = &FaceBook_Peek::m_Panel;
    static constexpr auto Menu = &FaceBook_Peek::m_Menu;
    static constexpr auto Btn_Ok = &FaceBook_Peek::m_Btn_Ok;
    static constexpr auto Btn_Close = &FaceBook_Peek::m_Btn_Close;
    static constexpr auto Font_Ok = &FaceBook_Peek::m_Font_Ok;
    static constexpr auto Font_Title = &FaceBook_Peek::m_Font_Title;
    static constexpr auto Message = &FaceBook_Peek::m_Message;
    static constexpr auto Icon_Frame = &FaceBook_Peek::m_Icon_Frame;
    static constexpr auto Mark = &FaceBook_Peek::m_Mark;
    static constexpr auto State = &FaceBook_Peek::m_State;
    static constexpr auto Login_Request = &FaceBook_Peek::m_Login_Request;
};

class Share_Peek : public Popup_Share
{
public:
    static constexpr auto Popup_Layer = &Share_Peek::m_Popup_Layer;
    static constexpr auto Panel = &Share_Peek::m_Panel;
    // Disabled, with Btn_Share hidden, when the panel starts to fall; ShareTest finds both on
    // after 5 + 16 + 12 + 15 = 48 frames.
    static constexpr auto Menu = &Share_Peek::m_Menu;
    // Its height follows the gold mark: y is 0.35 * 360 = 126 with it and 180 without.
    static constexpr auto Message = &Share_Peek::m_Message;
    static constexpr auto Font_Share = &Share_Peek::m_Font_Share;
    static constexpr auto Btn_Share = &Share_Peek::m_Btn_Share;
    static constexpr auto Gold_Icon = &Share_Peek::m_Gold_Icon;
    static constexpr auto Gold_Number = &Share_Peek::m_Gold_Number;
};

// With auto a member may change its type without an edit here, but renaming one stops the build.
class Message_Peek : public Popup_Message
{
public:
    static constexpr auto Lobby = &Message_Peek::m_Lobby;
    static constexpr auto Panel = &Message_Peek::m_Panel;
    static constexpr auto Font_Title = &Message_Peek::m_Font_Title;
    static constexpr auto Font_Loading = &Message_Peek::m_Font_Loading;
    static constexpr auto Font_Notice = &Message_Peek::m_Font_Notice;
    static constexpr auto Menu = &Message_Peek::m_Menu;
    static constexpr auto Btn_Close = &Message_Peek::m_Btn_Close;
    static constexpr auto Touched_Row = &Message_Peek::m_Touched_Row;
    static constexpr auto Slid = &Message_Peek::m_Slid;
    static constexpr auto Slid_Layer = &Message_Peek::m_Slid_Layer;
    static constexpr auto Row_Count = &Message_Peek::m_Row_Count;
    static constexpr auto Loaded = &Message_Peek::m_Loaded;
};

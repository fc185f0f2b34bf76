// Until the attendance calendar is built it never shows, grants and saves
// nothing: the lobby keeps its input.
#include "store/Popup_Attendance_Bonus.h"

void Popup_Attendance_Bonus::Init_Popup_Attendance_Bonus(Scene_Main*)
{
    // not built yet: the attendance calendar (store and rewards)
}

void Popup_Attendance_Bonus::Set_Visible(bool)
{
    // not built yet: the attendance calendar (store and rewards)
}

bool Popup_Attendance_Bonus::Get_Visible()
{
    // not built yet: the attendance calendar (store and rewards)
    return false;
}

bool Popup_Attendance_Bonus::CHK_Back_Key()
{
    // not built yet: the attendance calendar (store and rewards)
    return false;
}

void Popup_Attendance_Bonus::Callback_Ok(eng::Ref*)
{
    // not built yet: the attendance calendar (store and rewards)
}

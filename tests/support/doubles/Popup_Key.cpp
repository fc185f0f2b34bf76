// Stands in for the keys shop: records its calls, answers as the test says.
#include "store/Popup_Key.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Key::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Key::Set_Visible", show));
}

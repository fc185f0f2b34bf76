// Until the keys shop is built it never shows and grants nothing: the
// hidden-area map keeps its input.
#include "store/Popup_Key.h"

void Popup_Key::Set_Visible(bool)
{
    // not built yet: the keys shop (store and rewards)
}

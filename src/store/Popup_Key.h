#pragma once
// The keys shop of the hidden-area map: fill the keys for gold. Filled keys
// reopen the map's ready popup. A member of the hidden-area map.
#include "platform/scene/Layer.h"

class Popup_Key : public eng::Layer
{
public:
    // Inline, like every member of the hidden-area map: the map's doubles link without this folder.
    Popup_Key() = default;
    ~Popup_Key() override = default;

    void Set_Visible(bool show);
};

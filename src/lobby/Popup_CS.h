#pragma once
// The customer-service answer over the options: a message page, then a second
// page with the new id's note or the gold granted. A member of the options
// popup.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Ref;
}
class Popup_Option;

class Popup_CS : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_CS() = default;
    ~Popup_CS() override = default;

    void Init_Popup_CS(Popup_Option* option);
    // type 1 the message pages, 2 the gold pages; hiding passes -1. The
    // first show builds it.
    void Set_Visible(bool show, int32_t type);
    // The gold the second page of type 2 shows; after Set_Visible.
    void Set_Gold(int32_t gold);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Ok(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
};

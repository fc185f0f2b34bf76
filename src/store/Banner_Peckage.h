#pragma once
// The package banner under the fail popup (and on the profile card): a tap
// buys the package from the store. A member of the fail popup.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Banner_Peckage : public eng::Layer
{
public:
    // Inline, like every member of the stage popups: their doubles link without this folder.
    Banner_Peckage() = default;
    ~Banner_Peckage() override = default;

    // The owner's layer, which the banner hangs on.
    void Init_Banner_Peckage(eng::Node* layer);
    // kind: the package on offer (0 on the fail popup).
    void Set_Visible(bool show, int32_t kind);
    // Polls the purchase and grants the package.
    void Process(float dt);
    // A tap on the banner starts the purchase.
    void Touch_Down(const eng::Vec2& p);
};

#include "core/ui/Screen_Kit.h"

#include <cstdio>

#include "core/_G.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Node.h"

eng::Vec2 At(const eng::Node* node, float fx, float fy)
{
    const eng::Size& s = node->getContentSize();
    return eng::Vec2(fx * s.width, fy * s.height);
}

std::string Number_Text(int32_t n)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}

void Show_Node(eng::Node* node, bool show)
{
    if (node)
        node->setVisible(show);
}

eng::LayerColor* New_Dim(uint8_t alpha)
{
    return eng::LayerColor::create(eng::Color4B(0, 0, 0, alpha), G.Win_Size.width, G.Win_Size.height);
}

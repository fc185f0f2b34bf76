/*
 * Small helpers for building screens, each usable on its own; New_Dim needs G.Win_Size to be set
 * beforehand, as it is read at the call.
 */
#include "core/ui/Screen_Kit.h"

#include <cstdio>
#include <vector>

#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/action/Actions.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Node.h"

eng::Vec2 At(const eng::Node* node, float fx, float fy)
{
    // The node must exist. For a size of 200 by 100, (0.5, 1) gives (100, 100).
    const eng::Size& s = node->getContentSize();
    return eng::Vec2(fx * s.width, fy * s.height);
}

std::string Number_Text(int32_t n)
{
    // The longest value, -2147483648, needs 12 characters with its terminator.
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

void Cycle_New_Badge(eng::Sprite* badge)
{
    std::vector<eng::SpriteFrame*> frames;
    for (const char* name : {"icon_new_01.png", "icon_new_02.png", "icon_new_03.png", "icon_new_04.png"})
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name))
            frames.push_back(f);
    // With no frame found the badge keeps its present picture. All four make a 0.8 s cycle, and
    // each absent one shortens it by 0.2 s.
    if (!frames.empty())
        badge->runAction(
            eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.2f))));
}

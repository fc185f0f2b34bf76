/*
 * Makes a pool's sprites, placed and hidden before they join the layer, and blanks them again
 * between uses.
 */
#include "core/ui/Pool_Sprite.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

eng::Sprite* Pool_Sprite(eng::Node* layer, const char* picture, int z, const eng::Vec2& at)
{
    eng::Sprite* s = picture ? eng::Sprite::createWithSpriteFrameName(picture) : eng::Sprite::create();
    s->setPosition(at);
    s->setVisible(false);
    layer->addChild(s, z);
    return s;
}

void Clear_Picture(eng::Sprite* sprite)
{
    sprite->setTexture(nullptr);
    // An empty rectangle leaves the sprite no area to draw.
    sprite->setTextureRect(eng::Rect::ZERO);
}

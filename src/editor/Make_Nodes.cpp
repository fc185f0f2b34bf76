/*
 * Builds loose text and square nodes for the caller to parent; the square is a sprite without a
 * picture, sized by its texture rect.
 */
#include "editor/Make_Nodes.h"

#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

eng::Label* Make_Text(const std::string& text, float size, const eng::Color3B& colour)
{
    eng::Label* l = eng::Label::createWithSystemFont(text, "Arial", size);
    l->setColor(colour);
    return l;
}

eng::Sprite* Make_Square(const eng::Color3B& colour, float w, float h)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setTextureRect(eng::Rect(0, 0, w, h));
    s->setColor(colour);
    return s;
}

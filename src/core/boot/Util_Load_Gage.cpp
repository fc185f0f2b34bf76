/*
 * Draws a loading bar from three nested sprites and shows progress by resizing the fill's texture
 * rectangle; Init_Util_Load_Gage has to run first, as the setters return without effect while the
 * sprite pointers are null.
 */
#include "core/boot/Util_Load_Gage.h"

#include "platform/render/Sprite.h"

void Util_Load_Gage::Init_Util_Load_Gage(eng::Node* parent, float x, float y, float width, float height, int total)
{
    Frame = eng::Sprite::create();
    Frame->setColor(eng::Color3B(80, 0, 0));
    Frame->setTextureRect(eng::Rect(0.f, 0.f, width + 4.5f, height + 4.5f));
    Frame->setPosition(x, y);
    parent->addChild(Frame, 0);

    eng::Sprite* inner = eng::Sprite::create();
    inner->setColor(eng::Color3B(69, 178, 95));
    inner->setTextureRect(eng::Rect(0.f, 0.f, width, height));
    inner->setPosition(Frame->getContentSize().width / 2, Frame->getContentSize().height / 2);
    Frame->addChild(inner);

    Fill = eng::Sprite::create();
    Fill->setColor(eng::Color3B(0, 255, 0));
    Fill->setTextureRect(eng::Rect(0.f, 0.f, width, height));
    // The anchor on the left edge keeps that edge in place, so a wider rectangle grows to the
    // right only.
    Fill->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    Fill->setPosition(0.f, inner->getContentSize().height / 2);
    inner->addChild(Fill);

    Width = width;
    Height = height;
    Total = static_cast<float>(total);
}

void Util_Load_Gage::Set_Gage(int v)
{
    if (Fill == nullptr)
        return;
    // A bar 200 wide with a Total of 8 gives 50 for v = 2. The test keeps a zero Total out of the
    // division.
    float w = Total > 0.f ? Width / Total * static_cast<float>(v) : 0.f;
    Fill->setTextureRect(eng::Rect(0.f, 0.f, w, Height));
}

void Util_Load_Gage::Set_Visible(bool visible)
{
    if (Frame != nullptr)
        Frame->setVisible(visible);
}

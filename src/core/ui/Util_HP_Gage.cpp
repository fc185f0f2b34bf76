/*
 * Shows hit points as a red bar over a green background, with a marker at the bar's end that
 * shrinks away after a change. Init creates the three rectangles under the given parent, Set_HP
 * sizes bar and marker and picks the shrink speed, and Process has to be called regularly to run
 * the marker down. Until Init has had a parent, the other calls do nothing visible.
 */
#include "core/ui/Util_HP_Gage.h"

#include "platform/render/Sprite.h"

namespace {

eng::Sprite* Make_Rect(eng::Node* parent, float x, float y, float width, float height, const eng::Color3B& color,
                       const eng::Vec2& anchor)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setTextureRect(eng::Rect(0, 0, width, height));
    s->setPosition(x, y);
    s->setColor(color);
    s->setAnchorPoint(anchor);
    parent->addChild(s, 0);
    return s;
}

} // namespace

Util_HP_Gage::Util_HP_Gage()
    : BG(nullptr), Bar(nullptr), Change(nullptr), X(0), Width(0), Height(0), Max(0), HP(0), Change_Length(0),
      Shrink_Speed(50), Change_Flag(0)
{
}

void Util_HP_Gage::Init(eng::Node* parent, float x, float y, float width, float height, int max)
{
    if (!parent)
        return;
    // Equal z order draws in the order of adding, so the background comes first and the marker
    // last. A later Init keeps these rectangles and resets only the numbers.
    if (!BG)
        BG = Make_Rect(parent, x, y, width, height, eng::Color3B(0, 255, 0), eng::Vec2(0, 0.5f));
    if (!Bar)
        Bar = Make_Rect(parent, x, y, width, height, eng::Color3B(255, 0, 0), eng::Vec2(0, 0.5f));
    if (!Change) {
        // Anchored at its right edge, so it shrinks towards the bar's end.
        Change = Make_Rect(parent, x, y, width, height, eng::Color3B(255, 255, 0), eng::Vec2(1, 0.5f));
        Change->setVisible(false);
    }
    X = x;
    Width = width;
    Height = height;
    Max = static_cast<float>(max);
    HP = 0;
    Change_Flag = 0;
}

void Util_HP_Gage::Set_HP(int hp, float rate)
{
    if (!Bar)
        return;
    float v = static_cast<float>(hp);
    if (v > Max)
        v = Max;
    if (v < 0)
        v = 0;
    // Taken before HP is overwritten. Init leaves HP at 0, so the first call counts as a gain from
    // nothing.
    float d = v - HP;

    Change->setColor(eng::Color3B(0, 255, 0));
    Change_Flag = 1;
    HP = v;
    // Without a maximum nothing can be shown: both rectangles stay empty.
    float per_unit = Max > 0 ? Width / Max : 0;
    Bar->setTextureRect(eng::Rect(0, 0, v * per_unit, Height));

    Change->setVisible(true);
    // For a gain from 50 to 80 with Max 100 and Width 200, one point is 2 wide: the bar becomes
    // 160 and the marker 60, covering 100 to 160.
    Change_Length = (d >= 0 ? d : v) * per_unit;
    Change->setTextureRect(eng::Rect(0, 0, Change_Length, Height));
    Change->setPosition(X + Bar->getContentSize().width, Change->getPositionY());
    // The speed grows with the length, so each marker lasts 1 / (Width * rate): 60 long, Width 200
    // and rate 0.01 give 120 per unit of time, gone after 0.5.
    Shrink_Speed = Change_Length * Width * rate;
}

void Util_HP_Gage::Set_HP_Max(int max)
{
    Max = static_cast<float>(max);
}

void Util_HP_Gage::Set_Z(int z)
{
    if (BG)
        BG->setLocalZOrder(z);
    if (Bar)
        Bar->setLocalZOrder(z);
    if (Change)
        Change->setLocalZOrder(z);
}

void Util_HP_Gage::Set_Visible(bool visible)
{
    if (BG)
        BG->setVisible(visible);
    if (Bar)
        Bar->setVisible(visible);
}

void Util_HP_Gage::Process(float dt)
{
    if (!Change || Change_Length == 0)
        return;
    Change_Length -= Shrink_Speed * dt;
    if (Change_Length <= 0) {
        Change_Length = 0;
        Change->setVisible(false);
    }
    Change->setTextureRect(eng::Rect(0, 0, Change_Length, Height));
}

/*
 * Builds popup movements out of engine actions. Popup_Slide_Across and Popup_Rise only fill in a
 * Popup_Slide; Popup_Slide_Legs turns it into a sequence, and Popup_Slide_In runs that on the
 * panel while a separate timer node counts down to the call-back. The remaining functions each put
 * their own action on the node they are given, and do nothing when that node is null.
 */
#include "core/ui/Popup_Motion.h"

#include <utility>
#include <vector>

#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/scene/Menu.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

static const char* const SLIDE_SOUND = "SOUND_SLIDE_POPUP.wav";

Popup_Slide Popup_Slide_Across(const eng::Vec2& from, const eng::Vec2& rest)
{
    // The direction of travel along x. From 700 to a rest at 240 it is -1, so Over is 230 and Back
    // is 245; equal x counts as +1.
    const float way = from.x > rest.x ? -1.f : 1.f;
    Popup_Slide s;
    s.From = from;
    s.Over = eng::Vec2(rest.x + 10.f * way, rest.y);
    s.Back = eng::Vec2(rest.x - 5.f * way, rest.y);
    s.Rest = rest;
    return s;
}

Popup_Slide Popup_Rise(const eng::Vec2& from, const eng::Vec2& rest)
{
    Popup_Slide s;
    s.From = from;
    s.Over = eng::Vec2(rest.x, rest.y + 10.f);
    s.Back = eng::Vec2(rest.x, rest.y - 5.f);
    s.Rest = rest;
    s.Time[0] = 0.35f;
    s.Time[1] = 0.2f;
    s.Time[2] = 0.25f;
    s.First = Popup_Slide::Ease::In;
    s.Rate = 2.7f;
    // Less than the 0.35 s of the first leg, so the call-back comes while the panel is still
    // rising.
    s.Ready_After = 0.25f;
    return s;
}

eng::ActionInterval* Popup_Slide_Legs(const Popup_Slide& slide)
{
    eng::ActionInterval* first = eng::MoveTo::create(slide.Time[0], slide.Over);
    // Ease::None matches neither case and leaves the first leg at an even speed.
    if (slide.First == Popup_Slide::Ease::In)
        first = eng::EaseIn::create(first, slide.Rate);
    else if (slide.First == Popup_Slide::Ease::Out)
        first = eng::EaseOut::create(first, slide.Rate);
    return eng::Sequence::create(first, eng::MoveTo::create(slide.Time[1], slide.Back),
                                 eng::MoveTo::create(slide.Time[2], slide.Rest), nullptr);
}

void Popup_Slide_In(eng::Node* panel, eng::Menu* menu, eng::Node* timer, const Popup_Slide& slide,
                    std::function<void()> ready)
{
    if (menu)
        menu->setEnabled(false);
    G.Sound_Play(SLIDE_SOUND, false);
    if (panel) {
        panel->setPosition(slide.From);
        panel->runAction(Popup_Slide_Legs(slide));
    }
    // The delay runs on the timer, not on the panel, so ready is called even when there is no
    // panel. Without a timer it is never called.
    if (timer && ready)
        timer->runAction(eng::Sequence::create(eng::DelayTime::create(slide.Ready_After),
                                               eng::CallFunc::create(std::move(ready)), nullptr));
}

void Popup_Pop_In(eng::Node* button, std::function<void()> grown)
{
    if (!button)
        return;
    button->setVisible(true);
    button->setScale(0.f);
    // Collected in a vector because the call-back is optional: in a list that ends at nullptr, a
    // null step in the middle would cut off the rest.
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::EaseIn::create(eng::ScaleTo::create(0.2f, 1.1f), 3.f));
    if (grown)
        steps.push_back(eng::CallFunc::create(std::move(grown)));
    steps.push_back(eng::ScaleTo::create(0.1f, 0.95f));
    steps.push_back(eng::ScaleTo::create(0.1f, 1.0f));
    button->runAction(eng::Sequence::create(steps));
}

void Popup_Fade_In(eng::Node* menu, std::function<void()> done)
{
    if (!menu)
        return;
    menu->setVisible(true);
    menu->setOpacity(0);
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::FadeIn::create(0.2f));
    if (done)
        steps.push_back(eng::CallFunc::create(std::move(done)));
    menu->runAction(eng::Sequence::create(steps));
}

void Popup_Slide_Out(eng::Node* panel, const eng::Vec2& to, float time, std::function<void()> done)
{
    // Without a panel the call-back does not run either, so nothing that must happen may depend on
    // done alone.
    if (!panel)
        return;
    G.Sound_Play(SLIDE_SOUND, false);
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::MoveTo::create(time, to));
    if (done)
        steps.push_back(eng::CallFunc::create(std::move(done)));
    panel->runAction(eng::Sequence::create(steps));
}

void Popup_Glow(eng::Node* button, const char* frame)
{
    if (!button)
        return;
    eng::Sprite* glow = eng::Sprite::createWithSpriteFrameName(frame);
    const eng::Size s = button->getContentSize();
    // The glow becomes a child of the button, so its centre is given in the button's own
    // coordinates and it moves and scales with the button.
    glow->setPosition(0.5f * s.width, 0.5f * s.height);
    glow->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // Added to what lies behind it, black changes nothing: the glow starts unseen and brightens
    // with the tint. After the first cycle it swings between 10 and 100, once every 2.6 s.
    glow->setColor(eng::Color3B(0, 0, 0));
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::TintTo::create(1.0f, 100, 100, 100),
                                                                     eng::TintTo::create(1.6f, 10, 10, 10), nullptr)));
    button->addChild(glow);
}

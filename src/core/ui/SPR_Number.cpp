/*
 * Draws a number as digit sprites under one row node and animates its value. Bind creates the row,
 * Make_Num fills it from text, and Set_Num or Set_Num_Goal sets the value behind it. Process moves
 * Current towards Goal and redraws through Make_Num until the two are equal. The fades and effects
 * act on the digits shown at the moment of the call, so the text has to be made first. Their
 * callbacks come back here to start a roll or hide the row.
 */
#include "core/ui/SPR_Number.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/_G.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

// The text's leading integer, as the number readers of the game take it.
int Leading_Int(const char* text)
{
    // "12abc" gives 12, and text without a leading number gives 0. The clamps matter where long is
    // wider than int, as the cast could otherwise change the value.
    if (!text)
        return 0;
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

SPR_Number::SPR_Number()
    : Frame_Cache(nullptr), Parent(nullptr), Style(0), Row(nullptr), Digits(), Frame_Name(), Fade_Goal(0), Current(0),
      Goal(0), Speed(0), Rolling_Sound(false)
{
}

SPR_Number::~SPR_Number() = default;

void SPR_Number::Bind(eng::Node* parent, uint8_t style)
{
    Frame_Cache = &eng::SpriteFrameCache::getInstance();
    Parent = parent;
    Style = style;
    Current = Goal = Speed = 0;
    Fade_Goal = 0;
    // Make_Num creates a sprite only for an empty slot, so clearing the slots makes it build new
    // digits under the new row.
    for (eng::Sprite*& d : Digits)
        d = nullptr;
    Row = eng::Sprite::create();
    Row->setOpacity(0);
    // The row stays hidden until Set_Visible or Effect_Score shows it; Make_Num shows only the
    // digits inside it.
    Row->setVisible(false);
    if (Parent)
        Parent->addChild(Row);
}

void SPR_Number::Init_SPR_Number(eng::Node* parent, uint8_t style)
{
    Bind(parent, style);
}

void SPR_Number::ReMake(eng::Node* parent, uint8_t style)
{
    // The old row stays with its old parent, which owns it.
    Bind(parent, style);
}

void SPR_Number::Set_AnchorPoint(const eng::Vec2& anchor)
{
    if (Row)
        Row->setAnchorPoint(anchor);
}

void SPR_Number::Set_Position(const eng::Vec2& position)
{
    if (Row)
        Row->setPosition(position);
}

void SPR_Number::Set_Scale(float scale)
{
    if (Row)
        Row->setScale(scale);
}

void SPR_Number::Set_Visible(bool visible)
{
    if (Row)
        Row->setVisible(visible);
}

void SPR_Number::Set_ZOrder(int z)
{
    if (Row)
        Row->setLocalZOrder(z);
}

bool SPR_Number::Get_Visible() const
{
    return Row && Row->isVisible();
}

eng::Vec2 SPR_Number::Get_Position() const
{
    return Row ? Row->getPosition() : eng::Vec2();
}

eng::Size SPR_Number::Get_ContentSize() const
{
    return Row ? Row->getContentSize() : eng::Size();
}

int SPR_Number::Get_Shown_Count() const
{
    int n = 0;
    // Stops at the first gap, so once an effect has hidden the digits the count is 0 and further
    // effects do nothing until Make_Num shows them again.
    while (n < MAX_DIGITS && Digits[n] && Digits[n]->isVisible())
        ++n;
    return n;
}

// Works in two passes: the first picks the pictures and sums their widths, the second places them.
// Sprites are kept and reused, so a shorter text only hides the surplus. Text beyond MAX_DIGITS
// characters is cut off.
void SPR_Number::Make_Num(const char* text)
{
    if (!Row)
        return;
    if (!text)
        text = "";
    int n = static_cast<int>(std::strlen(text));
    if (n > MAX_DIGITS)
        n = MAX_DIGITS;

    const char* prefix = Style == 1 ? "no_w_" : "no_";
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        if (!Digits[i]) {
            Digits[i] = eng::Sprite::create();
            Digits[i]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            Row->addChild(Digits[i]);
        }
        // A '7' becomes "no_w_07.png" in style 1 and "no_07.png" in the others. The signs use the
        // same pictures in every style.
        char c = text[i];
        if (c == '+')
            std::snprintf(Frame_Name, sizeof(Frame_Name), "no_w_plus.png");
        else if (c == '-')
            std::snprintf(Frame_Name, sizeof(Frame_Name), "no_w_min.png");
        else
            std::snprintf(Frame_Name, sizeof(Frame_Name), "%s%02d.png", prefix, c - '0');
        eng::SpriteFrame* frame = Frame_Cache ? Frame_Cache->getSpriteFrameByName(Frame_Name) : nullptr;
        // A character without a picture takes no room and draws nothing.
        Digits[i]->setSpriteFrame(frame);
        sum += Digits[i]->getContentSize().width;
    }

    // The row takes the digits' total width, so its anchor applies to the whole number.
    Row->setContentSize(eng::Size(sum, 30));
    float x = 0;
    for (int i = 0; i < n; ++i) {
        float w = Digits[i]->getContentSize().width;
        // Digits are anchored at their centre: widths 20 and 10 put them at x 10 and 25 in a row
        // 30 wide.
        Digits[i]->setPosition(x + w / 2, 15);
        Digits[i]->setVisible(true);
        x += w;
    }
    for (int i = n; i < MAX_DIGITS; ++i)
        if (Digits[i])
            Digits[i]->setVisible(false);
}

void SPR_Number::Set_Num(const char* text)
{
    // Equal values leave Process nothing to roll, so the text stays as written: "+5" keeps its
    // plus while Current is 5.
    Current = Goal = static_cast<float>(Leading_Int(text));
    Make_Num(text);
}

void SPR_Number::Roll_To(int goal)
{
    Goal = static_cast<float>(goal);
    if (Goal == Current)
        return;
    float d = std::fabs(Goal - Current);
    // Short rolls take 0.1 s per unit and anything above 4 takes half a second. From 10 to 13 the
    // speed is 10 per second, from 0 to 100 it is 200.
    float t = d <= 1 ? 0.1f : d <= 2 ? 0.2f : d <= 3 ? 0.3f : d <= 4 ? 0.4f : 0.5f;
    Speed = d / t;
}

void SPR_Number::Set_Num_Goal(const char* text)
{
    Roll_To(Leading_Int(text));
}

void SPR_Number::Process(float dt)
{
    if (Current == Goal)
        return;
    int before = static_cast<int>(Current);
    if (Goal > Current) {
        Current += Speed * dt;
        // Landing exactly on Goal is what lets the equality test at the top end the roll.
        if (Current > Goal)
            Current = Goal;
    } else {
        Current -= Speed * dt;
        if (Current < Goal)
            Current = Goal;
    }
    // The fraction is cut off, so a step from 10.2 to 10.7 still shows 10 and makes no sound.
    int shown = static_cast<int>(Current);
    if (Rolling_Sound && shown != before)
        G.Sound_Play("SOUND_ROLLING.wav", false);
    char buf[16];
    // The redraw is plain decimal, so a plus or leading zeros from an earlier text disappear once
    // a roll starts.
    std::snprintf(buf, sizeof(buf), "%d", shown);
    Make_Num(buf);
}

void SPR_Number::Set_Opacity(uint8_t opacity)
{
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i)
        Digits[i]->setOpacity(opacity);
}

void SPR_Number::Run_Action_BG(eng::Action* action)
{
    if (Row && action)
        Row->runAction(action);
}

void SPR_Number::Run_Action_Num()
{
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i)
        Digits[i]->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.15f, 255), eng::FadeTo::create(0.15f, 0), nullptr)));
}

void SPR_Number::Stop_Action_Num()
{
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i) {
        Digits[i]->stopAllActions();
        // The blink can stop at any opacity, so the digits are put back to full.
        Digits[i]->setOpacity(255);
    }
}

void SPR_Number::Stop_Action()
{
    if (Row)
        Row->stopAllActions();
}

// Reaches the digits only; actions started on the row by Run_Action_BG are ended by Stop_Action.
void SPR_Number::StopAllActions()
{
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i)
        Digits[i]->stopAllActions();
}

void SPR_Number::Fade_To(float delay, float duration, uint8_t opacity, int value)
{
    Fade_Goal = value;
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i) {
        // Only the first digit carries the callback, so the roll to value starts once, after delay
        // plus duration. With no digit shown, or if the action is stopped early, it does not
        // start. The callback holds this, so the number must still exist when it runs.
        if (i == 0)
            Digits[i]->runAction(eng::Sequence::create(
                eng::DelayTime::create(delay), eng::FadeTo::create(duration, opacity),
                eng::CallFuncN::create([this](eng::Node* node) { Callback_Num_Goal(node); }), nullptr));
        else
            Digits[i]->runAction(
                eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(duration, opacity), nullptr));
    }
}

// Each digit pops in, settles, then rises 100 units while fading, 0.8 s in all. It ends hidden and
// displaced; the next Make_Num restores its place and visibility but not its opacity.
void SPR_Number::Effect_Get()
{
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i) {
        eng::Sprite* d = Digits[i];
        d->setScale(1.0f);
        d->setOpacity(0);
        d->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.2f, 1.2f), eng::FadeTo::create(0.2f, 255), nullptr),
            eng::ScaleTo::create(0.1f, 1.0f),
            eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 100)), eng::FadeTo::create(0.5f, 0), nullptr),
            eng::Hide::create(), nullptr));
    }
}

void SPR_Number::Effect_Score()
{
    if (Row)
        Row->setVisible(true);
    for (int i = 0, n = Get_Shown_Count(); i < n; ++i) {
        eng::Sprite* d = Digits[i];
        d->setScale(0.1f);
        d->setOpacity(0);
        eng::FiniteTimeAction* grow =
            eng::Spawn::create(eng::ScaleTo::create(0.15f, 1.2f), eng::FadeTo::create(0.15f, 255), nullptr);
        eng::FiniteTimeAction* rise =
            eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 30)), eng::FadeTo::create(0.5f, 0), nullptr);
        // All digits run for the same 0.85 s, so the first one's callback can hide the row for the
        // whole number.
        if (i == 0)
            d->runAction(eng::Sequence::create(
                grow, eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.1f), rise, eng::Hide::create(),
                eng::CallFuncN::create([this](eng::Node* node) { Callback_SPR_End(node); }), nullptr));
        else
            d->runAction(eng::Sequence::create(grow, eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.1f),
                                               rise, eng::Hide::create(), nullptr));
    }
}

void SPR_Number::Callback_Num_Goal(eng::Node*)
{
    Roll_To(Fade_Goal);
}

void SPR_Number::Callback_SPR_End(eng::Node*)
{
    if (Row)
        Row->setVisible(false);
}

void SPR_Number::Set_IMG(int, const char*) {}

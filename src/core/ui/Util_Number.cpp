/*
 * Two number labels that either jump to a value or count up or down to it. Set_Number fixes the
 * target and the speed, and Process, called with the elapsed time, moves the value through
 * Count_Step and rewrites the label until the target is reached. Without a label Set_Number
 * changes nothing, so Init has to succeed first.
 */
#include "core/ui/Util_Number.h"

#include <cstdio>
#include <cstring>

#include "platform/text/Label.h"
#include "platform/text/LabelAtlas.h"

namespace {

// One counting step shared by both counters; true on the step that arrives.
bool Count_Step(float& value, float target, float step, float dt)
{
    // The last step may overshoot, so the value is set to the target itself; Process relies on
    // that exact equality to know the counting is over.
    value += step * dt;
    if ((step >= 0 && value >= target) || (step < 0 && value <= target)) {
        value = target;
        return true;
    }
    return false;
}

} // namespace

Util_Number::Util_Number() : TTF(nullptr), Value(0), Target(0), Step(0), Scratch(), Text() {}

void Util_Number::Group_Digits(const char* digits, char* out, int out_size)
{
    if (out_size <= 0)
        return;
    const char* sign = "";
    if (*digits == '-') {
        sign = "-";
        ++digits;
    }
    int n = static_cast<int>(std::strlen(digits));
    // snprintf returns the length it wanted, so with an out_size of 1 and a sign pos is already
    // past the end; the last line brings it back inside.
    int pos = std::snprintf(out, out_size, "%s", sign);
    // Short or oversized texts show ungrouped.
    bool group = n >= 4 && n <= 18;
    for (int i = 0; i < n && pos < out_size - 1; ++i) {
        // A comma goes where a multiple of three digits remains: with seven digits that is before
        // i = 1 and i = 4.
        if (group && i > 0 && (n - i) % 3 == 0)
            out[pos++] = ',';
        // Checked again because the comma may have taken the last free place before the
        // terminator.
        if (pos < out_size - 1)
            out[pos++] = digits[i];
    }
    out[pos < out_size ? pos : out_size - 1] = '\0';
}

void Util_Number::Init(eng::Node* parent, float x, float y)
{
    if (!parent)
        return;
    TTF = eng::Label::createWithSystemFont("", "Arial", 24);
    TTF->setAnchorPoint(eng::Vec2(0.5f, 1));
    TTF->setTextColor(eng::Color4B(0, 0, 0, 255));
    TTF->setPosition(x, y);
    parent->addChild(TTF, 0);
}

void Util_Number::Set_Number(int n, bool count, float rate)
{
    if (!TTF)
        return;
    Target = static_cast<float>(n);
    // The rate is the share of the gap covered per unit of dt: from 100 to 400 at rate 2 the step
    // is 600 and the count ends after 0.5. A new target in mid-count starts from the value reached
    // so far.
    Step = (Target - Value) * rate;
    std::memset(Scratch, 0, sizeof(Scratch));
    if (!count) {
        Value = Target;
        std::snprintf(Text, sizeof(Text), "%d", n);
        TTF->setString(Text);
    }
}

// True only on the call that arrives, so a caller can react once; earlier and later calls give
// false.
bool Util_Number::Process(float dt)
{
    if (Value == Target)
        return false;
    bool arrived = Count_Step(Value, Target, Step, dt);
    std::snprintf(Scratch, sizeof(Scratch), "%d", static_cast<int>(Value));
    Group_Digits(Scratch, Text, sizeof(Text));
    if (TTF)
        TTF->setString(Text);
    return arrived;
}

Util_ATL::Util_ATL() : ATL(nullptr), Value(0), Target(0), Step(0), Text() {}

void Util_ATL::Init(eng::Node* parent, float x, float y)
{
    if (!parent)
        return;
    ATL = eng::LabelAtlas::create("0", "no_w(18x24).png", 18, 24, 33);
    if (!ATL)
        return;
    ATL->setPosition(x, y);
    ATL->setAnchorPoint(eng::Vec2(0, 0.5f));
    parent->addChild(ATL);
}

void Util_ATL::Set_Number(int n, bool count, float rate)
{
    if (!ATL)
        return;
    Target = static_cast<float>(n);
    Step = (Target - Value) * rate;
    if (!count) {
        Value = Target;
        std::snprintf(Text, sizeof(Text), "%d", n);
        ATL->setString(Text);
    }
}

bool Util_ATL::Process(float dt)
{
    if (Value == Target)
        return false;
    bool arrived = Count_Step(Value, Target, Step, dt);
    // The cast drops the fraction, so 99.7 on the way to 100 still shows 99.
    std::snprintf(Text, sizeof(Text), "%d", static_cast<int>(Value));
    if (ATL)
        ATL->setString(Text);
    return arrived;
}

void Util_ATL::Set_Visible(bool visible)
{
    if (ATL)
        ATL->setVisible(visible);
}

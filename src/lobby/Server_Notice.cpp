#include "lobby/Server_Notice.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/base/Utf8_Fit.h"
#include "platform/render/Sprite.h"

namespace {

const int Z_BAR = 9999999;
const float BAR_HEIGHT = 38.f;
const uint8_t BAR_OPACITY = 120;
const float FONT_SIZE = 26.f;
// The label's heights in the bar: above it, in its middle, below it.
const float ABOVE_Y = 57.f;
const float MIDDLE_Y = 19.f;
const float BELOW_Y = -38.f;
const float SLIDE_SECONDS = 0.2f;
const float STAY_SECONDS = 5.f;

// A piece of the notice between line breaks.
struct Span
{
    size_t From;
    size_t Length;
};

// Each carriage return and each line feed ends a line; empty lines go.
std::vector<Span> Split_Lines(const char* text, size_t size)
{
    std::vector<Span> spans;
    for (size_t i = 0; i < size;) {
        size_t end = i;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end > i)
            spans.push_back({i, end - i});
        i = end + 1;
    }
    return spans;
}

// Copies as much of the span as fits with its terminator, never cutting a
// UTF-8 character in two.
void Copy_Line(const char* from, size_t length, char* to, size_t size)
{
    size_t n = eng::utf8Fit(from, length, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}

} // namespace

void Server_Notice::Init_Server_Notice(eng::Node* layer)
{
    if (!layer || Bar)
        return;
    Lines.reset();
    Line_Count = 0;
    Line_Index = 0;

    const float width = G.Win_Size.width;
    Bar = eng::Sprite::create();
    Bar->retain();
    Bar->setColor(eng::Color3B(0, 0, 0));
    Bar->setTextureRect(eng::Rect(0, 0, width, BAR_HEIGHT));
    Bar->setOpacity(BAR_OPACITY);
    Bar->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    Bar->setPosition(G.Win_Center.x, 0.f);
    Bar->setVisible(false);
    layer->addChild(Bar, Z_BAR);

    Label = eng::Label::createWithSystemFont("", "Arial", FONT_SIZE);
    Label->setTextColor(eng::Color4B(255, 255, 0, 255));
    Label->setPosition(0.5f * width, BELOW_Y);
    Bar->addChild(Label);
}

void Server_Notice::Set_Text()
{
    Pick_Text();
}

void Server_Notice::Refresh_Language()
{
    Pick_Text();
}

void Server_Notice::Callback_Next(eng::Node*)
{
    if (!Label || Line_Count <= 0)
        return;
    Line_Index = Line_Index + 1 >= Line_Count ? 0 : Line_Index + 1;
    Run_Line();
}

int32_t Server_Notice::Slot_Of(int32_t language)
{
    static const struct
    {
        int32_t Language;
        int32_t Slot;
    } slots[] = {{13, 0}, {1, 1}, {0, 2}, {5, 3}, {2, 4}, {12, 5}, {11, 6}};
    for (const auto& s : slots)
        if (s.Language == language)
            return s.Slot;
    return -1;
}

void Server_Notice::Pick_Text()
{
    if (!Bar)
        return;
    Line_Count = 0;
    Line_Index = 0;
    const int32_t slot = Slot_Of(G.Option.Get_Language());
    const char* text = slot < 0 ? "" : G.Notice_Text[slot];
    const size_t size = slot < 0 ? 0 : strnlen(text, sizeof(G.Notice_Text[slot]));
    const std::vector<Span> spans = Split_Lines(text, size);

    Lines.reset();
    Label->stopAllActions();
    // Nothing to show: no bar, and no line left running from an earlier text.
    if (spans.empty()) {
        Bar->setVisible(false);
        return;
    }
    Line_Count = static_cast<int32_t>(spans.size());
    Lines.reset(new Line[spans.size()]());
    for (size_t i = 0; i < spans.size(); ++i)
        Copy_Line(text + spans[i].From, spans[i].Length, Lines[i], LINE_BYTES);
    Bar->setVisible(true);

    const float cx = 0.5f * G.Win_Size.width;
    if (Line_Count == 1) {
        // One line stands still in the middle of the bar, as the notice was written.
        Label->setString(std::string(text, size));
        Label->setPosition(cx, MIDDLE_Y);
        return;
    }
    // The first line drops in from above; every later one rises from below.
    Label->setPosition(cx, ABOVE_Y);
    Run_Line();
}

void Server_Notice::Run_Line()
{
    const float cx = 0.5f * G.Win_Size.width;
    Label->setString(Lines[static_cast<size_t>(Line_Index)]);
    Label->runAction(eng::Sequence::create(
        eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2(cx, MIDDLE_Y)), eng::DelayTime::create(STAY_SECONDS),
        eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2(cx, BELOW_Y)),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Next(n); }), nullptr));
}

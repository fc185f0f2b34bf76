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
    if (!layer || m_Bar)
        return;
    m_Lines.reset();
    m_Line_Count = 0;
    m_Line_Index = 0;

    const float width = G.Win_Size.width;
    m_Bar = eng::Sprite::create();
    m_Bar->retain();
    m_Bar->setColor(eng::Color3B(0, 0, 0));
    m_Bar->setTextureRect(eng::Rect(0, 0, width, BAR_HEIGHT));
    m_Bar->setOpacity(BAR_OPACITY);
    m_Bar->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    m_Bar->setPosition(G.Win_Center.x, 0.f);
    m_Bar->setVisible(false);
    layer->addChild(m_Bar, Z_BAR);

    m_Label = eng::Label::createWithSystemFont("", "Arial", FONT_SIZE);
    m_Label->setTextColor(eng::Color4B(255, 255, 0, 255));
    m_Label->setPosition(0.5f * width, BELOW_Y);
    m_Bar->addChild(m_Label);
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
    if (!m_Label || m_Line_Count <= 0)
        return;
    m_Line_Index = m_Line_Index + 1 >= m_Line_Count ? 0 : m_Line_Index + 1;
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
    if (!m_Bar)
        return;
    m_Line_Count = 0;
    m_Line_Index = 0;
    const int32_t slot = Slot_Of(G.Option.Get_Language());
    const char* text = slot < 0 ? "" : G.Notice_Text[slot];
    const size_t size = slot < 0 ? 0 : strnlen(text, sizeof(G.Notice_Text[slot]));
    const std::vector<Span> spans = Split_Lines(text, size);

    m_Lines.reset();
    m_Label->stopAllActions();
    // Nothing to show: no bar, and no line left running from an earlier text.
    if (spans.empty()) {
        m_Bar->setVisible(false);
        return;
    }
    m_Line_Count = static_cast<int32_t>(spans.size());
    m_Lines.reset(new Line[spans.size()]());
    for (size_t i = 0; i < spans.size(); ++i)
        Copy_Line(text + spans[i].From, spans[i].Length, m_Lines[i], LINE_BYTES);
    m_Bar->setVisible(true);

    const float cx = 0.5f * G.Win_Size.width;
    if (m_Line_Count == 1) {
        // One line stands still in the middle of the bar, as the notice was written.
        m_Label->setString(std::string(text, size));
        m_Label->setPosition(cx, MIDDLE_Y);
        return;
    }
    // The first line drops in from above; every later one rises from below.
    m_Label->setPosition(cx, ABOVE_Y);
    Run_Line();
}

void Server_Notice::Run_Line()
{
    const float cx = 0.5f * G.Win_Size.width;
    m_Label->setString(m_Lines[static_cast<size_t>(m_Line_Index)]);
    m_Label->runAction(eng::Sequence::create(
        eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2(cx, MIDDLE_Y)), eng::DelayTime::create(STAY_SECONDS),
        eng::MoveTo::create(SLIDE_SECONDS, eng::Vec2(cx, BELOW_Y)),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Next(n); }), nullptr));
}

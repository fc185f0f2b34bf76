#include "editor/Edit_Line.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/Util.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Scene_Edit.h"
#include "platform/base/Utf8_Fit.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/text/Label.h"

namespace {

const float kBand_Width = 720.f;
const float kBand_Height = 40.f;

// Copies text into out, cut to fit; a cut never splits a character.
void Copy_Cut(char* out, size_t size, const char* text)
{
    const size_t n = text ? eng::utf8Fit(text, std::strlen(text), size - 1) : 0;
    std::memcpy(out, text ? text : "", n);
    out[n] = '\0';
}

} // namespace

eng::Vec2 Edit_Line::Place(float first_y, int32_t index)
{
    return eng::Vec2(BAND_X, first_y - kBand_Height * static_cast<float>(index));
}

void Edit_Line::Init_Edit_Line(eng::Node* parent, int32_t index, float first_y, int32_t type, int32_t attribute,
                               int32_t id, int32_t value, const char* caption, Scene_Edit* owner)
{
    m_Owner = owner;
    m_Caption[0] = '\0';
    m_Value_T[0] = '\0';
    m_Index = index;
    m_Type = type;
    m_Attribute = attribute;
    m_ID = id;
    m_Value = value;
    Copy_Cut(m_Caption, sizeof(m_Caption), caption);

    // Without a page the line holds its values and shows nothing.
    if (parent) {
        m_Band = eng::Sprite::create();
        m_Band->setColor(eng::Color3B(0, 100, 0));
        m_Band->setTextureRect(eng::Rect(0.f, 0.f, kBand_Width, kBand_Height));
        m_Band->setPosition(Place(first_y, index));
        parent->addChild(m_Band, 100);

        m_Label = eng::Label::createWithSystemFont("", "Arial", 36);
        m_Label->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        m_Label->setColor(eng::Color3B::WHITE);
        m_Label->setPosition(type == 0 ? eng::Vec2(5.f, 20.f) : eng::Vec2(22.f, 20.f));
        m_Band->addChild(m_Label);
    }

    Set_Value(value);
    Set_Value_T("255,255,255");
}

void Edit_Line::Set_Value(int32_t value)
{
    m_Value = value;
    // Every form starts with the caption; it is put in front as it stands,
    // so a '%' in a caption is only a character.
    std::string tail;
    switch (m_Type) {
    case 0: break;
    case 1: tail = Text_With_Number(m_Attribute == 1 ? " %d개 스테이지 설정" : " %d", value); break;
    case 2: tail = Text_With_Number(" %d Stage", value); break;
    case 3:
        if (value == 1)
            tail = Text_With_Number(" %d (사용함)", value);
        else if (value == 0)
            tail = Text_With_Number(" %d (사용안함)", value);
        else
            return; // the label stays as it was
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: {
        const char* name = m_Owner ? m_Owner->Get_EDIT_ATRRI(m_Type, value) : nullptr;
        // a value without a name (the settings file may hold one) shows bare
        tail =
            name ? Text_With_String(Text_With_Number(" %d (%s)", value).c_str(), name) : Text_With_Number(" %d", value);
        break;
    }
    case 13: tail = Text_With_Number(" %d", value); break;
    default: // 11, 12 and unknown types keep their label
        return;
    }
    Show_Label((m_Caption + tail).c_str());
}

void Edit_Line::Set_Value_T(const char* text)
{
    Copy_Cut(m_Value_T, sizeof(m_Value_T), text);
    if (m_Type == 12 || m_Type == 13)
        Show_Label((std::string(m_Caption) + m_Value_T).c_str());
}

bool Edit_Line::CHK_Touch(const eng::Vec2& point) const
{
    if (m_Type == 0 || !m_Band || !m_Band->isVisible())
        return false;
    return m_Band->getBoundingBox().containsPoint(point);
}

void Edit_Line::Set_Visible(bool show)
{
    Show_Node(m_Band, show);
}

bool Edit_Line::Get_Visible() const
{
    return m_Band && m_Band->isVisible();
}

void Edit_Line::Set_Position(float x, float y)
{
    if (m_Band)
        m_Band->setPosition(eng::Vec2(x, y));
}

void Edit_Line::Show_Label(const char* text)
{
    if (m_Label)
        m_Label->setString(text);
}

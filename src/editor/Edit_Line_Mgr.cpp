/*
 * Keeps a page's lines in a fixed array, filled in order by Add, and finds the line under a touch.
 * Init_Edit_Line_Mgr goes before Add, as each line takes its page, first height and owner from it.
 */
#include "editor/Edit_Line_Mgr.h"

#include "platform/scene/Node.h"

namespace {

// Where a shown-alone line stands on screen while it is edited.
const float kEdit_Y = 650.f;

} // namespace

void Edit_Line_Mgr::Init_Edit_Line_Mgr(eng::Node* parent, float first_y, Scene_Edit* owner)
{
    m_Parent = parent;
    m_First_Y = first_y;
    m_Owner = owner;
    m_Count = 0;
}

Edit_Line* Edit_Line_Mgr::Add(int32_t type, int32_t attribute, int32_t id, int32_t value, const char* caption)
{
    if (m_Count >= MAX_LINES)
        return nullptr;
    Edit_Line& line = m_Lines[m_Count];
    line.Init_Edit_Line(m_Parent, m_Count, m_First_Y, type, attribute, id, value, caption, m_Owner);
    ++m_Count;
    return &line;
}

Edit_Line* Edit_Line_Mgr::Get(int32_t i)
{
    if (i < 0 || i >= m_Count)
        return nullptr;
    return &m_Lines[i];
}

// A hidden line never counts as hit, so while one line stands alone only it can be touched, and a
// touch beside it brings the whole page back.
Edit_Line* Edit_Line_Mgr::CHK_Touch(const eng::Vec2& point, bool hit_only)
{
    // The page scrolls: its lines are tested in the page layer's space.
    const float layer_y = m_Parent ? m_Parent->getPositionY() : 0.f;
    const eng::Vec2 at(point.x, point.y - layer_y);

    Edit_Line* hit = nullptr;
    for (int32_t i = 0; i < m_Count; ++i)
        if (m_Lines[i].CHK_Touch(at))
            hit = &m_Lines[i];

    if (hit_only)
        return hit;
    if (hit) {
        for (int32_t i = 0; i < m_Count; ++i)
            m_Lines[i].Set_Visible(false);
        hit->Set_Visible(true);
        // Taking the layer's height off cancels the scroll: with the layer at 200 the band is put
        // at 450 and appears at 650.
        hit->Set_Position(Edit_Line::BAND_X, kEdit_Y - layer_y);
    } else {
        for (int32_t i = 0; i < m_Count; ++i) {
            m_Lines[i].Set_Visible(true);
            const eng::Vec2 p = Edit_Line::Place(m_First_Y, i);
            m_Lines[i].Set_Position(p.x, p.y);
        }
    }
    return hit;
}

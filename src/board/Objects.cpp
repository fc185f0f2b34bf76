/*
 * Keeps an obstacle's record, hit points and covered cells together with the skeleton that draws
 * it. Init_Objects comes first, because Set_Block takes the size from the record it stores; hit
 * points must be given through Set_HP, or Object_Hit does nothing. Each hit asks Step_For which
 * damage stage it reaches, then requests sounds through G, sends effects to the scene and switches
 * the animation. The position lives only in the skeleton, so an obstacle without one still takes
 * hits but reports NO_POSITION.
 */
#include "board/Objects.h"

#include <cstdio>
#include <cstring>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/data/Content_Info.h"
#include "core/Util.h"
#include "core/_G.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"

namespace {

// What the position getters return when there is no skeleton.
constexpr float NO_POSITION = -100000.0f;

// The number has at least two digits: prefix "a", k 3 and suffix "_loop" give "a03_loop". A name
// longer than the buffer is cut.
std::string Stage_Name(const char* prefix, int k, const char* suffix = "")
{
    char buf[300];
    std::snprintf(buf, sizeof(buf), "%s%02d%s", prefix, k, suffix);
    return buf;
}

// Cuts to 255 characters and always terminates, so a long name from the record cannot run past the
// buffer.
void Copy_Sound(char (&to)[256], const char* from)
{
    std::snprintf(to, sizeof(to), "%s", from);
}

} // namespace

// Grows by 38 for each cell after the first, half the step between cell centres: for size 3 the
// centre is one whole cell, 76, from the anchor. Size 1 and sizes above 5 give 0.
float Objects::Size_Offset(int size)
{
    switch (size) {
    case 2: return 38.0f;
    case 3: return 76.0f;
    case 4: return 114.0f;
    case 5: return 152.0f;
    default: return 0.0f;
    }
}

// With 6 hit points and 3 stages, each stage lasts 2 hits. From hp 6, h is 5 and k is 0: no
// record, animation 1. From hp 5, h is 4, a multiple of 2: record 0, animation 2. From hp 4 it is
// animation 2 again, from hp 3 record 1 with animation 3, and from hp 1 the last record, 2, with
// no animation.
Objects::Hit_Step Objects::Step_For(int record_hp, int stages, int hp)
{
    int h = hp - 1;
    if (stages <= 0)
        return {-1, 0};
    if (h <= 0)
        return {stages - 1, 0};
    // the table promises hit points a positive multiple of the stage count;
    // anything else is held to the stage rows there are
    int per = record_hp / stages;
    // Fewer hit points than stages would make this 0 and divide by zero below.
    if (per < 1)
        per = 1;
    int k = stages - 1 - h / per;
    // Negative when hp exceeds what the stages cover: 7 hit points in 3 stages give per 2, and
    // from hp 7 h / per is 3, so k would be -1.
    if (k < 0)
        k = 0;
    if (h % per == 0) {
        // The hit that ends stage k already shows the next stage's damage, hence one more than the
        // plain k + 1. The cap matters when k was raised to 0 with a single stage.
        int a = k + 2;
        return {k, a > stages ? stages : a};
    }
    return {-1, k + 1};
}

std::string Objects::Get_Animation() const
{
    eng::TrackEntry* e = m_Skeleton ? m_Skeleton->getCurrent(0) : nullptr;
    return e ? e->getAnimationName() : std::string();
}

void Objects::Init_Objects(Scene_Stage* scene, eng::Node* parent, Area* area, const Object_Info* info)
{
    m_Scene = scene;
    m_Parent = parent;
    m_Area = area;
    m_Info = info;
    m_State = STATE_IDLE;
    if (!info)
        return;
    m_ID = info->ID;
    // A repeated call keeps the skeleton and only restarts its animation for the new record.
    if (!m_Skeleton) {
        // a name the table refused builds no skeleton
        if (!Is_Plain_File_Name(info->SPR_Name))
            return;
        char json[300], atlas[300];
        std::snprintf(json, sizeof(json), "%s.json", info->SPR_Name);
        std::snprintf(atlas, sizeof(atlas), "%s.atlas", info->SPR_Name);
        m_Skeleton = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
        if (!m_Skeleton)
            return;
        // Our own reference, given back in the destructor, keeps the pointer valid even if the
        // parent drops the node.
        m_Skeleton->retain();
        if (parent)
            parent->addChild(m_Skeleton, 99);
    }
    m_Skeleton->setAnimation(0, Stage_Name(info->ANI_Name, 0), true);
    // a damage animation, once played, rests on its looping twin
    m_Skeleton->setCompleteListener([this](eng::TrackEntry* e) {
        if (!e || !m_Info || !m_Skeleton)
            return;
        int n = static_cast<int>(m_Info->Stage_Info.size());
        // Starts at 1, as animation 0 already loops. The twin's "_loop" name matches none of
        // these, so finishing a loop does not start it again.
        for (int k = 1; k <= n; ++k)
            if (e->getAnimationName() == Stage_Name(m_Info->ANI_Name, k)) {
                m_Skeleton->setAnimation(0, Stage_Name(m_Info->ANI_Name, k, "_loop"), true);
                return;
            }
    });
}

// Covers Width rows by Height cols from the cell up and to the right, kept
// inside the grid; the skeleton sits at the centre of the whole rectangle.
void Objects::Set_Block(Slot* slot)
{
    if (!slot || !m_Info)
        return;
    Set_Block(slot->Get_Row(), slot->Get_Col());
    Set_Position(slot->Get_Pos_X() + Size_Offset(m_Info->Width), slot->Get_Pos_Y() + Size_Offset(m_Info->Height));
}

// Cells outside the grid are skipped, so the count can be less than Width times Height. The result
// is always true; without a record or with a zero size only the anchor changes.
bool Objects::Set_Block(int row, int col)
{
    int w = m_Info ? m_Info->Width : 0, h = m_Info ? m_Info->Height : 0;
    int n = w * h;
    m_Block_Row = row;
    m_Block_Col = col;
    if (n == 0)
        return true;
    // the cell list grows with the record, so a bigger object never writes past it
    if (n > m_Cell_Capacity) {
        // The old cells are not copied, since the list is refilled from the start below.
        m_Cell.reset(new Cell[static_cast<size_t>(n)]());
        m_Cell_Capacity = n;
    }
    m_Cell_Count = 0;
    for (int r = row; r < row + w; ++r)
        for (int c = col; c < col + h; ++c)
            if (r >= 0 && r < AREA_ROWS && c >= 0 && c < AREA_COLS && m_Cell_Count < n)
                m_Cell[m_Cell_Count++] = {r, c};
    return true;
}

void Objects::Object_Hit()
{
    if (m_HP <= 0 || !m_Info)
        return;
    int n = static_cast<int>(m_Info->Stage_Info.size());
    // Must run before the decrement: Step_For expects the hit points as they were before the hit.
    Hit_Step step = Step_For(m_Info->HP, n, m_HP);
    m_HP -= 1;
    const Object_Stage_Info* rec =
        step.Stage >= 0 && step.Stage < n ? &m_Info->Stage_Info[static_cast<size_t>(step.Stage)] : nullptr;
    float x = Get_Pos_X(), y = Get_Pos_Y();
    if (m_HP == 0) {
        m_State = STATE_DESTROYED;
        if (m_Skeleton) {
            m_Skeleton->clearTracks();
            m_Skeleton->setVisible(false);
        }
        Copy_Sound(G.Sound_Object_Break, m_Info->Break_Sound);
        Stage* stage = m_Area ? m_Area->Get_Stage() : nullptr;
        if (m_Scene) {
            // The break effect gets a position relative to the camera, while the part effects get
            // the skeleton's own coordinates.
            float cx = stage ? stage->Get_Camera_X() : 0.0f, cy = stage ? stage->Get_Camera_Y() : 0.0f;
            m_Scene->Set_Effect_Object(m_Info, x - cx, y - cy);
            if (rec)
                m_Scene->Set_Effect_Part(static_cast<uint8_t>(m_ID), x + rec->X, y + rec->Y, rec->Part_Kind);
        }
        Cells_Destroy_Blocks(m_Area, m_Cell.get(), m_Cell_Count);
        return;
    }
    if (rec) {
        Copy_Sound(G.Sound_Object_Hit, rec->Sound);
        if (m_Scene)
            m_Scene->Set_Effect_Part(static_cast<uint8_t>(m_ID), x + rec->X, y + rec->Y, rec->Part_Kind);
    } else if (std::strcmp(G.Sound_Object_Hit, "NONE") == 0) {
        // "NONE" means no hit sound is requested yet; the plain sound fills only that gap and
        // never replaces a stage sound already asked for.
        Copy_Sound(G.Sound_Object_Hit, m_Info->Hit_Sound);
    }
    // Played once; the complete listener then moves on to the looping twin.
    if (step.Animation > 0 && m_Skeleton)
        m_Skeleton->setAnimation(0, Stage_Name(m_Info->ANI_Name, step.Animation), false);
    m_State = STATE_HIT;
}

bool Objects::Object_CHK(int row, int col) const
{
    return Cells_Hold(m_Cell.get(), m_Cell_Count, row, col);
}

const Objects::Cell* Objects::Get_OBJECT_BLOCK_INFO(int i) const
{
    return Cells_At(m_Cell.get(), m_Cell_Count, i);
}

void Objects::Block_Hide()
{
    Cells_Hide_Blocks(m_Area, m_Cell.get(), m_Cell_Count);
}

void Objects::Set_Position(float x, float y)
{
    if (m_Skeleton)
        m_Skeleton->setPosition(x, y);
}

float Objects::Get_Pos_X() const
{
    return m_Skeleton ? m_Skeleton->getPositionX() : NO_POSITION;
}

float Objects::Get_Pos_Y() const
{
    return m_Skeleton ? m_Skeleton->getPositionY() : NO_POSITION;
}

void Objects::Set_Visible(bool on)
{
    if (m_Skeleton)
        m_Skeleton->setVisible(on);
}

bool Objects::Get_Visible() const
{
    return m_Skeleton && m_Skeleton->isVisible();
}

void Objects::Callback_Object_Die_End(eng::Node* node)
{
    (void)node;
    if (m_Skeleton) {
        m_Skeleton->clearTracks();
        m_Skeleton->setVisible(false);
    }
}

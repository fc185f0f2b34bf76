#include "stage/Stage_Goal.h"

#include <algorithm>
#include <cstdio>

#include "board/Board_Codes.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Layer.h"
#include "stage/Goal_Picture.h"

namespace {

constexpr const char* PENDANT = "pendant_target.png";
// Every goal starts as the star; a type without a picture of its own keeps it.
constexpr const char* FIRST_PICTURE = "icon_star.png";
constexpr float PENDANT_RISE = 342.0f;
constexpr int PENDANT_Z = 99;
constexpr int TEXT_TITLE = 93;
constexpr float TITLE_SIZE = 22.0f;
constexpr float TITLE_X = 0.495f;
constexpr float TITLE_Y = 0.57f;
constexpr float PICTURE_SCALE = 0.5f;
constexpr float COUNT_SIZE = 28.0f;
// Gaps on the row, in picture widths: picture centre to its label, label to the next goal.
constexpr float LABEL_GAP = 0.6f;
constexpr float NEXT_GAP = 0.7f;
constexpr float ROW_Y = 0.3f;
constexpr float PULSE_SCALE = 0.7f;
constexpr float PULSE_TIME = 0.1f;
// Every live slate of every area: each area's manager counts its whole pool with it.
constexpr uint8_t ALL_AREAS = 255;

// Goals the board counts down: the label shows what is left.
bool Counts_Down(uint8_t type)
{
    return type == GOAL_LIVE_SLATE || type == GOAL_ROCK || type == GOAL_ROCK_2 || type == GOAL_MONSTER;
}

// Goals counted one by one by the kind collected.
bool Counts_By_Kind(uint8_t type)
{
    return (type >= GOAL_COLOR_FIRST && type <= GOAL_COLOR_LAST) || Map_State::Is_Special_Goal(type) ||
           (type >= GOAL_CROWN && type <= GOAL_OBJECT_LAST) || type == GOAL_SEED;
}

int32_t Target_Count(int i)
{
    return G.Info.Get_Map_Target_Count(static_cast<uint8_t>(i));
}

int Live_Slates(Stage* stage)
{
    int n = 0;
    for (int a = 0; a < stage->Get_Area_Count(); ++a)
        if (Slot_Mgr* mgr = stage->Get_Slot_Mgr(a))
            n += mgr->Get_Count_ICE(ALL_AREAS);
    return n;
}

} // namespace

void Stage_Goal::Init_Stage_Goal(eng::Node* parent, Stage* stage)
{
    m_Stage = stage;
    m_Frames = &eng::SpriteFrameCache::getInstance();
    if (!parent || m_Pendant)
        return;
    m_Pendant = eng::Sprite::createWithSpriteFrameName(PENDANT);
    m_Pendant->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    m_Pendant->setPosition(G.Win_Center.x, G.Win_Center.y + PENDANT_RISE);
    parent->addChild(m_Pendant, PENDANT_Z);
    const eng::Size& size = m_Pendant->getContentSize();

    // the title's labels stay on the pendant, which owns them
    QN_Font title;
    title.Init_QN_Font(m_Pendant, G.Text.Get_Text(TEXT_TITLE), TITLE_SIZE);
    title.Set_Position(eng::Vec2(TITLE_X * size.width, TITLE_Y * size.height));

    m_Row = eng::Layer::create();
    m_Pendant->addChild(m_Row);
    float x = 0;
    float b = 0;
    int objects = 0;
    for (int i = 0; i < TARGETS; ++i) {
        uint8_t type = G.Info.Get_Map_Target_Type(static_cast<uint8_t>(i));
        m_Target[i].m_Type = type;
        m_Target[i].m_Count = 0;
        if (type == GOAL_NONE)
            continue;
        x = Build_Target(i, type, objects, x, b);
        if (Is_Object_Goal(type))
            ++objects;
    }
    m_Row->setPosition(0.5f * size.width - 0.5f * x + 0.25f * b, ROW_Y * size.height);
}

void Stage_Goal::Set_Target_Count(int32_t amount, uint8_t kind)
{
    uint8_t type = m_Target[0].m_Type;
    if (Counts_By_Kind(type)) {
        // kind 0 is the board's refresh: it matches no goal, not even an empty one
        const int32_t d = Find_Target(kind);
        if (d < 0)
            return;
        Add_Count(d, 1);
        Show_Of_Target(d);
        Pulse(d);
        return;
    }
    if (!Used(0))
        return;
    Target& first = m_Target[0];
    switch (type) {
    case GOAL_LIVE_SLATE:
    case GOAL_ROCK:
    case GOAL_ROCK_2:
        if (!m_Stage)
            return;
        first.m_Count = type == GOAL_LIVE_SLATE ? Live_Slates(m_Stage) : m_Stage->Get_Count_Rock();
        Show_Left(0, first.m_Count);
        Pulse(0);
        return;
    case GOAL_GOLD:
        if (!m_Stage)
            return;
        // one burst may paint past the goal: the count stops at it, as the others do
        first.m_Count = std::min(m_Stage->Get_JAM_Total(), Target_Count(0));
        Show_Of_Target(0);
        Pulse(0);
        return;
    case GOAL_STONE: {
        if (!m_Stage)
            return;
        // one goal per area, and only three of them: an area past them counts nothing
        int a = m_Stage->Get_Area_Index();
        if (a < 0 || a >= TARGETS || !Used(a))
            return;
        Add_Count(a, 1);
        Show_Left(a, Target_Count(a) - m_Target[a].m_Count);
        Pulse(a);
        return;
    }
    case GOAL_MONSTER: {
        if (!m_Stage)
            return;
        int32_t left = m_Stage->Mon_Count();
        bool changed = left != first.m_Count;
        first.m_Count = left;
        Show_Left(0, left);
        if (changed)
            Pulse(0);
        return;
    }
    default:
        Add_Count(0, amount);
        Show_Of_Target(0);
        Pulse(0);
        return;
    }
}

bool Stage_Goal::Target_Complete()
{
    if (Counts_Down(m_Target[0].m_Type))
        return m_Target[0].m_Count == 0 && m_Target[1].m_Count == 0 && m_Target[2].m_Count == 0;
    for (int i = 0; i < TARGETS; ++i)
        if (m_Target[i].m_Count != Target_Count(i))
            return false;
    return true;
}

Stage_Goal::Target* Stage_Goal::Get_TARGET_TEXT(int32_t i)
{
    return i >= 0 && i < TARGETS ? &m_Target[i] : nullptr;
}

float Stage_Goal::Get_Target_Icon_PosX(int32_t i)
{
    return Icon_Pos(i).x;
}

float Stage_Goal::Get_Target_Icon_PosY(int32_t i)
{
    return Icon_Pos(i).y;
}

int32_t Stage_Goal::Find_Target(int32_t kind) const
{
    for (int d = 0; d < TARGETS; ++d)
        if (Used(d) && m_Target[d].m_Type == kind)
            return d;
    return -1;
}

int32_t Stage_Goal::Get_Target_Count(uint8_t kind)
{
    uint8_t type = m_Target[0].m_Type;
    bool by_kind = (type >= GOAL_COLOR_FIRST && type <= GOAL_COLOR_LAST) || Map_State::Is_Special_Goal(type);
    if (!by_kind)
        return m_Target[0].m_Count;
    const int32_t d = Find_Target(kind);
    return d < 0 ? 0 : m_Target[d].m_Count;
}

float Stage_Goal::Build_Target(int i, uint8_t type, int object_goal, float x, float& b)
{
    Target& t = m_Target[i];
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(FIRST_PICTURE);
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setScale(PICTURE_SCALE);
    // the row is laid out by the star's width, whatever picture replaces it
    b = picture->getBoundingBox().size.width;
    picture->setPosition(x + 0.5f * b, 0);
    std::string name = Goal_Picture(type, object_goal);
    if (!name.empty())
        picture->setSpriteFrame(name);
    else if (Is_Object_Goal(type))
        // an object the map does not list, or the table does not hold
        picture->setVisible(false);
    m_Row->addChild(picture);
    t.m_Picture = picture;

    int32_t count = Target_Count(i);
    char text[32];
    if (Counts_Down(type))
        std::snprintf(text, sizeof(text), "%d", count);
    else
        std::snprintf(text, sizeof(text), "0/%d", count);
    // the record counts what its label shows: what is left, or nothing yet
    t.m_Count = Counts_Down(type) ? count : 0;
    t.m_Label.Init_QN_Font(m_Row, text, COUNT_SIZE);
    t.m_Label.Set_AnchorPoint(eng::Vec2(0.0f, 0.5f));
    float label_x = picture->getPositionX() + LABEL_GAP * b;
    t.m_Label.Set_Position(eng::Vec2(label_x, 0));
    return label_x + t.m_Label.Get_ContentSize().width + NEXT_GAP * b;
}

void Stage_Goal::Add_Count(int i, int64_t amount)
{
    int64_t c = static_cast<int64_t>(m_Target[i].m_Count) + amount;
    c = std::min<int64_t>(c, Target_Count(i));
    m_Target[i].m_Count = static_cast<int32_t>(std::max<int64_t>(c, 0));
}

void Stage_Goal::Show_Left(int i, int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    m_Target[i].m_Label.Set_String(text);
}

void Stage_Goal::Show_Of_Target(int i)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_Target[i].m_Count, Target_Count(i));
    m_Target[i].m_Label.Set_String(text);
}

eng::Vec2 Stage_Goal::Icon_Pos(int32_t i)
{
    if (!m_Pendant || !m_Row)
        return eng::Vec2();
    // a goal without a picture gets the row's origin
    eng::Sprite* picture = i >= 0 && i < TARGETS ? m_Target[i].m_Picture : nullptr;
    eng::Vec2 p = m_Pendant->getBoundingBox().origin + m_Row->getBoundingBox().origin;
    return picture ? p + picture->getPosition() : p;
}

void Stage_Goal::Pulse(int i)
{
    eng::Sprite* picture = m_Target[i].m_Picture;
    if (!picture)
        return;
    picture->stopAllActions();
    picture->runAction(eng::Sequence::create(eng::ScaleTo::create(PULSE_TIME, PULSE_SCALE),
                                             eng::ScaleTo::create(PULSE_TIME, PICTURE_SCALE), nullptr));
}

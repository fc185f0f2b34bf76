/*
 * Runs one monster or magic book on the board: a skeleton for the body and a holder sprite that
 * carries the countdown, HP text and gauge, moved together. Init_Monster comes first, Set_ID then
 * builds the skeleton, and Set_Block records the covered cells. Mon_Turn counts down and starts
 * attacks, Mon_Hit takes HP and starts the death, and Process fires the shots and changes state
 * when the named animation completes. m_Attack_Pending links an attack reported by Mon_Turn to the
 * shot or cancellation that settles it.
 */
#include "board/Monster.h"

#include <cstdio>
#include <cstdlib>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/data/Content_Info.h"
#include "core/data/Map_Rules.h"
#include "core/host/JNI_Bridge.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Make_Slot.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"

namespace {

// IDs from here up are books: 9 is a monster, 10 a book.
constexpr int32_t BOOK_FIRST_ID = 10;
constexpr float OFF_SCREEN = -1000.0f;
// What the position getters return while there is no holder.
constexpr float NO_POSITION = -100000.0f;

std::string Format_Pair(int32_t a, int32_t b)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%d/%d", a, b);
    return buf;
}

// Where the holder stands over the cells a monster covers from the cell
// centred at (x, y): that centre along an odd size, the middle of the
// covered cells along an even one.
eng::Vec2 Over_Cells(const Monster_Info& info, float x, float y)
{
    // The integer division matters: width 3 keeps x as it is, width 2 gives x - CELL_HALF +
    // CELL_PITCH, and width 4 adds two pitches instead of one.
    int w = info.Width, h = info.Height;
    return eng::Vec2(w % 2 ? x : x - CELL_HALF + (w / 2) * CELL_PITCH,
                     h % 2 ? y : y - CELL_HALF + (h / 2) * CELL_PITCH);
}

} // namespace

// Both dimensions must match, so a 2 x 3 monster gets the fallback on the last line. The values
// are positional and have to follow the field order of Size_Style.
Monster::Size_Style Monster::Style_For(int width, int height)
{
    if (width == 2 && height == 2)
        return {0.4f, 20.0f, 0.6f, true, 0.86f, 0.85f, 0.0f, 1};
    if (width == 3 && height == 3)
        return {0.6f, 25.0f, 0.8f, true, 0.88f, 0.865f, 0.0f, 2};
    if (width == 5 && height == 5)
        return {1.0f, 25.0f, 1.0f, true, 0.87f, 0.87f, 9.0f, 3};
    return {1.0f, 25.0f, 1.0f, false, 0.0f, 0.0f, 0.0f, 0};
}

bool Monster::Anchor_Cells(int width, int height, int row, int col, int& row0, int& col0)
{
    return Map_Monster_Anchor(width, height, row, col, row0, col0);
}

Scene_Stage* Monster::Scene() const
{
    Stage* s = m_Area ? m_Area->Get_Stage() : nullptr;
    return s ? s->Get_Scene_Stage() : nullptr;
}

int32_t Monster::Sound_Value() const
{
    return m_Info ? Style_For(m_Info->Width, m_Info->Height).Sound : 0;
}

// Must run before Set_ID, which hangs the skeleton on m_Parent. The holder and its labels are
// built once; a later call only replaces the pointers and returns the state to idle.
void Monster::Init_Monster(eng::Node* parent, Area* area, const Monster_Info* info)
{
    m_Parent = parent;
    m_Area = area;
    m_Info = info;
    if (!m_Holder) {
        m_Holder = eng::Sprite::create();
        // The holder is kept by its own reference, so it outlives removal from the parent.
        m_Holder->retain();
        m_Holder->setColor(eng::Color3B(255, 255, 255));
        m_Holder->setOpacity(0);
        m_Holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_Holder->setPosition(OFF_SCREEN, OFF_SCREEN);
        // the digits and labels are drawn on their own, whatever the holder's opacity
        m_Holder->setCascadeOpacityEnabled(false);
        // One level above the skeleton's 98, so the countdown and HP are drawn over the body.
        if (parent)
            parent->addChild(m_Holder, 99);
        m_Number.Init_SPR_Number(m_Holder, 0);
        m_Number.Set_Visible(true);
        m_Number.Set_ZOrder(1);
        m_HP_Text.Init_QN_Font(m_Holder, "", 20);
        m_HP_Text.Set_AnchorPoint(eng::Vec2(1, 0));
        m_HP_Text.Set_Z(1);
        m_Gauge.Init_Gage_HP(m_Holder, 0, 0, 0, 0, "gauge_mon.png");
        m_Gauge.Set_Z(1);
    }
    m_State = STATE_IDLE;
}

void Monster::Play(const std::string& name, bool loop)
{
    m_Bare_Animation = name;
    if (m_Skeleton)
        m_Skeleton->setAnimation(0, name, loop);
}

// A skeleton that lacks an animation plays none: the name is kept and the
// animation counts as complete, so the monster's states still move on.
std::string Monster::Get_Animation() const
{
    eng::TrackEntry* e = m_Skeleton ? m_Skeleton->getCurrent(0) : nullptr;
    return e ? e->getAnimationName() : m_Bare_Animation;
}

bool Monster::Animation_Complete() const
{
    eng::TrackEntry* e = m_Skeleton ? m_Skeleton->getCurrent(0) : nullptr;
    return !e || e->isComplete();
}

// Rebuilds the skeleton only for a new ID; -1 or the current ID keeps what is there. It fills the
// labels with full values but does not touch m_HP or m_AT_Delay, which are set through Set_HP and
// Set_AT_Delay.
void Monster::Set_ID(int32_t id)
{
    const Monster_Info* info = m_Info;
    if (id != -1 && id != m_ID) {
        // Taken before the old skeleton goes, so the new one appears where the holder already
        // stands.
        eng::Vec2 at = m_Holder ? m_Holder->getPosition() : eng::Vec2(OFF_SCREEN, OFF_SCREEN);
        if (m_Skeleton) {
            if (m_Holder)
                m_Holder->setVisible(false);
            m_Skeleton->stopAllActions();
            m_Skeleton->removeFromParentAndCleanup(true);
            // Balances the retain made when this skeleton was created.
            m_Skeleton->release();
            m_Skeleton = nullptr;
        }
        info = G.Info.Get_MONSTER_INFO(id);
        m_Info = info;
        if (info) {
            // a name the table refused builds no skeleton
            if (Is_Plain_File_Name(info->SPR_Name)) {
                char json[300], atlas[300];
                std::snprintf(json, sizeof(json), "%s.json", info->SPR_Name);
                std::snprintf(atlas, sizeof(atlas), "%s.atlas", info->SPR_Name);
                m_Skeleton = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
            }
            if (m_Skeleton) {
                m_Skeleton->retain();
                m_Skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                if (m_Parent)
                    m_Parent->addChild(m_Skeleton, 98);
            }
            // Books get flag 0, which hides their labels, keeps them out of Mon_Turn and selects
            // the page animations in Mon_Hit.
            m_Monster_Flag = info->ID >= BOOK_FIRST_ID ? 0 : 1;
            Play(m_Monster_Flag ? "sd_idle" : "3x2book00", true);
            Set_Position(at.x, at.y);
            if (m_Monster_Flag) {
                Size_Style st = Style_For(info->Width, info->Height);
                m_Gauge.Set_Scale(st.Gauge_Scale);
                m_HP_Text.Set_Font_Size(st.Text_Size);
                m_Number.Set_Scale(st.Number_Scale);
                m_Number.Set_Num(Number_Text(info->AT_Delay).c_str());
                m_HP_Text.Set_String(Format_Pair(info->HP, info->HP).c_str());
                m_Gauge.Set_Gage_Max(info->HP);
                m_Gauge.Set_Gage(info->HP);
            } else {
                m_Gauge.Set_Visible(false);
                m_HP_Text.Set_Visible(false);
                m_Number.Set_Visible(false);
            }
        }
    }
    if (m_Preview && m_Holder && m_Skeleton) {
        eng::Size sz = m_Holder->getContentSize();
        float sx = sz.width >= 228 ? 228 / sz.width : 1;
        float sy = sz.height >= 228 ? 228 / sz.height : 1;
        // The smaller factor makes both sides fit: a holder of 456 x 300 gives 0.5 and 0.76, so
        // 0.5 is used. A smaller holder is never enlarged.
        float s = sx < sy ? sx : sy;
        if ((sx != 1 || sy != 1) && s < 1)
            m_Skeleton->setScale(s);
    }
    m_ID = id;
    if (m_Monster_Flag && info && m_Holder)
        Layout();
}

// Countdown top right, HP text above the gauge, gauge at the bottom.
void Monster::Layout()
{
    Size_Style st = Style_For(m_Info->Width, m_Info->Height);
    // A monster with a delay of 0 never attacks, so it shows no countdown.
    m_Number.Set_Visible(m_Info->AT_Delay != 0);
    float w = m_Info->Width * CELL_PITCH, h = m_Info->Height * CELL_PITCH;
    // Gives the holder the size of the covered cells, which the label positions below are worked
    // out from.
    m_Holder->setTextureRect(eng::Rect(0, 0, w, h));
    if (st.Number_Placed)
        m_Number.Set_Position(w * st.Number_X, h * st.Number_Y);
    float gauge_h = m_Gauge.Get_SPR() ? m_Gauge.Get_SPR()->getBoundingBox().size.height : 0;
    // The text is anchored at its bottom right corner, so it ends 3 units inside the right edge
    // and grows to the left.
    m_HP_Text.Set_Position(eng::Vec2(w - 3, gauge_h));
    m_Gauge.Set_Pos_Y(st.Gauge_Y);
}

void Monster::Set_HP(int32_t hp)
{
    m_HP = hp;
    m_HP_Text.Set_String(Format_Pair(hp, m_Info ? m_Info->HP : 0).c_str());
    m_Gauge.Set_Gage(hp);
}

void Monster::Set_AT_Delay(int32_t turns)
{
    m_AT_Delay = turns;
    m_Number.Set_Num(Number_Text(turns).c_str());
}

bool Monster::Set_Block(int row, int col)
{
    int w = m_Info ? m_Info->Width : 0, h = m_Info ? m_Info->Height : 0;
    int n = w * h;
    // Without info or size there is nothing to place; this counts as success and leaves any
    // earlier list as it was.
    if (n == 0)
        return true;
    int r0 = 0, c0 = 0;
    // Checked before anything is changed, so a refusal leaves both the list and the stored row and
    // column intact.
    if (!Anchor_Cells(w, h, row, col, r0, c0)) {
        Toast(PLACE_REFUSED);
        return false;
    }
    // a refused placement keeps the cells it had; a bigger size gets a bigger list
    if (n > m_Cell_Capacity) {
        m_Cell.reset(new Cell[static_cast<size_t>(n)]());
        m_Cell_Capacity = n;
    }
    m_Cell_Count = 0;
    for (int r = r0; r < r0 + w; ++r)
        for (int c = c0; c < c0 + h; ++c)
            m_Cell[m_Cell_Count++] = {r, c};
    m_Block_Row = row;
    m_Block_Col = col;
    return true;
}

void Monster::Set_Block(Slot* slot)
{
    if (!slot || !Set_Block(slot->Get_Row(), slot->Get_Col()) || !m_Info)
        return;
    // The cell list comes from the slot's row and column, but the picture is centred over the
    // whole area covered.
    eng::Vec2 at = Over_Cells(*m_Info, slot->Get_Pos_X(), slot->Get_Pos_Y());
    Set_Position(at.x, at.y);
}

bool Monster::Set_Block(Make_Slot* slot)
{
    if (!slot || !Set_Block(slot->Get_Row(), slot->Get_Col()))
        return false;
    if (m_Info) {
        eng::Vec2 at = Over_Cells(*m_Info, slot->Get_Pos_X(), slot->Get_Pos_Y());
        Set_Position(at.x, at.y);
    }
    return true;
}

bool Monster::Mon_CHK(int row, int col) const
{
    return Cells_Hold(m_Cell.get(), m_Cell_Count, row, col);
}

const Monster::Cell* Monster::Get_MONSTER_BLOCK_INFO(int i) const
{
    return Cells_At(m_Cell.get(), m_Cell_Count, i);
}

// True only for an attack that has a bullet to fire: the board counts the
// pass as a monster attack and spends no move on the end of turn it repeats.
bool Monster::Mon_Turn()
{
    if (!m_Monster_Flag || !m_Info)
        return false;
    // With a delay of 3 the first two turns leave 2 and 1 and return; the third reaches 0 and
    // attacks. A count already at 0 attacks at once.
    if (m_AT_Delay > 0) {
        Set_AT_Delay(m_AT_Delay - 1);
        if (m_AT_Delay > 0)
            return false;
    }
    if (m_Info->AT_Delay == 0)
        return false;
    Mon_Attack();
    if (m_Info->AT_Count > 0 && m_Area && m_Area->Has_AT_Target()) {
        // Set after Mon_Attack, which clears the flag.
        m_Attack_Pending = 1;
        return true;
    }
    // nothing to hit: the wind-up plays, but no shot falls into the next turn
    m_AT_Timer = -1000000.0f;
    return false;
}

void Monster::Mon_Attack()
{
    if (!m_Info)
        return;
    m_State = STATE_ATTACK;
    // The timer counts up to zero: a lead time of 0.5 starts it at -0.5, and the shot leaves once
    // Process has added 0.5.
    m_AT_Timer = -m_Info->AT_Lead_Time;
    m_Attack_Pending = 0;
    Play("sd_attack01", false);
}

void Monster::Process(float dt)
{
    if (m_State == STATE_INACTIVE || !m_Info)
        return;
    // Without a track or a remembered name nothing has been played yet, or a death callback has
    // cleared both, so there is no animation to act on.
    if (m_Skeleton && !m_Skeleton->getCurrent(0) && m_Bare_Animation.empty())
        return;
    if (m_State == STATE_ATTACK) {
        m_AT_Timer += dt;
        if (m_AT_Timer >= 0) {
            // Set back far below zero so the same attack does not fire again on the next frame.
            m_AT_Timer = -1000000.0f;
            Scene_Stage* scene = Scene();
            int fired = 0;
            for (int i = 0; i < m_Info->AT_Count; ++i) {
                // The target is asked for anew for each bullet, and a bullet without one is
                // skipped while the rest are still tried.
                Slot* target = m_Area ? m_Area->Mon_AT_Slot() : nullptr;
                if (!target)
                    continue;
                G.Sound_Mon_Attack = Sound_Value();
                ++fired;
                if (scene)
                    scene->Set_Effect_Monster_Attack(m_Info, Get_Pos_X() + m_Info->AT_X, Get_Pos_Y() + m_Info->AT_Y,
                                                     target, i);
            }
            // another monster's bullets may have taken the cells this one counted on
            if (fired == 0)
                End_Pending_Attack();
            m_Attack_Pending = 0;
        }
    }
    std::string name = Get_Animation();
    bool done = Animation_Complete();
    if (done && name == "sd_damage") {
        Play("sd_idle", true);
        m_State = STATE_IDLE;
    } else if (done && name == "sd_attack01") {
        // The attack state spans both animations, so the timer keeps running while the second one
        // plays.
        Play("sd_attack02", false);
    } else if (done && name == "sd_attack02") {
        // A lead time longer than both animations gets no shot, because idle stops the timer; the
        // attack still reported as pending is settled here.
        End_Pending_Attack();
        Play("sd_idle", true);
        m_State = STATE_IDLE;
        // The countdown is refilled only when the attack plays out. A hit that interrupts it
        // leaves the count at 0, so the next Mon_Turn attacks again.
        Set_AT_Delay(m_Info->AT_Delay);
    } else if (done && name == "sd_die") {
        Block_Destroy();
        m_State = STATE_INACTIVE;
    }
    m_Gauge.Process(dt);
}

// A reported attack that ends before its shot still counts as the pass's
// attack, so the end of turn the board repeats spends no second move.
void Monster::End_Pending_Attack()
{
    if (!m_Attack_Pending)
        return;
    m_Attack_Pending = 0;
    if (Scene_Stage* scene = Scene())
        scene->Set_Effect_Monster_Attack(true);
}

void Monster::Mon_Hit()
{
    // Hits after the last HP are ignored, so the death starts only once.
    if (m_HP <= 0 || !m_Info)
        return;
    Set_HP(m_HP - 1);
    // Settled before the state changes, because outside the attack state the timer stops and the
    // shot would never come.
    End_Pending_Attack();
    if (m_HP > 0) {
        if (m_Monster_Flag) {
            G.Sound_Mon_Hit = Sound_Value();
            m_State = STATE_HIT;
            Play("sd_damage", false);
        } else {
            char name[32];
            // The page number is the HP lost so far: a book of 10 HP with 7 left plays 3x2book03.
            std::snprintf(name, sizeof(name), "3x2book%02d", m_Info->HP - m_HP);
            Play(name, false);
        }
        return;
    }
    m_State = STATE_DIE;
    if (m_Monster_Flag) {
        Play("sd_die", false);
        G.Sound_Mon_Die = Sound_Value();
        m_Number.Set_Visible(false);
        m_HP_Text.Set_Visible(false);
        if (!m_Skeleton) {
            Callback_Monster_Die_End(nullptr);
            return;
        }
        eng::FiniteTimeAction* fall;
        // The largest size stays in place and fades once its death animation has run; the others
        // leap 600 up, drift 150 to the right and drop by a window height.
        if (m_Info->Width == 5 && m_Info->Height == 5) {
            fall = eng::Sequence::create(eng::DelayTime::create(m_Skeleton->getAnimationDuration("sd_die")),
                                         eng::FadeTo::create(0.3f, 0), nullptr);
        } else {
            fall = eng::EaseOut::create(eng::JumpBy::create(1.7f, eng::Vec2(150, -G.Win_Size.height), 600, 1), 1.25f);
        }
        m_Skeleton->runAction(eng::Sequence::create(
            fall, eng::CallFuncN::create([this](eng::Node* n) { Callback_Monster_Die_End(n); }), nullptr));
    } else {
        Play("3x2book10", false);
        float d = m_Skeleton ? m_Skeleton->getAnimationDuration("3x2book10") : 0.0f;
        // With no skeleton there is no animation to wait for, so the book's ending runs at once
        // and its cells are still cleared.
        if (!m_Skeleton) {
            Callback_Magic_Book_End(nullptr);
            return;
        }
        m_Skeleton->runAction(eng::Sequence::create(
            eng::DelayTime::create(d), eng::CallFuncN::create([this](eng::Node* n) { Callback_Magic_Book_End(n); }),
            nullptr));
    }
}

void Monster::Callback_Monster_Die_End(eng::Node* node)
{
    (void)node;
    m_Bare_Animation.clear();
    if (m_Skeleton) {
        m_Skeleton->clearTracks();
        m_Skeleton->setVisible(false);
    }
    if (m_Holder)
        m_Holder->setVisible(false);
}

// The book's last page: every block of one colour in the current area takes a hit.
void Monster::Callback_Magic_Book_End(eng::Node* node)
{
    (void)node;
    if (m_Skeleton) {
        m_Skeleton->clearTracks();
        m_Skeleton->setVisible(false);
    }
    if (m_Holder)
        m_Holder->setVisible(false);
    m_Bare_Animation.clear();
    Stage* stage = m_Area ? m_Area->Get_Stage() : nullptr;
    Scene_Stage* scene = Scene();
    int colours = G.Info.Get_Map_Block_Kind_Count();
    // The colour count must be above zero for the remainder below; 5 colours give k from 1 to 5.
    if (stage && scene && colours > 0) {
        int k = std::rand() % colours + 1;
        float x = Get_Pos_X(), y = Get_Pos_Y();
        // The limit is the number of cells in an area, so even a board filled with that colour is
        // covered; null slots are skipped.
        for (int i = 0; i < AREA_CELLS; ++i)
            if (Slot* s = stage->Get_Slot(i, k))
                scene->Set_Effect_Box(0, s, x, y, 1);
    }
    Block_Destroy();
    m_State = STATE_INACTIVE;
}

// The count is passed by reference and falls to 0. After this Mon_CHK finds no cell, and a second
// call destroys no further blocks.
void Monster::Block_Destroy()
{
    Cells_Destroy_Blocks(m_Area, m_Cell.get(), m_Cell_Count);
    if (Scene_Stage* scene = Scene())
        scene->Set_Target_Count(0, 0);
}

void Monster::Block_Hide()
{
    Cells_Hide_Blocks(m_Area, m_Cell.get(), m_Cell_Count);
}

// The skeleton is a sibling of the holder, not its child, so position, scale and visibility have
// to be set on both.
void Monster::Set_Position(float x, float y)
{
    if (!m_Holder)
        return;
    m_Holder->setPosition(x, y);
    if (m_Skeleton)
        m_Skeleton->setPosition(x, y);
}

float Monster::Get_Pos_X() const
{
    return m_Holder ? m_Holder->getPositionX() : NO_POSITION;
}

float Monster::Get_Pos_Y() const
{
    return m_Holder ? m_Holder->getPositionY() : NO_POSITION;
}

void Monster::Set_Visible(bool on)
{
    // a monster whose death has played out stays hidden when its area shows again
    if (on && m_HP <= 0 && m_State == STATE_INACTIVE && m_Info)
        on = false;
    if (m_Holder)
        m_Holder->setVisible(on);
    if (m_Skeleton)
        m_Skeleton->setVisible(on);
}

bool Monster::Get_Visible() const
{
    return m_Holder && m_Holder->isVisible();
}

void Monster::Set_Scale(float s)
{
    if (m_Holder)
        m_Holder->setScale(s);
    if (m_Skeleton)
        m_Skeleton->setScale(s);
}

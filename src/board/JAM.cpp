/*
 * Keeps one road cell's gold state and passes gold on between cells matched together. Match
 * records the hit and may turn the cell gold, Process spreads gold to the four side neighbours,
 * and Match_Reset clears the marks. Process therefore has to run after the turn's Match calls and
 * before Match_Reset.
 */
#include "board/JAM.h"

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

void JAM::Init_JAM(Stage* stage, eng::Node* node, Slot* slot)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    // The sprite is made once; a later call reuses it and turns the cell back to hidden plain road
    // at the new slot.
    if (!m_Sprite) {
        m_Sprite = eng::Sprite::createWithSpriteFrameName("block_goldroad.png");
        if (node)
            node->addChild(m_Sprite);
    }
    m_Sprite->setVisible(false);
    if (slot)
        m_Sprite->setPosition(slot->Get_Pos_X(), slot->Get_Pos_Y());
    m_State = 0;
    m_Slot = slot;
}

void JAM::On_Jam()
{
    // Returning for a cell that is already gold keeps it from counting towards the goal twice.
    if (m_State == 1 || m_State == 255)
        return;
    m_State = 1;
    if (m_Sprite) {
        m_Sprite->setVisible(true);
        m_Sprite->setScale(0.0f);
        m_Sprite->runAction(eng::EaseOut::create(eng::ScaleTo::create(0.15f, 1.0f), 3.0f));
    }
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    if (scene)
        scene->Set_Target_Count(1, 0);
}

void JAM::Match(uint8_t effect)
{
    if (m_State == 255)
        return;
    if (effect == BOOM_GOLD)
        On_Jam();
    m_Match = 1;
}

void JAM::Match_Reset()
{
    m_Match = 0;
    m_Boom = 0;
}

// A gold cell matched this turn hands gold to its matched plain neighbours.
void JAM::Process(float dt)
{
    (void)dt;
    if (m_State != 1 || !m_Match || !m_Slot || !m_Slot->Get_Area())
        return;
    Area* a = m_Slot->Get_Area();
    int col = m_Slot->Get_Col(), row = m_Slot->Get_Row();
    const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col + 1, row}, {col - 1, row}};
    for (const auto& c : around) {
        if (c[0] < 0 || c[1] < 0)
            continue;
        Slot* s = a->Get_Slot(c[0], c[1], false);
        JAM* j = s ? s->Get_JAM() : nullptr;
        // The neighbour keeps its own match mark, so its Process can hand the gold further. With
        // matched cells A, B and C in a row and only A gold, A turns B and B then turns C.
        if (j && j->m_State == 0 && j->m_Match)
            j->On_Jam();
    }
}

bool JAM::Get_Visible() const
{
    return m_Sprite && m_Sprite->isVisible();
}

void JAM::Set_Visible(bool on)
{
    // Plain road has no picture of its own, so a request to show it is ignored.
    if (!m_Sprite || m_State != 1)
        return;
    if (on && !m_Sprite->isVisible()) {
        m_Sprite->setScale(0.0f);
        m_Sprite->runAction(eng::EaseOut::create(eng::ScaleTo::create(0.15f, 1.0f), 3.0f));
    }
    m_Sprite->setVisible(on);
}

/*
 * Ties a board cell to its block, layers and neighbours, passing matches and visibility on to
 * them. Rows run along x and columns along y: left and right change the row, up and down the
 * column. Get_Next looks forward along the direction and then the link, while CHK_Drop follows the
 * back references the other way to see whether a block can arrive. The cell does not delete the
 * block or layers it points to.
 */
#include "board/Slot.h"

#include <cstdio>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

void Slot::Init_Slot(Area* area, eng::Node* main_node, eng::Node* temp_node)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Area = area;
    m_Temp_Node = temp_node;
    m_Sprite = eng::Sprite::create();
    m_Sprite->setTextureRect(eng::Rect(0, 0, CELL_HIT, CELL_HIT));
    m_Sprite->setColor(eng::Color3B(0, 255, 0));
    m_Sprite->setOpacity(50);
    m_Sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Hidden, but Collision still uses its bounding box to test points.
    m_Sprite->setVisible(false);
    if (main_node)
        main_node->addChild(m_Sprite);
}

void Slot::Set_Position(float x, float y)
{
    m_Pos_X = x;
    m_Pos_Y = y;
    if (m_Sprite)
        m_Sprite->setPosition(x, y);
    if (m_Link_Sprite)
        m_Link_Sprite->setPosition(x, y);
}

bool Slot::Collision(const eng::Vec2& p) const
{
    return m_Sprite && m_Sprite->getBoundingBox().containsPoint(p);
}

void Slot::Set_Box(bool on)
{
    if (!m_Sprite)
        return;
    if (on) {
        m_Dish = 1;
        m_Sprite->setColor(eng::Color3B(255, 255, 255));
        m_Sprite->setOpacity(255);
        m_Sprite->setSpriteFrame("block_dish_holygrail.png");
        m_Sprite->setVisible(true);
    } else {
        m_Sprite->setVisible(false);
    }
}

bool Slot::Get_Box() const
{
    // Opacity tells the dish apart from the faint hit square, which is set to 50.
    return m_Sprite && m_Sprite->isVisible() && m_Sprite->getOpacity() == 255;
}

void Slot::Set_Mask(uint8_t code)
{
    // The first call decides the picture; later codes are ignored.
    if (m_Link_Sprite)
        return;
    if (code >= TOP_LINK_FIRST && code <= TOP_LINK_LAST) {
        char name[32];
        // The code less 239 is the picture number, so 239 + n picks picture n.
        std::snprintf(name, sizeof(name), "link_%02d.png", code - 239);
        m_Link_Sprite = eng::Sprite::createWithSpriteFrameName(name);
    } else {
        m_Link_Sprite = eng::Sprite::create();
    }
    m_Link_Sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_Link_Sprite->setPosition(m_Pos_X, m_Pos_Y);
    if (m_Temp_Node)
        m_Temp_Node->addChild(m_Link_Sprite, 0);
}

Slot* Slot::Get_Next() const
{
    if (m_Area) {
        Slot* next = nullptr;
        switch (m_Direction) {
        // Rows and columns are unsigned in the cell, so the low edge is tested before subtracting;
        // past the high edge this relies on Get_Slot giving null.
        case DIR_LEFT: next = m_Row > 0 ? m_Area->Get_Slot(m_Col, m_Row - 1, false) : nullptr; break;
        case DIR_RIGHT: next = m_Area->Get_Slot(m_Col, m_Row + 1, false); break;
        case DIR_UP: next = m_Area->Get_Slot(m_Col + 1, m_Row, false); break;
        case DIR_DOWN: next = m_Col > 0 ? m_Area->Get_Slot(m_Col - 1, m_Row, false) : nullptr; break;
        default: break;
        }
        if (next)
            return next;
    }
    // no straight cell: the link, when there is one
    return Get_Link();
}

Slot* Slot::Get_Link() const
{
    if (m_Link_Loops || m_Connected_Area == NO_CELL || !m_Area || !m_Area->Get_Stage())
        return nullptr;
    Area* to = m_Area->Get_Stage()->Get_Area(m_Connected_Area);
    return to ? to->Get_Slot(m_Connected_Col, m_Connected_Row, false) : nullptr;
}

// True when the cell holds a block, fixed or not, or when the first block found upstream is not
// fixed. With two empty cells below a loose block, the lower one finds it on the second step. A
// chain that ends before any block gives false.
bool Slot::CHK_Drop() const
{
    if (m_Block)
        return true;
    // walk up the cells that feed this one; a fixed block stops the flow. The
    // walk is bounded by the cells of the whole board, so a cyclic chain ends.
    const Slot* s = this;
    Stage* stage = m_Area ? m_Area->Get_Stage() : nullptr;
    for (int steps = 0; steps < MAP_AREA_MAX * AREA_CELLS; ++steps) {
        if (!stage || s->m_Back_Area == NO_CELL)
            return false;
        Area* a = stage->Get_Area(s->m_Back_Area);
        s = a ? a->Get_Slot(s->m_Back_Col, s->m_Back_Row, false) : nullptr;
        if (!s)
            return false;
        if (s->m_Block)
            return s->m_Block->Get_Fix() != 1;
    }
    return false;
}

void Slot::Set_Match(uint8_t effect)
{
    if (m_Slate)
        m_Slate->Match();
    if (m_Ice) {
        if (m_Ice->Get_Visible()) {
            m_Ice->Match();
        }
        // Let go even if the ice was already hidden, which leaves the cell free for Make_ICE to
        // grow ice on again.
        m_Ice = nullptr;
        if (m_Area && m_Area->Get_Slot_Mgr())
            m_Area->Get_Slot_Mgr()->Set_Match_ICE(true);
    }
    if (m_Jam && m_Jam->Get_CHK() != 255)
        m_Jam->Match(effect);
}

void Slot::Set_Visible(bool on)
{
    if (m_Block)
        m_Block->Set_Visible(on);
    if (m_Slate && m_Slate->Get_Life() > 0)
        m_Slate->Set_Visible(on);
    if (m_Ice && m_Ice->Get_On() == 1)
        m_Ice->Set_Visible(on);
    if (m_Jam)
        m_Jam->Set_Visible(on);
    // Only a cell that was given a dish shows this sprite; otherwise the green hit square would
    // appear.
    if (m_Sprite && m_Dish)
        m_Sprite->setVisible(on);
}

void Slot::On_Area()
{
    if (m_Block)
        m_Block->On_Area();
}

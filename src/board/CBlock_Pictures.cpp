// CBlock: the pictures of kind, life, special and cover, the petrified flash,
// the frost appear animation and the colour roll of the shuffle.
#include "board/CBlock.h"

#include <cstdio>

#include "board/Board_Codes.h"
#include "board/Board_Flash.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

namespace {

// Indexed by the colour number 1 to 6, which both the plain kinds and Match_Colour deliver, so
// entry 0 is filler and the order must not change.
const char* const kColour[7] = {"", "red", "orange", "yellow", "green", "blue", "purple"};
const char* const kSkin[5] = {"special", "potion", "scroll", "snow", "fruit"};

int Chapter_Skin()
{
    int s = G.Info.Get_Story();
    return s >= 0 && s <= 4 ? s : -1;
}

bool Seed_Goal()
{
    return G.Info.Get_Map_Target_Type(0) == GOAL_SEED || G.Info.Get_Map_Target_Type(1) == GOAL_SEED ||
           G.Info.Get_Map_Target_Type(2) == GOAL_SEED;
}

} // namespace

// Works from its arguments alone. Kind 2 as a goal with skin 1 gives block_orange_potion.png;
// without the goal flag or with skin -1 it gives block_orange.png.
std::string CBlock::Kind_Frame_Name(uint8_t kind, int skin, bool goal, bool amber)
{
    if (kind >= 1 && kind <= 6) {
        std::string name = std::string("block_") + kColour[kind];
        if (goal && skin >= 0 && skin <= 4)
            name += std::string("_") + kSkin[skin];
        return name + ".png";
    }
    if (kind == KIND_HOLYGRAIL)
        return "block_holygrail.png";
    if (kind == KIND_ROCK)
        return "block_fixed_live.png";
    if (kind == KIND_CROWN)
        return amber ? "block_crown_amber.png" : "block_crown.png";
    if (kind == KIND_MOVE_ONE)
        return "block_move_01.png";
    if (kind == KIND_MOVE_THREE)
        return "block_move_03.png";
    if (kind >= KIND_TIMEBOMB_FIRST && kind <= KIND_TIMEBOMB_LAST)
        return std::string("block_timebomb_") + kColour[Match_Colour(kind)] + ".png";
    if (kind == KIND_SEED)
        return "block_seed_01.png";
    return "";
}

void CBlock::Box_Frame_Names(int32_t life, bool seed_goal, bool amber, std::string& front, std::string& back)
{
    front.clear();
    back.clear();
    if (life < 1 || life > 4)
        return;
    char buf[64];
    // Only the last life has a separate back picture; for 2 to 4 back stays empty. A seed goal
    // wins over amber: life 3 with amber alone gives block_box_a_03_amber.png.
    if (life == 1) {
        if (seed_goal) {
            front = "block_box_ice_01_f.png";
            back = "block_box_ice_01.png";
        } else if (amber) {
            front = "block_box_a_01_f_amber.png";
            back = "block_box_a_01_b_amber.png";
        } else {
            front = "block_box_a_01_f.png";
            back = "block_box_a_01_b.png";
        }
        return;
    }
    if (seed_goal)
        std::snprintf(buf, sizeof(buf), "block_box_ice_%02d.png", life);
    else if (amber)
        std::snprintf(buf, sizeof(buf), "block_box_a_%02d_amber.png", life);
    else
        std::snprintf(buf, sizeof(buf), "block_box_a_%02d.png", life);
    front = buf;
}

std::string CBlock::Special_Frame_Name(uint8_t special, uint8_t colour)
{
    const char* c = colour >= 1 && colour <= 6 ? kColour[colour] : "";
    switch (special) {
    // Both rockets share one picture; Make_Bomb turns it by 90 degrees for the row rocket.
    case SPECIAL_ROCKET_COL:
    case SPECIAL_ROCKET_ROW: return std::string("block_rocket_") + c + ".png";
    case SPECIAL_BOMB: return std::string("block_bomb_") + c + ".png";
    case SPECIAL_COLOR_BOMB: return "block_special_color.png";
    default: return "";
    }
}

void CBlock::Show_Frame(eng::Sprite* sprite, const std::string& name)
{
    // An empty name or a missing sprite leaves the current picture in place, so callers can pass
    // on a name without testing it.
    if (sprite && !name.empty())
        sprite->setSpriteFrame(name);
}

void CBlock::Hide_Label_Unless_Timebomb()
{
    if (m_Label_Made && (m_Kind < KIND_TIMEBOMB_FIRST || m_Kind > KIND_TIMEBOMB_LAST))
        m_Bomb_Label.Set_Visible(false);
}

void CBlock::Set_Kind(uint8_t kind)
{
    m_Kind = kind;
    // The picture of a special wins over its kind, so nothing is drawn and neither label, life nor
    // fix is touched.
    if (m_Bomb != SPECIAL_NONE)
        return;
    if (kind >= KIND_TIMEBOMB_FIRST && kind <= KIND_TIMEBOMB_LAST) {
        Show_Frame(m_SPR, Kind_Frame_Name(kind, -1, false, false));
        if (m_SPR && !m_Label_Made) {
            m_Bomb_Label.Init_QN_Font(m_SPR, "", 24);
            m_Bomb_Label.Set_Color(0);
            m_Bomb_Label.Set_Position(eng::Vec2(38, 37));
            m_Label_Made = true;
        }
        if (m_Label_Made)
            m_Bomb_Label.Set_Visible(true);
        // k / 10 is the colour row and k % 10 the entry in it: k = 25 reads row 2, entry 5.
        // m_Life_Origin must be set before Set_Life, since an equal life tells Show_Countdown to
        // write the number at once without a pulse.
        int k = kind - KIND_TIMEBOMB_FIRST;
        m_Life_Origin = G.Bomb_Time_Table[k / 10][k % 10];
        Set_Life(m_Life_Origin, false);
        return;
    }
    std::string name = Kind_Frame_Name(kind, Chapter_Skin(), kind <= 6 && G.Info.CHK_Target(kind), G.Info.Is_Amber());
    Show_Frame(m_SPR, name);
    if (kind == KIND_ROCK && m_SPR) {
        m_Fix = 1;
        m_SPR->setOpacity(30);
        Make_Blank(0);
        m_SPR->runAction(eng::EaseOut::create(eng::FadeTo::create(0.1f, 255), 3.0f));
    }
}

void CBlock::Set_Life(int32_t life, bool flag)
{
    (void)flag;
    // Stored before any picture is chosen: the label callback reads m_Life, and a life without a
    // picture of its own keeps the last one.
    m_Life = life;
    char buf[32];
    if (m_Kind == KIND_STONE && life >= 1 && life <= 3) {
        std::snprintf(buf, sizeof(buf), "block_stone_%02d.png", life);
        Show_Frame(m_SPR, buf);
    } else if (m_Kind == KIND_METAL && life >= 1 && life <= 4) {
        std::snprintf(buf, sizeof(buf), "block_fixed_%02d.png", life);
        Show_Frame(m_SPR, buf);
    } else if (m_Kind >= KIND_TIMEBOMB_FIRST && m_Kind <= KIND_TIMEBOMB_LAST) {
        Show_Countdown(life);
    } else if (m_Kind == KIND_HOLYGRAIL) {
        Show_Frame(m_SPR, "block_holygrail.png");
    }
    bool box = m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST;
    if (!box) {
        if (m_Kind == KIND_ROCK && (life == 1 || life == 2))
            Show_Frame(m_SPR, "block_fixed_live.png");
        return;
    }
    std::string front, back;
    Box_Frame_Names(life, Seed_Goal(), G.Info.Is_Amber(), front, back);
    Show_Frame(m_Cover_SPR, front);
    if (!back.empty() && m_Back_SPR) {
        Show_Frame(m_Back_SPR, back);
        // The back sprite takes the position of m_SPR itself, unlike the cover, which is a child
        // of m_SPR and moves with it.
        m_Back_SPR->setPosition(m_SPR ? m_SPR->getPosition() : eng::Vec2(m_Pos_X, m_Pos_Y));
        m_Back_SPR->setVisible(true);
    }
}

void CBlock::Make_Bomb()
{
    // An earlier row rocket may have left the block turned, so the rotation is cleared before a
    // new special is drawn. m_Bomb must already hold that special.
    Set_Rotation(0.0f);
    if (m_Kind >= KIND_TIMEBOMB_FIRST && m_Kind <= KIND_TIMEBOMB_LAST) {
        // the special keeps its picture: Set_Kind only changes the kind here
        Set_Kind(Match_Colour(m_Kind));
        Hide_Label_Unless_Timebomb();
    }
    // By now a time bomb has become its plain colour, as Special_Frame_Name needs 1 to 6:
    // KIND_TIMEBOMB_FIRST + 25 with a bomb ends as block_bomb_yellow.png.
    Show_Frame(m_SPR, Special_Frame_Name(m_Bomb, m_Kind));
    if (m_Bomb == SPECIAL_ROCKET_ROW)
        Set_Rotation(90.0f);
}

void CBlock::Set_Overlap_Kind(uint8_t cover)
{
    m_Cover = cover;
    if (!m_SPR)
        return;
    if (!m_Cover_SPR) {
        // Created on first use and kept. As a child of m_SPR it follows the block, and half the
        // content size puts it in the middle.
        m_Cover_SPR = eng::Sprite::create();
        eng::Size size = m_SPR->getContentSize();
        m_Cover_SPR->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_Cover_SPR->setPosition(size.width / 2, size.height / 2);
        m_SPR->addChild(m_Cover_SPR, 10);
    }
    if (cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST) {
        Show_Frame(m_Cover_SPR, "block_ice_a03.png");
        m_Fix = 1;
    } else if (cover == COVER_CHAIN) {
        Show_Frame(m_Cover_SPR, "block_chain.png");
        m_Fix = 1;
    } else if (cover == COVER_FROST) {
        m_Cover_SPR->setVisible(true);
        // setSpriteFrame also takes a name, so the cast selects the version for frames.
        // Make_Blank(1) then supplies the pictures and relies on m_Cover being set above.
        m_Cover_SPR->setSpriteFrame(static_cast<eng::SpriteFrame*>(nullptr));
        Make_Blank(1);
        m_Fix = 1;
    } else if (cover == COVER_NONE) {
        m_Cover_SPR->setVisible(false);
        if (m_Back_SPR)
            m_Back_SPR->setVisible(false);
        m_Fix = 0;
    }
}

void CBlock::Make_Blank(int mode)
{
    if (!m_SPR)
        return;
    if (mode == 1) {
        if (m_Cover != COVER_FROST || !m_Cover_SPR)
            return;
        // A running animation is stopped first so that two do not overlap. Names without a frame
        // are skipped; all four at 0.05 seconds run for 0.2 seconds.
        m_Cover_SPR->stopAllActions();
        std::vector<eng::SpriteFrame*> frames;
        for (const char* n : {"block_ice_a01.png", "block_ice_a02.png", "block_ice_a03.png", "block_ice.png"})
            if (eng::SpriteFrame* f = m_Frames ? m_Frames->getSpriteFrameByName(n) : nullptr)
                frames.push_back(f);
        if (!frames.empty())
            m_Cover_SPR->runAction(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.05f)));
        return;
    }
    if (m_Kind != KIND_ROCK)
        return;
    Flash_Over(m_SPR, "block_fixed_live.png", MARKER_TAG, eng::Hide::create());
}

void CBlock::Callback_Rock_Appear_Finish(eng::Node* node)
{
    (void)node;
    Make_Blank(0);
}

void CBlock::Callback_Bomb_Life(eng::Node* node)
{
    (void)node;
    if (!m_Label_Made)
        return;
    char text[16];
    // Uses m_Life at the moment it runs, so a pulse that was overtaken by another change writes
    // the newer number.
    std::snprintf(text, sizeof(text), "%d", m_Life);
    m_Bomb_Label.Set_Font_Size(static_cast<float>(Bomb_Label_Size(m_Life)));
    m_Bomb_Label.Set_String(text);
}

void CBlock::Show_Countdown(int32_t life)
{
    // The starting number is written straight away. Otherwise the text changes 0.1 seconds into a
    // pulse of 0.35 seconds. The action holds a pointer to this block, so the block must outlive
    // it.
    if (life == m_Life_Origin || !m_SPR) {
        Callback_Bomb_Life(nullptr);
    } else {
        // the countdown pulses and changes in the middle of the pulse
        m_SPR->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.1f, 1.2f), eng::CallFuncN::create([this](eng::Node* n) { Callback_Bomb_Life(n); }),
            eng::ScaleTo::create(0.15f, 0.9f), eng::ScaleTo::create(0.1f, 1.0f), nullptr));
    }
    // At zero just sound, shake and effects follow here; neither state nor mark of the block
    // changes.
    if (life != 0)
        return;
    G.Sound_Play("SOUND_BLOCK_EXPLOSION_BOMB.wav", false);
    if (m_Stage) {
        m_Stage->Camera_Shake(-0.3f);
        if (Scene_Stage* scene = m_Stage->Get_Scene_Stage()) {
            scene->Set_Effect_Circle(m_Pos_X, m_Pos_Y, 3.0f, 0.25f);
            scene->Set_Effect_Twinkle(m_Pos_X, m_Pos_Y, 5);
        }
    }
}

void CBlock::Suffle_Block(bool run, bool sound)
{
    if (!m_SPR)
        return;
    if (!run || m_Kind > 6) {
        m_SPR->stopAllActions();
        return;
    }
    // A null action would end the argument list of the sequence early and drop Callback_Suffle, so
    // a silent roll gets a delay of zero in that place.
    eng::FiniteTimeAction* tick = sound ? static_cast<eng::FiniteTimeAction*>(eng::CallFuncN::create(
                                              [this](eng::Node* n) { Callback_Suffle_Sound(n); }))
                                        : static_cast<eng::FiniteTimeAction*>(eng::DelayTime::create(0.0f));
    m_SPR->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.1f), tick,
                              eng::CallFuncN::create([this](eng::Node* n) { Callback_Suffle(n); }), nullptr)));
}

void CBlock::Callback_Suffle(eng::Node* node)
{
    (void)node;
    int colours = G.Info.Get_Map_Block_Kind_Count();
    // Cycles through 1 to colours: with 5 colours, 4 becomes 5 and 5 becomes 1. The kind itself
    // changes on each tick, so the block keeps the one it was stopped on.
    Set_Kind(static_cast<uint8_t>(m_Kind < colours ? m_Kind + 1 : 1));
}

void CBlock::Callback_Suffle_Sound(eng::Node* node)
{
    (void)node;
    G.Sound_Play("SOUND_ROLLING.wav", false);
}

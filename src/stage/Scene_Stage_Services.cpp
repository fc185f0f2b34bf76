// The stage scene's services to the board: the effect forwarders, the goal
// panel, the shared sprites and flags. Most only hand the request to its pool;
// the particles and the score numbers stand on screen layers, so those two
// take the camera off first.
#include "stage/Scene_Stage.h"

#include <cstdio>
#include <vector>

#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

// The shuffle sign's run: a pop, a second on screen, then away.
const float SHUFFLE_STEPS[][2] = {{0.1f, 1.6f}, {0.05f, 1.4f}, {0.05f, 1.5f}};
// Together with the three steps of the pop (0.2 s) and the way out (0.1 s), the sign's whole run
// takes 1.3 seconds.
const float SHUFFLE_SHOWN = 1.0f;
const float SHUFFLE_OUT = 0.1f;

// Also the highest number in the picture names, which run from coin01 to coin06. At 0.05 s a
// frame, a coin spins for 0.3 seconds.
const int GOLD_FRAMES = 6;
const float GOLD_FRAME_TIME = 0.05f;
const int GOLD_Z = 100000;

} // namespace

// The short form for a single twinkle. The form with a count and Set_Effect_Star use the same
// pool, so all three draw on one supply.
void Scene_Stage::Set_Effect_Twinkle(float x, float y)
{
    m_Effect_Twinkle.Make_Effect_Twinkle(x, y, 1);
}

void Scene_Stage::Set_Effect_Twinkle(float x, float y, int32_t count)
{
    m_Effect_Twinkle.Make_Effect_Twinkle(x, y, count);
}

void Scene_Stage::Set_Effect_UI_Star(float x, float y, int32_t kind)
{
    m_Effect_UI_Twinkle.Make_Effect_UI_Twinkle(x, y, kind);
}

void Scene_Stage::Set_Effect_Circle(float x, float y, float scale, float time)
{
    m_Effect_Circle.Make_Effect_Circle(x, y, scale, time);
}

void Scene_Stage::Set_Effect_Match(float x, float y, uint8_t kind, CBlock* block)
{
    m_Effect_Split.Make_Effect_Split(x, y, kind, block);
}

void Scene_Stage::Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t type, int32_t group)
{
    m_Effect_Arrow.Set_Effect_Arrow(x, y, block, scale, type, group);
}

void Scene_Stage::Set_Effect_Explosion(float x, float y, CBlock* block, float size)
{
    m_Effect_Explosion.Set_Effect_Explosion(x, y, block, size);
}

// Has no pool of its own: it is made of two small arrow effects. It therefore shares the arrows'
// ring and is rewound with them in CHK_Match_End.
void Scene_Stage::Set_Effect_Small_Cross(float x, float y, CBlock* block)
{
    // Up and down, then left and right; each pair under an id of its own.
    m_Effect_Arrow.Set_Effect_Arrow(x, y, block, 0.3f, 1, -1);
    m_Effect_Arrow.Set_Effect_Arrow(x, y, block, 0.3f, 2, -1);
}

// In contrast to the small cross, this has its own pool, which also receives the two
// Callback_Big_Cross_End calls.
void Scene_Stage::Set_Effect_Big_Cross(float x, float y, CBlock* block)
{
    m_Effect_Big_Cross.Set_Effect_Big_Cross(x, y, block);
}

uint8_t Scene_Stage::Set_Effect_Core(CBlock* block)
{
    return m_Effect_Lightning.Set_Effect_Core(block);
}

void Scene_Stage::Set_Effect_Lightning(int32_t group, float step, int32_t index, float x, float y, CBlock* bomb,
                                       CBlock* target, uint8_t gold)
{
    m_Effect_Lightning.Set_Effect_Lightning(group, step, index, x, y, bomb, target, gold);
}

void Scene_Stage::Set_Effect_Part(uint8_t kind, float x, float y, uint8_t variant)
{
    // The debris hangs on the board's effect layer, which does not scroll.
    m_Effect_Part.Make_Effect_Part(kind, x - m_Stage.Get_Camera_X(), y - m_Stage.Get_Camera_Y(), variant);
}

// Chooses the flight by the kind collected. The three goal flights need only the position; the
// sprite and the special value matter just to the common one. The position is passed on as given,
// with no camera offset taken off.
void Scene_Stage::Set_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special)
{
    // The goal items have flights of their own; everything else collected
    // flies the common way.
    switch (kind) {
    case KIND_HOLYGRAIL: m_Effect_Holygrail.Make_Effect_Holygrail(x, y); break;
    case KIND_CROWN: m_Effect_Crown.Make_Effect_Crown(x, y); break;
    case KIND_SEED: m_Effect_Seed.Make_Effect_Seed(x, y); break;
    default: m_Effect_Tresure.Make_Effect_Tresure(sprite, kind, x, y, special); break;
    }
}

void Scene_Stage::Set_Effect_Object(const Object_Info* info, float x, float y)
{
    m_Effect_Object.Make_Effect_Object(info, x, y);
}

// Starts one attack. The overload with a bool starts nothing and only sets the flag that the board
// can ask for.
void Scene_Stage::Set_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t i)
{
    m_Effect_Monster_Attack.Make_Effect_Monster_Attack(info, x, y, target, i);
}

void Scene_Stage::Set_Effect_Box(uint8_t kind, Slot* target, float x, float y, uint8_t boom)
{
    m_Effect_Box.Make_Effect_Box(kind, target, x, y, boom);
}

void Scene_Stage::Set_Effect_ANI(uint8_t kind, float x, float y, float scale)
{
    m_Effect_ANI.Make_Effect_ANI(kind, x, y, scale);
}

void Scene_Stage::Set_Effect_SPI(int32_t kind, float x, float y, float scale)
{
    m_Effect_SPI.Make_Effect_SPI(kind, x, y, scale);
}

// A block at x 900 with the camera at 300 gets its number at 600 on the screen.
void Scene_Stage::Set_Effect_Number(float x, float y, int32_t value)
{
    // The numbers stand on Layer_UI, in screen points.
    m_Effect_Number.Make_Effect_Number(x - m_Stage.Get_Camera_X(), y - m_Stage.Get_Camera_Y(), value);
}

void Scene_Stage::Effect_Direction_Reset()
{
    m_Effect_Direction.Effect_Direction_Reset();
}

// Checks nothing and returns nothing: it rewinds the seven rings below. The other pools, such as
// lightning, big cross and number, are not rewound here, so a new effect that fills a ring per
// turn has to be added to this list.
void Scene_Stage::CHK_Match_End()
{
    // Every turn fills these rings from slot 0 again.
    m_Effect_Arrow.Turn_Reset();
    m_Effect_Explosion.Turn_Reset();
    m_Effect_Twinkle.Turn_Reset();
    m_Effect_Circle.Turn_Reset();
    m_Effect_Split.Turn_Reset();
    m_Effect_Part.Turn_Reset();
    m_Effect_Box.Turn_Reset();
}

// The amount comes first and the kind second. Both are integers, so swapped arguments would still
// compile.
void Scene_Stage::Set_Target_Count(int32_t amount, uint8_t kind)
{
    m_Stage_Goal.Set_Target_Count(amount, kind);
}

bool Scene_Stage::Target_Complete()
{
    return m_Stage_Goal.Target_Complete();
}

// The scene keeps no goal data of its own; this and the other goal methods answer straight from
// the goal panel.
Stage_Goal::Target* Scene_Stage::Get_TARGET_TEXT(int32_t index)
{
    return m_Stage_Goal.Get_TARGET_TEXT(index);
}

float Scene_Stage::Get_Target_Icon_PosX(int32_t index)
{
    return m_Stage_Goal.Get_Target_Icon_PosX(index);
}

float Scene_Stage::Get_Target_Icon_PosY(int32_t index)
{
    return m_Stage_Goal.Get_Target_Icon_PosY(index);
}

int32_t Scene_Stage::Find_Target(int32_t kind)
{
    return m_Stage_Goal.Find_Target(kind);
}

int32_t Scene_Stage::Get_Target_Count(uint8_t kind)
{
    return m_Stage_Goal.Get_Target_Count(kind);
}

// Lends out the one shared glow sprite, made to look like the given block. A second request
// changes the same sprite, so only one block can glow at a time. The caller must place it and hide
// it again, and must expect null if Load_Effect_Block has not made it.
eng::Sprite* Scene_Stage::Get_Effect_Block(CBlock* block, uint8_t, uint8_t)
{
    if (!m_Effect_Block)
        return nullptr;
    // Without a block it keeps the picture it had.
    if (eng::Sprite* picture = block ? block->Get_SPR() : nullptr) {
        // Frame and rotation are both copied, so the glow also matches a block whose picture is
        // turned.
        m_Effect_Block->setSpriteFrame(picture->getSpriteFrame());
        m_Effect_Block->setRotation(picture->getRotation());
    }
    // Set on each request, after the frame change, so the sprite adds its light whatever state it
    // was left in.
    m_Effect_Block->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_Effect_Block->setVisible(true);
    return m_Effect_Block;
}

// Runs the shuffle sign from the start. A run still under way is stopped first; otherwise its last
// steps would shrink and hide the new one.
void Scene_Stage::Set_Block_Refresh()
{
    if (!m_Shuffle)
        return;
    m_Shuffle->stopAllActions();
    m_Shuffle->setVisible(true);
    // Each step is a time and a scale: up to 1.6, back to 1.4, then at rest on 1.5. The run ends
    // at scale 0, so the next one grows from nothing again.
    m_Shuffle->runAction(
        eng::Sequence::create(eng::ScaleTo::create(SHUFFLE_STEPS[0][0], SHUFFLE_STEPS[0][1]),
                              eng::ScaleTo::create(SHUFFLE_STEPS[1][0], SHUFFLE_STEPS[1][1]),
                              eng::ScaleTo::create(SHUFFLE_STEPS[2][0], SHUFFLE_STEPS[2][1]),
                              eng::DelayTime::create(SHUFFLE_SHOWN), eng::ScaleTo::create(SHUFFLE_OUT, 0.f),
                              eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }), nullptr));
}

// Hides the node and leaves it attached. The shuffle sign depends on this: m_Shuffle is made once
// and must still exist for the next run.
void Scene_Stage::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}

// A plain flag for the board. Nothing here clears it by itself, so whoever sets it to true must
// also set it back.
void Scene_Stage::Set_Effect_Monster_Attack(bool on)
{
    Monster_Attack_Run = on;
}

bool Scene_Stage::Get_Effect_Monster_Attack()
{
    return Monster_Attack_Run;
}

void Scene_Stage::Set_Effect_Star(float x, float y, int32_t count)
{
    m_Effect_Twinkle.Make_Effect_Twinkle(x, y, count);
}

// Small crosses are made of arrows too, so the arrow pool that answers here handles them as well.
bool Scene_Stage::IsArrow()
{
    return m_Effect_Arrow.IsArrow();
}

bool Scene_Stage::CHK_Lightning()
{
    return m_Effect_Lightning.CHK_Lightning();
}

void Scene_Stage::Callback_Big_Cross_End_0(eng::Node* node)
{
    m_Effect_Big_Cross.Callback_Big_Cross_End_0(node);
}

void Scene_Stage::Callback_Big_Cross_End_1(eng::Node* node)
{
    m_Effect_Big_Cross.Callback_Big_Cross_End_1(node);
}

void Scene_Stage::Effect_Direction_Process(float dt)
{
    m_Effect_Direction.Process(dt);
}

void Scene_Stage::On_Start()
{
    m_Popup_Stage_Start.On_Start();
}

// A stage can end with one to five moves left, for example a win with three to spare. Set_Moves
// may not be called then, so the blink has to be stopped here.
void Scene_Stage::Stage_Finish()
{
    m_Moves_Number.Stop_Action_Num();
}

// Plays a spinning coin at a board position. The coin stands on Layer_UI, which does not scroll,
// so the camera is taken off.
void Scene_Stage::Set_Effect_Gold(float x, float y)
{
    if (!Layer_UI)
        return;
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 1; i <= GOLD_FRAMES; ++i) {
        char name[16];
        // The number is padded to two digits, so 1 gives coin01.png. A name takes 11 bytes with
        // its end mark and fits the buffer.
        std::snprintf(name, sizeof(name), "coin%02d.png", i);
        frames.push_back(m_Frames->getSpriteFrameByName(name));
    }
    // Starts on the first frame of the spin, so there is no jump in the picture when the animation
    // begins.
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("coin01.png");
    coin->setPosition(x - m_Stage.Get_Camera_X(), y - m_Stage.Get_Camera_Y());
    Layer_UI->addChild(coin, GOLD_Z);
    coin->runAction(
        eng::Sequence::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, GOLD_FRAME_TIME)),
                              eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }), nullptr));
}

// Needs the board's temporary layer, so the board must have built it first. Without it no sprite
// is made and Get_Effect_Block has nothing to lend. The sprite starts without a picture; the first
// block asked for supplies one.
void Scene_Stage::Load_Effect_Block()
{
    eng::Node* temp = m_Stage.Get_Layer_Temp();
    if (!temp)
        return;
    m_Effect_Block = eng::Sprite::create();
    m_Effect_Block->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_Effect_Block->setVisible(false);
    temp->addChild(m_Effect_Block, 1000);
}

void Scene_Stage::Load_Shuffle()
{
    m_Shuffle = eng::Sprite::createWithSpriteFrameName("eff_shuffling.png");
    m_Shuffle->setPosition(G.Win_Center);
    // Scale 0 is where each run of Set_Block_Refresh begins and ends; at full size the first sign
    // would shrink or jump instead of popping up.
    m_Shuffle->setScale(0.f);
    m_Shuffle->setVisible(false);
    Layer_UI->addChild(m_Shuffle, 1001);
}

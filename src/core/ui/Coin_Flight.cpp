/*
 * Composes the gold effects and leaves running them to the caller: Coin_Flight appends steps to a
 * list, and Gold_Pendant returns a sprite without a parent. Coin_Landed ends its bounce at scale
 * 0.35, the scale Gold_Pendant gives the icon, so repeated landings do not change the icon's size.
 */
#include "core/ui/Coin_Flight.h"

#include "core/_G.h"
#include "core/ui/QN_Font.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace {

// The bounce's tag: a new landing replaces the bounce still running.
constexpr int TAG_BUMP = 5160;

} // namespace

const eng::Vec2 COIN_HOP[COIN_HOPS] = {
    {-47.f, 30.f},   {55.f, 30.f},  {-60.f, -55.f}, {75.f, 70.f}, {-85.f, 65.f}, {3.f, 75.f},   {90.f, -35.f},
    {-103.f, -40.f}, {113.f, 45.f}, {-75.f, 45.f},  {75.f, 40.f}, {40.f, 47.f},  {-52.f, 67.f}, {55.f, 60.f},
};

void Coin_Flight(std::vector<eng::FiniteTimeAction*>& steps, int32_t n, const eng::Vec2& hop, const eng::Vec2& target,
                 eng::FiniteTimeAction* sound, eng::FiniteTimeAction* land)
{
    // The delay spaces the coins out: coin 0 starts at once and coin 13 after 0.52 s. Hop, hold
    // and flight then take 1.6 s, so coin 13 lands at about 2.12 s.
    steps.push_back(eng::DelayTime::create(0.04f * static_cast<float>(n)));
    steps.push_back(eng::Show::create());
    // The sound is optional, while land is appended without a test and has to be given.
    if (sound)
        steps.push_back(sound);
    steps.push_back(eng::JumpBy::create(0.5f, hop, 200.f, 1));
    steps.push_back(eng::DelayTime::create(0.8f));
    steps.push_back(eng::EaseIn::create(eng::MoveTo::create(0.3f, target), 3.f));
    steps.push_back(land);
}

eng::Sprite* Gold_Pendant(QN_Font& figure, eng::Sprite*& icon, const char* text)
{
    eng::Sprite* p = eng::Sprite::createWithSpriteFrameName("pendant_gold.png");
    const eng::Size size = p->getContentSize();
    icon = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    icon->setScale(0.35f);
    icon->setPosition(eng::Vec2(0.3f * icon->getContentSize().width, 0.53f * size.height));
    p->addChild(icon);
    figure.Init_QN_Font(p, text, 30.f);
    figure.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));
    figure.Set_Position(eng::Vec2(0.7f * size.width + 25.f, 0.52f * size.height));
    return p;
}

void Coin_Sound()
{
    G.Sound_Play("SOUND_GOLD_make.wav", false);
}

void Coin_Landed(eng::Node* icon)
{
    G.Sound_Play("SOUND_GOLD_enter.wav", false);
    Bump_Node(icon, 0.4f, 0.32f, 0.35f, 0.03f, 0.01f, 0.01f);
}

void Bump_Node(eng::Node* node, float a, float b, float c, float t1, float t2, float t3)
{
    if (!node)
        return;
    // Stops the tagged bounce alone, so other actions on the node keep running. Two bounces at
    // once would both set the scale.
    node->stopActionByTag(TAG_BUMP);
    eng::Action* bump = eng::Sequence::create(eng::ScaleTo::create(t1, a), eng::ScaleTo::create(t2, b),
                                              eng::ScaleTo::create(t3, c), nullptr);
    bump->setTag(TAG_BUMP);
    node->runAction(bump);
}

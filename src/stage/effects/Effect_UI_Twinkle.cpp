// Interface sparkles: eight, all built at start, thrown as the board's
// sparkles are. Sparkles i and i + 8 of one burst share a sprite: the later
// one restarts it.
#include "stage/effects/Effect_UI_Twinkle.h"

#include "platform/scene/Node.h"
#include "stage/effects/Sparkle_Throw.h"

void Effect_UI_Twinkle::Init_Effect_UI_Twinkle(eng::Node* layer, eng::SpriteFrameCache*)
{
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Sparkle.Init(SPARKLES, [layer](int) { return Sparkle_Sprite(layer); });
}

void Effect_UI_Twinkle::Make_Effect_UI_Twinkle(float x, float y, int32_t n)
{
    Throw_Sparkles(m_Sparkle, x, y, n);
}

void Effect_UI_Twinkle::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}

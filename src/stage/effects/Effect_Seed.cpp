#include "stage/effects/Effect_Seed.h"

namespace {

// "seed01" skeletons, their first clip set when they are built.
constexpr Goal_Flight_Family SEED = {230,      "seed01", {"seed01", "seed02", "seed03"}, {}, "SOUND_BOX_GET.wav",
                                     "seed01", false};

} // namespace

void Effect_Seed::Init_Effect_Seed(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    Init(layer, scene, SEED);
}

void Effect_Seed::Make_Effect_Seed(float x, float y)
{
    Make(x, y);
}

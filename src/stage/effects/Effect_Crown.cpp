#include "stage/effects/Effect_Crown.h"

namespace {

// "chainbox" skeletons; in the amber skin the butterfly clips. Each phase
// lasts exactly as long as the clip it plays.
constexpr Goal_Flight_Family CROWN = {
    100, "chainbox", {"crown01", "crown02", "crown03"}, {"bf01", "bf02", "bf03"}, "SOUND_BOX_GET.wav", nullptr, true};

} // namespace

void Effect_Crown::Init_Effect_Crown(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    Init(layer, scene, CROWN);
}

void Effect_Crown::Make_Effect_Crown(float x, float y)
{
    Make(x, y);
}

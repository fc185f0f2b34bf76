/*
 * Binds the shared goal flights to the grail's own clips and sound; building and flying are left
 * to the base class.
 */
#include "stage/effects/Effect_Holygrail.h"

namespace {

// "chainbox" skeletons, as the crowns.
constexpr Goal_Flight_Family HOLYGRAIL = {
    30, "chainbox", {"holygrail01", "holygrail02", "holygrail03"}, {}, "SOUND_MISSION_HOLYGRAIL.wav", nullptr, false};

} // namespace

// The frame cache is ignored, since the flights show skeletons.
void Effect_Holygrail::Init_Effect_Holygrail(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    Init(layer, scene, HOLYGRAIL);
}

void Effect_Holygrail::Make_Effect_Holygrail(float x, float y)
{
    Make(x, y);
}

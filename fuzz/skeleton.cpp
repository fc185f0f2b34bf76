// Skeleton files and their atlases: reading, then posing every animation.
#include "platform/SkeletonFixture.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace eng::skel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    std::string text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    // Inputs that do not start with '{' are atlases, read with the fixture skeleton.
    bool isAtlas = text.empty() || text[0] != '{';
    auto atlas = Atlas::parse(isAtlas ? text : skeleton_fixture::atlas(), "", error);
    if (!atlas)
        return 0;
    auto data = SkeletonJson::read(isAtlas ? skeleton_fixture::json() : text, std::move(atlas), 1.f, error);
    if (!data)
        return 0;
    Skeleton sk(data);
    AnimationState state(data);
    for (const Animation& a : data->animations) {
        state.setAnimation(0, a.name, true);
        for (int i = 0; i < 4; ++i) {
            state.update(a.duration * 0.4f + 0.01f);
            state.apply(sk);
            sk.updateWorldTransform();
        }
    }
    float x0, y0, x1, y1;
    sk.getBounds(x0, y0, x1, y1);
    return 0;
}

#pragma once

#include "platform/scene/Scene.h"

namespace eng {

class LayerColor;

// A fade through black: the old scene darkens for the first half, the new one
// brightens for the second. While it runs it is the director's running scene,
// both scenes keep their schedules and no input reaches either. The new
// scene gets onEnter when the fade starts and onEnterTransitionDidFinish when
// it ends. Director::replaceSceneFade and pushSceneFade make one; handing one
// to replaceScene or pushScene does the same.
class TransitionFade : public Scene
{
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    bool isDone() const { return elapsed_ >= duration_; }
    // 0 (clear) to 255 (black) at this point of the fade.
    uint8_t getCurtainOpacity() const;

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    friend class Director;
    TransitionFade() = default;
    bool initWith(float duration, Scene* scene, const Color3B& color);
    // Director side: the scene being left (may be null) and whether it ends for good.
    void start(Scene* out, bool outEnds);
    // Ends the fade now: the old scene exits, the new one finishes entering.
    void finish();

    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    bool outEnds_ = true;
    bool started_ = false;
    bool finished_ = false;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    LayerColor* curtain_ = nullptr;
};

} // namespace eng

#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace eng {

class Texture2D;

// Falling snow: particles born along a line above the top of the screen,
// drifting down under gravity and fading out at the end of their life. The
// node's position is the emitter; properties follow the usual particle
// vocabulary. Chance comes from the engine's seedable RandomEngine, so a
// headless run snows the same way every time.
class ParticleSnow : public Node
{
public:
    static ParticleSnow* create();
    static ParticleSnow* createWithTotalParticles(int count);
    ~ParticleSnow() override;
    bool initWithTotalParticles(int count);

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return total_; }
    int getParticleCount() const { return int(particles_.size()); }
    // Where particle i is, in node space ((0,0) when there is none).
    Vec2 getParticlePosition(int i) const
    {
        return i >= 0 && i < int(particles_.size()) ? particles_[size_t(i)].pos : Vec2::ZERO;
    }

    void setDuration(float d) { duration_ = d; } // -1 = for ever
    float getDuration() const { return duration_; }
    void setLife(float s) { life_ = s; }
    float getLife() const { return life_; }
    void setLifeVar(float s) { lifeVar_ = s; }
    float getLifeVar() const { return lifeVar_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getGravity() const { return gravity_; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float s) { speedVar_ = s; }
    float getSpeedVar() const { return speedVar_; }
    void setAngle(float deg) { angle_ = deg; }
    void setAngleVar(float deg) { angleVar_ = deg; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    const Vec2& getPosVar() const { return posVar_; }
    void setStartSize(float s) { startSize_ = s; }
    void setStartSizeVar(float s) { startSizeVar_ = s; }
    // Negative: the end size equals the start size.
    void setEndSize(float s) { endSize_ = s; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    void setRadialAccel(float a, float var)
    {
        radialAccel_ = a;
        radialAccelVar_ = var;
    }
    void setTangentialAccel(float a, float var)
    {
        tangentialAccel_ = a;
        tangentialAccelVar_ = var;
    }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;

    bool isActive() const { return active_; }
    void stopSystem();
    void resetSystem();

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    struct Particle
    {
        Vec2 pos;
        Vec2 dir;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize;
        float life;
    };
    void addParticle();

    std::vector<Particle> particles_;
    Texture2D* texture_ = nullptr;
    int total_ = 0;
    float duration_ = -1.f;
    float elapsed_ = 0.f;
    float emitCounter_ = 0.f;
    bool active_ = true;
    float life_ = 45.f, lifeVar_ = 15.f;
    Vec2 gravity_{0.f, -1.f};
    float speed_ = 5.f, speedVar_ = 1.f;
    float angle_ = -90.f, angleVar_ = 5.f;
    Vec2 posVar_;
    float startSize_ = 10.f, startSizeVar_ = 5.f, endSize_ = -1.f;
    float emissionRate_ = 10.f;
    Color4F startColor_{1.f, 1.f, 1.f, 1.f};
    Color4F endColor_{1.f, 1.f, 1.f, 0.f};
    float radialAccel_ = 0.f, radialAccelVar_ = 1.f;
    float tangentialAccel_ = 0.f, tangentialAccelVar_ = 1.f;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng

/*
 * Emits, ages, moves and draws a bounded pool of textured squares as one scene node. An update
 * first spawns what the emission rate owes, with random spreads around the configured values, then
 * steps the whole pool, so a newborn moves in the same call. Positions are relative to the node;
 * draw only reads the pool and puts each square through the node's transform. Stopping ends
 * emission alone: living particles go on until their life runs out.
 */
#include "platform/text/ParticleSnow.h"

#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

const int kMaxParticles = 10000;

float minus1to1()
{
    return random01() * 2.f - 1.f;
}

// Clamps before scaling, so a colour that drifted past 0 or 1 cannot wrap around; 0.5 gives 128.
uint8_t byte(float f)
{
    return uint8_t(std::lround(std::min(1.f, std::max(0.f, f)) * 255.f));
}

} // namespace

ParticleSnow* ParticleSnow::create()
{
    return createWithTotalParticles(700);
}

ParticleSnow* ParticleSnow::createWithTotalParticles(int count)
{
    ParticleSnow* p = new ParticleSnow();
    p->initWithTotalParticles(count);
    p->autorelease();
    return p;
}

ParticleSnow::~ParticleSnow()
{
    safeRelease(texture_);
}

bool ParticleSnow::initWithTotalParticles(int count)
{
    Node::init();
    setTotalParticles(count);
    // along the whole width, just above the top
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2.f, win.height + 10.f);
    posVar_ = Vec2(win.width / 2.f, 0.f);
    scheduleUpdate();
    return true;
}

void ParticleSnow::setTexture(Texture2D* texture)
{
    retainAssign(texture_, texture);
}

// Lowering the limit drops particles from the end of the pool at once; raising it only makes room
// for later emission.
void ParticleSnow::setTotalParticles(int count)
{
    total_ = std::max(0, std::min(count, kMaxParticles));
    if (int(particles_.size()) > total_)
        particles_.resize(size_t(total_));
}

void ParticleSnow::setBlendAdditive(bool additive)
{
    blend_ = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

bool ParticleSnow::isBlendAdditive() const
{
    return blend_ == BlendFunc::ADDITIVE;
}

void ParticleSnow::stopSystem()
{
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.f;
}

void ParticleSnow::resetSystem()
{
    active_ = true;
    elapsed_ = 0.f;
    particles_.clear();
}

void ParticleSnow::addParticle()
{
    Particle p;
    p.life = std::max(0.f, life_ + lifeVar_ * minus1to1());
    p.pos = Vec2(posVar_.x * minus1to1(), posVar_.y * minus1to1());
    Color4F s(startColor_), e(endColor_);
    p.color = s;
    // A life of 0 gets zero rates instead of a division by zero, and the particle goes in the same
    // update. Otherwise the rates are per second: alpha 1 to 0 over 45 s falls by 1/45 each
    // second.
    float inv = p.life > 0.f ? 1.f / p.life : 0.f;
    p.deltaColor = Color4F((e.r - s.r) * inv, (e.g - s.g) * inv, (e.b - s.b) * inv, (e.a - s.a) * inv);
    p.size = std::max(0.f, startSize_ + startSizeVar_ * minus1to1());
    float end = endSize_ < 0.f ? p.size : endSize_;
    p.deltaSize = (end - p.size) * inv;
    float a = (angle_ + angleVar_ * minus1to1()) * float(M_PI) / 180.f;
    float speed = speed_ + speedVar_ * minus1to1();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = radialAccel_ + radialAccelVar_ * minus1to1();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * minus1to1();
    particles_.push_back(p);
}

void ParticleSnow::update(float dt)
{
    if (dt <= 0.f)
        return;
    if (active_ && emissionRate_ > 0.f) {
        float rate = 1.f / emissionRate_;
        // Time is banked only while there is room, so a full pool does not save up a burst for
        // later.
        if (int(particles_.size()) < total_)
            emitCounter_ += dt;
        // At 10 a second the step is 0.1 s: a dt of 0.25 from an empty counter adds two particles
        // and carries 0.05 over.
        while (int(particles_.size()) < total_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ >= 0.f && elapsed_ > duration_)
            stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0.f) {
            // The last particle fills the gap, so removal shifts nothing but changes the order. i
            // stays put because the one moved in has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vec2 radial = p.pos.isZero() ? Vec2::ZERO : p.pos.getNormalized();
        Vec2 tangential(-radial.y, radial.x);
        Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
        p.dir += acc * dt;
        p.pos += p.dir * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        ++i;
    }
}

void ParticleSnow::draw(Renderer& renderer, const AffineTransform& t, uint32_t)
{
    if (particles_.empty())
        return;
    // With a source factor of ONE the blending does not apply alpha to the colour, so it is
    // multiplied in here.
    bool premultiply = blend_.src == gl::ONE;
    float op = getDisplayedOpacity() / 255.f;
    QuadBatch batch(renderer, texture_, blend_, getGlobalZOrder(), particles_.size());
    for (const Particle& p : particles_) {
        float h = p.size * 0.5f;
        float a = std::min(1.f, std::max(0.f, p.color.a)) * op;
        float k = premultiply ? a : 1.f;
        uint8_t r = byte(p.color.r * k), g = byte(p.color.g * k), b = byte(p.color.b * k), al = byte(a);
        const Vec2 c[4] = {t.apply(p.pos + Vec2(-h, -h)), t.apply(p.pos + Vec2(h, -h)), t.apply(p.pos + Vec2(-h, h)),
                           t.apply(p.pos + Vec2(h, h))};
        const float u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
        V2F_C4B_T2F quad[4];
        for (int i = 0; i < 4; ++i)
            quad[i] = V2F_C4B_T2F{c[i].x, c[i].y, r, g, b, al, u[i], v[i]};
        batch.add(quad);
    }
}

} // namespace eng

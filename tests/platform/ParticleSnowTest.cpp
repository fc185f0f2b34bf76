#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/text/ParticleSnow.h"
#include "support/HeadlessGL.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The lobby's heaviest snow.
ParticleSnow* heavySnow()
{
    ParticleSnow* s = ParticleSnow::createWithTotalParticles(300);
    s->setLife(5.f);
    s->setLifeVar(1.f);
    s->setGravity(Vec2(0, -25));
    s->setSpeed(100.f);
    s->setSpeedVar(30.f);
    s->setScale(3.f);
    s->setBlendAdditive(true);
    return s;
}

std::vector<float> run(ParticleSnow* s, int frames)
{
    for (int i = 0; i < frames; ++i)
        s->update(1.f / 60.f);
    std::vector<float> out;
    out.push_back(float(s->getParticleCount()));
    return out;
}

} // namespace

TEST(ParticleSnow, EmitsFallsAndDiesDeterministically)
{
    RandomEngine::instance().seed(12);
    ParticleSnow* a = heavySnow();
    EXPECT_TRUE(a->isBlendAdditive());
    EXPECT_EQ(a->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_GT(a->getPosition().y, 0.f); // above the screen
    // ten a second: about 20 after two seconds, none dead yet
    for (int i = 0; i < 120; ++i)
        a->update(1.f / 60.f);
    EXPECT_NEAR(a->getParticleCount(), 20, 1);
    // lives of 4-6 s: after 12 s the count has levelled out near rate x life
    for (int i = 0; i < 600; ++i)
        a->update(1.f / 60.f);
    EXPECT_GE(a->getParticleCount(), 35);
    EXPECT_LE(a->getParticleCount(), 65);

    RandomEngine::instance().seed(12);
    ParticleSnow* b = heavySnow();
    EXPECT_EQ(run(b, 720), std::vector<float>{float(a->getParticleCount())});

    // the total caps what is alive
    ParticleSnow* few = ParticleSnow::createWithTotalParticles(5);
    few->setEmissionRate(1000.f);
    few->update(0.5f);
    EXPECT_EQ(few->getParticleCount(), 5);
    few->stopSystem();
    few->setLife(0.1f);
    for (int i = 0; i < 3000 && few->getParticleCount() > 0; ++i)
        few->update(1.f / 60.f);
    EXPECT_EQ(few->getParticleCount(), 0);

    // what is alive is drawn in one run
    Node* root = Node::create();
    root->addChild(a);
    Renderer& r = drawFrame(root);
    EXPECT_EQ(r.getDrawCalls(), 1);
    AutoreleasePool::instance().drain();
}

TEST(ParticleSnow, FlakesFallUnderGravity)
{
    RandomEngine::instance().seed(3);
    ParticleSnow* s = ParticleSnow::createWithTotalParticles(50);
    s->setPosition(0, 0);
    s->setPosVar(Vec2(0, 0));
    s->setSpeed(0.f);
    s->setSpeedVar(0.f);
    s->setGravity(Vec2(0, -8));
    s->setRadialAccel(0, 0);
    s->setTangentialAccel(0, 0);
    s->setLife(10.f);
    s->setLifeVar(0.f);
    s->setEmissionRate(60.f);
    s->update(1.f / 30.f); // one flake
    ASSERT_EQ(s->getParticleCount(), 1);
    s->setEmissionRate(0.f);
    for (int i = 0; i < 60; ++i)
        s->update(1.f / 60.f);
    // with no speed, one second of gravity g: a drop of about g / 2
    EXPECT_NEAR(s->getParticlePosition(0).y, -4.f, 0.6f);
    EXPECT_NEAR(s->getParticlePosition(0).x, 0.f, 0.01f);
    Renderer& r = Renderer::getInstance();
    r.beginFrame();
    Node* root = Node::create();
    root->addChild(s);
    root->visit(r, AffineTransform::IDENTITY, 0);
    r.endFrame();
    EXPECT_EQ(r.getCommandCount(), 1);
    AutoreleasePool::instance().drain();
}

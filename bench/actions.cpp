// One frame of the action manager with 10,000 actions running, each node
// carrying one of the shapes the screens use (eased moves, sequences with
// call-backs, spawns, endless loops).
#include "platform/action/ActionEase.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

// Picks the shape by i % 4, so 10,000 nodes carry 2,500 of each. The call-back shape keeps the
// calls pointer, which must outlive the action.
ActionInterval* loopFor(int i, int* calls)
{
    switch (i % 4) {
    case 0:
        // The two moves cancel out (+10, then -10), so a node doesn't drift however many 0.35 s
        // loops it runs.
        return Sequence::create(EaseOut::create(MoveBy::create(0.15f, Vec2(10, 0)), 20.0f),
                                MoveBy::create(0.2f, Vec2(-10, 0)), nullptr);
    case 1:
        return Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f),
                                CallFunc::create([calls] { ++*calls; }), nullptr);
    case 2:
        return Spawn::create(JumpBy::create(0.5f, Vec2(0, 0), 20.0f, 1), RotateBy::create(0.5f, 90.0f),
                             FadeTo::create(0.5f, 128), nullptr);
    default: return Sequence::create(TintTo::create(0.7f, 128, 128, 128), TintTo::create(0.5f, 0, 0, 0), nullptr);
    }
}

void BM_ActionFrame(benchmark::State& state)
{
    Director::getInstance()->reset();
    ActionManager* manager = Director::getInstance()->getActionManager();
    Node* root = Node::create();
    // No parent holds root, so this reference keeps it, and through it the children, alive across
    // the drain below; release() at the end pairs with it.
    root->retain();
    root->onEnter();
    int calls = 0;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* n = Node::create();
        root->addChild(n);
        // Endless actions keep the load constant however many iterations the library chooses.
        n->runAction(RepeatForever::create(loopFor(i, &calls)));
    }
    AutoreleasePool::instance().drain();
    // Only the update is timed; action progress carries over between iterations, each one
    // advancing 1/60 s.
    for (auto _ : state)
        manager->update(1.0f / 60.0f);
    // Read before the teardown, while the actions still run.
    state.counters["actions"] = static_cast<double>(manager->getNumberOfRunningActions());
    benchmark::DoNotOptimize(calls);
    root->onExit();
    root->release();
    Director::getInstance()->reset();
}

} // namespace

// 10,000 is the figure asked for; 1,000 shows what fits the caches.
BENCHMARK(BM_ActionFrame)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

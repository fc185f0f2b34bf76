/*
 * Runs the frame loop and owns the scene stack. Scene calls such as pushScene merely record one
 * pending change; mainLoopStep applies it in applySceneChange, after the draw hooks and before the
 * autorelease pool is drained, so a scene can ask for its own replacement from an update or input
 * callback. A change is either a cut or a fade, during which a TransitionFade is the running scene
 * and input is disabled. Touches and keys are queued as well and dispatched at a set point of the
 * frame.
 */
#include "platform/scene/Director.h"

#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TransitionFade.h"

#include <algorithm>

namespace eng {

namespace {

Director* g_director = nullptr;

// A scene is known by the layer the game put in it ("HelloWorld", "Scene_Main").
std::string sceneName(const Scene* scene)
{
    if (!scene->getName().empty())
        return scene->getName();
    const Node* shown = scene->getChildren().empty() ? scene : scene->getChildren().front();
    return typeName(typeid(*shown));
}

} // namespace

Director* Director::getInstance()
{
    // Never deleted: nodes destroyed during static tear-down still reach it.
    if (!g_director)
        g_director = new Director();
    return g_director;
}

bool Director::exists()
{
    return g_director != nullptr;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), dispatcher_(new EventDispatcher())
{
}

// ---- scenes ---------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    // A negative fade means a plain cut; zero or more makes a transition, even one of length 0.
    request(stack_.empty() ? Op::RUN : Op::REPLACE, scene, -1.f);
}

void Director::replaceScene(Scene* scene)
{
    request(Op::REPLACE, scene, -1.f);
}

void Director::replaceSceneFade(Scene* scene, float seconds)
{
    request(Op::REPLACE, scene, std::max(0.f, seconds));
}

void Director::pushScene(Scene* scene)
{
    request(Op::PUSH, scene, -1.f);
}

void Director::pushSceneFade(Scene* scene, float seconds)
{
    request(Op::PUSH, scene, std::max(0.f, seconds));
}

void Director::popScene()
{
    request(Op::POP, nullptr, -1.f);
}

void Director::popToRootScene()
{
    request(Op::POP_TO_ROOT, nullptr, -1.f);
}

void Director::end()
{
    // Just a flag; applySceneChange does the ending, ahead of a pending scene change.
    ending_ = true;
}

void Director::request(Op op, Scene* scene, float fade)
{
    if ((op == Op::RUN || op == Op::REPLACE || op == Op::PUSH) && !scene)
        return;
    // A fade handed in as a scene is unwrapped: the director makes its own.
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) {
        if (t->started_)
            return;
        fade = t->getDuration();
        scene = t->getInScene();
    }
    // There is one slot: a later request in the same frame replaces the earlier one. The retain
    // keeps the scene alive until the step applies it.
    retainAssign(pendingScene_, scene);
    pendingOp_ = op;
    pendingFade_ = fade;
}

// Exit callbacks go to a scene that is running; cleanup follows if it will not come back, so a
// scene covered by a push is left with ends false.
void Director::leaveScene(Scene* scene, bool ends)
{
    if (!scene)
        return;
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (ends)
        scene->cleanup();
}

void Director::enterScene(Scene* scene, Scene* leaving, bool leavingEnds, float fade)
{
    if (isLogVerbose())
        log(LogLevel::Info, "scene %s", sceneName(scene).c_str());
    // In a cut the old scene is out before the new one enters, so the two are not running
    // together.
    if (fade < 0.f) {
        leaveScene(leaving, leavingEnds);
        running_ = scene;
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
        return;
    }
    TransitionFade* t = TransitionFade::create(fade, scene);
    t->retain();
    transition_ = t;
    running_ = t;
    dispatcher_->setEnabled(false);
    t->start(leaving, leavingEnds);
}

void Director::transitionDidEnd(TransitionFade* t)
{
    // This sets a flag and no more: finishTransition releases the fade, which must not happen
    // while the fade's own code is running. A fade that is no longer current is ignored.
    if (t == transition_)
        transitionEnded_ = true;
}

void Director::finishTransition()
{
    TransitionFade* t = transition_;
    // Cleared first, so a nested call during finish finds nothing left to end.
    transition_ = nullptr;
    transitionEnded_ = false;
    if (!t)
        return;
    running_ = stack_.empty() ? nullptr : stack_.back();
    t->finish();
    dispatcher_->setEnabled(true);
    t->release();
}

void Director::applySceneChange()
{
    if (transitionEnded_)
        finishTransition();
    if (ending_) {
        endNow();
        return;
    }
    if (pendingOp_ == Op::NONE)
        return;
    // Copied out and cleared before the callbacks run, so a scene that asks for another change
    // while entering queues it for the next step.
    Op op = pendingOp_;
    Scene* scene = pendingScene_; // the reference moves to the stack
    float fade = pendingFade_;
    pendingOp_ = Op::NONE;
    pendingScene_ = nullptr;

    // A change asked during a fade ends that fade first.
    if (transition_)
        finishTransition();

    if ((op == Op::PUSH || op == Op::REPLACE) && stack_.empty())
        op = Op::RUN;
    switch (op) {
    case Op::NONE: break;
    case Op::RUN:
        stack_.push_back(scene);
        enterScene(scene, nullptr, true, fade);
        break;
    case Op::REPLACE: {
        Scene* old = stack_.back();
        // Replacing a scene with itself changes nothing but must return the reference taken by
        // request.
        if (old == scene) {
            scene->release();
            break;
        }
        stack_.back() = scene;
        enterScene(scene, old, true, fade);
        old->autorelease(); // released in this frame's drain
        break;
    }
    case Op::PUSH:
        // A scene may stand on the stack once; pushing it again is dropped.
        if (std::find(stack_.begin(), stack_.end(), scene) != stack_.end()) {
            scene->release();
            break;
        }
        stack_.push_back(scene);
        // The covered scene, second from the top, is left without cleanup and keeps its place and
        // reference, so a pop can enter it again.
        enterScene(scene, stack_[stack_.size() - 2], false, fade);
        break;
    case Op::POP: {
        // Popping with no scene underneath ends the run.
        if (stack_.size() <= 1) {
            endNow();
            break;
        }
        Scene* old = stack_.back();
        stack_.pop_back();
        enterScene(stack_.back(), old, true, fade);
        old->autorelease();
        break;
    }
    case Op::POP_TO_ROOT: {
        if (stack_.size() <= 1)
            break;
        Scene* top = stack_.back();
        // With A, B, C, D on the stack this handles B and C, which were left when they were
        // covered and need just the cleanup. D is still showing and leaves through enterScene.
        for (size_t i = 1; i + 1 < stack_.size(); ++i) {
            stack_[i]->cleanup();
            stack_[i]->autorelease();
        }
        stack_.resize(1);
        enterScene(stack_.back(), top, true, fade);
        top->autorelease();
        break;
    }
    }
}

void Director::endNow()
{
    if (transition_)
        finishTransition();
    safeRelease(pendingScene_);
    pendingOp_ = Op::NONE;
    // From the top down; the test before the decrement lets the unsigned index stop at 0. ended_
    // stays set until reset, and mainLoopStep does nothing in the meantime.
    for (size_t i = stack_.size(); i-- > 0;) {
        Scene* s = stack_[i];
        leaveScene(s, true);
        s->release();
    }
    stack_.clear();
    running_ = nullptr;
    ending_ = false;
    ended_ = true;
    input_.clear();
    touchDown_ = false;
}

// ---- timing -----------------------------------------------------------------

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0.0)
        interval_ = seconds;
}

void Director::startAnimation()
{
    animating_ = true;
    // The time spent stopped is not a frame step.
    nextDeltaZero_ = true;
}

// ---- screen ---------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    view_.setDesignResolutionSize(width, height, policy);
}

// ---- input ------------------------------------------------------------------

void Director::queueTouch(TouchPhase phase, const Vec2& designPoint)
{
    input_.push_back({false, phase, 0, false, designPoint});
}

void Director::queueKeyReleased(int keyCode)
{
    input_.push_back({true, TouchPhase::BEGAN, keyCode, false, Vec2()});
}

void Director::queueKeyPressed(int keyCode)
{
    input_.push_back({true, TouchPhase::BEGAN, keyCode, true, Vec2()});
}

void Director::dispatchInput()
{
    std::vector<Input> batch;
    // Swapped out, so input queued by a handler waits for the next frame and the vector being
    // walked does not change under the loop.
    batch.swap(input_);
    for (const Input& in : batch) {
        if (in.key) {
            dispatcher_->dispatchKey(in.keyCode, in.pressed);
            continue;
        }
        switch (in.phase) {
        case TouchPhase::BEGAN:
            if (touchDown_) {
                // A second finger-down without an up: end the first one.
                touch_->setTouchInfo(0, touch_->getLocation());
                dispatcher_->dispatchTouch(EventTouch::EventCode::CANCELLED, touch_);
            }
            safeRelease(touch_);
            touch_ = new Touch();
            touch_->setTouchInfo(0, in.point);
            touchDown_ = true;
            dispatcher_->dispatchTouch(EventTouch::EventCode::BEGAN, touch_);
            break;
        case TouchPhase::MOVED:
            // A move without a finger down is dropped, as is an up below, which also covers what
            // follows a touch cut short by endNow.
            if (!touchDown_)
                break;
            touch_->setTouchInfo(0, in.point);
            dispatcher_->dispatchTouch(EventTouch::EventCode::MOVED, touch_);
            break;
        case TouchPhase::ENDED:
        case TouchPhase::CANCELLED:
            if (!touchDown_)
                break;
            touch_->setTouchInfo(0, in.point);
            touchDown_ = false;
            dispatcher_->dispatchTouch(in.phase == TouchPhase::ENDED ? EventTouch::EventCode::ENDED
                                                                     : EventTouch::EventCode::CANCELLED,
                                       touch_);
            break;
        }
    }
}

// ---- the frame --------------------------------------------------------------

int Director::addFrameHook(FrameSlot slot, FrameHook hook)
{
    // Ids are not reused, even after reset, so an old id cannot remove a newer hook.
    int id = nextHookId_++;
    hooks_.push_back({id, slot, std::move(hook)});
    return id;
}

void Director::removeFrameHook(int id)
{
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void Director::runHooks(FrameSlot slot, float dt)
{
    // A hook may add or remove hooks.
    std::vector<Hook> now;
    // Working on a copy means a hook removed during the run is still called this once, and one
    // added to the same slot starts with the slot's next run.
    for (const Hook& h : hooks_)
        if (h.slot == slot)
            now.push_back(h);
    for (const Hook& h : now)
        if (h.fn)
            h.fn(dt);
}

void Director::mainLoopStep(float dt)
{
    if (ended_)
        return;
    if (nextDeltaZero_) {
        dt = 0.f;
        nextDeltaZero_ = false;
    }
    if (dt < 0.f)
        dt = 0.f;
    // Clock time moves even while animation is stopped; frames, input and updates do not.
    Clock::instance().advance(dt);
    if (!animating_)
        return;
    dt_ = dt;
    ++frames_;
    runHooks(FrameSlot::HOST_ENTRIES, dt);
    runHooks(FrameSlot::HTTP, dt);
    // Input comes before actions and scheduled updates, so they can react to it in the same frame
    // and the draw shows the result.
    dispatchInput();
    actionManager_->update(dt);
    scheduler_->update(dt);
    runHooks(FrameSlot::DRAW, dt);
    applySceneChange();
    AutoreleasePool::instance().drain();
    runHooks(FrameSlot::AFTER_FRAME, dt);
}

void Director::reset()
{
    // endNow sets ended_, so the flag is cleared afterwards; the drain in between lets go of what
    // the scenes left in the pool.
    endNow();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    hooks_.clear();
    input_.clear();
    safeRelease(touch_);
    touchDown_ = false;
    AutoreleasePool::instance().drain();
    ended_ = false;
    frames_ = 0;
    dt_ = 0.f;
    animating_ = true;
    nextDeltaZero_ = false;
    interval_ = 1.0 / 60.0;
    view_.setFrameSize(720.f, 1280.f);
    view_.setDesignResolutionSize(720.f, 1280.f, ResolutionPolicy::SHOW_ALL);
}

} // namespace eng

#pragma once

#include "platform/base/Types.h"
#include "platform/scene/View.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class Touch;
class TransitionFade;

// Where a frame hook runs. A frame is, in this fixed order: HOST_ENTRIES
// (host calls queued since the last frame), HTTP (finished requests), the
// queued input, the actions, the per-node schedules, DRAW, the scene change
// asked during the frame, the autorelease drain, then AFTER_FRAME.
enum class FrameSlot {
    HOST_ENTRIES,
    HTTP,
    DRAW,
    AFTER_FRAME,
};

// Runs the scenes. Scene changes asked at any time take effect at the end of
// the frame, so code after replaceScene still runs on live objects; the last
// change asked in a frame wins, and one asked during a fade ends that fade
// first. getRunningScene() is the fade itself while one runs.
class Director
{
public:
    using FrameHook = std::function<void(float dt)>;
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

    static Director* getInstance();
    // False before the first getInstance(), so destructors at exit can tell.
    static bool exists();

    // ---- scenes ---------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneFade(Scene* scene, float seconds);
    void pushScene(Scene* scene);
    void pushSceneFade(Scene* scene, float seconds);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return transition_ != nullptr; }
    size_t getSceneStackSize() const { return stack_.size(); }
    // Ends the program after this frame: every scene exits and is released.
    void end();
    bool isEnding() const { return ending_; }
    bool hasEnded() const { return ended_; }

    // ---- timing ---------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // A stopped director runs no frames (the program is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimationRunning() const { return animating_; }
    void setNextDeltaTimeZero(bool on) { nextDeltaZero_ = on; }
    float getDeltaTime() const { return dt_; }
    unsigned getTotalFrames() const { return frames_; }

    // ---- screen ---------------------------------------------------------
    View* getOpenGLView() { return &view_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return view_.getDesignResolutionSize(); }
    Size getVisibleSize() const { return view_.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }
    Size getFrameSize() const { return view_.getFrameSize(); }
    void setFrameSize(float width, float height) { view_.setFrameSize(width, height); }

    // ---- services -------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return dispatcher_; }

    // ---- input, handed out in the frame's input step --------------------
    void queueTouch(TouchPhase phase, const Vec2& designPoint);
    void queueKeyReleased(int keyCode);
    void queueKeyPressed(int keyCode);
    bool isTouchDown() const { return touchDown_; }

    // ---- the frame ------------------------------------------------------
    // Returns an id for removeFrameHook. Hooks of a slot run in the order added.
    int addFrameHook(FrameSlot slot, FrameHook hook);
    void removeFrameHook(int id);
    void mainLoopStep(float dt);

    // Drops every scene, schedule, action, listener and hook and drains the
    // pool: a clean director for the next test, and the end of the program.
    void reset();

private:
    friend class TransitionFade;
    enum class Op { NONE, RUN, REPLACE, PUSH, POP, POP_TO_ROOT };
    struct Input
    {
        bool key;
        TouchPhase phase;
        int keyCode;
        bool pressed;
        Vec2 point;
    };
    struct Hook
    {
        int id;
        FrameSlot slot;
        FrameHook fn;
    };

    Director();
    void runHooks(FrameSlot slot, float dt);
    void dispatchInput();
    void request(Op op, Scene* scene, float fade);
    void applySceneChange();
    void finishTransition();
    void enterScene(Scene* scene, Scene* leaving, bool leavingEnds, float fade);
    void leaveScene(Scene* scene, bool ends);
    void transitionDidEnd(TransitionFade* t);
    void endNow();

    View view_;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* dispatcher_;
    std::vector<Scene*> stack_; // retained; back() is the current scene
    Scene* running_ = nullptr;  // stack top, or the fade while one runs
    TransitionFade* transition_ = nullptr;
    bool transitionEnded_ = false;
    Op pendingOp_ = Op::NONE;
    Scene* pendingScene_ = nullptr;
    float pendingFade_ = 0.f;
    bool ending_ = false;
    bool ended_ = false;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    float dt_ = 0.f;
    unsigned frames_ = 0;
    std::vector<Input> input_;
    Touch* touch_ = nullptr;
    bool touchDown_ = false;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
};

} // namespace eng

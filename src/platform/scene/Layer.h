#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Touch.h"

namespace eng {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;

// A full-screen node that can take touches and keys through its own virtual
// handlers. Game screens and popups derive from it; a popup held by value
// that never joins the tree is a plain object and must stay one.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // One-by-one touches to onTouchBegan/Moved/Ended/Cancelled while running.
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Only one-by-one dispatch exists; the mode is kept for callers that set it.
    void setTouchMode(Touch::DispatchMode mode) { touchMode_ = mode; }
    Touch::DispatchMode getTouchMode() const { return touchMode_; }
    // Whether a claimed touch is hidden from the listeners below (default on).
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Keys to onKeyPressed/onKeyReleased while running.
    virtual void setKeyboardEnabled(bool on);
    void setKeypadEnabled(bool on) { setKeyboardEnabled(on); }
    bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(int keyCode, Event* event);
    virtual void onKeyReleased(int keyCode, Event* event);

private:
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    EventListenerKeyboard* keyboardListener_ = nullptr;
    Touch::DispatchMode touchMode_ = Touch::DispatchMode::ONE_BY_ONE;
    bool swallowsTouches_ = true;
};

} // namespace eng

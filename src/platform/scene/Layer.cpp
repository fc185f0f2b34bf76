/*
 * Gives a node the size of the design resolution and links its virtual input handlers to the event
 * dispatcher. Each kind of input has one listener while it is on, and the pointer to it doubles as
 * the on/off state. The listeners' lambdas hold the layer as a plain pointer, so the destructor
 * has to unregister them.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListener.h"

namespace eng {

Layer* Layer::create()
{
    auto* l = new Layer();
    return autoreleasedIf(l, l->init());
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

Layer::~Layer()
{
    if (Director::exists()) {
        // Virtual calls made in a destructor run Layer's own versions, not a derived override.
        setTouchEnabled(false);
        setKeyboardEnabled(false);
    }
}

void Layer::setTouchEnabled(bool on)
{
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    // Asking for the current state does nothing, so a second listener is not created.
    if (on == (touchListener_ != nullptr))
        return;
    if (!on) {
        // Two references go: the dispatcher's own here, then the one the layer took when touches
        // were switched on.
        d->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    // create() returns an autoreleased object; this retain keeps the member valid after the pool
    // drains.
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    d->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool on)
{
    swallowsTouches_ = on;
    // Without a listener the choice waits in the field until setTouchEnabled(true) copies it.
    if (touchListener_)
        touchListener_->setSwallowTouches(on);
}

void Layer::setKeyboardEnabled(bool on)
{
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    if (on == (keyboardListener_ != nullptr))
        return;
    if (!on) {
        d->removeEventListener(keyboardListener_);
        keyboardListener_->release();
        keyboardListener_ = nullptr;
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->retain();
    keyboardListener_->onKeyPressed = [this](int k, Event* e) { onKeyPressed(k, e); };
    keyboardListener_->onKeyReleased = [this](int k, Event* e) { onKeyReleased(k, e); };
    d->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    // Declines the touch, so a derived class must override this and return true to get the later
    // phases.
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::onKeyPressed(int, Event*) {}

void Layer::onKeyReleased(int, Event*) {}

} // namespace eng

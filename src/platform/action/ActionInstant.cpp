/*
 * Actions that change their node once and are over. Each create function stores its arguments and
 * returns an autoreleased object; the work waits in execute(), which ActionInstant::update calls
 * once per run after checking that there is a target. That is why the methods here use _target
 * without a test of their own. Their duration stays 0, so a sequence passes through them within
 * one update.
 */
#include "platform/action/ActionInstant.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace eng {

namespace {
template <class T>
T* made(T* action)
{
    action->autorelease();
    return action;
}
}

Show* Show::create()
{
    return made(new Show());
}

void Show::execute()
{
    _target->setVisible(true);
}

Hide* Hide::create()
{
    return made(new Hide());
}

void Hide::execute()
{
    _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create()
{
    return made(new ToggleVisibility());
}

void ToggleVisibility::execute()
{
    // Reads the state at the time of the run, so running it twice restores the node.
    _target->setVisible(!_target->isVisible());
}

Place* Place::create(const Vec2& position)
{
    auto* a = new Place();
    a->_position = position;
    return made(a);
}

void Place::execute()
{
    _target->setPosition(_position);
}

FlipX* FlipX::create(bool flipped)
{
    auto* a = new FlipX();
    a->_flipped = flipped;
    return made(a);
}

void FlipX::execute()
{
    // A node that is not a sprite makes the cast null, and the action still counts as done.
    if (auto* sprite = dynamic_cast<Sprite*>(_target))
        sprite->setFlippedX(_flipped);
}

FlipY* FlipY::create(bool flipped)
{
    auto* a = new FlipY();
    a->_flipped = flipped;
    return made(a);
}

void FlipY::execute()
{
    if (auto* sprite = dynamic_cast<Sprite*>(_target))
        sprite->setFlippedY(_flipped);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* a = new RemoveSelf();
    a->_cleanup = cleanup;
    return made(a);
}

void RemoveSelf::execute()
{
    _target->removeFromParentAndCleanup(_cleanup);
}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    auto* a = new CallFunc();
    a->_func = func;
    return made(a);
}

void CallFunc::execute()
{
    // An empty std::function would throw when called, so it is skipped.
    if (_func)
        _func();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func)
{
    auto* a = new CallFuncN();
    a->_func = func;
    return made(a);
}

void CallFuncN::execute()
{
    if (_func)
        _func(_target);
}

} // namespace eng

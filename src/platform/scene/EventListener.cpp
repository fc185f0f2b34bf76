/*
 * Creates listeners already handed to the autorelease pool, so whoever keeps one must retain it
 * before the pool drains.
 */
#include "platform/scene/EventListener.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

} // namespace eng

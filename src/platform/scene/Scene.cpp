/*
 * Sizes a scene to the director's window size before Node::init; position places its lower-left
 * corner despite the middle anchor.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace eng {

Scene* Scene::create()
{
    auto* s = new Scene();
    return autoreleasedIf(s, s->init());
}

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

} // namespace eng

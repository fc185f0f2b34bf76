/*
 * Draws a node's children through a mask made by a second node, the stencil. The stencil is
 * retained but is no child, so the enter and exit calls are passed on to it by hand. visit()
 * brackets the drawing with stencil steps: begin, the stencil itself, after-stencil, the children,
 * end.
 */
#include "platform/render/ClippingNode.h"

#include "platform/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* n = new ClippingNode();
    n->init();
    n->setStencil(stencil);
    n->autorelease();
    return n;
}

ClippingNode::~ClippingNode()
{
    if (stencil_) {
        if (stencil_->isRunning())
            stencil_->onExit();
        stencil_->release();
    }
}

void ClippingNode::setStencil(Node* stencil)
{
    // Setting the same stencil again must not make it exit and re-enter.
    if (stencil == stencil_)
        return;
    // The new stencil is retained first, since releasing the old one could drop the last other
    // reference to it.
    if (stencil)
        stencil->retain();
    if (stencil_) {
        if (stencil_->isRunning())
            stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    // the stencil is not a child, but its actions run like one's
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    // Leaving runs stencil first, then the node, the reverse of entering.
    if (stencil_)
        stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    if (!stencil_ || !stencil_->isVisible()) {
        // nothing to keep: a plain clip shows nothing, an inverted one everything
        if (inverted_)
            Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The stencil needs this node's own transform included; Node::visit below is given the
    // parent's.
    AffineTransform t = parentTransform * getNodeToParentTransform();
    renderer.pushGroup(getGlobalZOrder(), false);
    renderer.addStencilStep(inverted_ ? StencilStep::BEGIN_INVERTED : StencilStep::BEGIN);
    // The old threshold is put back before the children draw, so it applies to the stencil alone
    // and nested clips restore the outer value.
    float saved = renderer.getAlphaThreshold();
    renderer.setAlphaThreshold(alphaThreshold_);
    stencil_->visit(renderer, t, parentFlags);
    renderer.setAlphaThreshold(saved);
    renderer.addStencilStep(StencilStep::AFTER_STENCIL);
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.addStencilStep(StencilStep::END);
    renderer.popGroup();
}

} // namespace eng

#pragma once

#include "platform/scene/Node.h"

namespace eng {

// Shows its children only where the stencil node draws (or, inverted, only
// where it does not). The stencil is drawn with this node's transform but
// never shows. With an alpha threshold below 1 only stencil pixels whose
// alpha is above it count. Clipping nodes nest (up to 8 deep).
class ClippingNode : public Node
{
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    using Node::visit;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.f;
};

} // namespace eng

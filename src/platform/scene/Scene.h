#pragma once

#include "platform/scene/Node.h"

namespace eng {

// The root of what the director shows; as big as the visible design area.
class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng

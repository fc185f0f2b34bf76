#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// Two labels a screen lays over each other on purpose. Each side is a key the
// report names a label by: its node name, "text N" for a text of the table,
// the text itself in quotes, or "on FRAME" for the picture it sits on.
struct LayoutOverlap
{
    std::string first;
    std::string second;
    const char* why;
};

struct LayoutRules
{
    // What the player sees; a label or button reaching past it is cut off.
    eng::Rect frame = eng::Rect(0.f, 0.f, 720.f, 1280.f);
    // The id of a shown text in the game's text table, or -1.
    std::function<int(const std::string&)> textId;
    std::vector<LayoutOverlap> allowed;
};

// The overlaps the game's screens mean, each with its reason.
const std::vector<LayoutOverlap>& intendedOverlaps();

// Walks what the scene shows (the incoming scene of a fade) and reports, one
// line a fault in draw order: every visible label or button whose box leaves
// the frame, every label whose text does not fit the box it is given or is
// wider than the picture it sits on, and every pair of visible labels that
// overlap and are not allowed. Empty when the layout is clean.
std::vector<std::string> checkLayout(eng::Scene* scene, const LayoutRules& rules);

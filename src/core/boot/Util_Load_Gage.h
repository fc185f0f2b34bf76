#pragma once

namespace eng {
class Node;
class Sprite;
}

// The boot scene's loading bar: a dark frame, a green inner field and a
// bright fill growing from the left.
class Util_Load_Gage
{
public:
    void Init_Util_Load_Gage(eng::Node* parent, float x, float y, float width, float height, int total);
    // Fill width for v of Total; a zero Total draws an empty bar.
    void Set_Gage(int v);
    void Set_Visible(bool visible);

    eng::Sprite* Frame = nullptr;
    eng::Sprite* Fill = nullptr;
    float Width = 0.f;
    float Height = 0.f;
    float Total = 0.f;
};

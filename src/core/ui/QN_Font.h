#pragma once

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"

// The label every screen uses: one text drawn twice in "Arial", a thick outlined back
// label under a thin outlined front one, so it reads on any background. Held by value;
// its labels live on the parent given at initialisation.
class QN_Font : public eng::Layer
{
public:
    QN_Font() = default;
    // Leaves the labels on their parent, which owns them.
    ~QN_Font() override = default;

    void Init_QN_Font(eng::Node* parent, const char* text, float size);
    void ReMake(eng::Node* parent, const char* text, float size);

    void Set_Font_Size(float size);
    void Set_Sacle(float scale);
    void Set_Opacity(uint8_t opacity);
    void Set_Visible(bool visible);
    void Set_AnchorPoint(const eng::Vec2& anchor);
    void Set_HorizontalAlignment(eng::TextHAlignment alignment);
    void Set_Z(int z);
    void Set_Position(const eng::Vec2& position);
    void Set_Color(int scheme);
    void Set_String(const char* text);
    void StopAllActions();

    float Get_Position_Y();
    bool Get_Visible();
    eng::Size Get_ContentSize();
    eng::Rect Get_BoundingBox();

    void Set_Basic_Width(float width) { Basic_Width = width; }
    void Text_Refresh();
    void Stop_Ani();

    void Fade_To(float delay, float duration, uint8_t opacity);
    void Move_To(float duration, const eng::Vec2& p);
    void Focus();
    void Blink();
    void NeonSign();
    void Effect_Get2();
    void Effect_Get();
    void HighLite();

    eng::Node* Parent = nullptr;
    eng::Label* Back_Label = nullptr;
    eng::Label* Front_Label = nullptr;
    eng::Vec2 Position;
    int32_t Text_ID = -1;
    int32_t Avatar_Text_ID = -1;
    float Basic_Width = 0.f;

private:
    void Build(eng::Node* parent, const char* text, float size);
    bool Built() const { return Back_Label != nullptr && Front_Label != nullptr; }
};

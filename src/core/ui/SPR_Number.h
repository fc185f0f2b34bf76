#pragma once

#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Action;
class Sprite;
class SpriteFrameCache;
}

// A number drawn as a row of digit pictures from the sprite sheets. It can
// roll the shown value towards a goal, blink, fade and pop. A member of its
// owner; only its row of digits joins the scene graph.
class SPR_Number : public eng::Layer
{
public:
    static constexpr int MAX_DIGITS = 32;

    SPR_Number();
    ~SPR_Number() override;

    void Init_SPR_Number(eng::Node* parent, uint8_t style);
    void ReMake(eng::Node* parent, uint8_t style);

    void Set_AnchorPoint(const eng::Vec2& anchor);
    void Set_Position(const eng::Vec2& position);
    void Set_Position(float x, float y) { Set_Position(eng::Vec2(x, y)); }
    void Set_Scale(float scale);
    void Set_Visible(bool visible);
    void Set_ZOrder(int z);
    bool Get_Visible() const;
    eng::Vec2 Get_Position() const;
    eng::Size Get_ContentSize() const;
    eng::Sprite* Get_SPR() const { return Row; }

    void Make_Num(const char* text);
    void Set_Num(const char* text);
    void Set_Num_Goal(const char* text);
    void Process(float dt);

    void Set_Opacity(uint8_t opacity);
    void Run_Action_BG(eng::Action* action);
    void Run_Action_Num();
    void Stop_Action_Num();
    void Stop_Action();
    void StopAllActions();
    void Fade_To(float delay, float duration, uint8_t opacity, int value);
    void Effect_Get();
    void Effect_Score();
    void Callback_Num_Goal(eng::Node* node);
    void Callback_SPR_End(eng::Node* node);
    void Set_IMG(int, const char*);

    // Plays "SOUND_ROLLING.wav" at each whole-number change of a roll; off by default.
    void Set_Rolling_Sound(bool on) { Rolling_Sound = on; }

    float Get_Current() const { return Current; }
    float Get_Goal() const { return Goal; }
    float Get_Speed() const { return Speed; }
    // Number of shown digits: from position 0 up to the first absent or hidden one.
    int Get_Shown_Count() const;
    eng::Sprite* Get_Digit(int i) const { return i >= 0 && i < MAX_DIGITS ? Digits[i] : nullptr; }

private:
    void Bind(eng::Node* parent, uint8_t style);
    void Roll_To(int goal);

    eng::SpriteFrameCache* Frame_Cache;
    eng::Node* Parent;
    uint8_t Style;
    eng::Sprite* Row;
    eng::Sprite* Digits[MAX_DIGITS];
    char Frame_Name[32];
    int Fade_Goal;
    float Current;
    float Goal;
    float Speed;
    bool Rolling_Sound;
};

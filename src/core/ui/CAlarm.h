#pragma once

#include "platform/scene/Layer.h"

namespace eng {
class Label;
class Sprite;
}

// A toast: white text on a black band that fades in, stays and fades out.
// Its nodes go under the parent given at each call.
class CAlarm : public eng::Layer
{
public:
    CAlarm();

    // The band is as tall as the text's lines.
    void Set_Alarm_Size(eng::Node* parent, const char* text, float seconds, int z);
    // A one-line band of fixed height.
    void Set_Alarm(eng::Node* parent, const char* text, float seconds, int z);

    void Callback_TTF_On(eng::Node* node);
    void Callback_TTF_Off(eng::Node* node);
    void Callback_SPR_End(eng::Node* node);

    eng::Sprite* Get_Band() const { return Band; }
    eng::Label* Get_Label() const { return Label; }

private:
    void Run_Toast(const char* text, float seconds, int z);

    eng::Sprite* Band;
    eng::Label* Label;
};

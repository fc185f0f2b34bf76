#pragma once
// The consent scene: the age quiz while no age is known, then, once the host
// has answered, the consent popup for a user in the EEA whose consent is not
// recorded. It ends with Start: back to the lobby when opened from the
// options, else a new boot scene.
#include <cstdint>

#include "platform/scene/Layer.h"
#include "story/Popup_Age_Quiz.h"
#include "story/Popup_GDPR.h"

class Scene_GDPR : public eng::Layer
{
public:
    Scene_GDPR() = default;
    ~Scene_GDPR() override = default;

    // A new, initialised, autoreleased consent layer; null when its
    // initialisation fails.
    static Scene_GDPR* create();
    bool init() override;

    // The frame function.
    void Process(float dt);
    // The hand-over: a new lobby when opened from the options, else a new boot.
    void Start();

    static constexpr int32_t STATE_ASK = 0;
    static constexpr int32_t STATE_KNOWN = 1;
    // Frame seconds the host is waited for before it counts as "not recorded".
    static constexpr float HOST_WAIT = 30.f;

    int32_t Get_State() const { return m_State; }
    // The quiz's OK: the age is known.
    void Set_State(int32_t state) { m_State = state; }

protected:
    Popup_GDPR m_Popup_GDPR;
    Popup_Age_Quiz m_Popup_Age_Quiz;
    bool m_Done = false;
    int32_t m_State = STATE_ASK;
    // Frame time spent waiting for the host's answer in state 1.
    float m_Host_Wait = 0.f;
};

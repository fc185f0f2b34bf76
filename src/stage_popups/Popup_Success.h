#pragma once
// The stage-clear screen: stars, score and gold, the winning streak and the
// way back to the lobby. A member of the stage scene.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Success : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Success() = default;
    ~Popup_Success() override = default;

    void Init_Popup_Success(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // A tap skips the entry.
    void Touch_Down(const eng::Vec2& p);
    bool CHK_Back_Key();
    // 1 when a random booster box was opened in this stage.
    void Set_CHK_Booster_Bonus(int32_t v);
    int32_t Get_CHK_Booster_Bonus() const { return m_Booster_Bonus; }
    // The two costume rewards of a milestone, shown on the panel.
    void Set_Reward_Avatar(int32_t first, int32_t second);

protected:
    int32_t m_Booster_Bonus = 0;
};

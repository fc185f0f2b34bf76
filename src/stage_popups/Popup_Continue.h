#pragma once
// The out-of-moves popup: more moves for gold or, once a day, for a reward
// ad; leaving it fails the stage. A member of the stage scene.
#include <cstdint>

#include "core/host/Reward_AD_Wait.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Popup_Shop_Gold.h"

namespace eng {
class LayerColor;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Ex_Menu;
class Scene_Stage;

class Popup_Continue : public eng::Layer
{
public:
    // A host that never answers the free continue's ad counts as a cancel
    // after this much frame time.
    static constexpr float AD_ANSWER_SECONDS = 120.f;

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Continue() = default;
    // The labels and the gold shop go with it.
    ~Popup_Continue() override = default;

    // Loading: the owner, and the hidden popup layer with its dim on the stage.
    void Init_Popup_Continue(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    // The gold shop steps the panel aside while it shows (true) and brings it
    // back when it closes (false); the gold counter is rewritten either way.
    void Set_Hide(bool hide);
    // Polls the free continue's ad, then runs the gold shop while shown.
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // True while its gold shop shows: the stage then follows the touch.
    bool Get_Touch_Use();
    // The gold shop first; while the popup shows the key goes no further.
    bool CHK_Back_Key();
    // Pays price for a continue and starts the refill; short of gold the gold
    // shop opens and nothing is charged. True when paid.
    bool On_Continue(int32_t price);
    void Callback_Exit(eng::Ref* sender);
    void Callback_Continue(eng::Ref* sender);

protected:
    // The first show lays the panel out.
    void Build_Panel();
    void Write_Gold();
    // The offer of the current price state: badge, discount label, strike line.
    void Show_Offer();
    // The ad was closed early, or never answered: the stage is lost.
    void AD_Cancelled();
    void AD_Granted();

    // Members in the order the popup is built. Engine nodes are non-owning
    // pointers, null until they are made.
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::LayerColor* m_Dim = nullptr;
    eng::Layer* m_Layer = nullptr;
    // Null until the first show: it marks the panel as built.
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Gold;
    Scene_Stage* m_Scene = nullptr;
    Ex_Menu* m_Menu = nullptr;
    Popup_Shop_Gold m_Popup_Shop_Gold;
    // 1 while the free continue's ad is out.
    int32_t AD_Pending = 0;
    uint8_t Visible = 0;
    // The discounted price, or the free offer's words.
    QN_Font m_Discount;
    eng::Sprite* m_Line = nullptr;
    eng::Sprite* m_Badge = nullptr;
    // The ad's answer, waited for in frame time.
    Reward_AD_Wait m_AD_Wait{AD_ANSWER_SECONDS};
    // The panel's message.
    QN_Font m_Message;
};

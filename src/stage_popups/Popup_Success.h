#pragma once
// The stage-clear screen: stars, score and gold, the winning streak and the
// way back to the lobby. A member of the stage scene; it holds the review
// popup and the cheering avatar.
#include <cstdint>

#include "avatar/Avatar_Character.h"
#include "core/host/Reward_AD_Wait.h"
#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "stage_popups/Popup_Review.h"

namespace eng {
class MenuItemSprite;
class Node;
class Ref;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
}

class Ex_Menu;
class Scene_Stage;

class Popup_Success : public eng::Layer
{
public:
    // A host that never answers the doubling ad counts as a cancel after
    // this much frame time.
    static constexpr float AD_ANSWER_SECONDS = 120.f;

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Success() = default;
    // The captions, the numbers, the avatar and the review popup go with it.
    ~Popup_Success() override = default;

    // Loading: the two hidden layers on the stage, the review popup and the avatar.
    void Init_Popup_Success(Scene_Stage* scene);
    // The first show grants the rewards and lays the panel out; every show
    // plays the win and hides the stage's display, and hiding brings it back.
    void Set_Visible(bool show);
    bool Get_Visible();
    // The review popup steps the panel aside (true) and brings it back (false).
    void Set_Hide(bool hide);
    // The number rolls, and the doubling ad's answer while one is out.
    void Process(float dt);
    // A tap skips the entry; a tap on the ad button asks for the doubling ad.
    void Touch_Down(const eng::Vec2& p);
    // The review popup first; while shown the key runs next at once.
    bool CHK_Back_Key();
    // 1 when a random booster box was opened in this stage.
    void Set_CHK_Booster_Bonus(int32_t v);
    int32_t Get_CHK_Booster_Bonus() const { return m_Booster_Bonus; }
    // The two costume rewards of a milestone, shown on the panel.
    void Set_Reward_Avatar(int32_t first, int32_t second);
    void Callback_Share(eng::Ref* sender);
    void Callback_Next(eng::Ref* sender);

protected:
    // The rewards of the first show, in their order, around the panel.
    void Grant_Rewards();
    void Build_Panel();
    void Build_Slots(float c, float y0);
    void Build_Buttons();
    // The entry's timed actions, from the show.
    void Start_Entry(float c, float y0);
    // The gold slot slides in at y, then its sequence: the crown, the finish,
    // the box bonus and, later, the menu.
    void Run_Gold_Sequence(float c, float y);
    void Callback_Crown();
    void Callback_Finish();
    void Callback_Box_Bonus();
    void Callback_Menu();
    void Callback_Finish_Glow();
    // The first tap during the entry: every element at its final value.
    void Skip_Entry();
    // What the gold number ends on: the reward, twice it once the ad paid.
    int32_t Gold_Shown() const;
    void AD_Answered(bool granted);
    void Gold_Batch(int32_t gold);

    // Members in the order the popup is built. Engine nodes are non-owning
    // pointers, null until they are made.
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Layer* m_Layer = nullptr;
    eng::Layer* m_Review_Layer = nullptr;
    // Null until the first show: it marks the panel as built.
    eng::Sprite* m_BG = nullptr;
    Scene_Stage* m_Scene = nullptr;
    eng::MenuItemSprite* m_Share = nullptr;
    eng::MenuItemSprite* m_Next = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::Sprite* m_Star[3] = {};
    Popup_Review m_Popup_Review;
    Avatar_Character m_Avatar;
    QN_Font m_Caption_Stage;
    QN_Font m_Caption_Score;
    QN_Font m_Caption_Star;
    eng::Sprite* m_Slot_Star = nullptr;
    eng::Sprite* m_Slot_Gold = nullptr;
    SPR_Number m_Num_Stage;
    SPR_Number m_Num_Score;
    SPR_Number m_Num_Star;
    SPR_Number m_Num_Gold;
    eng::Vec2 m_Star_Target[3];
    int32_t Skip = 0;
    int32_t Once_Finish = 0;
    int32_t Once_Menu = 0;
    int32_t Once_Glow = 0;
    int32_t Reward_Avatar[2] = {0, 0};
    eng::Sprite* m_Slot_Avatar[2] = {};
    QN_Font m_Caption_Avatar;
    eng::Sprite* m_AD_Button = nullptr;
    uint8_t AD_Pending = 0;
    uint8_t Touch_On = 1;
    // Null unless a streak shows.
    eng::SkeletonAnimation* m_Streak = nullptr;
    int32_t Once_Box = 0;
    int32_t m_Booster_Bonus = 0;
    // Ours: the title, the review offered by this popup, the ad's wait and
    // whether it paid, and next done.
    QN_Font m_Title;
    int32_t Review_Offered = 0;
    Reward_AD_Wait m_AD_Wait{AD_ANSWER_SECONDS};
    int32_t AD_Doubled = 0;
    int32_t Left = 0;
};

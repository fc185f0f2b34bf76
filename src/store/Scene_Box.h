#pragma once
// The star-box scene: won stars buy a box that opens on a prize. The lobby
// builds it and switches to it; its OK goes back to a new lobby with the prize
// in g_Box_Open_Item.
//
// The box opens ("starbox01" to "starbox03", then "starbox04" looping), the
// card flies out and turns ("turn", "flash", "front") and shows the prize.
// The prize is drawn and credited once, in init; the reveal only shows it.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/CItem.h"

class Ex_Menu;
namespace eng {
class Scene;
class SkeletonAnimation;
class SpriteFrameCache;
class TrackEntry;
}

class Scene_Box : public eng::Layer
{
public:
    // The seven kinds the box gives, one as likely as another; never gold.
    static constexpr int32_t PRIZES[7] = {0, 6, 5, 9, 1, 2, 3};

    Scene_Box() = default;
    ~Scene_Box() override = default;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

    void updateTime_Process(float dt);
    void Callback_Sound(eng::Node* node);
    void Callback_Ok(eng::Ref* sender);

    static eng::Scene* createScene();
    // One of the prizes, by rand().
    static int32_t Draw_Prize();

protected:
    void Box_Complete(eng::TrackEntry* entry);
    void Card_Complete(eng::TrackEntry* entry);

    Ex_Menu* Menu_OK = nullptr;
    eng::SkeletonAnimation* Ani_Box = nullptr;
    eng::SkeletonAnimation* Ani_Card = nullptr;
    eng::Vec2 Box_Pos;
    CItem Item;
    bool Card_Open = false;
    eng::SpriteFrameCache* m_Frame_Cache = nullptr;
    eng::Layer* m_Layer_Ani = nullptr;
    // OK hands over once, the back key's included
    bool m_Left = false;
};

#pragma once
// The attendance calendar: twelve days of rewards, one a day, taken in order.
// A take credits the day at once, saves, and shows the reward on a flying
// card; OK flies it into the lobby. A member of the lobby.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Layer;
class MenuItemSprite;
class Node;
class Ref;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
class TrackEntry;
}
class Ex_Menu;
class Scene_Main;

class Popup_Attendance_Bonus : public eng::Layer
{
public:
    static constexpr int Days = 12;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Attendance_Bonus() = default;
    ~Popup_Attendance_Bonus() override = default;

    void Init_Popup_Attendance_Bonus(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);
    void Callback_Get(eng::Ref* sender);
    // Closes the calendar and flies the day's reward into the lobby.
    void Callback_Ok(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
    void Callback_Appear_Box_Finish(eng::Node* node);

protected:
    struct Reward
    {
        int32_t Kind = -1;
        int32_t Count = 0;
    };
    struct Slot
    {
        eng::Sprite* SPR_Slot = nullptr;
        eng::Sprite* SPR_Icon = nullptr;
        eng::Sprite* SPR_Dim = nullptr;
        eng::Sprite* SPR_Check = nullptr;
        QN_Font Font_Day;
        QN_Font Font_Caption;
        bool Has_Caption = false;
    };

    eng::SpriteFrameCache* Sheet_Cache = nullptr;
    Scene_Main* Owner_Main = nullptr;
    eng::Sprite* SPR_Panel = nullptr;
    eng::MenuItemSprite* Item_Get = nullptr;
    Ex_Menu* Menu_Btn = nullptr;
    QN_Font Font_Title;
    QN_Font Font_Get;
    QN_Font Font_OK;
    Reward Day_Reward[Days];
    Slot Day_Slot[Days];
    int32_t Count = 0;
    eng::Layer* Layer_Card = nullptr;
    QN_Font Font_Card_Text;
    Ex_Menu* Menu_OK = nullptr;
    eng::SkeletonAnimation* Ani_Card = nullptr;
    eng::Sprite* SPR_Card_Icon = nullptr;
    QN_Font Font_Card_Caption;
    bool Was_Shown = false;

private:
    void Build_Panel();
    void Build_Card();
    void Card_Finished(eng::TrackEntry* entry);
    // The day's reward saved, with its cloud batches (a ticket is counted by the take).
    void Credit(const Reward& day);
};

#pragma once
// The hammer popup: a tap on a hammer button opens a band at the bottom of the
// screen with that hammer bobbing over it, and the next block tapped takes the
// swing. It owns the count badges of the three hammer buttons and the item
// shop a player without hammers is sent to. Every touch that begins on the
// stage passes through it on its way to the board. A member of the stage scene.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Popup_Shop_Item.h"

namespace eng {
class Label;
class MenuItem;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class CBlock;
class Ex_Menu;
class Scene_Stage;
class Slot;

class Popup_Item_Use : public eng::Layer
{
public:
    static constexpr int32_t HAMMERS = 3;

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Item_Use() = default;
    // The label and the item shop go with it.
    ~Popup_Item_Use() override = default;

    // Loading step 3: the owner, its interface layer and the three hammer
    // buttons the badges stand on.
    void Init_Popup_Item_Use(Scene_Stage* scene, eng::Node* layer, eng::MenuItem* normal, eng::MenuItem* cross,
                             eng::MenuItem* colour);
    // A hammer button (0 normal, 1 cross, 2 colour) was tapped: the band on
    // that hammer, or the item shop when there is none left.
    void Item_Touch(int32_t hammer);
    // Opens on a hammer, or closes with (false, -1).
    void Set_Visible(bool show, int32_t hammer);
    bool Get_Visible();
    // The band or its item shop shows.
    bool Get_Visible_Sub();
    // True while a hammer shows: the band is open or a swing runs.
    bool isRuning();
    void Process(float dt);
    // Every touch-down of the stage comes here first and goes on to the board;
    // the cell the board answers, or null. With the band open a tap on a
    // block the hammer may hit starts the swing.
    Slot* Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // The item shop's gold shop shows: the stage leaves the touch alone.
    bool Get_Touch_Use();
    // True when it took the key.
    bool CHK_Back_Key();
    // Rewrites count i (0-2) from the player's items and shows its badge
    // unless it is 0; after a purchase.
    void Update_Item(int32_t i);
    void Update_All_Item();
    // Shows or hides the count badge of hammer i.
    void Set_Visible_Item(int32_t i, bool show);
    // 1 after a hammer hit the board, until the board's end of that turn.
    int32_t Get_Item_Use();
    void Set_Item_Use(int32_t v);
    // The band's close button.
    void Callback_Close(eng::Ref* sender);

protected:
    // The first show lays the band out.
    void Build_Band();
    // The tapped cell's block and whether the chosen hammer may hit it.
    CBlock* Hammer_Target() const;
    void Start_Swing();
    // The swing lands: the block takes the chosen hammer.
    void Callback_Hit();
    void Callback_Swing_End();
    void Hit_Normal(CBlock* block, bool cross);
    void Hit_Colour(CBlock* block);
    // One hammer of kind h fewer, saved and backed up, and its badge redrawn.
    void Spend_Hammer(int32_t h);
    void Write_Count(int32_t i);
    void Set_Badge(int32_t i, bool show);

    // Members in the order the popup is built. Engine nodes are non-owning
    // pointers, null until they are made.
    eng::SpriteFrameCache* m_Frames = nullptr;
    Scene_Stage* m_Scene = nullptr;
    // Layer_UI of the stage: everything of this popup is drawn there.
    eng::Node* m_Layer = nullptr;
    eng::Sprite* m_Band = nullptr;
    Ex_Menu* m_Menu = nullptr;
    // 1 from the start of a swing until it has ended.
    int32_t m_Swing = 0;
    // The chosen hammer, -1 none.
    int32_t m_Hammer = -1;
    // Hidden: places the chosen hammer on the band.
    eng::Sprite* m_Reference = nullptr;
    QN_Font m_Label;
    eng::Sprite* m_Hammer_SPR[HAMMERS] = {};
    eng::Sprite* m_Badge[HAMMERS] = {};
    eng::Label* m_Count[HAMMERS] = {};
    int32_t m_Item_Use = 0;
    // The cell the last touch-down found, and where it stands on screen.
    Slot* m_Slot = nullptr;
    // The block the swing is aimed at: only it takes the hit, never one that
    // fell into the cell meanwhile.
    CBlock* m_Block = nullptr;
    float m_Hit_X = 0.f;
    float m_Hit_Y = 0.f;
    Popup_Shop_Item m_Popup_Shop_Item;
};

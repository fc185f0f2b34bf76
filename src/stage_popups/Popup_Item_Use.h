#pragma once
// The hammer popup: a tap on a hammer button opens it on that hammer, and the
// next block tapped takes the swing. Every touch that begins on the stage
// passes through it on its way to the board. A member of the stage scene.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class MenuItem;
class Node;
}

class Scene_Stage;
class Slot;

class Popup_Item_Use : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Item_Use() = default;
    ~Popup_Item_Use() override = default;

    // Loading step 3: the owner, its interface layer and the three hammer buttons.
    void Init_Popup_Item_Use(Scene_Stage* scene, eng::Node* layer, eng::MenuItem* normal, eng::MenuItem* cross,
                             eng::MenuItem* colour);
    // A hammer button (0 normal, 1 cross, 2 colour) was tapped.
    void Item_Touch(int32_t hammer);
    // Opens on a hammer, or closes with (false, -1).
    void Set_Visible(bool show, int32_t hammer);
    bool Get_Visible();
    // The band or its item shop shows.
    bool Get_Visible_Sub();
    // True while the popup is open or a swing runs.
    bool isRuning();
    void Process(float dt);
    // Every touch-down of the stage comes here first and goes on to the board;
    // the cell the board answers, or null.
    Slot* Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool Get_Touch_Use();
    bool CHK_Back_Key();
    // Shows or hides the count badge of hammer i.
    void Set_Visible_Item(int32_t i, bool show);
    // 1 after a hammer hit the board, else 0.
    int32_t Get_Item_Use();
    void Set_Item_Use(int32_t v);

protected:
    // The stage the touches go on to; null until initialised.
    Scene_Stage* m_Scene = nullptr;
    int32_t m_Item_Use = 0;
};

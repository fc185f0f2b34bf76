#pragma once
// The stage scene, as the board and the application delegate reach it: it
// holds the board, shows its results, counts its goals and plays the effects
// that come back to the board through its hit tests.
#include <cstdint>

#include "board/Stage.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "stage/Compo_Target.h"
#include "stage/SS_Tutorial.h"
#include "stage_popups/Popup_Item_Use.h"
#include "stage_popups/Popup_Success.h"

namespace eng {
class Node;
class Sprite;
}

struct Monster_Info;
struct Object_Info;
class CBlock;
class Slot;

class Scene_Stage : public eng::Layer
{
public:
    // Inline, so a placeholder or double of the scene links without the board.
    Scene_Stage() = default;
    ~Scene_Stage() override = default;

    void Background();
    Stage* Get_Stage() { return &m_Stage; }
    int32_t Get_Moves();
    void Set_Moves(int32_t moves, bool flag);
    void Set_Moves_Pre(int32_t moves);
    int32_t Get_Score();
    void Set_Score(int32_t score, bool flag);
    void Set_UI(uint8_t ui);
    bool Target_Complete();
    void Set_Target_Count(int32_t amount, uint8_t kind);
    Compo_Target* Get_TARGET_TEXT(int32_t index);
    bool Get_Explosion();
    bool Get_Match_Ready_Wait();
    bool Get_Effect_Monster_Attack();
    void Set_Effect_Monster_Attack(bool on);
    void Set_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t i);
    void CHK_Match_End();
    void Effect_Direction_Reset();
    void Block_Exchange();
    void Game_Start();
    void Set_Run(bool on);
    void Set_Hide(bool hide);
    Popup_Item_Use* Get_Popup_Item_Use() { return &m_Popup_Item_Use; }
    SS_Tutorial* Get_SS_Tutorial() { return &m_SS_Tutorial; }
    void Set_Block_Refresh();
    eng::Sprite* Get_Effect_Block(CBlock* block, uint8_t kind, uint8_t special);

    // Effect forwarders; board points unless a line says otherwise.
    void Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t type, int32_t group);
    void Set_Effect_Small_Cross(float x, float y, CBlock* block);
    void Set_Effect_Big_Cross(float x, float y, CBlock* block);
    void Set_Effect_Explosion(float x, float y, CBlock* block, float size);
    void Set_Effect_Circle(float x, float y, float scale, float time);
    void Set_Effect_Twinkle(float x, float y);
    void Set_Effect_Twinkle(float x, float y, int32_t count);
    void Set_Effect_Match(float x, float y, uint8_t kind, CBlock* block);
    void Set_Effect_Number(float x, float y, int32_t value);
    // Screen point.
    void Set_Effect_ANI(uint8_t kind, float x, float y, float scale);
    // Screen point.
    void Set_Effect_SPI(int32_t kind, float x, float y, float scale);
    void Set_Effect_Part(uint8_t kind, float x, float y, uint8_t variant);
    // Screen point.
    void Set_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special);
    void Set_Effect_Core(CBlock* block);
    void Set_Effect_Lightning(int32_t group, float step, int32_t index, float x, float y, CBlock* bomb, CBlock* target,
                              uint8_t gold);
    void Set_Effect_Box(uint8_t unused, Slot* target, float x, float y, uint8_t boom);
    // Screen point, camera already taken off.
    void Set_Effect_Object(const Object_Info* info, float x, float y);

    // Read directly by the booster chain.
    eng::Vec2 Get_Moves_Position() const { return m_Moves_Position; }
    eng::Node* Get_Moves_Node() const { return m_Moves_Node; }
    Popup_Success* Get_Popup_Success() { return &m_Popup_Success; }

protected:
    Stage m_Stage;
    Popup_Item_Use m_Popup_Item_Use;
    Popup_Success m_Popup_Success;
    SS_Tutorial m_SS_Tutorial;
    eng::Vec2 m_Moves_Position;
    eng::Node* m_Moves_Node = nullptr;
};

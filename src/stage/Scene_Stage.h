#pragma once
// The scene in which one stage is played. It owns the board, the goal panel,
// every effect pool, the in-stage popups, two avatars, the tutorial and the
// head-up display, all by value; a new one is built for every stage and never
// entered again. The board reaches its effects, goals and display through the
// services below.
//
// Scene_Stage.cpp          members, creation and loading
// Scene_Stage_Frame.cpp    frame loop, touch, back key and background
// Scene_Stage_HUD.cpp      head-up display
// Scene_Stage_Services.cpp services to the board
// Scene_Stage_Result.cpp   result hand-off and continue refill
#include <cstdint>

#include "avatar/Avatar_Character.h"
#include "avatar/Popup_Bag_CR.h"
#include "board/Stage.h"
#include "core/host/Reward_AD_Wait.h"
#include "core/ui/Gage_Score.h"
#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "stage/SS_Tutorial.h"
#include "stage/Stage_Goal.h"
#include "stage/effects/Effect_ANI.h"
#include "stage/effects/Effect_Arrow.h"
#include "stage/effects/Effect_Big_Cross.h"
#include "stage/effects/Effect_Box.h"
#include "stage/effects/Effect_Circle.h"
#include "stage/effects/Effect_Crown.h"
#include "stage/effects/Effect_Direction.h"
#include "stage/effects/Effect_Explosion.h"
#include "stage/effects/Effect_Holygrail.h"
#include "stage/effects/Effect_Lightning.h"
#include "stage/effects/Effect_Monster_Attack.h"
#include "stage/effects/Effect_Number.h"
#include "stage/effects/Effect_Object.h"
#include "stage/effects/Effect_Part.h"
#include "stage/effects/Effect_SPI.h"
#include "stage/effects/Effect_Seed.h"
#include "stage/effects/Effect_Split.h"
#include "stage/effects/Effect_Tresure.h"
#include "stage/effects/Effect_Twinkle.h"
#include "stage/effects/Effect_UI_Twinkle.h"
#include "stage_popups/Popup_Continue.h"
#include "stage_popups/Popup_Fail.h"
#include "stage_popups/Popup_Item_Use.h"
#include "stage_popups/Popup_Pause.h"
#include "stage_popups/Popup_Stage_Start.h"
#include "stage_popups/Popup_Success.h"
#include "store/Popup_Roulette.h"
#include "story/Popup_HA_Result.h"

namespace eng {
class Event;
class LayerColor;
class MenuItem;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
class Touch;
}

struct Monster_Info;
struct Object_Info;
class CBlock;
class Ex_Menu;
class Slot;

class Scene_Stage : public eng::Layer
{
public:
    // Inline, and so is every member's: the doubles of the scene link without
    // this folder and without its neighbours.
    Scene_Stage() = default;
    ~Scene_Stage() override = default;

    // ---- engine overrides, in their slot order ----
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

    // ---- members, creation and loading ----
    // A new engine scene holding a new stage scene; no creator uses it.
    static eng::Scene* createScene();
    // Runs loading step Load_Step; true in the frame that ran the last one.
    // A map that does not load stops the loading there: never true again.
    bool Stage_Loading();
    // The loading label: text 248 and the percentage, or, once the map has
    // failed, the line that says so.
    void Set_Loading_Label();
    // The map of this stage did not load: the scene stays on its cover.
    bool Get_Load_Failed() const { return m_Load_Failed; }
    Stage* Get_Stage() { return &m_Stage; }
    SS_Tutorial* Get_SS_Tutorial() { return &m_SS_Tutorial; }
    Popup_Item_Use* Get_Popup_Item_Use() { return &m_Popup_Item_Use; }
    Popup_HA_Result* Get_Popup_HA_Result() { return &m_Popup_HA_Result; }
    Popup_Pause* Get_Popup_Pause() { return &m_Popup_Pause; }

    // ---- frame loop, touch, back key and background ----
    // The per-frame function; the time step comes from Get_Time_Delta.
    void updateTime_Process(float dt);
    // The application goes to the background.
    void Background();
    void Set_Run(bool on);
    void Set_Run_Menu(bool on);
    void Set_Hide(bool hide);
    // The board ends no turn while this holds.
    bool Get_Match_Ready_Wait();
    // The board creates no blocks while this holds.
    bool Get_Explosion();
    bool Get_Popup_Pause_Visible();
    // Whether moves and releases reach the board, and whether the hammer, a
    // flight or a monster still ran in the last frame (the scripted player
    // waits on both, and names them when a stage never rests).
    bool Get_Input_On() const { return Input_On; }
    bool Get_Busy() const { return Busy; }
    void Set_Connecting(bool on);
    void Set_Explosion(bool on);
    void On_Pause();

    // ---- head-up display ----
    // The bool is not used.
    void Set_Moves(int32_t moves, bool flag);
    int32_t Get_Moves();
    void Set_Moves_Only(int32_t moves);
    void Set_Moves_Pre(int32_t moves);
    int32_t Get_Moves_Pre();
    // The bool is not used.
    void Set_Score(int32_t score, bool flag);
    int32_t Get_Score();
    void Alarm_Move_Count();
    void Game_Start();
    void Block_Exchange();
    void Callback_Pause(eng::Ref* sender);
    void Callback_ITEM_00(eng::Ref* sender);
    void Callback_ITEM_01(eng::Ref* sender);
    void Callback_ITEM_02(eng::Ref* sender);
    void Callback_AD_Suffle(eng::Ref* sender);
    void Set_Bottom_Visible(bool show);
    void Set_Move_Visible(bool show);
    void Set_Item_Visible(int32_t hammer, bool show);
    void Set_Shop(int32_t unused, int32_t moves);
    void Callback_Moves_Add(eng::Node* node);
    // Read directly by the board's booster chain: the moves panel and its place.
    eng::Vec2 Get_Moves_Position() const { return m_Moves_Position; }
    eng::Node* Get_Moves_Node() const { return m_Moves_Node; }
    // The pause and hammer buttons (null before loading step 3), and where hammer button i stands.
    Ex_Menu* Get_Menu_Bottom() const { return Menu_Bottom; }
    eng::Vec2 Get_Hammer_Position(int32_t i) const { return i >= 0 && i < 3 ? m_Hammer_Pos[i] : eng::Vec2(); }
    // Where collected move blocks fly to.
    eng::Vec2 Get_Moves_Target_Pos() const { return Moves_Target_Pos; }
    Popup_Success* Get_Popup_Success() { return &m_Popup_Success; }

    // ---- services to the board ----
    // Board points unless a line says otherwise; the pool's answer comes back.
    void Set_Effect_Twinkle(float x, float y);
    void Set_Effect_Twinkle(float x, float y, int32_t count);
    // Screen point.
    void Set_Effect_UI_Star(float x, float y, int32_t kind);
    void Set_Effect_Circle(float x, float y, float scale, float time);
    void Set_Effect_Match(float x, float y, uint8_t kind, CBlock* block);
    void Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t type, int32_t group);
    void Set_Effect_Explosion(float x, float y, CBlock* block, float size);
    void Set_Effect_Small_Cross(float x, float y, CBlock* block);
    void Set_Effect_Big_Cross(float x, float y, CBlock* block);
    // The gold mark the colour bomb's targets carry.
    uint8_t Set_Effect_Core(CBlock* block);
    void Set_Effect_Lightning(int32_t group, float step, int32_t index, float x, float y, CBlock* bomb, CBlock* target,
                              uint8_t gold);
    void Set_Effect_Part(uint8_t kind, float x, float y, uint8_t variant);
    // Screen point.
    void Set_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special);
    // Screen point, camera already taken off.
    void Set_Effect_Object(const Object_Info* info, float x, float y);
    void Set_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t i);
    void Set_Effect_Box(uint8_t unused, Slot* target, float x, float y, uint8_t boom);
    // Screen point.
    void Set_Effect_ANI(uint8_t kind, float x, float y, float scale);
    // Screen point.
    void Set_Effect_SPI(int32_t kind, float x, float y, float scale);
    void Set_Effect_Number(float x, float y, int32_t value);
    void Effect_Direction_Reset();
    // End of every turn, before the tutorial hears of it.
    void CHK_Match_End();
    void Set_Target_Count(int32_t amount, uint8_t kind);
    bool Target_Complete();
    // Goal i (0-2) of the goal panel; null for any other index.
    Stage_Goal::Target* Get_TARGET_TEXT(int32_t index);
    float Get_Target_Icon_PosX(int32_t index);
    float Get_Target_Icon_PosY(int32_t index);
    // The goal panel's first goal of that kind; -1 when none is.
    int32_t Find_Target(int32_t kind);
    int32_t Get_Target_Count(uint8_t kind);
    // The two bytes are not used.
    eng::Sprite* Get_Effect_Block(CBlock* block, uint8_t kind, uint8_t special);
    void Set_Block_Refresh();
    void Callback_SPR_End(eng::Node* node);
    void Set_Effect_Monster_Attack(bool on);
    bool Get_Effect_Monster_Attack();
    // Without a caller in the game.
    void Set_Effect_Star(float x, float y, int32_t count);
    bool IsArrow();
    bool CHK_Lightning();
    void Callback_Big_Cross_End_0(eng::Node* node);
    void Callback_Big_Cross_End_1(eng::Node* node);
    void Effect_Direction_Process(float dt);
    void On_Start();
    void Stage_Finish();
    void Set_Effect_Gold(float x, float y);

    // ---- result hand-off and continue refill ----
    // 1 won, 2 bonus finished, 3 out of moves, 4 failed; 0 only hides.
    void Set_UI(uint8_t ui);
    void Callback_Result_Fail(eng::Node* node);
    // Both ints are not used.
    void Set_Effect(int32_t unused_0, int32_t unused_1);
    void Callback_Success_Jump(eng::Node* node);
    void Callback_Result_Clear(eng::Node* node);
    void Callback_Sound_Item(eng::Node* node);
    void Callback_Get_Item(eng::Node* node);
    void Callback_Effect_Finsih(eng::Node* node);
    void Callback_Result_Success(eng::Node* node);

protected:
    // ---- loading ----
    void Load_Background();
    // Step 0 found no map: says so on the cover and in the log.
    void Load_Failed();
    // The companion of the success animation, chosen by the stage.
    void Load_Companion();
    // The nodes other topics build at their loading steps, in step order.
    // Head-up display: the stage label (step 1); the ad-shuffle button, the
    // moves panel with its number and the winning-streak mark (step 2); the
    // pause and hammer buttons in Menu_Bottom with the score panel and label
    // (step 3), then the score gauge; the alarm avatar (step 10).
    void Load_Stage_Label();
    void Load_Moves_Panel();
    void Load_Bottom_Menu();
    void Load_Score_Gage();
    void Load_Alarm_Avatar();
    // Services to the board: the effect-block sprite (step 4) and the
    // shuffle sign (step 10).
    void Load_Effect_Block();
    void Load_Shuffle();
    // Result hand-off: the refill's panel and sprite on Layer_Dim (step 2);
    // the black overlay and the success avatar (step 11).
    void Load_Refill();
    void Load_Success();
    // A moves panel with its label and the number on it: the real one and
    // the refill's copy.
    eng::Sprite* Moves_Panel(SPR_Number& number);
    // One of the two avatars of the stage, dressed, on Layer_UI, hidden, with
    // "5left" set; its skeleton, or null when it has none.
    eng::SkeletonAnimation* Load_Avatar(Avatar_Character& avatar, int32_t type);
    // The success jump is over: the bonus plays and the overlay goes.
    void Success_Jump_End();
    // A won stage's stars, the next selection and progress, and the save.
    void Progress_Update();
    // Hammer button i (0 normal, 1 cross, 2 colour) of Menu_Bottom, by its tag.
    eng::MenuItem* Get_Hammer_Button(int32_t i) const;
    // A hammer button's press: the hammer popup takes it while the board waits for a move.
    void Hammer_Touch(int32_t hammer);

    // ---- frame loop ----
    // The hammer, a flight or a monster still runs; the chain stops at the
    // first that does, and what comes after it waits for the next frame.
    bool Busy_Chain(float dt);
    // The host's answer to the ad-shuffle button's reward ad, while one is awaited.
    void AD_Result(float dt);

    // Members in the order the scene is built. Engine nodes are non-owning
    // pointers, null until the loading step that makes them.
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Layer* Layer_UI = nullptr;
    // The pause and hammer buttons; every user tests it for null.
    Ex_Menu* Menu_Bottom = nullptr;
    Gage_Score m_Score_Gage;
    QN_Font m_Score_Label;
    SPR_Number m_Moves_Number;
    // Where collected move blocks fly to: the moves number in world space.
    eng::Vec2 Moves_Target_Pos;
    int32_t Score = 0;
    int32_t Moves = 0;
    // The moves before the last change, for the collect flights.
    int32_t Moves_Pre = 0;
    // The value last drawn; -1 so that the first one always is.
    int32_t Moves_Shown = -1;
    Popup_Pause m_Popup_Pause;
    // Whether moves and releases go to the board and touches are claimed.
    bool Input_On = true;
    Stage m_Stage;
    // The start banner: 0 unarmed, 1 armed, 2 started.
    int32_t Start_Armed = 0;
    Stage_Goal m_Stage_Goal;
    // While a big cross or a combo animation runs.
    bool Explosion = false;
    // On the board's temporary layer, additive, hidden until the board asks for it.
    eng::Sprite* m_Effect_Block = nullptr;
    Effect_UI_Twinkle m_Effect_UI_Twinkle;
    Effect_Twinkle m_Effect_Twinkle;
    Effect_Circle m_Effect_Circle;
    Effect_Split m_Effect_Split;
    Effect_Arrow m_Effect_Arrow;
    Effect_Explosion m_Effect_Explosion;
    Effect_Big_Cross m_Effect_Big_Cross;
    Effect_Lightning m_Effect_Lightning;
    Effect_Part m_Effect_Part;
    Effect_Tresure m_Effect_Tresure;
    Effect_Crown m_Effect_Crown;
    Effect_Seed m_Effect_Seed;
    Effect_Holygrail m_Effect_Holygrail;
    Effect_Object m_Effect_Object;
    Effect_ANI m_Effect_ANI;
    Effect_SPI m_Effect_SPI;
    Effect_Monster_Attack m_Effect_Monster_Attack;
    // While a monster attack is shown.
    bool Monster_Attack_Run = false;
    Effect_Number m_Effect_Number;
    Effect_Direction m_Effect_Direction;
    Effect_Box m_Effect_Box;
    Popup_Stage_Start m_Popup_Stage_Start;
    // "eff_shuffling.png" on Layer_UI.
    eng::Sprite* m_Shuffle = nullptr;
    // Recomputed every frame: the hammer, a flight or a monster still runs.
    bool Busy = false;
    // 1 after the ad-shuffle button, until the next background check.
    int32_t AD_Shown = 0;
    // Black at alpha 150, behind the continue refill.
    eng::LayerColor* Layer_Dim = nullptr;
    // The moves panel's copy on Layer_Dim, its number and the refill sprite.
    eng::Sprite* m_Moves_Panel_2 = nullptr;
    SPR_Number m_Moves_Number_2;
    eng::Sprite* m_Refill = nullptr;
    eng::Vec2 Refill_Target_Pos;
    Ex_Menu* m_AD_Menu = nullptr;
    // 1 from the ad-shuffle press until the ad's answer was handled.
    int32_t AD_Pending = 0;
    eng::MenuItemSprite* m_AD_Button = nullptr;
    // The moves panel ("pendant_move.png") and where it stands.
    eng::Node* m_Moves_Node = nullptr;
    eng::Vec2 m_Moves_Position;
    Avatar_Character m_Alarm_Avatar;
    Avatar_Character m_Success_Avatar;
    eng::SkeletonAnimation* m_Companion = nullptr;
    eng::Sprite* m_Black = nullptr;
    Popup_Continue m_Popup_Continue;
    Popup_Success m_Popup_Success;
    Popup_Roulette m_Popup_Roulette;
    Popup_Bag_CR m_Popup_Bag_CR;
    Popup_Fail m_Popup_Fail;
    Popup_HA_Result m_Popup_HA_Result;
    Popup_Item_Use m_Popup_Item_Use;
    // The normal, cross and colour hammer buttons, recorded at loading step 3.
    eng::Vec2 m_Hammer_Pos[3];
    SS_Tutorial m_SS_Tutorial;
    // A second background over everything while the scene loads.
    eng::Sprite* m_Cover = nullptr;
    // 1 once the entry transition has finished.
    int32_t Entered = 0;
    // 0 before the first frame, 1 loading, 10 running.
    int32_t Phase = 0;
    QN_Font m_Loading_Label;
    int32_t Load_Step = 0;
    int32_t Load_Percent = 0;
    // The stage number, or the hidden area's name, beside the pause button.
    QN_Font m_Stage_Label;
    // Set when the map did not load at step 0: nothing more is built.
    bool m_Load_Failed = false;
    // A host that never answers a reward ad would leave the stage without
    // input for good: after this much of the scene's own frame time it counts
    // as a cancel.
    static constexpr float AD_ANSWER_SECONDS = 60.f;
    Reward_AD_Wait m_AD_Wait{AD_ANSWER_SECONDS};
};

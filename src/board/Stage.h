#pragma once
// The board of one stage: its areas, one layer manager per area, the pool
// of 512 blocks, the drawing layers and the camera, and the turn itself.
//
// Stage.cpp            object and set-up: loading, layers, window, camera, the block pool
// Stage_Turn.cpp       the turn: each board state's step, touches and swaps
// Stage_Match.cpp      matching: lines, 2 x 2 squares and the specials they make
// Stage_Frame.cpp      the board's frame: areas, refill, sounds, shake; the rest tests
// Stage_Area_Move.cpp  several areas: the flights between them and an area's early end
// Stage_Make.cpp       the initial fill
// Stage_Border.cpp     the frame around the cells in play
// Stage_Hint.cpp       hint and shuffle
// Stage_Bonus.cpp      the bonus phase after a clear
// Stage_Hits.cpp       hit tests, spreading and small board queries
// Stage_Monster.cpp    the board-wide questions about monsters
// Stage_Items.cpp      goal-item targeting
// Stage_Booster.cpp    boosters at stage start
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot_Mgr.h"
#include "core/data/Map_Info.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class ClippingNode;
class DrawNode;
class LayerColor;
class Node;
class Sprite;
class SpriteFrameCache;
}

// Raised by a block whose fall snapped onto the block ahead: the stage runs
// its block pass again in the same frame.
extern int32_t g_Duplicate_Test;

class Area;
class CBlock;
class Scene_Stage;
class Slot;

class Stage : public eng::Layer
{
public:
    static constexpr int BONUS_MAX = 256;
    static constexpr int SLOT_EXCEPTION_MAX = 128;
    static constexpr int HINT_MAX = 10;

    // Inline: the stage scene holds the board by value, and its doubles link without it.
    Stage() = default;
    ~Stage() override = default;

    // ---- object and set-up ----
    void Init_Stage(Scene_Stage* scene);
    // False when the stage's map could not be read; then no board is built.
    bool Load();
    void Set_Run(uint8_t on) { m_Run = on; }
    uint8_t Get_Run() const { return m_Run; }
    void Set_Hide(bool hide);
    void Set_State(uint8_t s);
    uint8_t Get_State() const { return m_State; }
    bool IsPlay() const { return m_State == STAGE_PLAY; }
    void Game_Start();
    void Camera_Move(float x, float y);
    void Set_Area_Index(int i);
    CBlock* Block_Add(Area* a, Slot* s, uint8_t kind, uint8_t fix, uint8_t special, int32_t life, float x, float y,
                      bool move);
    eng::Node* Get_Layer() const { return m_Layer; }
    eng::Node* Get_Layer_Temp() const { return m_Layer_Temp; }
    eng::Node* Get_Layer_Effect() const { return m_Layer_Effect; }
    eng::ClippingNode* Get_Clipper() const { return m_Clipper; }
    float Get_Pos_X() const { return m_Pos_X; }
    float Get_Pos_Y() const { return m_Pos_Y; }
    float Get_Camera_X() const { return m_Camera_X; }
    float Get_Camera_Y() const { return m_Camera_Y; }
    Area* Get_Area(int i) const;
    Area* Get_Area() const;
    int Get_Area_Index() const { return m_Area_Index; }
    int Get_Area_Count() const { return m_Area_Count; }
    Slot_Mgr* Get_Slot_Mgr();
    Slot_Mgr* Get_Slot_Mgr(int i);
    int Get_JAM_Total();
    Scene_Stage* Get_Scene_Stage() const { return m_Scene; }
    float Get_Time() const { return m_Time; }
    bool Move_Slot(int, int) const { return m_Area_Count > 1; }
    const DATA_AREA& Get_Map_Records() const { return m_Records; }
    CBlock* Get_Block_Pool(int i);
    int Get_Block_Pool_Size() const { return m_Pool_Size; }
    int Get_Block_Pool_Cursor() const { return m_Pool_Cursor; }
    uint8_t Get_Color_Count() const { return m_Color_Count; }
    void Set_Color_Count(uint8_t n) { m_Color_Count = n; }

    // ---- turn ----
    static constexpr int BLOCK_PASS_MAX = 8;
    void Process(float dt);
    // The refill of the frame: new blocks on empty spawn cells, back cells, fill chains.
    void Refill();
    void Play_Sounds();
    bool CHK_Match_Ready();
    bool CHK_Change_Ready();
    bool CHK_Bomb_Time(bool tick);
    void Bomb_Base_Reset();
    void Make_Rock();
    void Make_Frost();
    bool Is_Frost();

    // ---- matching ----
    bool Match();
    void Bomb_Explosion(CBlock* b);
    bool CHK_Target_Bomb(CBlock* b, uint8_t unused);

    // ---- touches and swaps (points in scene coordinates, written back in board coordinates) ----
    Slot* Touch_Down(eng::Vec2& p);
    void Touch_Move(eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);

    // ---- areas, flights and refill ----
    bool Prev_Area();
    bool Next_Area();
    void Skip_Area_Move();
    void Set_Area_Index(int a, int n);
    bool CHK_Area_Move(uint8_t goal);
    void Calc_Empty_Slot(int col, int row, Slot* cell, Area* area);
    // After the marks are passed on: every empty cell of the current area that
    // no block can reach any more gets the unreachable mark.
    void Mark_Unreachable_Holes();
    // Once the areas are built: each link that closes a loop of flows with no
    // spawn point on it is marked, and no block passes it.
    void Find_Link_Loops();
    // The current area's goal items are gone: play leaves it.
    bool Area_Done();
    // Play's test for an area whose goal items are gone: clean-up, then the flight on.
    void Area_Move_Step();
    // The steps of states 15 (flight) and 19 (clean-up).
    void Flight_Step(float dt);
    void Area_Clean_Step(float dt);
    int32_t Get_Flight_Area_Counter() const { return m_Flight_Area_Counter; }
    int32_t Get_Flight_Leg() const { return m_Flight_Leg; }
    int32_t Get_Opening_Done() const { return m_Opening_Done; }

    // ---- initial fill and borders ----
    void Make();
    // The colour the fill gives an empty cell of a working grid (index col x 9 + row),
    // starting from list index start; after one full turn of the list the last
    // candidate stays, so the search always ends.
    static uint8_t Fill_Colour(const uint8_t* grid, int col, int row, const uint8_t* list, int count, int start);
    eng::Sprite* Make_Boarder(int area);
    void Set_Boarder(eng::Node* layer, int piece, Slot* cell, float scale, int area);
    struct Border_Piece
    {
        int Piece, Col, Row;
    };
    // The pieces of an area's frame in drawing order, from its cells and the
    // cells of its neighbour areas across the seams.
    std::vector<Border_Piece> Border_Pieces(int area) const;
    // Layout position of the neighbour on a side (0 right, 1 left, 2 above, 3 below), -1 none.
    static int Border_Neighbour_Position(int position, int side);

    // ---- hint and shuffle ----
    bool Find_Match(bool show);
    void Find_Match_Reset();
    void Refresh(uint8_t keep);
    void Callback_Refresh_Change(eng::Node* node);
    void Callback_Refresh_End(eng::Node* node);
    void Set_Refresh_Test(bool b);
    // The hint step of play, run while the board rests: the silent search
    // at the first rest, the glow after 3 s of rest, a shuffle when no move is left.
    void Hint_Step(float dt);
    // The hint reset of a press, a swap gone back and the end of a turn.
    void Hint_Reset();
    uint8_t Get_Hint_Started() const { return m_Hint_Started; }
    uint8_t Get_Hint_Shown() const { return m_Hint_Shown; }
    float Get_Hint_Timer() const { return m_Hint_Timer; }
    int32_t Get_Hint_Count() const { return m_Hint_Book; }
    eng::Sprite* Get_Hint_Sprite(int i) const { return i >= 0 && i < HINT_MAX ? m_Hint_Sprite[i] : nullptr; }

    // ---- bonus phase: the steps of states 12, 13 and 14 ----
    void Bonus_Special_Step(float dt);
    void Bonus_Move_Step(float dt);
    void Bonus_End_Step(float dt);
    void Make_Bonus_List();
    int32_t Get_Bonus_Count() const { return m_Bonus_Count; }
    int32_t Get_Bonus_Index() const { return m_Bonus_Index; }
    CBlock* Get_Bonus(int i) const { return i >= 0 && i < m_Bonus_Count ? m_Bonus[i] : nullptr; }
    float Get_Step_Timer() const { return m_Step_Timer; }

    // ---- hit tests, spreading and board queries ----
    void Bomb_Collision_Rect(eng::Sprite* effect, CBlock* source, uint8_t effect_code, int32_t group);
    void Bomb_Collision_Point(eng::Sprite* effect, CBlock* source, uint8_t effect_code);
    uint8_t Bomb_Collision_Spark(int32_t group, float total, float x, float y, CBlock* bomb);
    bool Find_Rock(uint8_t col, uint8_t row);
    bool Find_Frost(uint8_t col, uint8_t row);
    void Set_Rock_Match(uint8_t v) { m_Rock_Hit = v; }
    void Set_Frost_Match(uint8_t v) { m_Frost_Hit = v; }
    int Get_Count_Rock();
    void Add_Slot_Exception(int row, int col);
    bool Is_Slot_Exception(int row, int col) const;
    int Get_Slot_Exception_Count() const { return m_Slot_Exception_Count; }
    void Reset_Bomb_Time();
    void Set_Delay_Match_Run(float t) { m_End_Delay = -t; }
    void Camera_Shake(float t) { m_Shake = t; }
    void Set_Skip_Bonus_Bomb(int32_t v) { m_Bonus_Tap = v; }
    int32_t Get_Skip_Bonus_Bomb() const { return m_Bonus_Tap; }
    Slot* Get_Slot(int index, int kind);
    int Mon_Count();
    bool Mon_Action();

    // ---- goal-item targeting ----
    CBlock* Find_Item_Make();
    CBlock* Find_Item_Make_CHK(Slot* cell);
    CBlock* Find_Item_Block(CBlock* source);
    CBlock* Find_Item_Block_CHK(Slot* cell, CBlock* source);

    // ---- boosters at stage start ----
    void CHK_Booster_AD();
    void CHK_Booster();
    void On_Booster_Random();
    void Callback_Booster_Sound(eng::Node* node);
    void Callback_BOMB_COL(eng::Node* node);
    void Callback_BOMB_ROW(eng::Node* node);
    void Callback_BOMB_TIME(eng::Node* node);
    void Callback_BOMB_COLOR(eng::Node* node);
    void Callback_MOVE_FIVE(eng::Node* node);
    void Callback_Booster_AD_Finish(eng::Node* node);
    void Callback_Booster_Finish(eng::Node* node);
    void Callback_Booster_Center(eng::Node* node);
    void Callback_Booster_Open(eng::Node* node);
    void Callback_Booster_Get_Effect(eng::Node* node);
    void Callback_Booster_Get(eng::Node* node);
    void Callback_Booster_Random_Finish(eng::Node* node);
    // Row rocket, column rocket, bomb and colour bomb targets, in that order.
    enum { BOOSTER_ROW = 0, BOOSTER_COL = 1, BOOSTER_TIME = 2, BOOSTER_COLOR = 3 };
    CBlock* Get_Booster_Target(int role) const { return role >= 0 && role < 4 ? m_Booster_Target[role] : nullptr; }
    eng::Node* Get_Booster_Prize() const { return m_Booster_Prize; }
    eng::Sprite* Get_Booster_Box() const { return m_Booster_Box; }
    eng::LayerColor* Get_Dim() const { return m_Dim; }

    // Scale of a tile picture by its size in cells.
    static float Tile_Scale(int width, int height);

protected:
    void Init_Window();
    void State_Play(float dt, bool& frame_ends);
    void State_Swap();
    void State_Swap_Back();
    void State_Resolve(float dt);
    void End_Of_Turn_Reset();
    void Report(const char* event);
    void Swap_Blocks(Slot* touched, Slot* target);
    // The four passes of Match over the current area; each true when it marked a block.
    void Match_Rows(Area* a);
    void Match_Cols(Area* a);
    void Match_Squares(Area* a);
    bool Match_Hand_Over(Area* a);
    // The step of the board state; true when the rest of the frame is skipped.
    bool Process_State(float dt);
    void Shake(float dt);
    // One block from a filled grid code g and the map's own code m.
    CBlock* Place_Block(Area* area, Slot* s, uint8_t g, uint8_t m);

    eng::SpriteFrameCache* m_Frames = nullptr;
    Scene_Stage* m_Scene = nullptr;
    eng::Node* m_Layer = nullptr;
    eng::Node* m_Layer_Temp = nullptr;
    eng::Node* m_Layer_Effect = nullptr;
    float m_Pos_X = 0.0f;
    float m_Pos_Y = 0.0f;
    std::unique_ptr<Area[]> m_Area;
    int32_t m_Area_Count = 0;
    int32_t m_Area_Index = 0;
    // flight bookkeeping
    int32_t m_Flight_Direction = 0;
    float m_Flight_Speed = 0.0f;
    float m_Flight_Step_X = 0.0f;
    float m_Flight_Step_Y = 0.0f;
    float m_Flight_Camera_X = 0.0f;
    float m_Flight_Camera_Y = 0.0f;
    int32_t m_Flight_Path[MAP_AREA_MAX] = {-1, -1, -1, -1, -1, -1};
    int32_t m_Flight_Area_Counter = 0;
    int32_t m_Flight_Leg = 0;
    float m_Flight_Timer = -1.0f;
    float m_Time = 0.0f;
    uint8_t m_State = 0;
    uint8_t m_Run = 0;
    eng::Sprite* m_Board_Sprite[MAP_AREA_MAX] = {};
    eng::ClippingNode* m_Clipper = nullptr;
    eng::DrawNode* m_Stencil = nullptr;
    DATA_AREA m_Records;
    float m_Camera_X = 0.0f;
    float m_Camera_Y = 0.0f;
    float m_Temp_Camera_X = 0.0f;
    float m_Temp_Camera_Y = 0.0f;
    float m_Shake = 0.0f;
    Slot_Mgr m_Slot_Mgr[MAP_AREA_MAX];
    std::unique_ptr<CBlock[]> m_Pool;
    int32_t m_Pool_Size = BLOCK_POOL_SIZE;
    int32_t m_Pool_Cursor = 0;
    uint8_t m_Color_Count = 0;
    uint8_t m_Color_List[6] = {};
    // swap
    Slot* m_Touch_Slot = nullptr;
    Slot* m_Target_Slot = nullptr;
    uint8_t m_Armed = 0;
    // hint
    uint8_t m_Hint_Started = 0;
    uint8_t m_Hint_Shown = 0;
    float m_Hint_Timer = 0.0f;
    CBlock* m_Hint_Block[HINT_MAX] = {};
    eng::Sprite* m_Hint_Sprite[HINT_MAX] = {};
    int32_t m_Hint_Book = -3;
    uint8_t m_Base_Reset = 0;
    float m_Step_Timer = 0.0f;
    uint8_t m_Rock_Hit = 0;
    uint8_t m_Rock_Col = 0;
    uint8_t m_Rock_Row = 0;
    uint8_t m_Frost_Hit = 0;
    uint8_t m_Frost_Col = 0;
    uint8_t m_Frost_Row = 0;
    float m_End_Delay = 0.0f;
    CBlock* m_Bonus[BONUS_MAX] = {};
    int32_t m_Bonus_Count = 0;
    int32_t m_Bonus_Index = 0;
    struct Slot_Exception
    {
        int32_t Row;
        int32_t Col;
    };
    Slot_Exception m_Slot_Exception[SLOT_EXCEPTION_MAX] = {};
    int32_t m_Slot_Exception_Count = 0;
    int32_t m_Bonus_Tap = 0;
    int32_t m_Opening_Done = 0;
    eng::LayerColor* m_Dim = nullptr;
    eng::Sprite* m_Booster_Box = nullptr;
    eng::Node* m_Booster_Prize = nullptr;
    int32_t m_Booster_Word[2] = {};
    // hint and shuffle, goal-item search, booster chain
    uint8_t m_Refresh_Keep = 0;
    Slot* m_Item_Candidate[AREA_CELLS] = {};
    int32_t m_Item_Candidate_Count = 0;
    Slot* m_Booster_Slot[4] = {};
    int32_t m_Booster_Slot_Count = 0;
    CBlock* m_Booster_Target[4] = {};
    CBlock* m_Booster_Prize_Block = nullptr;

    // a shuffle that found nothing to move: no new one until the board differs
    uint8_t m_Refresh_Idle = 0;
    uint64_t m_Refresh_Idle_Print = 0;
    uint64_t Board_Print() const;
    void Hint_Search(bool show);
    void Flight_Leg(int from, int to);
    void Flight_Reset(int32_t direction);
    void Flight_Start();

private:
    // The drop of one booster picture; landing is one of the target roles, or -1 for five moves.
    eng::Sprite* Booster_Drop_Sprite(int landing);
    void Booster_Drop_Run(eng::Sprite* sprite, int landing, float delay, bool chain_end, bool ad);
    void Booster_Land(eng::Node* node, int role, uint8_t special);
    void Booster_Star(eng::Node* parent, float x, float y);
};

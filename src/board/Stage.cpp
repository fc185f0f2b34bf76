#include "board/Stage.h"

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

bool Stage::Load()
{
    Game_Info& info = G.Info;
    int n = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    return info.Map_Load(n, m_Records);
}

Area* Stage::Get_Area(int i) const
{
    if (i < 0 || i >= m_Area_Count || !m_Area)
        return nullptr;
    return &m_Area[i];
}

Area* Stage::Get_Area() const
{
    return Get_Area(m_Area_Index);
}

Slot_Mgr* Stage::Get_Slot_Mgr()
{
    return Get_Slot_Mgr(m_Area_Index);
}

Slot_Mgr* Stage::Get_Slot_Mgr(int i)
{
    if (i < 0 || i >= MAP_AREA_MAX)
        return nullptr;
    return &m_Slot_Mgr[i];
}

CBlock* Stage::Get_Block_Pool(int i)
{
    if (i < 0 || i >= m_Pool_Size || !m_Pool)
        return nullptr;
    return &m_Pool[i];
}

void Stage::Game_Start()
{
    if (m_Scene)
        m_Scene->Game_Start();
}

void Stage::Init_Stage(Scene_Stage* scene)
{
    m_Scene = scene;
    // not built yet: board set-up
}

void Stage::Set_Hide(bool hide)
{
    // not built yet: board set-up
    (void)hide;
}

void Stage::Camera_Move(float x, float y)
{
    // not built yet: board set-up
    (void)x;
    (void)y;
}

void Stage::Set_Area_Index(int i)
{
    // not built yet: board set-up
    (void)i;
}

CBlock* Stage::Block_Add(Area* a, Slot* s, uint8_t kind, uint8_t fix, uint8_t special, int32_t life, float x, float y,
                         bool move)
{
    // not built yet: the block pool
    (void)a;
    (void)s;
    (void)kind;
    (void)fix;
    (void)special;
    (void)life;
    (void)x;
    (void)y;
    (void)move;
    return nullptr;
}

int Stage::Get_JAM_Total()
{
    // not built yet: board set-up
    return 0;
}

void Stage::Set_State(uint8_t s)
{
    m_State = s;
    // not built yet: the turn state machine
}

void Stage::Process(float dt)
{
    // not built yet: the turn state machine
    (void)dt;
}

bool Stage::CHK_Match_Ready()
{
    // not built yet: the board's rest test
    return false;
}

bool Stage::CHK_Change_Ready()
{
    // not built yet: the board's rest test
    return false;
}

bool Stage::CHK_Bomb_Time(bool tick)
{
    // not built yet: the turn state machine
    (void)tick;
    return false;
}

void Stage::Bomb_Base_Reset()
{
    // not built yet: the turn state machine
}

void Stage::Make_Rock()
{
    // not built yet: spreading obstacles
}

void Stage::Make_Frost()
{
    // not built yet: spreading obstacles
}

bool Stage::Is_Frost()
{
    // not built yet: spreading obstacles
    return false;
}

bool Stage::Match()
{
    // not built yet: matching
    return false;
}

void Stage::Bomb_Explosion(CBlock* b)
{
    // not built yet: matching
    (void)b;
}

bool Stage::CHK_Target_Bomb(CBlock* b, uint8_t unused)
{
    // not built yet: matching
    (void)b;
    (void)unused;
    return false;
}

Slot* Stage::Touch_Down(eng::Vec2& p)
{
    // not built yet: touch input and swaps
    (void)p;
    return nullptr;
}

void Stage::Touch_Move(eng::Vec2& p)
{
    // not built yet: touch input and swaps
    (void)p;
}

void Stage::Touch_Up(eng::Vec2& p)
{
    // not built yet: touch input and swaps
    (void)p;
}

bool Stage::Prev_Area()
{
    // not built yet: camera flights
    return false;
}

bool Stage::Next_Area()
{
    // not built yet: camera flights
    return false;
}

void Stage::Skip_Area_Move()
{
    // not built yet: camera flights
}

void Stage::Set_Area_Index(int a, int n)
{
    // not built yet: camera flights
    (void)a;
    (void)n;
}

bool Stage::CHK_Area_Move(uint8_t goal)
{
    // not built yet: camera flights
    (void)goal;
    return true;
}

void Stage::Calc_Empty_Slot(int col, int row, Slot* cell, Area* area)
{
    // not built yet: refill paths
    (void)col;
    (void)row;
    (void)cell;
    (void)area;
}

void Stage::Make()
{
    // not built yet: the initial fill
}

eng::Sprite* Stage::Make_Boarder(int area)
{
    // not built yet: area borders
    (void)area;
    return nullptr;
}

bool Stage::Find_Match(bool show)
{
    // not built yet: hint and shuffle
    (void)show;
    return false;
}

void Stage::Find_Match_Reset()
{
    // not built yet: hint and shuffle
}

void Stage::Refresh(uint8_t keep)
{
    // not built yet: hint and shuffle
    (void)keep;
}

void Stage::Callback_Refresh_Change(eng::Node* node)
{
    // not built yet: hint and shuffle
    (void)node;
}

void Stage::Callback_Refresh_End(eng::Node* node)
{
    // not built yet: hint and shuffle
    (void)node;
}

void Stage::Set_Refresh_Test(bool b)
{
    // not built yet: hint and shuffle
    (void)b;
}

void Stage::Bomb_Collision_Rect(eng::Sprite* effect, CBlock* source, uint8_t effect_code, int32_t group)
{
    // not built yet: blast hit tests
    (void)effect;
    (void)source;
    (void)effect_code;
    (void)group;
}

void Stage::Bomb_Collision_Point(eng::Sprite* effect, CBlock* source, uint8_t effect_code)
{
    // not built yet: blast hit tests
    (void)effect;
    (void)source;
    (void)effect_code;
}

uint8_t Stage::Bomb_Collision_Spark(int32_t group, float total, float x, float y, CBlock* bomb)
{
    // not built yet: blast hit tests
    (void)group;
    (void)total;
    (void)x;
    (void)y;
    (void)bomb;
    return 0;
}

bool Stage::Find_Rock(uint8_t col, uint8_t row)
{
    // not built yet: spreading obstacles
    (void)col;
    (void)row;
    return false;
}

bool Stage::Find_Frost(uint8_t col, uint8_t row)
{
    // not built yet: spreading obstacles
    (void)col;
    (void)row;
    return false;
}

int Stage::Get_Count_Rock()
{
    // not built yet: board queries
    return 0;
}

void Stage::Add_Slot_Exception(int row, int col)
{
    // not built yet: board queries
    (void)row;
    (void)col;
}

bool Stage::Is_Slot_Exception(int row, int col) const
{
    // not built yet: board queries
    (void)row;
    (void)col;
    return false;
}

void Stage::Reset_Bomb_Time()
{
    // not built yet: board queries
}

Slot* Stage::Get_Slot(int index, int kind)
{
    // not built yet: board queries
    (void)index;
    (void)kind;
    return nullptr;
}

int Stage::Mon_Count()
{
    // not built yet: board queries
    return 0;
}

bool Stage::Mon_Action()
{
    // not built yet: board queries
    return false;
}

CBlock* Stage::Find_Item_Make()
{
    // not built yet: goal-item targeting
    return nullptr;
}

CBlock* Stage::Find_Item_Make_CHK(Slot* cell)
{
    // not built yet: goal-item targeting
    (void)cell;
    return nullptr;
}

CBlock* Stage::Find_Item_Block(CBlock* source)
{
    // not built yet: goal-item targeting
    (void)source;
    return nullptr;
}

CBlock* Stage::Find_Item_Block_CHK(Slot* cell, CBlock* source)
{
    // not built yet: goal-item targeting
    (void)cell;
    (void)source;
    return nullptr;
}

void Stage::CHK_Booster_AD()
{
    // not built yet: boosters at stage start
}

void Stage::CHK_Booster()
{
    // not built yet: boosters at stage start
}

void Stage::On_Booster_Random()
{
    // not built yet: boosters at stage start
}

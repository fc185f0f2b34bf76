/*
 * Builds the board from the map records and hands out its parts by index. Load fills m_Records
 * first; Init_Stage then makes layers, areas and the block pool in an order where later steps use
 * what earlier ones created. The index getters answer null when out of range, so callers must test
 * the result. Blocks are recycled rather than allocated: Block_Add takes a free one from m_Pool
 * through a cursor that persists between calls. Camera_Move and Set_Area_Index decide which part
 * of the board is seen.
 */
#include "board/Stage.h"

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "stage/Scene_Stage.h"

bool Stage::Load()
{
    Game_Info& info = G.Info;
    // A selection of -1 means no HA stage is chosen, and the ordinary stage number is used.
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
    // The limit is MAP_AREA_MAX and not m_Area_Count, because the managers are a fixed array
    // member. An index beyond the areas in use therefore still gives a manager, one that
    // Init_Stage has not set up.
    if (i < 0 || i >= MAP_AREA_MAX)
        return nullptr;
    return &m_Slot_Mgr[i];
}

CBlock* Stage::Get_Block_Pool(int i)
{
    // m_Pool_Size already holds BLOCK_POOL_SIZE before Init_Stage allocates the pool, so the range
    // test alone would let an early call through; the null test stops it.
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
    Game_Info& info = G.Info;
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    m_Layer = eng::Node::create();
    m_Layer_Temp = eng::Node::create();
    m_Layer_Effect = eng::Node::create();
    if (scene) {
        // Drawing order in the scene is clipper 0, this layer 1, the background window 9 and the
        // effect layer 10. Pictures here are thus covered by the background outside the window,
        // while effects are drawn over it.
        scene->addChild(m_Layer_Temp, 1);
        scene->addChild(m_Layer_Effect, 10);
    }
    m_Pos_X = G.Area_X();
    m_Pos_Y = G.Area_Y();
    m_Bonus_Tap = 0;
    m_Opening_Done = 0;

    // the records decide the areas; a failed load leaves none to build
    int total = info.Get_Area_Total();
    if (total < 1 || total > MAP_AREA_MAX || m_Records.Count != total)
        total = 0;
    if (total >= 2)
        Init_Window();
    m_Area_Count = total;
    // With a total of 0 the area loops below do nothing and this array stays null, while the
    // layers, pool and booster nodes are still made.
    m_Area.reset(total > 0 ? new Area[static_cast<size_t>(total)] : nullptr);

    m_Stencil = eng::DrawNode::create();
    m_Clipper = eng::ClippingNode::create(m_Stencil);
    m_Clipper->setPosition(0, 0);
    m_Clipper->addChild(m_Layer, 0);
    if (scene)
        scene->addChild(m_Clipper, 0);
    // Runs on across all areas and counts just the tiles that get a sprite. Set_Area_Index(a, n)
    // repeats the same walk with the same skips to find the sprites by tag, so both loops must
    // change together. If area 0 makes 3 tiles they take 1126 to 1128, and area 1 starts at 1129.
    int tile_tag = 0;
    for (int i = 0; i < total; ++i) {
        int p = info.Get_Area(i);
        float x = G.Area_X(p), y = G.Area_Y(p);
        m_Board_Sprite[i] = eng::Sprite::createWithSpriteFrameName("board_game.png");
        m_Board_Sprite[i]->setAnchorPoint(eng::Vec2(0, 0));
        m_Board_Sprite[i]->setPosition(x, y);
        m_Layer->addChild(m_Board_Sprite[i]);
        const DATA_AREA_INFO& rec = m_Records.Info[i];
        for (int t = 0; t < rec.Tile_Total; ++t) {
            const MAP_ENTRY& e = rec.Tile_List[t];
            if (e.Area != i)
                continue;
            const Tile_Info* tile = info.Get_TILE_INFO(e.ID);
            if (!tile)
                continue;
            eng::Sprite* sp = eng::Sprite::createWithSpriteFrameName(tile->SPR_Name);
            sp->setTag(1126 + tile_tag++);
            sp->setAnchorPoint(eng::Vec2(0, 0));
            sp->setPosition(x + e.x * CELL_PITCH, y + e.y * CELL_PITCH);
            sp->setScale(Tile_Scale(tile->Width, tile->Height));
            m_Layer->addChild(sp);
        }
        for (int m = 0; m < rec.Mask_Total; ++m) {
            const MAP_POINT& a = rec.Mask_From[m];
            const MAP_POINT& b = rec.Mask_To[m];
            // Mask_To names the last cell inside the mask, hence the + 1: from x 2 to x 4 the
            // rectangle spans 2 to 5 pitches, three cells wide.
            m_Stencil->drawSolidRect(eng::Vec2(x + a.x * CELL_PITCH, y + a.y * CELL_PITCH),
                                     eng::Vec2(x + (b.x + 1) * CELL_PITCH, y + (b.y + 1) * CELL_PITCH),
                                     eng::Color4F(1, 1, 1, 1));
        }
    }
    // The first goal alone decides which bottom layer the managers get, the same one for all
    // areas. Slate managers each receive the whole map target count, not a share per area. With
    // other goals no layer is set up here.
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    for (int i = 0; i < total; ++i) {
        if (goal0 == GOAL_SLATE)
            m_Slot_Mgr[i].Init_Slot_Mgr_Slate(this, m_Layer, info.Get_Map_Target_Count(0));
        else if (goal0 == GOAL_LIVE_SLATE)
            m_Slot_Mgr[i].Init_Slot_Mgr_Ice(this, m_Layer);
        else if (goal0 == GOAL_GOLD)
            m_Slot_Mgr[i].Init_Slot_Mgr_Jam(this, m_Layer);
    }
    for (int i = 0; i < total; ++i) {
        int p = info.Get_Area(i);
        m_Area[i].Init_Area(this, m_Layer, i, &m_Slot_Mgr[i], &m_Records.Info[i], G.Area_X(p), G.Area_Y(p),
                            m_Layer_Temp);
    }
    // Needs the cells of all areas, so it waits until the loop above has finished. The frames
    // follow in a loop of their own for the same reason: a frame also depends on cells of
    // neighbour areas across the seams.
    Find_Link_Loops();
    for (int i = 0; i < total; ++i)
        m_Area[i].Set_Boarder(Make_Boarder(i));
    // The pool has to exist before Make fills the board, since Block_Add returns null without it.
    m_Pool.reset(new CBlock[BLOCK_POOL_SIZE]);
    m_Pool_Size = BLOCK_POOL_SIZE;
    for (int i = 0; i < BLOCK_POOL_SIZE; ++i)
        m_Pool[i].Init_Block(this, m_Layer);
    m_Pool_Cursor = 0;
    m_Run = 1;
    Make();
    for (int i = 0; i < HINT_MAX; ++i) {
        m_Hint_Sprite[i] = eng::Sprite::create();
        m_Hint_Sprite[i]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_Hint_Sprite[i]->setVisible(false);
        m_Layer_Temp->addChild(m_Hint_Sprite[i], 9);
        m_Hint_Block[i] = nullptr;
    }
    if (total == 1) {
        m_State = STAGE_INTRO;
        Set_Area_Index(0);
    } else if (total > 1) {
        // With several areas the view starts on the last one, where the opening flight of
        // Prev_Area begins; with three areas that is index 2. The state is not set to STAGE_INTRO
        // here, as the end of that flight or Skip_Area_Move does it.
        int q = info.Get_Area(total - 1);
        Camera_Move(G.Camera_X(q), G.Camera_Y(q));
        Set_Area_Index(total - 1);
    }
    m_Bonus_Count = 0;
    m_Bonus_Index = 0;
    m_Dim = New_Dim(150);
    m_Dim->setVisible(false);
    m_Layer_Effect->addChild(m_Dim, 100000);
    m_Booster_Box = eng::Sprite::createWithSpriteFrameName("img_random_booster_box_closed.png");
    // Waits 200 above the top edge; as a child of m_Dim it stays hidden until the dim is shown.
    m_Booster_Box->setPosition(G.Win_Center.x, G.Win_Size.height + 200);
    m_Dim->addChild(m_Booster_Box);
    m_Booster_Prize = nullptr;
    m_Booster_Word[0] = m_Booster_Word[1] = 0;
}

float Stage::Tile_Scale(int width, int height)
{
    // The two square sizes work out at 0.2 per cell, 2 x 2 giving 0.4 and 3 x 3 giving 0.6. Other
    // sizes, 2 x 3 included, keep the picture's own scale.
    if (width == 2 && height == 2)
        return 0.4f;
    if (width == 3 && height == 3)
        return 0.6f;
    return 1.0f;
}

// The background covers the screen except a window at layout position 0,
// under which the board scrolls.
void Stage::Init_Window()
{
    Game_Info& info = G.Info;
    const BG_Info* bg = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_BG_INFO() : info.Get_BG_INFO(0);
    if (!bg || !m_Scene)
        return;
    eng::Sprite* back = eng::Sprite::create(bg->File_Name, eng::Rect(0, 0, bg->Width, bg->Height));
    if (info.Get_TM_Select() != -1)
        if (const BG_Info* tm = info.Get_BG_TM(info.Get_TM_Select()))
            back->setTexture(tm->File_Name);
    back->setPosition(G.Win_Center);
    back->setScale(G.BG_Scale);
    eng::DrawNode* hole = eng::DrawNode::create();
    float x0 = G.Area_X(0), y0 = G.Area_Y(0);
    // The opening reaches 11 or 12 units beyond the 684 unit area square on its sides.
    hole->drawSolidRect(eng::Vec2(x0 - 11, y0 - 12), eng::Vec2(x0 + 696, y0 + 696), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* window = eng::ClippingNode::create(hole);
    // Inverted clipping draws the background everywhere except inside the shape, which leaves the
    // board visible there.
    window->setInverted(true);
    window->addChild(back);
    m_Scene->addChild(window, 9);
}
void Stage::Set_Hide(bool hide)
{
    if (m_Layer)
        m_Layer->setVisible(!hide);
    if (m_Layer_Temp)
        m_Layer_Temp->setVisible(!hide);
    int prize = G.Info.Get_Random_Booster_Select();
    if (m_Booster_Prize && (prize == 4 || prize == 5))
        m_Booster_Prize->setVisible(!hide);
}
void Stage::Camera_Move(float x, float y)
{
    // The layers move against the camera: a camera at (100, 0) puts them at (-100, 0). m_Layer
    // follows as a child of the clipper, while m_Layer_Effect is left alone and stays fixed on the
    // screen.
    m_Camera_X = m_Temp_Camera_X = x;
    m_Camera_Y = m_Temp_Camera_Y = y;
    if (m_Clipper)
        m_Clipper->setPosition(-x, -y);
    if (m_Layer_Temp)
        m_Layer_Temp->setPosition(-x, -y);
}
// Makes i the current area and shows its board alone. Tile sprites keep their visibility; the
// two-index overload handles those, and it does not change m_Area_Index.
void Stage::Set_Area_Index(int i)
{
    m_Area_Index = i;
    for (int k = 0; k < m_Area_Count; ++k) {
        bool on = k == i;
        if (m_Board_Sprite[k])
            m_Board_Sprite[k]->setVisible(on);
        m_Area[k].Set_Visible(on);
    }
}
CBlock* Stage::Block_Add(Area* a, Slot* s, uint8_t kind, uint8_t fix, uint8_t special, int32_t life, float x, float y,
                         bool move)
{
    if (!m_Pool || m_Pool_Size <= 0)
        return nullptr;
    // one full turn of the cursor; with none free the cell stays empty for the next refill
    CBlock* b = nullptr;
    for (int n = 0; n < m_Pool_Size; ++n) {
        // The cursor stays on the block it finds. The next call starts there, sees that it is no
        // longer free and moves on. With 512 blocks, a cursor at 511 wraps to 0.
        if (m_Pool[m_Pool_Cursor].Get_State() == BLOCK_FREE) {
            b = &m_Pool[m_Pool_Cursor];
            break;
        }
        m_Pool_Cursor = (m_Pool_Cursor + 1) % m_Pool_Size;
    }
    if (!b)
        return nullptr;
    // A recycled block still carries the values of its last use, so the fields are all written
    // again from here on. A new per-block field needs its reset too.
    b->Reset_Blank();
    b->Set_Area(a);
    b->Set_Slot(s, true);
    b->Set_Bomb(special);
    b->Set_Kind(kind);
    b->Set_Move(0);
    b->Set_Match(0);
    b->Set_Fix(fix);
    b->Set_Bomb_Make_Create(0);
    b->Set_Bomb_Make_Base(1);
    b->Set_Bomb_Make_Direction(DIR_NONE, 0, false);
    b->Set_Bomb_Make_Count(0);
    b->Set_Target_Bomb(0);
    b->Set_Bomb_Time_Big(0, 0);
    b->Set_Boom_Effect(0);
    b->Set_Score(G.Edit.Score_Block);
    b->Set_Life(life, false);
    b->Set_Position(x, y);
    b->Set_Scale(1.0f);
    b->Set_Opacity(255.0f);
    b->Set_Rotation(0.0f);
    b->Set_Speed(125.0f);
    if (s) {
        b->Set_Col(s->Get_Col());
        b->Set_Row(s->Get_Row());
    }
    b->Set_State(BLOCK_ADDED, 0);
    b->Set_Effect_Lightning(0);
    b->Set_Auto_Move(false);
    b->Reset_SPR();
    b->Reset_SPR_ANI();
    // Movement starts last, when position, speed, cell and state are in place.
    if (move)
        b->On_Move();
    return b;
}
int Stage::Get_JAM_Total()
{
    int n = 0;
    for (int i = 0; i < m_Area_Count; ++i)
        n += m_Slot_Mgr[i].Get_Jam_Total(static_cast<uint8_t>(i));
    return n;
}


void Stage::Add_Slot_Exception(int row, int col)
{
    // Duplicates and entries beyond SLOT_EXCEPTION_MAX are dropped without notice. The argument
    // order is row first, unlike the column-first order of Area::Get_Slot.
    if (m_Slot_Exception_Count >= SLOT_EXCEPTION_MAX || Is_Slot_Exception(row, col))
        return;
    m_Slot_Exception[m_Slot_Exception_Count++] = {row, col};
}
bool Stage::Is_Slot_Exception(int row, int col) const
{
    for (int i = 0; i < m_Slot_Exception_Count; ++i)
        if (m_Slot_Exception[i].Row == row && m_Slot_Exception[i].Col == col)
            return true;
    return false;
}

// The map editor's entry and its screen: the board, the six area views, the
// title bar, one button layer a step, the common buttons and the dialogs.
#include "editor/Scene_Make.h"

#include <cstdio>
#include <vector>

#include "core/Globals.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/text/Label.h"

namespace {

const char* const FONT = "Arial";
const char* const CLOSE_PICTURE = "btn_circle_yellow.png";
const eng::Color3B ORANGE(255, 165, 0);
const eng::Color3B YELLOW(255, 255, 0);

using Handler = void (Scene_Make::*)(eng::Ref*);

// The node comes back without a parent, so the caller has to add it to one.
eng::Label* New_Text(const std::string& text, float size, const eng::Color3B& colour)
{
    eng::Label* l = eng::Label::createWithSystemFont(text, FONT, size);
    l->setColor(colour);
    return l;
}

eng::Sprite* New_Square(const eng::Color3B& colour, float w, float h)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setTextureRect(eng::Rect(0, 0, w, h));
    s->setColor(colour);
    return s;
}

eng::Sprite* New_Picture(const char* name)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setSpriteFrame(name);
    return s;
}

// The rows of step 0 and 1 stand 300 from the centre: an outer button
// moves in until its text is whole on a narrow screen.
void Keep_In_Frame(eng::Node* item, float width)
{
    // Call it after the anchor and position are set, as the box depends on both. On a 640 wide
    // screen, a 120 wide button centred at 20 spans -40 to 80 and moves to 60. An item too wide
    // for the screen is aligned at its left edge.
    const eng::Rect box = item->getBoundingBox();
    if (box.getMinX() < 0)
        item->setPositionX(item->getPositionX() - box.getMinX());
    else if (box.getMaxX() > width)
        item->setPositionX(item->getPositionX() - (box.getMaxX() - width));
}

} // namespace

// An empty scene when the layer cannot be built.
eng::Scene* Scene_Make::createScene()
{
    eng::Scene* scene = Scene_Holding(New_Zeroed<Scene_Make>());
    return scene ? scene : eng::Scene::create();
}

// The order of the steps matters. The stage fields and New() come before the views and labels
// built from them, the step layers before Build_Steps fills them, and Set_Area and Set_Step after
// all the views, layers and menus exist. It fails only when the base layer does, and then nothing
// has been built.
bool Scene_Make::init()
{
    if (!eng::Layer::init())
        return false;
    m_Back_Key = 0;
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    if (g_Game_Tool_Mode == 1)
        addChild(eng::LayerColor::create(eng::Color4B(100, 100, 100, 255), W, H), 0);

    G.Info.Reset_Map_Tool();

    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    eng::Sprite* board = New_Picture("board_game.png");
    // Anchored at its corner, so the picture starts at the area origin from which Make_Slot also
    // measures its cells.
    board->setAnchorPoint(eng::Vec2(0, 0));
    board->setPosition(G.Area_X(0), G.Area_Y(0));
    addChild(board, 0);

    // Parent of the title bar, the area views, the step layers and the common menu, so they can be
    // hidden or moved as one. The board picture and the grey backdrop stay on the scene itself.
    Board_Layer = eng::Layer::create();
    addChild(Board_Layer, 0);

    m_Stage.Area_Total = 0;
    m_Run = true;
    m_Map_Number = 0;
    m_Area_Current = 0;
    for (int32_t& id : m_Stage.Area_ID)
        id = -1;
    m_Tap_Timer = 0;
    New();
    // Areas and cells count from 0, so -1 is the value that can name none of them. These lines
    // follow New() and so replace whatever it leaves in the same fields.
    m_Shape_Tool = -1;
    m_Mask_From_Y = m_Mask_From_X = -1;
    m_Connect_Area = m_Connect_Y = m_Connect_X = -1;
    m_Direction = -1;
    m_Code = -1;
    m_Mon_Slot = -1;
    m_Tile_Tap_Slot = -1;
    m_Object_Tap_Slot = -1;

    eng::Sprite* title_bar = New_Square(eng::Color3B::BLACK, 200, 30);
    // The top-centre anchor hangs the bar 5 below the screen's top edge. Its children are placed
    // from its bottom-left corner: x 100 is the middle of its 200 width, and the second text at y
    // -15 falls below the bar.
    title_bar->setAnchorPoint(eng::Vec2(0.5f, 1));
    title_bar->setPosition(G.Win_Center.x, H - 5);
    Board_Layer->addChild(title_bar);

    // Every view gets the same origin, so they lie exactly on top of each other and are told apart
    // by index p.
    for (int p = 0; p < MAP_AREA_MAX; ++p)
        m_Area_View[p].Init_Make_Area(p, this, Board_Layer, 0, G.Area_X(0), G.Area_Y(0));

    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d STAGE 맵 구조 ", m_Map_Number);
    TTF_Title = New_Text(G.Temp_Buf, 30, eng::Color3B::WHITE);
    TTF_Title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    TTF_Title->setPosition(100, 10);
    TTF_Title->setName("editor title");
    title_bar->addChild(TTF_Title);
    if (g_Game_Tool_Mode == 1) {
        TTF_HA = New_Text("숨겨진 지역", 30, YELLOW);
        TTF_HA->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        TTF_HA->setPosition(100, -15);
        TTF_HA->setName("editor hidden area");
        title_bar->addChild(TTF_HA);
    } else {
        // Stays null outside tool mode, so code that uses this label has to test it first.
        TTF_HA = nullptr;
    }

    // The reference is needed: it stores each new layer in the Step_Layer array, where Build_Steps
    // finds it by step number.
    for (eng::Layer*& layer : Step_Layer) {
        layer = eng::Layer::create();
        Board_Layer->addChild(layer, 0);
    }
    Build_Steps();
    Build_Common();

    // An interval of 0 runs the update on every frame; the string is the key for unscheduling it.
    schedule([this](float dt) { updateTime_Process(dt); }, 0.f, "updateTime_Process");

    Set_Area(0);
    Set_Step(0);

    m_Make_Box.Init_Make_Box_Stage(this);
    // The picker takes either a lobby or an editor as its owner, so the lobby is null here. The
    // dialogs below that take the scene twice want it once as the parent node and once as the
    // owner.
    m_Make_Box_Stage.Init_Make_Box_Stage(nullptr, this);
    m_Make_Box_HA_Stage.Init_Make_Box_HA_Stage(nullptr, this);
    m_Make_Box_Area.Init_Make_Box_Area(this, this);
    m_Make_Box_Slot.Init_Make_Box_Slot(this, this);
    m_Make_Box_Set.Init_Make_Box_Set(this, this);
    m_Make_Box_Block.Init_Make_Box_Block(this, this);
    m_Make_Box_Mon_List.Init_Make_Box_Mon_List(this, this);
    m_Make_Box_Tile_List.Init_Make_Box_Tile_List(this, this);
    m_Make_Box_Object_List.Init_Make_Box_Object_List(this, this);
    return true;
}

// Fills the six step layers in order, each with its own menu, kept in Step_Menu under the same
// number. The helpers at the top take their positions in screen coordinates, scaled by the
// window's height and measured from its centre or edges. Init has to create the layers first.
void Scene_Make::Build_Steps()
{
    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    const float cx = G.Win_Center.x;
    // The handler is captured by value because the returned callback outlives this function. It
    // also holds the plain scene pointer, which works as long as the button stays below this
    // scene.
    auto bind = [this](Handler h) { return [this, h](eng::Ref* sender) { (this->*h)(sender); }; };
    auto text_button = [&](const char* text, float size, Handler h, const eng::Color3B& colour, eng::Vec2 anchor,
                           eng::Vec2 at) {
        eng::MenuItemLabel* item = eng::MenuItemLabel::create(New_Text(text, size, colour), bind(h));
        item->setAnchorPoint(anchor);
        item->setPosition(at);
        return item;
    };
    const eng::Vec2 centre(0.5f, 0.5f);
    // Makes a new button on each call, because a node can have only one parent and every step's
    // menu needs its own.
    auto close_button = [&]() {
        eng::MenuItemSprite* close = Picture_Button(CLOSE_PICTURE, bind(&Scene_Make::Callback_Close));
        const eng::Size& s = close->getContentSize();
        // The centre lies 0.7 of the button's size in from the corner. Half of the button takes
        // 0.5, so a margin of 0.2 remains: 20 for a button 100 wide.
        close->setPosition(W - 0.7f * s.width, H - 0.7f * s.height);
        return close;
    };
    auto menu_of = [&](int step, const std::vector<eng::MenuItem*>& items) {
        Ex_Menu* menu = Ex_Menu::createWithArray(items);
        // With anchor and position at the origin, the items keep the screen coordinates they were
        // given.
        menu->setAnchorPoint(eng::Vec2(0, 0));
        menu->setPosition(0, 0);
        Step_Layer[step]->addChild(menu, 0);
        Step_Menu[step] = menu;
    };

    // 0: structure
    {
        static const char* const names[4] = {"사용슬롯", "블록생성", "블록연결", "보물상자"};
        static const Handler tools[4] = {&Scene_Make::Callback_Shape_Slot, &Scene_Make::Callback_Shape_Block,
                                         &Scene_Make::Callback_Shape_Connect, &Scene_Make::Callback_Shape_Box};
        static const Handler counts[4] = {
            &Scene_Make::Callback_Shape_Slot_Count, &Scene_Make::Callback_Shape_Block_Count,
            &Scene_Make::Callback_Shape_Connect_Count, &Scene_Make::Callback_Shape_Box_Count};
        // The four tables share one index, but the screen order differs: entry 3 stands leftmost
        // at -300, followed by 0, 1 and 2. Reordering one table means reordering all of them.
        static const float dx[4] = {-100, 100, 300, -300};
        std::vector<eng::MenuItem*> items{close_button()};
        for (int i = 0; i < 4; ++i) {
            Btn_Shape[i] =
                text_button(names[i], 36, tools[i], eng::Color3B::WHITE, centre, eng::Vec2(cx + dx[i], 0.9f * H));
            Keep_In_Frame(Btn_Shape[i], W);
            items.push_back(Btn_Shape[i]);
        }
        for (int i = 0; i < 4; ++i) {
            Btn_Shape_Count[i] =
                text_button("(0)", 36, counts[i], eng::Color3B::WHITE, centre, eng::Vec2(cx + dx[i], 0.85f * H));
            items.push_back(Btn_Shape_Count[i]);
        }
        menu_of(0, items);
    }

    // 1: directions; the tag tells the two rows apart
    {
        static const char* const names[4] = {"왼쪽", "오른쪽", "위쪽", "아래쪽"};
        static const char* const all_names[4] = {"전부 왼쪽", "전부 오른쪽", "전부 위쪽", "전부 아래쪽"};
        static const Handler handlers[4] = {&Scene_Make::Callback_Direction_Left, &Scene_Make::Callback_Direction_Right,
                                            &Scene_Make::Callback_Direction_Up, &Scene_Make::Callback_Direction_Down};
        std::vector<eng::MenuItem*> items{close_button()};
        // The offsets run -300, -100, 100 and 300. Both rows use the same handlers, so the tag has
        // to be set on every button.
        for (int i = 0; i < 4; ++i) {
            Btn_Direction[i] = text_button(names[i], 36, handlers[i], eng::Color3B::WHITE, centre,
                                           eng::Vec2(cx - 300 + 200 * i, 0.88f * H));
            Btn_Direction[i]->setTag(100);
            Keep_In_Frame(Btn_Direction[i], W);
            items.push_back(Btn_Direction[i]);
        }
        for (int i = 0; i < 4; ++i) {
            Btn_Direction_All[i] =
                text_button(all_names[i], 36, handlers[i], ORANGE, centre, eng::Vec2(cx - 300 + 200 * i, 0.83f * H));
            Btn_Direction_All[i]->setTag(200);
            Keep_In_Frame(Btn_Direction_All[i], W);
            items.push_back(Btn_Direction_All[i]);
        }
        menu_of(1, items);
    }

    // 2: blocks
    {
        eng::Layer* layer = Step_Layer[2];
        Spr_Tab_Select = New_Square(eng::Color3B::RED, 55, 55);
        // Parked outside the left edge, so it marks no tab until it is moved.
        Spr_Tab_Select->setPosition(-100, 100);
        layer->addChild(Spr_Tab_Select);
        // Entries 0 and 8 are null because the loop builds those tabs another way; a null name
        // must not reach New_Picture.
        static const char* const looks[15] = {
            nullptr,
            "block_red.png",
            "block_rocket_red.png",
            "block_rocket_red.png",
            "block_bomb_red.png",
            "block_special_color.png",
            "block_fixed_01.png",
            "block_chain.png",
            nullptr,
            "link_01.png",
            "block_slate_live.png",
            "block_stone_01.png",
            "block_moves_01.png",
            "block_jelly_blue_timer.png",
            "block_ice.png",
        };
        for (int i = 0; i < 15; ++i) {
            if (i == 0)
                Spr_Tab[i] = New_Square(eng::Color3B::GREEN, 76, 76);
            else if (i == 8)
                Spr_Tab[i] = New_Picture(Goal_Is(230) ? "block_box_ice_01_f.png" : "block_box_a_01_f.png");
            else
                Spr_Tab[i] = New_Picture(looks[i]);
            // Tabs 2 and 3 use the same rocket picture; the quarter turn tells them apart.
            if (i == 2)
                Spr_Tab[i]->setRotation(90);
            // Tab 10 is hidden but still made, so the later tabs keep their index and place, and
            // loops over Spr_Tab meet no null.
            if (i == 10)
                Spr_Tab[i]->setVisible(false);
            // Eight tabs fill the upper row and seven the lower, 80 apart. Tab 10 is third in the
            // lower row: 45 + 80 * 2 = 205.
            Spr_Tab[i]->setPosition(i < 8 ? eng::Vec2(45 + 80 * i, 0.855f * H)
                                          : eng::Vec2(45 + 80 * (i - 8), 0.8f * H));
            layer->addChild(Spr_Tab[i]);
        }
        // A child of the timer tab, so 26, 26 counts from that picture's corner, and the tab has
        // to exist already. The text starts with the table's first entry and stays hidden for now.
        TTF_Tab_Bomb_Time = New_Text(Number_Text(G.Bomb_Time_Table[0][0]), 34, eng::Color3B::WHITE);
        TTF_Tab_Bomb_Time->setAnchorPoint(centre);
        TTF_Tab_Bomb_Time->setPosition(26, 26);
        TTF_Tab_Bomb_Time->enableOutline(eng::Color4B::WHITE, G.Outline_Size);
        TTF_Tab_Bomb_Time->setVisible(false);
        Spr_Tab[13]->addChild(TTF_Tab_Bomb_Time);

        // Both lines are made empty; Header_Labels is called only once the two exist.
        Btn_Info[0] = text_button("", 30, &Scene_Make::Callback_Set_Info, eng::Color3B::WHITE, eng::Vec2(0, 0.5f),
                                  eng::Vec2(20, 0.94f * H));
        Btn_Info[1] = text_button("", 30, &Scene_Make::Callback_Set_Info, eng::Color3B::WHITE, eng::Vec2(0, 0.5f),
                                  eng::Vec2(20, 0.91f * H));
        Header_Labels();
        menu_of(2, {Btn_Info[0], Btn_Info[1], close_button()});
    }

    // 3: monsters
    {
        eng::Layer* layer = Step_Layer[3];
        Mon_Preview.Init_Monster(layer, nullptr, nullptr);
        Mon_Preview.Set_Position(cx, 0.87f * H);
        Mon_Preview.Set_Preview(true);
        TTF_Mon = New_Text("NONE", 30, eng::Color3B::WHITE);
        TTF_Mon->setAnchorPoint(centre);
        TTF_Mon->setPosition(cx, 0.79f * H);
        // At z 110 the name draws above the step's menu, which menu_of adds at 0.
        layer->addChild(TTF_Mon, 110);
        Btn_Mon_Left = text_button("<", 64, &Scene_Make::Callback_Mon_Left, eng::Color3B::WHITE, centre,
                                   eng::Vec2(cx - 200, 0.87f * H));
        Btn_Mon_Right = text_button(">", 64, &Scene_Make::Callback_Mon_Right, eng::Color3B::WHITE, centre,
                                    eng::Vec2(cx + 200, 0.87f * H));
        // Anchored at its right end, so the text grows inwards from the screen's edge and is not
        // cut off.
        Btn_Mon_List = text_button("Mon List", 36, &Scene_Make::Callback_Mon_List, eng::Color3B::WHITE,
                                   eng::Vec2(1, 0.5f), eng::Vec2(W, 0.8f * H));
        menu_of(3, {close_button(), Btn_Mon_Left, Btn_Mon_Right, Btn_Mon_List});
    }

    // 4: tiles
    {
        eng::Layer* layer = Step_Layer[4];
        // Has no picture yet and therefore stays hidden. The select button below is centred on the
        // same point, so a tap on the middle of the preview lands on that button while it is
        // shown.
        Spr_Tile_Preview = eng::Sprite::create();
        Spr_Tile_Preview->setScale(0.5f);
        Spr_Tile_Preview->setPosition(cx, 0.87f * H);
        Spr_Tile_Preview->setVisible(false);
        layer->addChild(Spr_Tile_Preview);
        TTF_Tile = New_Text("NONE", 30, eng::Color3B::WHITE);
        TTF_Tile->setAnchorPoint(centre);
        TTF_Tile->setPosition(cx, 0.8f * H);
        TTF_Tile->setVisible(false);
        layer->addChild(TTF_Tile, 110);
        Btn_Tile_Select = text_button("선택", 64, &Scene_Make::Callback_BG_Select, eng::Color3B::WHITE, centre,
                                      eng::Vec2(cx, 0.87f * H));
        menu_of(4, {close_button(), Btn_Tile_Select});
    }

    // 5: objects
    {
        eng::Layer* layer = Step_Layer[5];
        // No animation node is made here, so the pointer has to be tested before use.
        Ani_Object_Preview = nullptr;
        TTF_Object = New_Text("NONE", 30, eng::Color3B::WHITE);
        TTF_Object->setAnchorPoint(centre);
        TTF_Object->setPosition(cx, 0.8f * H);
        TTF_Object->setVisible(false);
        layer->addChild(TTF_Object, 110);
        Btn_Object_Select = text_button("선택", 64, &Scene_Make::Callback_Object, eng::Color3B::WHITE,
                                        eng::Vec2(0, 0.5f), eng::Vec2(16, 0.87f * H));
        menu_of(5, {close_button(), Btn_Object_Select});
    }
}

// These buttons go into one menu on Board_Layer and not into a step layer, so they do not depend
// on which step is shown. Each is anchored at the edge or corner it stands by, which keeps longer
// texts on the screen.
void Scene_Make::Build_Common()
{
    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    const float cx = G.Win_Center.x;
    auto button = [this](const char* text, float size, Handler h, eng::Vec2 anchor, eng::Vec2 at) {
        eng::MenuItemLabel* item = eng::MenuItemLabel::create(New_Text(text, size, eng::Color3B::WHITE),
                                                              [this, h](eng::Ref* sender) { (this->*h)(sender); });
        item->setAnchorPoint(anchor);
        item->setPosition(at);
        return item;
    };
    // The text reflects the mode at the time of building: any value but 0 reads as developer
    // matching.
    Btn_Match_Mode = button(G.Match_Mode != 0 ? "매칭 개발자" : "매칭 일반", 30, &Scene_Make::Callback_Match_Mode,
                            eng::Vec2(0, 1), eng::Vec2(0, H));
    // Shares its handler with the round close button of each step, so a change to Callback_Close
    // affects both. Like load and save it is kept in no member; only the menu holds it.
    eng::MenuItem* exit = button("나가기", 36, &Scene_Make::Callback_Close, eng::Vec2(0, 0), eng::Vec2(0, 90));
    eng::MenuItem* load =
        button("스테이지_선택", 36, &Scene_Make::Callback_Load, eng::Vec2(0.5f, 0), eng::Vec2(cx, 90));
    eng::MenuItem* save = button("스테이지_저장", 36, &Scene_Make::Callback_Save, eng::Vec2(1, 0), eng::Vec2(W, 90));
    // The shared buffer can be reused right after the next line, since New_Text takes its text as
    // a string of its own.
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "Area(%d/%d)", m_Area_Current, m_Stage.Area_Total);
    Btn_Area = button(G.Temp_Buf, 36, &Scene_Make::Callback_Area, eng::Vec2(0.5f, 0), eng::Vec2(cx, 20));
    Btn_Area_Left = button("<", 64, &Scene_Make::Callback_Area_Left, eng::Vec2(0.5f, 0), eng::Vec2(cx - 150, 0));
    Btn_Area_Right = button(">", 64, &Scene_Make::Callback_Area_Right, eng::Vec2(0.5f, 0), eng::Vec2(cx + 150, 0));
    Btn_Step_Left = button("<", 64, &Scene_Make::Callback_Step_Left, eng::Vec2(0.5f, 1), eng::Vec2(cx - 180, H));
    Btn_Step_Right = button(">", 64, &Scene_Make::Callback_Step_Right, eng::Vec2(0.5f, 1), eng::Vec2(cx + 180, H));
    // The closing nullptr ends the argument list and has to stay last; a null button before it
    // would cut the menu short.
    Common_Menu = Ex_Menu::create(Btn_Match_Mode, exit, load, save, Btn_Area, Btn_Area_Left, Btn_Area_Right,
                                  Btn_Step_Left, Btn_Step_Right, nullptr);
    Common_Menu->setAnchorPoint(eng::Vec2(0, 0));
    Common_Menu->setPosition(0, 0);
    Board_Layer->addChild(Common_Menu, 0);
}

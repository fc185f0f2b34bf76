// Stands in for the hammer popup: records its calls and answers as the test
// says, keeps the hammer report, and hands every touch-down on to its owner's
// board (without an owner nothing happens), as the real popup does.
#include "stage_popups/Popup_Item_Use.h"

#include "board/Stage.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Stage_Neighbours.h"

// Splits its state in two: the owner for touches and the hammer report live in this object's own
// members, while visibility, the last step and the canned answers live in g_Neighbours.Item_Use.
// Init must run first, because Touch_Down relies on the scene it stores. The three menu items are
// ignored.
void Popup_Item_Use::Init_Popup_Item_Use(Scene_Stage* scene, eng::Node* layer, eng::MenuItem*, eng::MenuItem*,
                                         eng::MenuItem*)
{
    m_Scene = scene;
    m_Item_Use = 0;
    g_Neighbours.Item_Use.Owner = scene;
    g_Neighbours.Item_Use.Layer = layer;
    g_Neighbours.Log("Popup_Item_Use::Init_Popup_Item_Use");
}

void Popup_Item_Use::Item_Touch(int32_t hammer)
{
    g_Neighbours.Log("Popup_Item_Use::Item_Touch(" + std::to_string(hammer) + ")");
}

// The hammer number is logged but does not reach m_Item_Use, which Init and Set_Item_Use alone
// write here.
void Popup_Item_Use::Set_Visible(bool show, int32_t hammer)
{
    g_Neighbours.Item_Use.Visible = show;
    // The std::string wrapper is needed because two plain C strings cannot be joined with +.
    g_Neighbours.Log(std::string("Popup_Item_Use::Set_Visible(") + (show ? "1" : "0") + ", " + std::to_string(hammer) +
                     ")");
}

bool Popup_Item_Use::Get_Visible()
{
    return g_Neighbours.Item_Use.Visible;
}

// Independent of Set_Visible: showing or hiding the popup leaves this answer as it was.
bool Popup_Item_Use::Get_Visible_Sub()
{
    return g_Neighbours.Item_Use.Visible_Sub;
}

bool Popup_Item_Use::isRuning()
{
    return g_Neighbours.Item_Use.Running;
}

void Popup_Item_Use::Process(float dt)
{
    g_Neighbours.Item_Use.Step = dt;
    g_Neighbours.Log("Popup_Item_Use::Process");
}

// Logs before passing the touch on, so a touch without an owner still shows up in the log. With an
// owner, Get_Stage() must yield a board, because its result is used at once.
Slot* Popup_Item_Use::Touch_Down(eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Item_Use::Touch_Down", p));
    if (!m_Scene)
        return nullptr;
    // The point goes on by non-const reference, so the board may change the caller's copy.
    return m_Scene->Get_Stage()->Touch_Down(p);
}

void Popup_Item_Use::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Item_Use::Touch_Move", p));
}

void Popup_Item_Use::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Item_Use::Touch_Up", p));
}

bool Popup_Item_Use::Get_Touch_Use()
{
    return g_Neighbours.Item_Use.Touch_Use;
}

bool Popup_Item_Use::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Item_Use::CHK_Back_Key");
    return g_Neighbours.Item_Use.Back_Key;
}

void Popup_Item_Use::Update_Item(int32_t i)
{
    g_Neighbours.Log("Popup_Item_Use::Update_Item(" + std::to_string(i) + ")");
}

void Popup_Item_Use::Update_All_Item()
{
    g_Neighbours.Log("Popup_Item_Use::Update_All_Item");
}

void Popup_Item_Use::Set_Visible_Item(int32_t i, bool show)
{
    // The inner brackets keep the choice of ending apart from the joining: i 2 with show true
    // gives "Set_Visible_Item(2, 1)" after the class name.
    g_Neighbours.Log("Popup_Item_Use::Set_Visible_Item(" + std::to_string(i) + (show ? ", 1)" : ", 0)"));
}

int32_t Popup_Item_Use::Get_Item_Use()
{
    return m_Item_Use;
}

// Neither this nor Get_Item_Use logs; the value is read back unchanged until the next set or Init.
void Popup_Item_Use::Set_Item_Use(int32_t v)
{
    m_Item_Use = v;
}

void Popup_Item_Use::Callback_Close(eng::Ref*)
{
    g_Neighbours.Log("Popup_Item_Use::Callback_Close");
}

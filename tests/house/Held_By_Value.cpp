// Builds and destroys one of every neighbour the lobby, the stage, the stage
// popups and the hidden-area map hold by value, linked with the engine alone:
// a constructor, destructor or virtual function moved out of its header fails
// the link here. A held member never joins the scene graph by itself.
#include <cstdio>

#include "avatar/Avatar_Character.h"
#include "avatar/Parts_List.h"
#include "avatar/Popup_Bag_CR.h"
#include "editor/Make_Box.h"
#include "editor/Make_Box_Area.h"
#include "editor/Make_Box_Block.h"
#include "editor/Make_Box_HA_Stage.h"
#include "editor/Make_Box_Mon_List.h"
#include "editor/Make_Box_Object_List.h"
#include "editor/Make_Box_Set.h"
#include "editor/Make_Box_Slot.h"
#include "editor/Make_Box_Stage.h"
#include "editor/Make_Box_Tile_List.h"
#include "editor/Make_Slot.h"
#include "lobby/Effect_Mgr.h"
#include "lobby/Popup_Alarm.h"
#include "lobby/Popup_Exit.h"
#include "lobby/Popup_Main.h"
#include "lobby/Popup_Option.h"
#include "lobby/Popup_TM.h"
#include "lobby/Popup_VCB.h"
#include "lobby/Popup_Wait.h"
#include "lobby/Server_Notice.h"
#include "social/Popup_FaceBook.h"
#include "social/Popup_Friend_List.h"
#include "social/Popup_Friend_Rank.h"
#include "social/Popup_Message.h"
#include "social/Popup_My_Pic.h"
#include "social/Popup_Photo.h"
#include "social/Popup_Profile.h"
#include "social/Popup_Share.h"
#include "store/Banner_Peckage.h"
#include "store/Effect_Gold.h"
#include "store/Popup_AD.h"
#include "store/Popup_Attendance_Bonus.h"
#include "store/Popup_Chapter_Reward.h"
#include "store/Popup_Coin.h"
#include "store/Popup_Event.h"
#include "store/Popup_First_Buy.h"
#include "store/Popup_Gift.h"
#include "store/Popup_Key.h"
#include "store/Popup_MSG_Result.h"
#include "store/Popup_Roulette.h"
#include "store/Popup_Shop_Gold.h"
#include "store/Popup_Shop_Item.h"
#include "store/Popup_Special_Bonus.h"
#include "store/Shop_Ower_Info.h"
#include "story/Popup_HA.h"
#include "story/Popup_HA_Result.h"
#include "core/Purchase_Cycle.h"

// The core's: a held seller gives up its purchase as it goes (its inline destructor calls it).
void Purchase_Leave(const void*) {}

namespace {

// One object of this type runs the constructors in the order declared here and the destructors in
// reverse. A neighbour that becomes held by value gets its line here and, if it is a node, another
// in the pointer list in main.
struct Held
{
    Avatar_Character Avatar;
    Popup_Bag_CR Bag_CR;
    CPart Part_Cell;
    Parts_List Part_Grid;
    Make_Box_Stage Box_Stage;
    Effect_Mgr Effect;
    Popup_Alarm Alarm;
    Popup_Exit Exit;
    Popup_Main Main;
    Popup_Option Option;
    Popup_TM TM;
    Popup_VCB VCB;
    Popup_Wait Wait;
    Server_Notice Notice;
    Popup_FaceBook FaceBook;
    Popup_Friend_List Friend_List;
    Popup_Friend_Rank Friend_Rank;
    Popup_Message Message;
    Popup_My_Pic My_Pic;
    Popup_Photo Photo;
    Popup_Profile Profile;
    Popup_Share Share;
    Banner_Peckage Banner;
    Effect_Gold Gold_Effect;
    Popup_AD AD;
    Popup_Attendance_Bonus Attendance;
    Popup_Chapter_Reward Chapter_Reward;
    Popup_Coin Coin;
    Popup_Event Event;
    Popup_First_Buy First_Buy;
    Popup_Gift Gift;
    Popup_Key Key;
    Popup_MSG_Result MSG_Result;
    Popup_Roulette Roulette;
    Popup_Shop_Gold Shop_Gold;
    Popup_Shop_Item Shop_Item;
    Popup_Special_Bonus Special_Bonus;
    Popup_HA HA;
    Popup_HA_Result HA_Result;
    // A record of owner pointers, so it is left out of the node list and checked pointer by
    // pointer.
    Shop_Ower_Info Owners;
};

// What the map editor holds by value; the lobby builds the editor and links
// without its folder.
struct Editor_Held
{
    // Box and Cell are left out of the parent check below; their getters are read instead.
    Make_Box Box;
    Make_Box_HA_Stage HA_Stage;
    Make_Box_Area Area;
    Make_Box_Slot Slot_List;
    Make_Box_Set Set;
    Make_Box_Block Block;
    Make_Box_Mon_List Mon_List;
    Make_Box_Tile_List Tile_List;
    Make_Box_Object_List Object_List;
    Make_Slot Cell;
};

} // namespace

// A plain program without a test framework: building it proves the link, and running it counts the
// members that do not start out empty. The checks go on after a fault, so one run reports the
// total.
int main()
{
    // There are no braces here on purpose to rely on: the pointers and numbers read below hold
    // just what the types' own constructors and initialisers put there, with no zeroing from
    // outside.
    Held held;
    // Taking the addresses as eng::Node pointers also makes the compiler confirm that these types
    // still derive from eng::Node. The list is kept by hand, so a member left out of it is built
    // but its parent goes unchecked.
    const eng::Node* members[] = {&held.Effect,      &held.Alarm,
                                  &held.Exit,        &held.Main,
                                  &held.Option,      &held.TM,
                                  &held.VCB,         &held.Wait,
                                  &held.Notice,      &held.Avatar,
                                  &held.Bag_CR,      &held.Box_Stage,
                                  &held.FaceBook,    &held.Friend_List,
                                  &held.Friend_Rank, &held.Message,
                                  &held.My_Pic,      &held.Photo,
                                  &held.Profile,     &held.Share,
                                  &held.Banner,      &held.AD,
                                  &held.Attendance,  &held.Chapter_Reward,
                                  &held.Coin,        &held.Event,
                                  &held.First_Buy,   &held.Gift,
                                  &held.Key,         &held.MSG_Result,
                                  &held.Roulette,    &held.Shop_Gold,
                                  &held.Shop_Item,   &held.Special_Bonus,
                                  &held.HA,          &held.HA_Result,
                                  &held.Gold_Effect, &held.Part_Cell,
                                  &held.Part_Grid};
    int faults = 0;
    // A parent here would mean that a constructor had already attached the member to some node,
    // before its owner decided where it belongs.
    for (const eng::Node* m : members)
        if (m->getParent() != nullptr)
            ++faults;
    // A new cell has ID 0 and no background sprite, and a new grid has no layer. The three
    // conditions count as one fault together.
    if (held.Part_Cell.Get_ID() != 0 || held.Part_Cell.Get_SPT_BG() || held.Part_Grid.Get_Layer())
        ++faults;
    // Built after held, so it is destroyed before it.
    Editor_Held editor;
    const eng::Node* editor_members[] = {&editor.HA_Stage, &editor.Area,     &editor.Slot_List, &editor.Set,
                                         &editor.Block,    &editor.Mon_List, &editor.Tile_List, &editor.Object_List};
    for (const eng::Node* m : editor_members)
        if (m->getParent() != nullptr)
            ++faults;
    // These start unused, at column 0 and with type 0; again one fault covers the three.
    if (editor.Cell.Get_Use() || editor.Cell.Get_Col() != 0 || editor.Box.Get_Type() != 0)
        ++faults;
    // An owner fills only its own slot of a fresh record.
    const Shop_Ower_Info& o = held.Owners;
    // The pointers have different types, and as const void* they fit one array and one loop.
    const void* slots[] = {o.Owner_Main,       o.Owner_Stage, o.Owner_Continue, o.Owner_Shop_Item,
                           o.Owner_Dress_Room, o.Owner_HA,    o.Owner_Ready,    o.Owner_Booster_Random};
    for (const void* s : slots)
        if (s != nullptr)
            ++faults;
    // The number counts failed checks, so a member that fails two conditions of one check adds
    // one.
    if (faults != 0)
        std::fprintf(stderr, "held_by_value: %d members not as a new owner finds them\n", faults);
    // The count is folded to 0 or 1 because POSIX keeps only the low eight bits of an exit status,
    // where 256 faults would read as success. Both structs are destroyed after this value is set,
    // so a crash in a destructor still fails the run.
    return faults == 0 ? 0 : 1;
}

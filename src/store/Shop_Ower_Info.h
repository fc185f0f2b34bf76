#pragma once
// Who owns a gold shop. The owner fills its own slot (the item shop and the
// booster box also name their ready popup), leaves the rest null, and the shop
// copies the record: the first slot that is set decides where the shop hangs
// and whom it tells when it opens, closes and sells.

class Scene_Main;
class Scene_Stage;
class Popup_Continue;
class Popup_Shop_Item;
class Scene_Dress_Room;
class Scene_HA;
class Popup_Ready;
class Popup_Booster_Random;

struct Shop_Ower_Info
{
    Scene_Main* Owner_Main = nullptr;
    Scene_Stage* Owner_Stage = nullptr;
    Popup_Continue* Owner_Continue = nullptr;
    Popup_Shop_Item* Owner_Shop_Item = nullptr;
    Scene_Dress_Room* Owner_Dress_Room = nullptr;
    Scene_HA* Owner_HA = nullptr;
    Popup_Ready* Owner_Ready = nullptr;
    Popup_Booster_Random* Owner_Booster_Random = nullptr;
};

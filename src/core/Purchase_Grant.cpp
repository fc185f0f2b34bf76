// What each store product gives. One row per product; the seller and the lobby's
// orphan path both grant through here, so a purchase is granted the same way
// whoever is left to see its answer.
#include "core/Purchase_Cycle.h"

#include "core/_G.h"
#include "core/host/Cloud_Batch.h"

#include <algorithm>
#include <cstdint>

namespace {

// A gold pack: its gold with the sale bonus, saved and backed up with the save count.
void Grant_Gold_Pack(int product)
{
    Game_Info& info = G.Info;
    const int32_t gold = Gold_Pack_Gold[product];
    info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), gold + Sale_Bonus(G.Gold_Bonus_Percent, gold)));
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Gold", info.Get_Jewel());
}

// One costume ticket of each part kind, kept in the attendance file.
void Grant_Costume_Package(int)
{
    Game_Info& info = G.Info;
    for (int kind = 0; kind < 6; ++kind)
        info.Set_Avata_Tiket(kind, Game_Info::Counter_Add(info.Get_Avata_Tiket(kind), 1));
    info.Save_Attendance(false);
    info.Send_Avatar_Tiket();
}

// Gold with its bonus, and count of each hammer and jewel booster (not the moves).
void Grant_Package(int32_t gold, int32_t count)
{
    Game_Info& info = G.Info;
    info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), gold + Sale_Bonus(G.Gold_Bonus_Percent, gold)));
    for (int item : {3, 5, 4, 0, 1, 2})
        info.Set_Item_Count(item, Game_Info::Counter_Add(info.Get_Item_Count(item), count));
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Gold", info.Get_Jewel());
    // the bomb before the colour jewel, as the grant has always sent them
    for (int item : {0, 1, 2, 3, 5, 4})
        batch.Add_Item(item, info.Get_Item_Count(item));
}

void Grant_Special_Package(int)
{
    Grant_Package(Special_Package_Gold, 3);
}

void Grant_Super_Package(int)
{
    Grant_Package(Super_Package_Gold, 10);
}

// Fifty random booster boxes; the box file is saved and backed up.
constexpr int32_t Booster_Box_Package_Boxes = 50;

void Grant_Booster_Box_Package(int)
{
    Game_Info& info = G.Info;
    info.Set_Random_Booster(Game_Info::Counter_Add(info.Get_Random_Booster(), Booster_Box_Package_Boxes));
    info.Save_Random_Booster();
}

struct Grant_Row
{
    int Product;
    void (*Grant)(int product);
};

const Grant_Row Grants[] = {
    {PRODUCT_GOLD_PACK_1, Grant_Gold_Pack},           {PRODUCT_GOLD_PACK_2, Grant_Gold_Pack},
    {PRODUCT_GOLD_PACK_3, Grant_Gold_Pack},           {PRODUCT_GOLD_PACK_4, Grant_Gold_Pack},
    {PRODUCT_GOLD_PACK_5, Grant_Gold_Pack},           {PRODUCT_GOLD_PACK_6, Grant_Gold_Pack},
    {PRODUCT_COSTUME_PACKAGE, Grant_Costume_Package}, {PRODUCT_SPECIAL_PACKAGE, Grant_Special_Package},
    {PRODUCT_SUPER_PACKAGE, Grant_Super_Package},     {PRODUCT_BOOSTER_BOX_PACKAGE, Grant_Booster_Box_Package},
};

const Grant_Row* Find_Grant(int product)
{
    for (const Grant_Row& row : Grants)
        if (row.Product == product)
            return &row;
    return nullptr;
}

} // namespace

bool Purchase_Has_Grant(int product)
{
    return Find_Grant(product) != nullptr;
}

bool Purchase_Grant(int product)
{
    const Grant_Row* row = Find_Grant(product);
    if (!row)
        return false;
    row->Grant(product);
    return true;
}

int32_t Sale_Bonus(int32_t percent, int32_t gold)
{
    if (percent != 20 && percent != 30 && percent != 100)
        return 0;
    const float bonus = static_cast<float>(percent) * static_cast<float>(gold) * 0.01f;
    return static_cast<int32_t>(bonus);
}

int32_t Super_Package_Bonus(int32_t percent)
{
    return Sale_Bonus(percent, Super_Package_Gold);
}

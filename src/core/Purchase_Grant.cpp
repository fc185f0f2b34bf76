// What each store product gives. One row per product; the seller and the lobby's
// orphan path both grant through here, so a purchase is granted the same way
// whoever is left to see its answer.
#include "core/Purchase_Cycle.h"

#include "core/_G.h"
#include "core/host/Cloud_Batch.h"

#include <algorithm>
#include <cstdint>

namespace {

// Gold with its bonus, and ten of each hammer and jewel booster (not the moves).
void Grant_Super_Package()
{
    Game_Info& info = G.Info;
    info.Set_Jewel(
        Game_Info::Counter_Add(info.Get_Jewel(), Super_Package_Gold + Super_Package_Bonus(G.Gold_Bonus_Percent)));
    for (int item : {3, 5, 4, 0, 1, 2})
        info.Set_Item_Count(item, Game_Info::Counter_Add(info.Get_Item_Count(item), 10));
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Gold", info.Get_Jewel());
    // the bomb before the colour jewel, as the grant has always sent them
    for (int item : {0, 1, 2, 3, 5, 4})
        batch.Add_Item(item, info.Get_Item_Count(item));
}

// Fifty random booster boxes; the box file is saved and backed up.
constexpr int32_t Booster_Box_Package_Boxes = 50;

void Grant_Booster_Box_Package()
{
    Game_Info& info = G.Info;
    info.Set_Random_Booster(Game_Info::Counter_Add(info.Get_Random_Booster(), Booster_Box_Package_Boxes));
    info.Save_Random_Booster();
}

struct Grant_Row
{
    int Product;
    void (*Grant)();
};

const Grant_Row Grants[] = {
    {PRODUCT_SUPER_PACKAGE, Grant_Super_Package},
    {PRODUCT_BOOSTER_BOX_PACKAGE, Grant_Booster_Box_Package},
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
    row->Grant();
    return true;
}

int32_t Super_Package_Bonus(int32_t percent)
{
    if (percent != 20 && percent != 30 && percent != 100)
        return 0;
    const float bonus = static_cast<float>(percent) * static_cast<float>(Super_Package_Gold) * 0.01f;
    return static_cast<int32_t>(bonus);
}

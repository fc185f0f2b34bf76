/*
 * Gives every tuning value a default, so the block is usable before any override is read.
 */
#include "core/Edit_Info.h"

// The list follows the declaration order, which is the order members are initialized in. In these
// defaults each Part_Resell is a fifth of the Part_Price at the same index: 4500 gives 900 and
// 8500 gives 1700.
Edit_Info::Edit_Info()
    : Continue_Gold(900), Continue_Moves(5), Heart_Charge_Gold(1000), Heart_Max(5), Heart_Charge_Time(1800),
      Key_Charge_Gold(1000), Key_Max(3), Box_Open_Star(20), Item_Price{1900, 2800, 3800, 1600, 2200, 1900, 1900},
      Item_Buy_Count(3), Score_Block(10), Score_Make_Rocket(50), Score_Make_Bomb(100), Score_Make_Color_Bomb(200),
      Score_Box(30), Score_Move(50), Score_Combo(1), Part_Price{4500, 3500, 3500, 2500, 2500, 8500},
      Part_Resell{900, 700, 700, 500, 500, 1700}, Review_Stage{15, 50, 100}, Open_Dress_Room(1), Open_Hidden_Area(1),
      Open_Package(1), Open_Ranking(1), Open_Photo(12), Open_Share(12),
      Daily_Bonus_Use(1), Daily_Bonus_Kind{1, 2, 3, 4, 0, 0, 0}, Daily_Bonus_Value{800, 1, 1, 1, 0, 0, 0},
      Full_AD_Stage(10000), AD_Touch_Gold(200), Review_Show_Stage(15), Hard_Mode_Stage(100), Own_Banner_Stage(5),
      Treasure_Box_Open(0), Start_Gold(5000), Start_Item{1, 1, 1, 1, 1, 1, 1}
{
}

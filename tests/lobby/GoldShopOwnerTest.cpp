// The lobby as the real gold shop's owner: the call type it is handed on a
// close reopens the hearts popup.
#include <algorithm>
#include <string>
#include <vector>

#include "store/Popup_Shop_Gold.h"
#include "support/lobby/Lobby_Test.h"

namespace {

class Lobby_Gold_Shop : public Lobby_Test
{
};

TEST_F(Lobby_Gold_Shop, ClosingWithCallTypeTwoReopensTheHeartsPopupOnly)
{
    for (int type : {0, 1, 2, 3}) {
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr) << type;
        Popup_Shop_Gold& shop = lobby->m_Popup_Shop_Gold;
        shop.Set_Visible(true);
        Frames(30);
        shop.Set_Call_Type(type);
        Seen = g_Neighbours.Calls.size();
        shop.Set_Visible(false);
        const std::vector<std::string> calls = New_Calls(Seen);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Popup_Coin::Set_Visible(1)"), type == 2 ? 1 : 0) << type;
        EXPECT_TRUE(lobby->Run) << type;
    }
}

} // namespace

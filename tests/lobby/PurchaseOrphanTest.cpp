// A store answer that comes after its seller is gone is the lobby frame's.
#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/Purchase_Cycle.h"

namespace {

// Runs lobby frames while the store's answer word G.IAB_Result changes, checking that the lobby
// settles a purchase whose seller has left and resets a word no purchase is waiting for.
class Lobby_Purchase : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Host->answer("purchaseIAB", "(I)V", eng::HostValue());
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
    }
};

} // namespace

TEST_F(Lobby_Purchase, TheNextFrameGrantsAnOrphanedSuccessOnceEvenBeforeTheEntryEnds)
{
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    lobby->Entered = 0;
    const int gone = 0;
    ASSERT_TRUE(G.Purchase.Start(&gone, PRODUCT_SUPER_PACKAGE, nullptr));
    // The address of the local is the seller's identity; once it leaves, the purchase stays
    // pending with no owner to take the answer.
    G.Purchase.Leave(&gone);
    Frame();
    EXPECT_TRUE(G.Purchase.Is_Pending()) << "no answer yet";
    G.IAB_Result = 1;
    Frame();
    // A second frame must grant nothing more, so the counts below are those of one package.
    Frame();
    EXPECT_FALSE(G.Purchase.Is_Pending());
    EXPECT_EQ(G.IAB_Result, -1);
    EXPECT_EQ(G.Info.Get_Jewel(), Super_Package_Gold);
    EXPECT_EQ(G.Info.Get_Item_Count(0), 10);
}

TEST_F(Lobby_Purchase, AStaleWordIsPutBack)
{
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    G.IAB_Result = 2;
    Frame();
    EXPECT_EQ(G.IAB_Result, -1);
    EXPECT_EQ(G.Info.Get_Jewel(), 0);
}

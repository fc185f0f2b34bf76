/*
 * Follows a store purchase from the request to the grant, with a scripted host playing the store.
 * Start asks the host to sell a product and remembers the seller; the store's answer arrives as a
 * number in G.IAB_Result, and the seller's Poll turns it into a grant, a failure or a timeout.
 * When the seller has left, Orphan_Process settles the purchase from the lobby frame instead. A
 * grant raises the counters, saves them and sends one cloud batch. The tests mainly guard that one
 * purchase is open at a time and that each success is granted once.
 */
#include "Core_Test.h"

#include "core/Purchase_Cycle.h"
#include "core/host/JNI_Entries.h"
#include "platform/host/HostEntries.h"
#include "support/ScriptedHost.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// One call of the purchase call-back. The comparison lets a whole history be checked at once, so a
// missing, repeated or reordered answer fails.
struct Heard
{
    int Product;
    Purchase_Answer Answer;
    bool operator==(const Heard& o) const { return Product == o.Product && Answer == o.Answer; }
};

// Holds the scripted host, the recorded answers and two seller identities. The purchase state
// itself lives in the shared G, which is why a test with several cases has to set up again between
// them.
class PurchaseCycleTest : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        // Registers the entries through which the host calls the game; Store_Says relies on them
        // to deliver its result.
        Define_Host_Entries();
        Host.answer("purchaseIAB", "(I)V", eng::HostValue());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        G.Info.Set_Jewel(0);
        // Each item starts with a different count, so an amount added to the wrong item or sent
        // under the wrong name shows up.
        for (int k = 0; k < 7; ++k)
            G.Info.Set_Item_Count(k, k + 1);
    }

    // The next case of a table, from a fresh start and a host that heard nothing.
    void Next_Case()
    {
        // Ends the running set-up before starting another, so the pair stays balanced with the
        // calls the framework makes around the test. The host's records and Answers are fixture
        // members that SetUp does not clear, hence the two extra steps.
        TearDown();
        SetUp();
        Host.clearRecords();
        Answers.clear();
    }

    // Buys the super package, product 9, and records what the call-back hears. The call-back keeps
    // a pointer to the fixture, so it must not be called after the test has ended. Returns false
    // when the purchase is refused.
    bool Start(const void* seller = &Seller_A)
    {
        return G.Purchase.Start(seller, PRODUCT_SUPER_PACKAGE, [this](int product, Purchase_Answer a) {
            Answers.push_back({product, a});
        });
    }

    // the store's answer, as the host hands it over
    void Store_Says(int result)
    {
        // Delivery only puts the number in G.IAB_Result. Nothing is granted until Poll or
        // Orphan_Process looks at it, so a test can check the state in between.
        Host.fire("InAppBillingResult", {eng::HostValue::Int(result)});
        eng::HostEntries::instance().runFrame();
    }

    // Lists the product numbers handed to the store, in order. A refused Start must add nothing
    // here.
    std::vector<int> Purchases_Asked() const
    {
        std::vector<int> out;
        for (const auto& c : Host.callsTo("purchaseIAB"))
            out.push_back(c.args[0].i);
        return out;
    }

    ScriptedHost Host;
    std::vector<Heard> Answers;
    static const int Seller_A;
    static const int Seller_B;
};

// Only the addresses matter: a seller is recognised by its pointer, and two separate objects have
// different addresses even with equal values.
const int PurchaseCycleTest::Seller_A = 0;
const int PurchaseCycleTest::Seller_B = 0;

} // namespace

TEST_F(PurchaseCycleTest, SuperPackageGrantsGoldWithItsBonusTenOfEachBoosterAndSavesAndBacksUp)
{
    struct Row
    {
        int Percent;
        int Gold;
    };
    // The base is 44000. At 20 percent the bonus is 8800, giving 52800, and at 100 it doubles to
    // 88000. 50 is not a percent with a bonus, so it stays at 44000.
    for (const Row& row : {Row{0, 44000}, Row{20, 52800}, Row{30, 57200}, Row{50, 44000}, Row{100, 88000}}) {
        SCOPED_TRACE(row.Percent);
        SetUp();
        G.Gold_Bonus_Percent = row.Percent;
        ASSERT_TRUE(Start());
        // 0 means asked and not answered yet; -1, checked after the poll, means no purchase is
        // open.
        EXPECT_EQ(G.IAB_Result, 0);
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{9});
        Store_Says(1);
        G.Purchase.Poll(&Seller_A, 1.f / 60);

        EXPECT_EQ(G.IAB_Result, -1);
        EXPECT_FALSE(G.Purchase.Is_Pending());
        EXPECT_EQ(G.Purchase.Get_Product(), -1);
        EXPECT_EQ(Answers, (std::vector<Heard>{{9, Purchase_Answer::Granted}}));
        EXPECT_EQ(G.Info.Get_Jewel(), row.Gold);
        // Item k began at k + 1 and gains 10, so item 0 ends at 11 and item 5 at 16.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(G.Info.Get_Item_Count(k), k + 11) << k;
        EXPECT_EQ(G.Info.Get_Item_Count(6), 7) << "the moves item is not in the package";
        const std::string gold = "Gold=" + std::to_string(row.Gold);
        // The whole batch is compared in order, between its Clear and Send. Item 5 goes out before
        // item 4, so 16 comes ahead of 15.
        EXPECT_EQ(Host.cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", gold, "ITEM_HAMMER_NORMA=11", "ITEM_HAMMER_CROSS=12",
                                            "ITEM_HAMMER_COLOR=13", "ITEM_JEWEL_ROKET=14", "ITEM_JEWEL_BOMB=16",
                                            "ITEM_JEWEL_COLOR=15", "Send=NONE"}));
        // written to the main save
        Game_Info saved;
        // A separate object reads the file back, so the check cannot pass on values that are only
        // in memory.
        saved.Load();
        EXPECT_EQ(saved.Get_Jewel(), row.Gold);
        EXPECT_EQ(saved.Get_Item_Count(0), 11);
        EXPECT_EQ(saved.Get_Item_Count(5), 16);
        TearDown();
        Host.clearRecords();
        Answers.clear();
    }
}

TEST_F(PurchaseCycleTest, BonusIsTheStoresOwnPercentsOnly)
{
    struct Row
    {
        int Percent, Bonus;
    };
    // 30 percent of 44000 is 13200. 50 and -20 must give 0, not 22000 and -8800, so the percent is
    // not simply multiplied in.
    for (const Row& row : {Row{0, 0}, Row{20, 8800}, Row{30, 13200}, Row{50, 0}, Row{100, 44000}, Row{-20, 0}})
        EXPECT_EQ(Super_Package_Bonus(row.Percent), row.Bonus) << row.Percent;
}

TEST_F(PurchaseCycleTest, GoldStaysInsideWhatTheGameCounts)
{
    // Only 5 below the limit, the gold must stop at Counter_Max instead of taking the full 44000;
    // item 0 starts at the limit and stays there.
    G.Info.Set_Jewel(Game_Info::Counter_Max - 5);
    G.Info.Set_Item_Count(0, Game_Info::Counter_Max);
    ASSERT_TRUE(Purchase_Grant(PRODUCT_SUPER_PACKAGE));
    EXPECT_EQ(G.Info.Get_Jewel(), Game_Info::Counter_Max);
    EXPECT_EQ(G.Info.Get_Item_Count(0), Game_Info::Counter_Max);
}

TEST_F(PurchaseCycleTest, WordsOtherThanAnAnswerWaitAndFailuresGrantNothing)
{
    struct Row
    {
        int Word;
        bool Still_Pending;
        std::vector<Heard> Heard_Back;
    };
    // 2 and 3 close the purchase as failed. 0, -1 and the unknown 7 are no answers, so the
    // purchase stays open and a real answer can still come.
    const std::vector<Row> rows = {
        {0, true, {}},
        {-1, true, {}},
        {7, true, {}},
        {2, false, {{9, Purchase_Answer::Failed}}},
        {3, false, {{9, Purchase_Answer::Failed}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Word);
        SetUp();
        Answers.clear();
        ASSERT_TRUE(Start());
        Store_Says(row.Word);
        G.Purchase.Poll(&Seller_A, 1.f / 60);
        EXPECT_EQ(G.Purchase.Is_Pending(), row.Still_Pending);
        // A word that is no answer is left in place; a settled purchase puts back -1.
        EXPECT_EQ(G.IAB_Result, row.Still_Pending ? row.Word : -1);
        EXPECT_EQ(Answers, row.Heard_Back);
        EXPECT_EQ(G.Info.Get_Jewel(), 0);
        EXPECT_EQ(G.Info.Get_Item_Count(0), 1);
        EXPECT_TRUE(Host.cloudPairs().empty());
        TearDown();
    }
}

TEST_F(PurchaseCycleTest, ASecondStartWhilePendingStartsNothing)
{
    ASSERT_TRUE(Start());
    Store_Says(0);
    // Refused for another seller and, in the next line, for the same one. The store must have been
    // asked just once, or the player could pay twice.
    EXPECT_FALSE(Start(&Seller_B));
    EXPECT_FALSE(Start());
    EXPECT_EQ(Purchases_Asked(), std::vector<int>{9});
    // the second seller's poll does not take the first one's answer
    Store_Says(1);
    // The success is already waiting, but it belongs to the first seller. Taking it here would
    // report the grant to the wrong one.
    G.Purchase.Poll(&Seller_B, 1.f / 60);
    EXPECT_TRUE(G.Purchase.Is_Pending());
    G.Purchase.Poll(&Seller_A, 1.f / 60);
    EXPECT_EQ(G.Info.Get_Jewel(), 44000);
    // idle again: a new purchase may start
    EXPECT_TRUE(Start(&Seller_B));
}

TEST_F(PurchaseCycleTest, AProductWithoutAGrantIsNeverBought)
{
    // 6 is the first-purchase package's, which has no row yet; 11 and -1 no product
    for (int product : {6, 11, -1}) {
        SCOPED_TRACE(product);
        // The refusal comes before the store is asked, so nobody can pay for a product that has
        // nothing to give.
        EXPECT_FALSE(G.Purchase.Start(&Seller_A, product, nullptr));
        EXPECT_FALSE(G.Purchase.Is_Pending());
        EXPECT_EQ(G.IAB_Result, -1);
        EXPECT_TRUE(Purchases_Asked().empty());
        EXPECT_FALSE(Purchase_Grant(product));
        EXPECT_EQ(G.Info.Get_Jewel(), 0);
        EXPECT_TRUE(Host.cloudPairs().empty());
    }
}

// What each product of the shops gives at a sale percent, its save and its
// cloud batch, in the order the batch is sent.
TEST_F(PurchaseCycleTest, EachProductGrantsItsRowOfTheTable)
{
    // One product at one sale percent, with the amounts its grant must add to the starting counts.
    struct Row
    {
        int Product, Percent;
        int Gold;   // from 0
        int Items;  // added to each of items 0-5
        int Ticket; // added to each costume ticket
    };
    // Product 0 shows the percents: 1000 becomes 1300 at 30, but stays 1000 at 25, which has no
    // bonus. Product 3 at 20 gives 39000 + 7800 = 46800, and product 8 gives 22000 + 4400 = 26400.
    // The bonus raises gold only; product 8 adds 3 of each item with or without it.
    const Row rows[] = {
        {0, 30, 1300, 0, 0}, {0, 25, 1000, 0, 0},  {0, 0, 1000, 0, 0},  {1, 0, 5500, 0, 0},
        {2, 0, 12000, 0, 0}, {3, 20, 46800, 0, 0}, {4, 0, 70000, 0, 0}, {5, 100, 300000, 0, 0},
        {7, 30, 0, 0, 1},    {8, 20, 26400, 3, 0}, {8, 0, 22000, 3, 0}, {9, 30, 57200, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("product " + std::to_string(row.Product) + " at " + std::to_string(row.Percent) + " %");
        Next_Case();
        G.Gold_Bonus_Percent = row.Percent;
        for (int kind = 0; kind < 6; ++kind)
            G.Info.Set_Avata_Tiket(kind, kind);
        // Calls the grant itself, without a purchase or a store answer, so only the amounts, the
        // save and the batch are under test.
        ASSERT_TRUE(Purchase_Grant(row.Product));
        EXPECT_EQ(G.Info.Get_Jewel(), row.Gold);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(G.Info.Get_Item_Count(k), k + 1 + row.Items) << "item " << k;
        EXPECT_EQ(G.Info.Get_Item_Count(6), 7) << "the moves item is in no package";
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(G.Info.Get_Avata_Tiket(kind), kind + row.Ticket) << "ticket " << kind;
        std::vector<std::string> pairs;
        if (row.Product <= 5) {
            // Save_Count is read after the grant, so the batch must carry the same number that the
            // local save has reached.
            pairs = {"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                     "Gold=" + std::to_string(row.Gold), "Send=NONE"};
        } else if (row.Product == 7) {
            // The tickets started at 0 to 5 and each gained one. This batch carries neither gold
            // nor items.
            pairs = {"Clear=NONE", "K0=1", "K1=2", "K2=3", "K3=4", "K4=5", "K5=6", "Send=NONE"};
        } else {
            pairs = {"Clear=NONE",
                     "Gold=" + std::to_string(row.Gold),
                     "ITEM_HAMMER_NORMA=" + std::to_string(1 + row.Items),
                     "ITEM_HAMMER_CROSS=" + std::to_string(2 + row.Items),
                     "ITEM_HAMMER_COLOR=" + std::to_string(3 + row.Items),
                     "ITEM_JEWEL_ROKET=" + std::to_string(4 + row.Items),
                     "ITEM_JEWEL_BOMB=" + std::to_string(6 + row.Items),
                     "ITEM_JEWEL_COLOR=" + std::to_string(5 + row.Items),
                     "Send=NONE"};
        }
        EXPECT_EQ(Host.cloudPairs(), pairs);
        // the gold and items in the main save, the tickets in the attendance file only
        Game_Info saved;
        if (row.Ticket) {
            // Tickets are read back through the attendance file; the other products are checked
            // through the main save below.
            saved.Load_Attendance();
            EXPECT_EQ(saved.Get_Avata_Tiket(5), 5 + row.Ticket);
        } else {
            saved.Load();
            EXPECT_EQ(saved.Get_Jewel(), row.Gold);
            EXPECT_EQ(saved.Get_Item_Count(0), 1 + row.Items);
        }
    }
}

TEST_F(PurchaseCycleTest, AnUnansweredPurchaseGivesTheMenusBackAfterAMinuteAndALateSuccessStillGrants)
{
    ASSERT_TRUE(Start());
    // 3540 polls of 1/60 s make 59 s, still inside the wait. The 61 that follow pass 60 s with one
    // frame to spare for rounding in the summed times.
    for (int f = 0; f < 59 * 60; ++f)
        G.Purchase.Poll(&Seller_A, 1.f / 60);
    EXPECT_TRUE(Answers.empty());
    for (int f = 0; f < 61; ++f)
        G.Purchase.Poll(&Seller_A, 1.f / 60);
    EXPECT_EQ(Answers, (std::vector<Heard>{{9, Purchase_Answer::Timed_Out}}));
    // only once, and still pending
    for (int f = 0; f < 120 * 60; ++f)
        G.Purchase.Poll(&Seller_A, 1.f / 60);
    // Another two minutes bring no second timeout. The timeout only frees the menus: the purchase
    // stays open, and a new Start is still refused.
    EXPECT_EQ(Answers.size(), 1u);
    EXPECT_TRUE(G.Purchase.Is_Pending());
    EXPECT_EQ(G.IAB_Result, 0);
    EXPECT_FALSE(Start());

    Store_Says(1);
    G.Purchase.Poll(&Seller_A, 1.f / 60);
    // The same call-back hears Timed_Out first and Granted later, so a seller must be ready for a
    // second answer after the timeout.
    EXPECT_EQ(Answers.back(), (Heard{9, Purchase_Answer::Granted}));
    EXPECT_EQ(G.Info.Get_Jewel(), 44000);
    EXPECT_FALSE(G.Purchase.Is_Pending());
}

TEST_F(PurchaseCycleTest, ABadFrameTimeNeverEndsTheWait)
{
    ASSERT_TRUE(Start());
    // A negative time must not lengthen the wait, and a NaN added to the total would make every
    // later comparison false, so the wait would never end.
    for (float dt : {-100.f, 0.f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
        G.Purchase.Poll(&Seller_A, dt);
    EXPECT_TRUE(Answers.empty());
    // One step of 60 s is enough to end the wait, which shows that none of the times above was
    // added: with -100 counted, the total would still be -40.
    G.Purchase.Poll(&Seller_A, 60.f);
    EXPECT_EQ(Answers, (std::vector<Heard>{{9, Purchase_Answer::Timed_Out}}));
}

TEST_F(PurchaseCycleTest, ASuccessAfterTheSellerIsGoneIsGrantedOnceByTheLobbyFrame)
{
    ASSERT_TRUE(Start());
    G.Purchase.Leave(&Seller_B); // not the seller: changes nothing
    G.Purchase.Orphan_Process();
    Store_Says(1);
    // The success is there, but the seller has not left, so the lobby frame must keep its hands
    // off and leave the grant to Poll.
    G.Purchase.Orphan_Process();
    EXPECT_TRUE(G.Purchase.Is_Pending()) << "its seller still polls";
    EXPECT_EQ(G.Info.Get_Jewel(), 0);

    G.Purchase.Leave(&Seller_A);
    // After Leave the seller's pointer is no longer recognised, so a late Poll from it cannot take
    // the answer.
    G.Purchase.Poll(&Seller_A, 1.f / 60);
    EXPECT_TRUE(G.Purchase.Is_Pending()) << "a seller that left polls nothing";
    // The first call grants and closes the purchase, and the second finds nothing open. Granting
    // in both would give 88000.
    G.Purchase.Orphan_Process();
    G.Purchase.Orphan_Process();
    EXPECT_FALSE(G.Purchase.Is_Pending());
    EXPECT_EQ(G.IAB_Result, -1);
    EXPECT_EQ(G.Info.Get_Jewel(), 44000);
    // Nine pairs are one batch: Clear, Gold, six items and Send. A second grant would have added
    // nine more.
    EXPECT_EQ(Host.cloudPairs().size(), 9u);
    EXPECT_TRUE(Answers.empty()) << "nobody is left to hear it";
}

TEST_F(PurchaseCycleTest, TheLobbyFrameDropsAnOrphansFailureWaitsOnItsSilenceAndResetsStaleWords)
{
    struct Row
    {
        bool Pending;
        int Word;
        bool Pending_After;
        int Word_After;
    };
    // An orphan still waits on 0 and on the unknown 9, and is dropped on 2 or 3. With no purchase
    // open, whatever word is left goes back to -1.
    const std::vector<Row> rows = {
        {true, 0, true, 0},    {true, 2, false, -1},  {true, 3, false, -1},  {true, 9, true, 9},
        {false, 0, false, -1}, {false, 1, false, -1}, {false, 3, false, -1}, {false, -1, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.Pending) + " " + std::to_string(row.Word));
        SetUp();
        if (row.Pending) {
            ASSERT_TRUE(Start());
            G.Purchase.Leave(&Seller_A);
        }
        // Written directly, because the rows without a purchase need a word that no running
        // purchase explains.
        G.IAB_Result = row.Word;
        G.Purchase.Orphan_Process();
        EXPECT_EQ(G.Purchase.Is_Pending(), row.Pending_After);
        EXPECT_EQ(G.IAB_Result, row.Word_After);
        // This matters most for the row with word 1 and nothing pending: a leftover success must
        // not give any gold.
        EXPECT_EQ(G.Info.Get_Jewel(), 0);
        TearDown();
    }
}

// The store never answers: the wait ends with one log line; a later purchase
// is refused, with a line and the "try again later" message, until the store
// answers the first one; then it is sold again. Inside the wait a refusal
// tells the log only (the menus are off).
TEST_F(PurchaseCycleTest, APurchaseAfterAnUnansweredOneIsRefusedAloudUntilTheStoreSettlesIt)
{
    const std::string texts = "T\t1\r\nH\r\n127\tPlease try again later.\r\n";
    // Success and both failures must each free the cycle for the next purchase.
    for (int settle : {1, 2, 3}) {
        SCOPED_TRACE(settle);
        SetUp();
        Host.clearRecords();
        Host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
        G.Text.Load_Data(texts.data(), static_cast<long>(texts.size()), 0);
        ASSERT_TRUE(Start());
        // Capturing begins after the first Start, so the exact text below covers just the refusal,
        // the timeout and the second refusal.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Start(&Seller_B));
        // Is_Waiting covers only the 60 s in which the menus are held back. Is_Pending lasts until
        // the store answers, so after the timeout the first is false and the second still true.
        EXPECT_TRUE(G.Purchase.Is_Waiting());
        G.Purchase.Poll(&Seller_A, 61.f);
        EXPECT_FALSE(G.Purchase.Is_Waiting());
        EXPECT_TRUE(G.Purchase.Is_Pending());
        EXPECT_FALSE(Start(&Seller_B));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "kzq: purchase: product 9 refused; product 9 still waits for the store\n"
                  "kzq: purchase: no answer from the store for product 9 in 60 s; menus back\n"
                  "kzq: purchase: product 9 refused; product 9 still waits for the store\n");
        const auto told = Host.callsTo("MessageShow");
        // Two purchases were refused but only one message is shown: the first refusal fell inside
        // the wait and went to the log alone.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].args[0].s, "Please try again later.");
        EXPECT_EQ(Purchases_Asked(), std::vector<int>{9});

        Store_Says(settle);
        G.Purchase.Poll(&Seller_A, 1.f / 60);
        EXPECT_FALSE(G.Purchase.Is_Pending());
        EXPECT_TRUE(Start(&Seller_B));
        // The second 9 proves that the new purchase reached the store and was not merely accepted
        // by Start.
        EXPECT_EQ(Purchases_Asked(), (std::vector<int>{9, 9}));
    }
}

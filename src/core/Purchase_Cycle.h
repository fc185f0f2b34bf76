#pragma once
// The one store purchase the game can have going at a time, shared by every
// seller (the pause popup, the booster box, the shops). The host answers in
// G.IAB_Result; the pending product lives here, outside any popup, so an answer
// that comes after its seller is gone is still granted, by the next lobby frame.
//
// A new product for sale: its number below, and one row in the grant table
// (Purchase_Grant.cpp) with what it gives. The seller then only calls Start and,
// every frame, Poll, and gives the cycle up with Leave when it is destroyed.
#include <cstdint>
#include <functional>

// Store products, by the number the host knows them by.
enum Store_Product : int32_t {
    // the gold shop's six packs, in product order
    PRODUCT_GOLD_PACK_1 = 0,
    PRODUCT_GOLD_PACK_2 = 1,
    PRODUCT_GOLD_PACK_3 = 2,
    PRODUCT_GOLD_PACK_4 = 3,
    PRODUCT_GOLD_PACK_5 = 4,
    PRODUCT_GOLD_PACK_6 = 5,
    PRODUCT_COSTUME_PACKAGE = 7,
    PRODUCT_SPECIAL_PACKAGE = 8,
    PRODUCT_SUPER_PACKAGE = 9,
    PRODUCT_BOOSTER_BOX_PACKAGE = 10,
};

// What a seller hears of its purchase.
enum class Purchase_Answer {
    Granted,   // the store charged it; the player has it, saved and backed up
    Failed,    // failed or cancelled: nothing granted
    Timed_Out, // no answer yet after Wait_Seconds; still pending, a late success is granted
};

class Purchase_Cycle
{
public:
    using Answer_Fn = std::function<void(int product, Purchase_Answer answer)>;

    // Frame time a seller waits for the store before it gets its menus back.
    static constexpr float Wait_Seconds = 60.f;

    // Starts the purchase of product for seller (any address that names it until
    // Leave): IAB_Result 0, then the host is asked. False and nothing starts while
    // a purchase is pending, or for a product that has no grant; a refusal says
    // why in the log, and while an unanswered one is pending the player is told
    // to try again later. A pending purchase ends when the store answers it
    // (success or failure); nothing of it outlives the run.
    bool Start(const void* seller, int product, Answer_Fn answer);
    // The seller's per-frame step; the word is read only for the seller that
    // started the purchase. 1 grants, 2 or 3 fail, anything else waits.
    void Poll(const void* seller, float dt);
    // The seller goes away: an answer still to come is left to the lobby frame.
    void Leave(const void* seller);
    // The lobby frame: grants the success of a purchase whose seller is gone,
    // drops its failure, and puts back a word no purchase is waiting on.
    void Orphan_Process();

    bool Is_Pending() const { return m_Pending != 0; }
    // Pending and still inside its wait: the seller's menus are off.
    bool Is_Waiting() const { return m_Pending != 0 && !m_Timed_Out; }
    int Get_Product() const { return m_Product; }

private:
    // Back to idle; the seller's answer is handed back to be called last.
    Answer_Fn Finish();

    int32_t m_Pending = 0;
    int32_t m_Product = -1;
    float m_Waited = 0.f;
    bool m_Timed_Out = false;
    const void* m_Seller = nullptr;
    Answer_Fn m_Answer;
};

// G.Purchase.Leave, for a seller's inline destructor (a header that cannot hold G).
void Purchase_Leave(const void* seller);

// Whether product has a row in the grant table.
bool Purchase_Has_Grant(int product);
// Gives the player what product buys, writes the main save and sends the cloud
// batch. False, and nothing changes, for a product with no grant.
bool Purchase_Grant(int product);

// The sale bonus of gold at percent: int(percent x gold x 0.01) in single
// precision for the bonus percents the store runs (20, 30, 100), else 0.
int32_t Sale_Bonus(int32_t percent, int32_t gold);

// The gold of each gold pack, in product order (the bonus printed on its row
// is already part of it), and of the special and super packages.
constexpr int32_t Gold_Pack_Count = 6;
constexpr int32_t Gold_Pack_Gold[Gold_Pack_Count] = {1000, 5500, 12000, 39000, 70000, 150000};
constexpr int32_t Special_Package_Gold = 22000;
constexpr int32_t Super_Package_Gold = 44000;
// The super package's bonus at percent.
int32_t Super_Package_Bonus(int32_t percent);

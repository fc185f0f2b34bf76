/*
 * Carries one store purchase from Start to its answer, which arrives through the shared word
 * G.IAB_Result. Start resets the word and asks the host; from then on Poll reads it each frame for
 * the seller, or Orphan_Process does once Leave has cleared the seller. Both go back to idle
 * through Finish before they grant.
 */
#include "core/Purchase_Cycle.h"

#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "platform/base/Log.h"

#include <cmath>
#include <utility>

namespace {
// "Please try again later."
constexpr int TEXT_TRY_LATER = 127;
} // namespace

bool Purchase_Cycle::Start(const void* seller, int product, Answer_Fn answer)
{
    if (!Purchase_Has_Grant(product)) {
        eng::log(eng::LogLevel::Error, "purchase: product %d has no grant; not sold", product);
        return false;
    }
    if (m_Pending != 0 || m_Product != -1) {
        eng::log(eng::LogLevel::Error, "purchase: product %d refused; product %d still waits for the store", product,
                 m_Product);
        if (m_Timed_Out)
            Toast(G.Text.Get_Text(TEXT_TRY_LATER));
        return false;
    }
    m_Pending = 1;
    m_Product = product;
    m_Waited = 0.f;
    m_Timed_Out = false;
    m_Seller = seller;
    m_Answer = std::move(answer);
    // Cleared before the host is asked: done after, it could wipe a quick answer.
    G.IAB_Result = 0;
    InAppBuyItem(product);
    return true;
}

void Purchase_Cycle::Poll(const void* seller, float dt)
{
    if (m_Pending != 1 || seller == nullptr || seller != m_Seller)
        return;
    const int product = m_Product;
    const int32_t word = G.IAB_Result;
    if (word == 1) {
        // Finish comes first, and product was copied beforehand because Finish resets m_Product.
        // The cycle is then idle when answer runs, so it may call Start again at once.
        Answer_Fn answer = Finish();
        Purchase_Grant(product);
        if (answer)
            answer(product, Purchase_Answer::Granted);
        return;
    }
    if (word == 2 || word == 3) {
        Answer_Fn answer = Finish();
        if (answer)
            answer(product, Purchase_Answer::Failed);
        return;
    }
    // The word is tested above this line, so a late answer still counts after the timeout. A NaN
    // dt added to m_Waited would keep it from ever reaching the limit.
    if (m_Timed_Out || !std::isfinite(dt) || dt <= 0.f)
        return;
    m_Waited += dt;
    if (m_Waited >= Wait_Seconds) {
        m_Timed_Out = true;
        eng::log(eng::LogLevel::Error, "purchase: no answer from the store for product %d in %.0f s; menus back",
                 product, static_cast<double>(Wait_Seconds));
        if (m_Answer) {
            // a copy: the seller may give the cycle up from inside its answer
            Answer_Fn answer = m_Answer;
            answer(product, Purchase_Answer::Timed_Out);
        }
    }
}

void Purchase_Cycle::Leave(const void* seller)
{
    if (seller == nullptr || seller != m_Seller)
        return;
    m_Seller = nullptr;
    m_Answer = nullptr;
}

void Purchase_Cycle::Orphan_Process()
{
    if (m_Pending == 0) {
        if (G.IAB_Result != -1)
            G.IAB_Result = -1;
        return;
    }
    // A seller still in place takes the answer in its own Poll.
    if (m_Seller != nullptr)
        return;
    const int product = m_Product;
    const int32_t word = G.IAB_Result;
    if (word == 1) {
        Finish();
        Purchase_Grant(product);
    } else if (word == 2 || word == 3) {
        Finish();
    }
}

void Purchase_Leave(const void* seller)
{
    G.Purchase.Leave(seller);
}

Purchase_Cycle::Answer_Fn Purchase_Cycle::Finish()
{
    G.IAB_Result = -1;
    m_Pending = 0;
    m_Product = -1;
    m_Waited = 0.f;
    m_Timed_Out = false;
    m_Seller = nullptr;
    return std::exchange(m_Answer, nullptr);
}

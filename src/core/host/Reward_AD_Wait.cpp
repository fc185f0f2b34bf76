/*
 * Turns the two reward words in G into one answer and resets them together with the clock, ready
 * for the next ad.
 */
#include "core/host/Reward_AD_Wait.h"

#include "core/_G.h"
#include "platform/base/Log.h"

Reward_AD_Wait::Answer Reward_AD_Wait::Poll(float dt)
{
    const bool cancelled = G.Reward_AD_Cancel == 1;
    const bool granted = !cancelled && G.Reward_AD_OK == 1;
    if (!cancelled && !granted) {
        Waited += dt;
        if (Waited < Limit)
            return Answer::Waiting;
        eng::log(eng::LogLevel::Error, "reward ad: no answer from the host in %.0f s; taken as cancelled",
                 static_cast<double>(Limit));
    }
    // A grant leaves Reward_AD_Cancel alone, since granted already means it was not 1.
    G.Reward_AD_OK = -1;
    if (!granted)
        G.Reward_AD_Cancel = 0;
    Waited = 0.f;
    return granted ? Answer::Granted : Answer::Cancelled;
}

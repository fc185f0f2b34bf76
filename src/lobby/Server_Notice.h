#pragma once
// The notice of the remote configuration on a dark bar at the bottom of the
// lobby, in the player's language; a notice of several lines cycles through
// them, each sliding in and staying 5 s. A member of the lobby.

#include <cstdint>
#include <memory>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"

namespace eng {
class Node;
}

class Server_Notice : public eng::Layer
{
public:
    static constexpr int32_t LINE_BYTES = 128;
    using Line = char[LINE_BYTES];

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Server_Notice() = default;
    ~Server_Notice() override
    {
        // The label's motion calls back into us: it must not outlive the ticker.
        if (m_Label)
            m_Label->stopAllActions();
        if (m_Bar)
            m_Bar->release();
    }

    // Builds the bar, hidden, and its label on the layer.
    void Init_Server_Notice(eng::Node* layer);
    // Picks the current language's notice and starts the ticker.
    void Set_Text();
    // Picks it again after a language change.
    void Refresh_Language();
    // The motion's end: the next line slides in.
    void Callback_Next(eng::Node* node);

    // The slot of G's notice texts a language reads, or -1 for a language without one.
    static int32_t Slot_Of(int32_t language);

protected:
    // ---- the bar is on the given layer; the ticker keeps it until it goes ----
    eng::Sprite* m_Bar = nullptr;
    eng::Label* m_Label = nullptr;
    // m_Line_Count lines of the notice, each cut to fit with its terminator.
    std::unique_ptr<Line[]> m_Lines;
    int32_t m_Line_Count = 0;
    int32_t m_Line_Index = 0;

private:
    void Pick_Text();
    void Run_Line();
};

#pragma once
// The notice of the remote configuration on a dark bar at the bottom of the
// lobby, in the player's language; a notice of several lines cycles through
// them, each sliding in and staying 5 s. A member of the lobby.

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Server_Notice : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Server_Notice() = default;
    ~Server_Notice() override = default;

    // Builds the bar, hidden, and its label on the layer.
    void Init_Server_Notice(eng::Node* layer);
    // Picks the current language's notice and starts the ticker.
    void Set_Text();
    // Picks it again after a language change.
    void Refresh_Language();
    void Callback_Next(eng::Node* node);
};

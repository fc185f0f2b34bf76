// Until its own code lands: shows no notice.
#include "lobby/Server_Notice.h"

void Server_Notice::Init_Server_Notice(eng::Node*)
{
    // not built yet: Server_Notice (W2-61)
}

void Server_Notice::Set_Text()
{
    // not built yet: Server_Notice (W2-61)
}

void Server_Notice::Refresh_Language()
{
    // not built yet: Server_Notice (W2-61)
}

void Server_Notice::Callback_Next(eng::Node*)
{
    // not built yet: Server_Notice (W2-61)
}

#pragma once
// The host's side of the inbox: its messages handed over through the real
// entry points, as the host activity hands them, then the list's result.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/HostValue.h"
#include "support/ScriptedHost.h"

// A message the host holds.
struct Host_Message
{
    std::string Id;
    std::string Name;
    int32_t Type;
    int32_t Part; // the six part ids count up from here; 0 for none
};

inline void Fire_Message_List(ScriptedHost& host, const std::vector<Host_Message>& list, int32_t word)
{
    int index = 0;
    for (const Host_Message& m : list) {
        eng::HostArgs a = {eng::HostValue::Int(index++), eng::HostValue::Int(7), eng::HostValue::Int(m.Type),
                           eng::HostValue::String(m.Id), eng::HostValue::String(m.Name)};
        for (int k = 0; k < 6; ++k)
            a.push_back(eng::HostValue::Int(m.Part ? m.Part + k : 0));
        host.fire("SetMessgeList", a);
    }
    host.fire("MessageListResult", {eng::HostValue::Int(word), eng::HostValue::Int(static_cast<int>(list.size()))});
}

#pragma once

#include "platform/host/HostValue.h"

#include <functional>
#include <string>
#include <vector>

// A host activity for tests. Only the methods the test answers exist (so a
// look-up of anything else fails); every call and every look-up is recorded
// in order; entry points can be fired now, some frames later, or twice.
class ScriptedHost
{
public:
    static const char* const kActivityClass; // "org/nerolan/lumo/AppActivity"

    struct Call
    {
        std::string name;
        std::string signature;
        bool isStatic;
        eng::HostArgs args;
    };
    struct Lookup
    {
        std::string className, name, signature;
        bool isStatic;
        bool found;
    };
    using Answer = std::function<eng::HostValue(const eng::HostArgs&)>;

    // Takes over the method table and the host frame; "getActivity" answers.
    ScriptedHost();
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // The method exists and gives this result (a void method: HostValue()).
    void answer(const std::string& name, const std::string& signature, const eng::HostValue& result,
                bool isStatic = true);
    void answer(const std::string& name, const std::string& signature, Answer answer, bool isStatic = true);
    // The method is not there: its look-up fails.
    void remove(const std::string& name, const std::string& signature);

    // Entry points (full exported name, or the part after the activity prefix).
    void fire(const std::string& entry, const eng::HostArgs& args = eng::HostArgs());
    void fireAfter(int frames, const std::string& entry, const eng::HostArgs& args = eng::HostArgs());

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsTo(const std::string& name) const;
    const std::vector<Lookup>& lookups() const { return lookups_; }
    void clearRecords();
    // "name(args)" per call, one line each, for readable failures.
    std::string transcript() const;
    // The cloud backup's pairs the host was handed (FB_Save_Data's text and int
    // calls), "key=value" each, in order.
    std::vector<std::string> cloudPairs() const;

private:
    struct Later
    {
        int frames;
        std::string entry;
        eng::HostArgs args;
    };
    void frame();
    static std::string fullEntryName(const std::string& entry);

    std::vector<Call> calls_;
    std::vector<Lookup> lookups_;
    std::vector<Later> later_;
};

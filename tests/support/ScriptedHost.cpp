/*
 * Plays the host's side of the bridge for a test, in both directions. Calls from the game reach a
 * wrapper that logs them and then runs the test's answer; entry points go the other way, posted to
 * the entry queue at once or after a countdown run by the host frame. The bridge and the queue are
 * process-wide, so one instance should live at a time, and building one clears what an earlier
 * test left.
 */
#include "ScriptedHost.h"

#include "platform/host/HostBridge.h"
#include "platform/host/HostEntries.h"

using eng::HostArgs;
using eng::HostBridge;
using eng::HostEntries;
using eng::HostValue;

const char* const ScriptedHost::kActivityClass = "org/nerolan/lumo/AppActivity";

ScriptedHost::ScriptedHost()
{
    HostBridge::instance().removeAllMethods();
    HostEntries::instance().clearQueue();
    HostBridge::instance().setLookupObserver(
        [this](const std::string& c, const std::string& n, const std::string& s, bool isStatic, bool found) {
            lookups_.push_back({c, n, s, isStatic, found});
        });
    HostEntries::instance().setHostFrame([this] { frame(); });
    // Comes after removeAllMethods, which would drop it again.
    answer("getActivity", "()Ljava/lang/Object;", HostValue::Object(1));
}

ScriptedHost::~ScriptedHost()
{
    // The observer and the method wrappers hold this object's address, so they must go before its
    // records do.
    HostBridge::instance().setLookupObserver(nullptr);
    HostBridge::instance().removeAllMethods();
    HostEntries::instance().clearQueue();
}

void ScriptedHost::answer(const std::string& name, const std::string& signature, const HostValue& result, bool isStatic)
{
    answer(
        name, signature, [result](const HostArgs&) { return result; }, isStatic);
}

void ScriptedHost::answer(const std::string& name, const std::string& signature, Answer answer, bool isStatic)
{
    // The call is logged before the answer runs, so an answer that reads the records finds its own
    // call there.
    auto method = [this, name, signature, isStatic, answer](const HostArgs& args) {
        calls_.push_back({name, signature, isStatic, args});
        return answer(args);
    };
    // Removing first lets a test answer the same name and signature again with a new result.
    HostBridge::instance().removeMethod(kActivityClass, name, signature);
    if (isStatic)
        HostBridge::instance().addStaticMethod(kActivityClass, name, signature, method);
    else
        HostBridge::instance().addInstanceMethod(kActivityClass, name, signature, method);
}

void ScriptedHost::remove(const std::string& name, const std::string& signature)
{
    HostBridge::instance().removeMethod(kActivityClass, name, signature);
}

std::string ScriptedHost::fullEntryName(const std::string& entry)
{
    return entry.compare(0, 5, "Java_") == 0 ? entry : "Java_org_nerolan_lumo_AppActivity_" + entry;
}

void ScriptedHost::fire(const std::string& entry, const HostArgs& args)
{
    HostEntries::instance().post(fullEntryName(entry), args);
}

void ScriptedHost::fireAfter(int frames, const std::string& entry, const HostArgs& args)
{
    later_.push_back({frames, fullEntryName(entry), args});
}

void ScriptedHost::frame()
{
    std::vector<Later> still;
    for (Later& l : later_) {
        // The count drops before it is tested: 3 posts on the third frame, while 1, 0 or less
        // posts on the next one. Entries due together keep the order they were scheduled in.
        if (--l.frames <= 0)
            HostEntries::instance().post(l.entry, l.args);
        else
            still.push_back(l);
    }
    later_.swap(still);
}

std::vector<ScriptedHost::Call> ScriptedHost::callsTo(const std::string& name) const
{
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name)
            out.push_back(c);
    return out;
}

void ScriptedHost::clearRecords()
{
    calls_.clear();
    lookups_.clear();
}

std::string ScriptedHost::transcript() const
{
    std::string out;
    for (const Call& c : calls_)
        out += c.name + eng::describeArgs(c.args) + "\n";
    return out;
}

std::vector<std::string> ScriptedHost::cloudPairs() const
{
    std::vector<std::string> out;
    // Only answered methods are logged, so a pair shows up only if the test answered its call.
    // Each such call must carry a key and a value, as both are read unchecked.
    for (const Call& c : calls_) {
        if (c.name == "FBSave_String")
            out.push_back(c.args[0].s + "=" + c.args[1].s);
        else if (c.name == "FBSave_Int")
            out.push_back(c.args[0].s + "=" + std::to_string(c.args[1].i));
    }
    return out;
}

#pragma once

#include "platform/host/HostValue.h"

#include <functional>
#include <map>
#include <string>

namespace eng {

// What a look-up hands back: the class reference (release it with
// deleteLocalRef) and the method found.
struct HostMethodInfo
{
    int classRef = 0;
    const void* method = nullptr;
};

// The host activity's methods, keyed by class name, method name and
// signature, exactly as the game looks them up. A host (desktop or scripted)
// fills the table; the game only looks up and calls.
class HostBridge
{
public:
    using Method = std::function<HostValue(const HostArgs& args)>;
    // Sees every look-up, found or not (tests record them).
    using LookupObserver = std::function<void(const std::string& className, const std::string& name,
                                              const std::string& signature, bool isStatic, bool found)>;

    static HostBridge& instance();

    // False when the signature cannot be parsed.
    bool addStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                         Method method);
    bool addInstanceMethod(const std::string& className, const std::string& name, const std::string& signature,
                           Method method);
    void removeMethod(const std::string& className, const std::string& name, const std::string& signature);
    void removeAllMethods();
    void setLookupObserver(LookupObserver observer) { observer_ = std::move(observer); }

    // Look-ups. False (and info untouched) when the table has no such method.
    bool getStaticMethodInfo(HostMethodInfo& info, const char* className, const char* name, const char* signature);
    bool getMethodInfo(HostMethodInfo& info, const char* className, const char* name, const char* signature);

    // Calls with arguments of the kinds the signature names. A mismatch is a
    // fault in the caller: it is logged and the result kind's zero comes back.
    HostValue callStatic(const HostMethodInfo& info, const HostArgs& args = HostArgs());
    HostValue callInstance(const HostValue& object, const HostMethodInfo& info, const HostArgs& args = HostArgs());
    void deleteLocalRef(HostMethodInfo& info);
    // Class references handed out and not yet released.
    int liveLocalRefs() const { return liveRefs_; }

private:
    struct Entry
    {
        std::string className, name, signature;
        bool isStatic;
        HostSignature parsed;
        Method method;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    HostBridge() = default;
    bool add(bool isStatic, const std::string& className, const std::string& name, const std::string& signature,
             Method method);
    bool lookup(HostMethodInfo& info, bool isStatic, const char* className, const char* name, const char* signature);
    HostValue call(const Entry* entry, const HostArgs& args);

    std::map<Key, Entry> methods_;
    LookupObserver observer_;
    int liveRefs_ = 0;
    int nextRef_ = 1;
};

} // namespace eng

/*
 * Keeps a table of callable host methods and runs them for the game, checking the arguments going
 * in and the kind of result coming out. A method is added under its class, name and signature; a
 * look-up puts a pointer to its entry into a HostMethodInfo, and the call functions take that
 * pointer back. It points into the map itself, so it stays good while other entries come and go,
 * but must not be used once its own entry is removed. Each successful look-up also counts one live
 * reference until deleteLocalRef gives it back.
 */
#include "platform/host/HostBridge.h"

#include "platform/base/Log.h"

#include <tuple>

namespace eng {

namespace {

// The other fields keep their defaults, so setting the kind is enough: Int gives 0, String an
// empty text, Object the null handle.
HostValue zeroOf(HostKind kind)
{
    HostValue v;
    v.kind = kind;
    return v;
}

} // namespace

HostBridge& HostBridge::instance()
{
    static HostBridge bridge;
    return bridge;
}

bool HostBridge::add(bool isStatic, const std::string& className, const std::string& name, const std::string& signature,
                     Method method)
{
    HostSignature parsed = HostSignature::parse(signature);
    if (!parsed.valid || !method)
        return false;
    // isStatic is not part of the key, so a static and an instance method with the same three
    // strings share one slot and the later one wins. Replacing assigns into the existing node, so
    // an info looked up earlier calls the new method.
    methods_[Key(className, name, signature)] = Entry{className, name, signature, isStatic, parsed, std::move(method)};
    return true;
}

bool HostBridge::addStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                                 Method method)
{
    return add(true, className, name, signature, std::move(method));
}

bool HostBridge::addInstanceMethod(const std::string& className, const std::string& name, const std::string& signature,
                                   Method method)
{
    return add(false, className, name, signature, std::move(method));
}

void HostBridge::removeMethod(const std::string& className, const std::string& name, const std::string& signature)
{
    methods_.erase(Key(className, name, signature));
}

void HostBridge::removeAllMethods()
{
    methods_.clear();
}

bool HostBridge::lookup(HostMethodInfo& info, bool isStatic, const char* className, const char* name,
                        const char* signature)
{
    std::string c = className ? className : "", n = name ? name : "", s = signature ? signature : "";
    auto it = methods_.find(Key(c, n, s));
    // A method registered as the other sort counts as not found, and the observer is told so too.
    bool found = it != methods_.end() && it->second.isStatic == isStatic;
    if (observer_)
        observer_(c, n, s, isStatic, found);
    if (!found)
        return false;
    info.classRef = nextRef_++;
    info.method = &it->second;
    ++liveRefs_;
    return true;
}

bool HostBridge::getStaticMethodInfo(HostMethodInfo& info, const char* className, const char* name,
                                     const char* signature)
{
    return lookup(info, true, className, name, signature);
}

bool HostBridge::getMethodInfo(HostMethodInfo& info, const char* className, const char* name, const char* signature)
{
    return lookup(info, false, className, name, signature);
}

HostValue HostBridge::call(const Entry* entry, const HostArgs& args)
{
    if (!entry->parsed.accepts(args)) {
        log(LogLevel::Error, "host call %s%s refused its arguments %s", entry->name.c_str(), entry->signature.c_str(),
            describeArgs(args).c_str());
        return zeroOf(entry->parsed.result);
    }
    // the entry may be replaced while it runs (a host re-registering): call a copy
    Method method = entry->method;
    HostKind result = entry->parsed.result;
    HostValue v = method(args);
    // A method that answers with the wrong kind gives the declared kind's zero, so the caller can
    // read the field the signature promises.
    return v.kind == result ? v : zeroOf(result);
}

HostValue HostBridge::callStatic(const HostMethodInfo& info, const HostArgs& args)
{
    const Entry* entry = static_cast<const Entry*>(info.method);
    if (!entry)
        return HostValue();
    if (!entry->isStatic)
        return zeroOf(entry->parsed.result);
    return call(entry, args);
}

HostValue HostBridge::callInstance(const HostValue& object, const HostMethodInfo& info, const HostArgs& args)
{
    const Entry* entry = static_cast<const Entry*>(info.method);
    if (!entry)
        return HostValue();
    if (entry->isStatic || object.kind != HostKind::Object || object.object == 0)
        return zeroOf(entry->parsed.result);
    return call(entry, args);
}

void HostBridge::deleteLocalRef(HostMethodInfo& info)
{
    // Zeroing the reference makes a second release of the same info do nothing, which keeps the
    // count right.
    if (info.classRef != 0) {
        --liveRefs_;
        info.classRef = 0;
    }
}

} // namespace eng

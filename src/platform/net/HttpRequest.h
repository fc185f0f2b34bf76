#pragma once

#include "platform/base/Ref.h"

#include <functional>
#include <string>

namespace eng {

class HttpClient;
class HttpResponse;
class HttpRequestOwner;

// One GET. Created with refcount 1: hand it to HttpClient::send, then release
// your reference; the client keeps it until the completion has run.
class HttpRequest : public Ref
{
public:
    enum class Type { GET };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // A plain completion; nothing is kept alive for it.
    void setResponseCallback(Callback callback);
    // The target is retained until the request ends, so its completion still
    // runs after the target's scene was replaced.
    void setResponseCallback(Ref* target, Callback callback);
    // The request is cancelled without a call-back when the owner goes.
    void setOwner(HttpRequestOwner* owner) { owner_ = owner; }

    Ref* getTarget() const { return target_; }
    HttpRequestOwner* getOwner() const { return owner_; }
    const Callback& getCallback() const { return callback_; }

private:
    ~HttpRequest() override;

    Type type_ = Type::GET;
    std::string url_;
    std::string tag_;
    Callback callback_;
    Ref* target_ = nullptr; // retained while set
    HttpRequestOwner* owner_ = nullptr;
};

// Whatever holds one of these has its pending requests cancelled when it is
// destroyed; they never call back.
class HttpRequestOwner
{
public:
    HttpRequestOwner() = default;
    HttpRequestOwner(const HttpRequestOwner&) {}
    HttpRequestOwner& operator=(const HttpRequestOwner&) { return *this; }
    virtual ~HttpRequestOwner();

    void cancelHttpRequests();
};

} // namespace eng

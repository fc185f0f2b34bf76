/*
 * Manages the target a request keeps alive and has an owner's destruction cancel its pending
 * requests.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpClient.h"

namespace eng {

HttpRequest::~HttpRequest()
{
    if (target_)
        target_->release();
}

void HttpRequest::setResponseCallback(Callback callback)
{
    // A target set earlier stays retained; this replaces just the call-back.
    callback_ = std::move(callback);
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback)
{
    retainAssign(target_, target);
    callback_ = std::move(callback);
}

HttpRequestOwner::~HttpRequestOwner()
{
    cancelHttpRequests();
}

void HttpRequestOwner::cancelHttpRequests()
{
    HttpClient::getInstance()->cancelAllOf(this);
}

} // namespace eng

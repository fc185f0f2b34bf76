/*
 * Runs HTTPS GETs without blocking, by driving libcurl's multi interface from poll(). send()
 * retains the request, wraps it in a Transfer and adds it to the list. poll() then moves the data,
 * which onBody() collects, and finishes the transfers that ended: take it off the list, fill in
 * the response, log, call back, release. Cancelling uses the same take() and release but skips the
 * call-back. Call-backs and releases may send or cancel other requests, so list positions are
 * looked up again after them.
 */
#include "platform/net/HttpClient.h"

#include "platform/base/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Director.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Replies bigger than this are a fault of the far end, not a picture.
const size_t kMaxBody = 32u * 1024u * 1024u;

// State of one request in flight. libcurl holds raw pointers to this object and to its error
// buffer, so it lives on the heap and must not move or die before the easy handle is cleaned up.
struct Transfer
{
    HttpRequest* request = nullptr; // retained
    CURL* easy = nullptr;
    std::unique_ptr<HttpResponse> response;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    // Unique per send, so a new Transfer at a reused address can be told from the old one.
    unsigned long serial = 0;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    Transfer* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::vector<char>* body = t->response->getResponseData();
    // A body of exactly kMaxBody bytes still passes. Returning 0 for a non-empty block makes
    // libcurl abort the transfer with a write error.
    if (body->size() + n > kMaxBody) {
        t->tooLarge = true;
        return 0;
    }
    body->insert(body->end(), data, data + n);
    return n;
}

// Why a transfer ended without a reply, as the log says it.
std::string failure(const Transfer& t, CURLcode result)
{
    // Checked first, since libcurl itself would report just a write error here.
    if (t.tooLarge)
        return "reply too large";
    // The buffer can be empty, for instance when no handle was made; the generic text for the code
    // is used then.
    std::string why = t.error[0] ? t.error : curl_easy_strerror(result);
    if (result == CURLE_UNSUPPORTED_PROTOCOL)
        return "refused, only https is used (" + why + ")";
    return why;
}

// The address as the log shows it: a query may carry a key or a token, so it
// is never written out.
std::string shownUrl(const std::string& url)
{
    // "pic?k=1" is shown as "pic?...", and so is "pic#top".
    size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?...";
}

// One line per finished request: a failure always, a success with --verbose.
void logOutcome(const HttpRequest& request, const HttpResponse& response)
{
    std::string what = "GET " + shownUrl(request.getUrl());
    if (!request.getTag().empty())
        what += " (" + request.getTag() + ")";
    if (!response.getErrorBuffer().empty())
        log(LogLevel::Error, "%s failed: %s", what.c_str(), response.getErrorBuffer().c_str());
    else if (!response.isSucceed())
        log(LogLevel::Error, "%s failed: status %ld", what.c_str(), response.getResponseCode());
    else
        log(LogLevel::Info, "%s: status %ld, %zu bytes", what.c_str(), response.getResponseCode(),
            response.body().size());
}

} // namespace

struct HttpClient::Impl
{
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::string caFile;
    double connectTimeout = 10.0;
    double totalTimeout = 30.0;
    unsigned long nextSerial = 1;

    // Moves a transfer out of the list and hands it to the caller, who must still release the
    // request. The handle leaves the multi handle before it is cleaned up, the order libcurl
    // requires.
    std::unique_ptr<Transfer> take(size_t index)
    {
        std::unique_ptr<Transfer> t = std::move(transfers[index]);
        transfers.erase(transfers.begin() + static_cast<long>(index));
        if (t->easy) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
            t->easy = nullptr;
        }
        return t;
    }

    // Returns null when libcurl cannot create a handle. The CA file and timeouts are read here, so
    // changing them affects later sends, not transfers already under way.
    CURL* makeEasy(Transfer* t)
    {
        CURL* easy = curl_easy_init();
        if (!easy)
            return nullptr;
        curl_easy_setopt(easy, CURLOPT_URL, t->request->getUrl().c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // https only, for the request and every redirect: a plain-http hop could hand us anyone's reply
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Seconds become whole milliseconds, 0.25 giving 250. libcurl takes 0 as its default
        // connect timeout here, and as no limit at all for the total below.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout * 1000));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout * 1000));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
        // Lets poll() get from a finished easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t);
        return easy;
    }
};

HttpClient* HttpClient::getInstance()
{
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() : impl_(new Impl)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // Must precede the multi cleanup, because take() still removes handles from it.
    cancelAll();
    curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

// Null is ignored. Sending the same request twice makes two transfers, each with its own retain.
void HttpClient::send(HttpRequest* request)
{
    if (!request)
        return;
    request->retain();
    std::unique_ptr<Transfer> t(new Transfer);
    t->request = request;
    t->serial = impl_->nextSerial++;
    t->response.reset(new HttpResponse(request));
    t->easy = impl_->makeEasy(t.get());
    if (t->easy && curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
    }
    // a transfer without a handle fails at the next poll, still on the main thread
    impl_->transfers.push_back(std::move(t));
}

void HttpClient::poll()
{
    if (impl_->transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    // Results are copied out before any is handled: a message from libcurl does not survive the
    // removal of its handle, and call-backs may change the list.
    struct Done
    {
        Transfer* transfer;
        unsigned long serial;
        CURLcode result;
    };
    std::vector<Done> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        Transfer* t = reinterpret_cast<Transfer*>(priv);
        done.push_back({t, t->serial, msg->data.result});
    }
    // Transfers that got no handle produce no message from libcurl, so they are added here as
    // failed.
    for (const auto& t : impl_->transfers)
        if (!t->easy)
            done.push_back({t.get(), t->serial, CURLE_FAILED_INIT});

    for (const Done& d : done) {
        // an earlier completion may have cancelled this one (and a new one reused its memory)
        auto it =
            std::find_if(impl_->transfers.begin(), impl_->transfers.end(), [&](const std::unique_ptr<Transfer>& t) {
                return t.get() == d.transfer && t->serial == d.serial;
            });
        if (it == impl_->transfers.end())
            continue;
        // Read before take(), which destroys the handle. It stays 0 if there was no handle or no
        // reply.
        long status = 0;
        if (d.transfer->easy)
            curl_easy_getinfo(d.transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // Off the list before the call-back, so cancelling this request from inside it finds
        // nothing and cannot release it twice. The response dies with t at the end of this pass.
        std::unique_ptr<Transfer> t = impl_->take(static_cast<size_t>(it - impl_->transfers.begin()));

        HttpResponse* response = t->response.get();
        response->setResponseCode(status);
        // A 404 that arrived whole is no success, yet its error buffer stays empty and its body is
        // kept.
        response->setSucceed(d.result == CURLE_OK && status >= 200 && status < 300);
        if (d.result != CURLE_OK)
            response->setErrorBuffer(failure(*t, d.result));
        logOutcome(*t->request, *response);

        HttpRequest* request = t->request;
        if (request->getCallback())
            request->getCallback()(this, response);
        // Comes after the call-back, which is stored in the request. It may destroy the request
        // and, through it, the target.
        request->release();
    }
}

// Drops the first transfer of this request; if it was sent twice, the other goes on. An unknown
// request is ignored.
void HttpClient::cancel(HttpRequest* request)
{
    for (size_t i = 0; i < impl_->transfers.size(); ++i) {
        if (impl_->transfers[i]->request == request) {
            impl_->take(i)->request->release();
            return;
        }
    }
}

void HttpClient::cancelAllOf(const HttpRequestOwner* owner)
{
    // Requests without an owner hold null, so a null argument would otherwise match all of them.
    if (!owner)
        return;
    // a release may destroy a target that cancels more: search afresh each time
    for (;;) {
        auto it = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                               [&](const std::unique_ptr<Transfer>& t) { return t->request->getOwner() == owner; });
        if (it == impl_->transfers.end())
            return;
        impl_->take(static_cast<size_t>(it - impl_->transfers.begin()))->request->release();
    }
}

void HttpClient::cancelAll()
{
    // The size is read afresh on each pass, as a release may itself cancel more.
    while (!impl_->transfers.empty())
        impl_->take(impl_->transfers.size() - 1)->request->release();
}

int HttpClient::attachToDirector()
{
    // The hook captures nothing and ignores the frame time.
    return Director::getInstance()->addFrameHook(FrameSlot::HTTP, [](float) { HttpClient::getInstance()->poll(); });
}

int HttpClient::pendingCount() const
{
    return static_cast<int>(impl_->transfers.size());
}

void HttpClient::setCaFile(const std::string& path)
{
    impl_->caFile = path;
}

const std::string& HttpClient::getCaFile() const
{
    return impl_->caFile;
}

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds)
{
    impl_->connectTimeout = connectSeconds;
    impl_->totalTimeout = totalSeconds;
}

double HttpClient::getConnectTimeout() const
{
    return impl_->connectTimeout;
}

double HttpClient::getTotalTimeout() const
{
    return impl_->totalTimeout;
}

} // namespace eng

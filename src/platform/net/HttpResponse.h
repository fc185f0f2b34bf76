#pragma once

#include <string>
#include <vector>

namespace eng {

class HttpRequest;

// What came back. Success means the exchange finished with a 2xx status;
// the status is 0 when no HTTP reply arrived (refused, timed out, TLS failed).
class HttpResponse
{
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeed_; }
    long getResponseCode() const { return status_; }
    std::vector<char>* getResponseData() { return &body_; }
    const std::vector<char>& body() const { return body_; }
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool v) { succeed_ = v; }
    void setResponseCode(long v) { status_ = v; }
    void setErrorBuffer(const std::string& v) { error_ = v; }

private:
    HttpRequest* request_;
    bool succeed_ = false;
    long status_ = 0;
    std::vector<char> body_;
    std::string error_;
};

} // namespace eng

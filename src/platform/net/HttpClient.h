#pragma once

#include <memory>
#include <string>

namespace eng {

class HttpRequest;
class HttpRequestOwner;

// GETs on libcurl's multi interface. Nothing runs on another thread: poll(),
// once per frame in the HTTP slot, moves the transfers on and runs the
// completions of those that ended.
class HttpClient
{
public:
    static HttpClient* getInstance();

    // Retains the request until it completes or is cancelled.
    void send(HttpRequest* request);
    void poll();

    // Cancels without call-backs.
    void cancel(HttpRequest* request);
    void cancelAllOf(const HttpRequestOwner* owner);
    void cancelAll();
    int pendingCount() const;

    // Registers poll() in the director's HTTP slot (again after Director::reset).
    static int attachToDirector();

    // Certificates to trust instead of the system's ("" = the system's).
    // Verification itself cannot be turned off.
    void setCaFile(const std::string& path);
    const std::string& getCaFile() const;
    void setTimeouts(double connectSeconds, double totalSeconds);
    double getConnectTimeout() const;
    double getTotalTimeout() const;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng

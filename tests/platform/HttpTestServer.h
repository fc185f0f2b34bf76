#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.0 server on 127.0.0.1 for the client tests: plain, or TLS
// with a certificate and key file. Routes answer with a fixed status and body;
// "/hang" reads the request and never answers.
class HttpTestServer
{
public:
    HttpTestServer();
    ~HttpTestServer();

    // Before start().
    void useTls(const std::string& certFile, const std::string& keyFile);
    void setRoute(const std::string& path, int status, const std::string& body);
    // Answers path with "302 Found" and a Location header.
    void setRedirect(const std::string& path, const std::string& location);
    // Reads a request for path and never answers, as "/hang" does.
    void setHang(const std::string& path);
    bool start();
    void stop();

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requestsSeen() const { return requests_.load(); }
    // The request target (path and query) of the last request, as it came.
    std::string lastTarget() const;

    // A port on 127.0.0.1 that nobody listens on.
    static int closedPort();
    // Writes a self-signed certificate for 127.0.0.1 and localhost with the openssl command.
    static bool makeCertificate(const std::string& certFile, const std::string& keyFile);
    // One such certificate for the whole test process, removed at its end; empty
    // paths when openssl could not make it.
    struct Certificate
    {
        std::string cert, key;
    };
    static const Certificate& sharedCertificate();

private:
    struct Reply
    {
        int status;
        std::string body;
        std::string location;
        bool hang = false;
    };
    void run();
    void serve(int fd);

    std::string certFile_, keyFile_;
    std::map<std::string, Reply> routes_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    void* sslCtx_ = nullptr;
    std::vector<int> held_;
    std::vector<void*> heldSsl_;
    std::atomic<int> requests_{0};
    mutable std::mutex lastMutex_;
    std::string lastTarget_;
    std::thread thread_;
};

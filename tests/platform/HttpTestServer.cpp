/*
 * Serves one connection at a time on a background thread, over plain sockets or OpenSSL. start()
 * opens a listening socket and a pipe and launches run(), which waits on both and passes accepted
 * sockets to serve(); that reads one request, looks up its path, then answers or parks the
 * connection. stop() wakes the thread through the pipe, joins it and frees what it left. The
 * thread reads the routes without a lock, so they are set while it is not running; the request
 * count is atomic and the last target has a mutex.
 */
#include "HttpTestServer.h"

#include "support/TempDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>
#include <cstdlib>

namespace {

// Address and port are stored in network byte order. Port 0 makes bind() choose a free port, which
// boundPort() then reads back.
sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int boundPort(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpTestServer::HttpTestServer() = default;

HttpTestServer::~HttpTestServer()
{
    // A std::thread that is still joinable when destroyed ends the program, so the server is
    // stopped first.
    stop();
}

void HttpTestServer::useTls(const std::string& certFile, const std::string& keyFile)
{
    certFile_ = certFile;
    keyFile_ = keyFile;
}

void HttpTestServer::setRoute(const std::string& path, int status, const std::string& body)
{
    // Setting a path again replaces its earlier answer, whether that was a body, a redirect or a
    // hang.
    routes_[path] = Reply{status, body, ""};
}

void HttpTestServer::setRedirect(const std::string& path, const std::string& location)
{
    routes_[path] = Reply{302, "", location};
}

void HttpTestServer::setHang(const std::string& path)
{
    // The status 0 is not sent, because serve() checks hang before it builds an answer.
    routes_[path] = Reply{0, "", "", true};
}

bool HttpTestServer::start()
{
    // a client that hung up must not kill the test run
    std::signal(SIGPIPE, SIG_IGN);
    // Without a certificate path sslCtx_ stays null, and both url() and serve() take that to mean
    // plain http.
    if (!certFile_.empty()) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx || SSL_CTX_use_certificate_file(ctx, certFile_.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, keyFile_.c_str(), SSL_FILETYPE_PEM) != 1) {
            // sslCtx_ does not own the context yet, so a failed load frees it here.
            if (ctx)
                SSL_CTX_free(ctx);
            return false;
        }
        sslCtx_ = ctx;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a = loopback(0);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 16) != 0)
        return false;
    port_ = boundPort(listenFd_);
    if (::pipe(wakeFds_) != 0)
        return false;
    // Started last, when the socket, the pipe and the port are ready. Clients that connect earlier
    // wait in the listen backlog.
    thread_ = std::thread([this] { run(); });
    return true;
}

// Can be called twice or without start(), since each step checks or resets what it releases.
// Routes and the request count are kept, so a restarted server goes on counting.
void HttpTestServer::stop()
{
    if (thread_.joinable()) {
        // One byte makes the pipe readable and ends the endless poll() in run(). The join comes
        // before the cleanup because the thread adds to held_ and heldSsl_.
        char c = 'x';
        (void)!::write(wakeFds_[1], &c, 1);
        thread_.join();
    }
    // SSL_free() does not close a descriptor given by SSL_set_fd(), so the sockets are closed
    // separately below.
    for (void* s : heldSsl_)
        SSL_free(static_cast<SSL*>(s));
    heldSsl_.clear();
    for (int fd : held_)
        ::close(fd);
    held_.clear();
    for (int& fd : wakeFds_) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
    if (sslCtx_)
        SSL_CTX_free(static_cast<SSL_CTX*>(sslCtx_));
    sslCtx_ = nullptr;
}

// Use it after start(): before that the port is 0 and the scheme is http even if useTls() was
// called.
std::string HttpTestServer::url(const std::string& path) const
{
    return std::string(sslCtx_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::run()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Checked before the listening socket, so a stop wins over connections that are still
        // waiting.
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd >= 0)
                serve(fd);
        }
    }
}

// Runs on the server's thread, so a slow client holds up the next one until it is done or timed
// out.
void HttpTestServer::serve(int fd)
{
    // long enough for a client on a machine busy with a whole test run
    timeval tv{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    SSL* ssl = nullptr;
    if (sslCtx_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) { // e.g. the client refused our certificate
            SSL_free(ssl);
            ::close(fd);
            return;
        }
    }
    // Both ways of reading return a byte count, or zero or less at the end, on an error or on a
    // time-out, so the loop below needs one test.
    auto readSome = [&](char* buf, int n) {
        return ssl ? SSL_read(ssl, buf, n) : static_cast<int>(::read(fd, buf, size_t(n)));
    };
    auto writeAll = [&](const std::string& s) {
        if (ssl)
            SSL_write(ssl, s.data(), static_cast<int>(s.size()));
        else
            (void)!::write(fd, s.data(), s.size());
    };

    std::string request;
    char buf[2048];
    // The blank line that ends the head may be split between two reads, so the whole text is
    // searched each time. The size limit stops a head that does not end.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        int n = readSome(buf, sizeof buf);
        if (n <= 0)
            break;
        request.append(buf, size_t(n));
    }
    // a connection that closed or timed out before its request line is no request
    if (request.find(' ') == std::string::npos) {
        if (ssl)
            SSL_free(ssl);
        ::close(fd);
        return;
    }
    // Counted before any answer and for hanging paths too, so a test can wait for a request that
    // gets no reply.
    ++requests_;
    std::string path;
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so 7 - 3 - 1 = 3 characters from index 4
    // give "/ok".
    size_t sp = request.find(' ');
    if (sp != std::string::npos)
        path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
    {
        std::lock_guard<std::mutex> lock(lastMutex_);
        lastTarget_ = path;
    }

    // The key is the whole target, so "/ok?a=1" does not match a route set for "/ok".
    auto it = routes_.find(path);
    if (path == "/hang" || (it != routes_.end() && it->second.hang)) {
        // keep it open and silent until the server stops
        held_.push_back(fd);
        if (ssl)
            heldSsl_.push_back(ssl);
        return;
    }
    Reply reply = it != routes_.end() ? it->second : Reply{404, "no route", ""};
    std::string location = reply.location.empty() ? "" : "\r\nLocation: " + reply.location;
    // location is either empty or begins with the line break that ends the status line, so the
    // headers come out right both ways.
    writeAll("HTTP/1.0 " + std::to_string(reply.status) + " " + reason(reply.status) + location +
             "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
             "\r\nConnection: close\r\n\r\n" + reply.body);
    if (ssl) {
        // Tells the client that the stream ends on purpose and was not cut off.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(fd);
}

std::string HttpTestServer::lastTarget() const
{
    std::lock_guard<std::mutex> lock(lastMutex_);
    return lastTarget_;
}

// Binds a free port, notes its number and closes it again. Nothing reserves the number afterwards,
// so use it soon.
int HttpTestServer::closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    int port = boundPort(fd);
    ::close(fd);
    return port;
}

bool HttpTestServer::makeCertificate(const std::string& certFile, const std::string& keyFile)
{
    // The address stands in subjectAltName because that is where clients look for the host. The
    // paths are in single quotes for the shell, so they may hold spaces but no single quote.
    std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                      " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
                      " -keyout '" +
                      keyFile + "' -out '" + certFile + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

const HttpTestServer::Certificate& HttpTestServer::sharedCertificate()
{
    // Both statics are set up once, on the first call. The directory lives until the process
    // exits, so the paths stay good for every fixture.
    static TempDir dir;
    static const Certificate made = [] {
        Certificate c{dir.file("cert.pem"), dir.file("key.pem")};
        return makeCertificate(c.cert, c.key) ? c : Certificate();
    }();
    return made;
}

/*
 * Drives the shared HTTP client against a loopback server and checks when, how often and on which
 * thread a request's callback runs. A typical test builds a request whose callback copies the
 * response into a local record, hands it to send(), polls until nothing is pending and compares
 * the record. The client is a process-wide singleton, so the fixture's teardown cancels leftovers
 * and puts the time-outs and the CA file back. Other tests deal with lifetime: owners that go
 * before the reply, targets that a pending request keeps alive, and a scene replaced under the
 * director.
 */
#include "HttpTestServer.h"

#include "platform/base/Ref.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

// What a callback saw, copied out so that the test can look at it after the response is gone.
// Status starts at -1 to tell a callback that did not run from a transfer without a response,
// which reports 0.
struct Reply
{
    // Counted rather than flagged, so that a second delivery shows as 2.
    int calls = 0;
    bool succeed = false;
    long status = -1;
    std::string body;
    std::string tag;
    std::thread::id thread;
};

// Stands in for a layer of a scene: says when it is gone.
class Target : public eng::Ref
{
public:
    // The flag belongs to the test and must outlive this object, because the destructor writes
    // through the pointer.
    explicit Target(bool* gone) : gone_(gone) {}
    ~Target() override { *gone_ = true; }

private:
    bool* gone_;
};

// Adds nothing of its own. The tests use its lifetime: destroying it cancels the requests that
// were given it by setOwner().
class Owner : public eng::HttpRequestOwner
{
};

// The caller gets the request with one reference to release. The callback keeps the bare reply
// pointer, so the Reply must live until the request has completed or been cancelled.
HttpRequest* makeRequest(const std::string& url, Reply* reply, const std::string& tag = "")
{
    auto* r = new HttpRequest;
    r->setRequestType(HttpRequest::Type::GET);
    r->setUrl(url);
    r->setTag(tag);
    r->setResponseCallback([reply](HttpClient*, HttpResponse* res) {
        ++reply->calls;
        reply->succeed = res->isSucceed();
        reply->status = res->getResponseCode();
        reply->body.assign(res->body().begin(), res->body().end());
        reply->tag = res->getHttpRequest()->getTag();
        reply->thread = std::this_thread::get_id();
    });
    return r;
}

// Gives up the caller's reference right after send(), so the request then lives on what the client
// holds. Do not use r after this call.
void sendAndDrop(HttpRequest* r)
{
    HttpClient::getInstance()->send(r);
    r->release();
}

// Polls like the frame loop does, until nothing is pending, then a few frames more.
void pollUntilIdle(double seconds = 10)
{
    // The deadline keeps a request that does not finish from hanging the run; the test then fails
    // on its counts instead.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (HttpClient::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        HttpClient::getInstance()->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // These extra polls give a wrongly repeated callback the chance to show up in the call counts.
    for (int i = 0; i < 5; ++i)
        HttpClient::getInstance()->poll();
}

// Every request goes to a loopback HTTPS server whose certificate the client
// trusts through the CA-file setting: plain http is refused.
class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the framework skip the test body, so no test goes on
        // without TLS.
        ASSERT_FALSE(tls.cert.empty()) << "the openssl command could not make a certificate";
        server.useTls(tls.cert, tls.key);
        // Routes are set before start(), because the server's thread reads them without a lock.
        server.setRoute("/ok", 200, "{\"goldBonusPercent\":20}");
        server.setRoute("/missing", 404, "not here");
        ASSERT_TRUE(server.start());
        HttpClient::getInstance()->setCaFile(tls.cert);
    }
    void TearDown() override
    {
        // Callbacks of leftover requests may point at locals of a test body that has already
        // ended, so they are cancelled before anything can poll again.
        HttpClient::getInstance()->cancelAll();
        // The same 10 and 30 that the default time-outs test expects, so that test passes in any
        // order of running.
        HttpClient::getInstance()->setTimeouts(10, 30);
        HttpClient::getInstance()->setCaFile("");
    }

    const HttpTestServer::Certificate& tls = HttpTestServer::sharedCertificate();
    HttpTestServer server;
};

} // namespace

TEST_F(HttpClientTest, DefaultTimeoutsAreTenAndThirtySeconds)
{
    EXPECT_DOUBLE_EQ(HttpClient::getInstance()->getConnectTimeout(), 10.0);
    EXPECT_DOUBLE_EQ(HttpClient::getInstance()->getTotalTimeout(), 30.0);
}

TEST_F(HttpClientTest, EachOutcomeCompletesOnceOnTheMainThreadWithItsStatus)
{
    // Half a second in total ends the silent "/hang" case well inside the 10 seconds
    // pollUntilIdle() allows.
    HttpClient::getInstance()->setTimeouts(2, 0.5);
    // A 404 is no success but still delivers its status and body. Without any response, as with a
    // closed port or a time-out, the status is 0 and the body empty.
    struct Case
    {
        std::string url;
        bool succeed;
        long status;
        std::string body;
    } cases[] = {
        {server.url("/ok"), true, 200, "{\"goldBonusPercent\":20}"},
        {server.url("/missing"), false, 404, "not here"},
        {"https://127.0.0.1:" + std::to_string(HttpTestServer::closedPort()) + "/ok", false, 0, ""},
        {server.url("/hang"), false, 0, ""}, // the total time-out ends it
    };
    // Full size from the start: the callbacks hold pointers to the elements, which a growing
    // vector would move.
    std::vector<Reply> replies(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        sendAndDrop(makeRequest(cases[i].url, &replies[i], "tag" + std::to_string(i)));
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 4);
    pollUntilIdle();

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(replies[i].calls, 1);
        EXPECT_EQ(replies[i].succeed, cases[i].succeed);
        EXPECT_EQ(replies[i].status, cases[i].status);
        EXPECT_EQ(replies[i].body, cases[i].body);
        // The four may finish in any order, so the tag proves that each record was filled by its
        // own request.
        EXPECT_EQ(replies[i].tag, "tag" + std::to_string(i));
        EXPECT_EQ(replies[i].thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, NothingCompletesBetweenPolls)
{
    Reply reply;
    sendAndDrop(makeRequest(server.url("/ok"), &reply));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reply.calls, 0); // the server has answered by now, but only poll() delivers
    pollUntilIdle();
    EXPECT_EQ(reply.calls, 1);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack)
{
    // Three requests: one cancelled before the first poll, one cancelled during its transfer and
    // one left alone. The last shows that the client still works after the two cancellations.
    Reply early, inFlight, plain;
    {
        Owner owner; // gone before any frame polls
        HttpRequest* r = makeRequest(server.url("/ok"), &early);
        r->setOwner(&owner);
        sendAndDrop(r);
    }
    {
        Owner owner;
        HttpRequest* r = makeRequest(server.url("/hang"), &inFlight);
        r->setOwner(&owner);
        sendAndDrop(r);
        // let the transfer connect and send, then the owner goes
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The server counts a request once its head has arrived, so leaving this loop with a count
        // of 1 proves that the transfer is under way when the owner is destroyed.
        while (server.requestsSeen() < 1 && std::chrono::steady_clock::now() < end)
            HttpClient::getInstance()->poll();
        ASSERT_EQ(server.requestsSeen(), 1);
    }
    sendAndDrop(makeRequest(server.url("/ok"), &plain));
    pollUntilIdle();
    EXPECT_EQ(early.calls, 0);
    EXPECT_EQ(inFlight.calls, 0);
    EXPECT_EQ(plain.calls, 1);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
}

TEST_F(HttpClientTest, CompletionMayCancelAnotherOwnersRequest)
{
    Reply first, second;
    // Held by pointer so that the first callback can destroy it from inside poll(), while the
    // client is busy delivering.
    auto owner = std::make_unique<Owner>();
    HttpRequest* a = makeRequest(server.url("/ok"), &first);
    // Takes the place of the recording callback from makeRequest(), so first gets its count here
    // and nothing else.
    a->setResponseCallback([&](HttpClient*, HttpResponse*) {
        ++first.calls;
        owner.reset(); // a popup closed by the first reply
    });
    HttpRequest* b = makeRequest(server.url("/missing"), &second);
    b->setOwner(owner.get());
    sendAndDrop(a);
    sendAndDrop(b);
    pollUntilIdle();
    EXPECT_EQ(first.calls, 1);
    // either b finished first and called back once, or it was cancelled and never did
    EXPECT_LE(second.calls, 1);
    if (owner)
        EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
}

TEST_F(HttpClientTest, NodeTargetIsKeptUntilItsReplyAfterItsSceneWentAway)
{
    bool gone = false;
    bool aliveAtReply = false;
    int calls = 0;
    auto* layer = new Target(&gone); // the scene's reference

    // Built by hand, because makeRequest() does not use the form of setResponseCallback() that
    // takes a target.
    auto* r = new HttpRequest;
    r->setUrl(server.url("/ok"));
    r->setResponseCallback(layer, [&](HttpClient*, HttpResponse* res) {
        ++calls;
        // Read inside the callback, since the target has to last through the call and not merely
        // up to it.
        aliveAtReply = !gone && res->isSucceed();
    });
    sendAndDrop(r);
    layer->release(); // the scene was replaced and released
    // With the test's reference released, what keeps the layer alive is the pending request.
    EXPECT_FALSE(gone);

    pollUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveAtReply);
    EXPECT_TRUE(gone); // let go once the reply ran
}

TEST_F(HttpClientTest, CancelledNodeTargetIsReleasedWithoutACallBack)
{
    bool gone = false;
    int calls = 0;
    auto* layer = new Target(&gone);
    auto* r = new HttpRequest;
    r->setUrl(server.url("/hang"));
    r->setResponseCallback(layer, [&](HttpClient*, HttpResponse*) { ++calls; });
    // Not sendAndDrop(): r is needed again for cancel(), so its reference is kept until after
    // that.
    HttpClient::getInstance()->send(r);
    layer->release();
    HttpClient::getInstance()->poll();
    HttpClient::getInstance()->cancel(r);
    r->release();
    EXPECT_TRUE(gone);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, OnlyHttpsIsFetched)
{
    // Without useTls() this server speaks plain http, and its url() says so.
    HttpTestServer plain;
    plain.setRoute("/ok", 200, "plain");
    ASSERT_TRUE(plain.start());
    // One address where a server really listens and one local file. Both must still complete
    // through the callback, once, as failures.
    for (const std::string& url : {plain.url("/ok"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(url);
        Reply reply;
        sendAndDrop(makeRequest(url, &reply));
        pollUntilIdle();
        EXPECT_EQ(reply.calls, 1);
        EXPECT_FALSE(reply.succeed);
        EXPECT_EQ(reply.body, "");
    }
    // The refusal has to come before anything is sent, so the plain server must not have counted a
    // request.
    EXPECT_EQ(plain.requestsSeen(), 0);
}

// A redirect from the service to plain http once fetched and applied the plain reply.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttps)
{
    HttpTestServer plain;
    // 99 differs from the 20 of the https server, so a body taken from the wrong server would
    // show.
    plain.setRoute("/ok", 200, "{\"goldBonusPercent\":99}");
    ASSERT_TRUE(plain.start());
    // SetUp() has started the server already. It is stopped while the routes change, and url() is
    // used after the restart because start() picks a port anew.
    server.stop();
    server.setRedirect("/to-plain", plain.url("/ok"));
    // A relative location keeps the scheme and host of the request, so this redirect stays on
    // https.
    server.setRedirect("/to-https", "/ok");
    ASSERT_TRUE(server.start());

    Reply downgraded, secure;
    sendAndDrop(makeRequest(server.url("/to-plain"), &downgraded));
    sendAndDrop(makeRequest(server.url("/to-https"), &secure));
    std::string said;
    testing::internal::CaptureStderr();
    pollUntilIdle();
    said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(downgraded.calls, 1);
    EXPECT_FALSE(downgraded.succeed);
    EXPECT_EQ(downgraded.body, "");
    EXPECT_EQ(plain.requestsSeen(), 0);
    EXPECT_NE(said.find("kzq: GET " + server.url("/to-plain") + " failed: refused, only https is used"),
              std::string::npos)
        << said;
    EXPECT_EQ(secure.calls, 1);
    EXPECT_TRUE(secure.succeed);
    EXPECT_EQ(secure.body, "{\"goldBonusPercent\":20}");
}

TEST_F(HttpClientTest, UntrustedCertificateFailsVerification)
{
    HttpClient::getInstance()->setCaFile(""); // the system's certificates do not know ours
    Reply reply;
    sendAndDrop(makeRequest(server.url("/ok"), &reply));
    pollUntilIdle();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.succeed);
    // The handshake fails before any HTTP is exchanged, hence no status.
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.body, "");
}

namespace {

// A layer of the boot scene waiting for its configuration reply.
class WaitingLayer : public eng::Layer
{
public:
    // Does what Target does, but as a real layer that can be a child of a running scene.
    explicit WaitingLayer(bool* gone) : gone_(gone) {}
    ~WaitingLayer() override { *gone_ = true; }

private:
    bool* gone_;
};

} // namespace

TEST_F(HttpClientTest, ReplyReachesALayerWhoseSceneWasReplaced)
{
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    // From here the director's steps do the polling; this test does not call poll() itself.
    eng::HttpClient::attachToDirector();

    // sceneRunningAtReply starts as true so that the expected false has to come from the callback.
    bool gone = false, aliveAtReply = false, sceneRunningAtReply = true;
    int calls = 0;
    eng::Scene* boot = eng::Scene::create();
    auto* layer = new WaitingLayer(&gone);
    layer->init();
    boot->addChild(layer);
    // The scene keeps its child, so the test can give up its own reference.
    layer->release();
    d->runWithScene(boot);
    // One step lets the boot scene run before it is replaced.
    d->mainLoopStep(1.f / 60);

    auto* r = new HttpRequest;
    r->setUrl(server.url("/ok"));
    r->setResponseCallback(layer, [&](HttpClient*, HttpResponse* res) {
        ++calls;
        aliveAtReply = !gone && res->isSucceed();
        sceneRunningAtReply = layer->isRunning();
    });
    sendAndDrop(r);

    // the boot hands over before the reply comes
    d->replaceScene(eng::Scene::create());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls == 0 && std::chrono::steady_clock::now() < end) {
        d->mainLoopStep(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveAtReply);
    EXPECT_FALSE(sceneRunningAtReply);
    // Something may still refer to the layer during the frame that delivered the reply, so one
    // more step passes before it is expected to be gone.
    d->mainLoopStep(1.f / 60);
    EXPECT_TRUE(gone);
    d->reset();
}

// The profile pictures' routine as every social popup holds it, here under an
// owner of the test's own: rows of sprites that each show a user id, its two
// gates, and what reached it. The pictures come from a loopback HTTPS server;
// the cache is the lobby harness's data folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/host/Service_Settings.h"
#include "platform/HttpTestServer.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "social/Picture_Request.h"

namespace {

const char* const PICTURE_QUERY = "/picture/?type=large&return_ssl_resources=1";

std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Route(const std::string& id)
{
    return "/" + id + PICTURE_QUERY;
}

// A picture of w x h, red rising left to right, half transparent, as PNG bytes.
std::string Png(int w, int h)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / w);
            p[1] = 40;
            p[3] = 128;
        }
    eng::Image img;
    EXPECT_TRUE(img.initWithRawData(rgba.data(), w, h));
    std::vector<uint8_t> png;
    EXPECT_TRUE(img.encodePng(png));
    return std::string(png.begin(), png.end());
}

uint32_t Big_Endian(const std::string& b, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Call-backs that reached any owner, dead or alive.
int g_Owner_Calls = 0;

// An owner as the social popups are: its rows, its gates, its
// Request_Img and onHttpRequestCompleted handing over to the routine.
class Picture_Owner
{
public:
    struct Row
    {
        std::string Id;
        eng::Sprite* Sprite;
        int Given;
    };

    explicit Picture_Owner(const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids) {
            eng::Sprite* s = eng::Sprite::create();
            s->retain();
            s->setVisible(false);
            Rows.push_back(Row{id, s, 0});
        }
    }
    ~Picture_Owner()
    {
        for (Row& r : Rows)
            r.Sprite->release();
    }

    // The lookup while the rows fill: the cache, else a request.
    void Fill()
    {
        for (Row& r : Rows) {
            if (r.Id.empty())
                continue;
            if (Picture_Request::Put_Picture(r.Sprite, Picture_Request::Cached_Picture(r.Id.c_str()), true))
                r.Sprite->setVisible(true);
            else
                Request_Img(r.Id.c_str());
        }
    }

    void Request_Img(const char* id)
    {
        Sent += m_Pictures.Request(
                    id, [this]() { return Request_Open; },
                    [this](eng::HttpClient* c, eng::HttpResponse* r) { onHttpRequestCompleted(c, r); })
                    ? 1
                    : 0;
    }

    void onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response)
    {
        ++g_Owner_Calls;
        ++Calls;
        m_Pictures.Completed(
            response, [this]() { return Response_Open; },
            [this](const std::string& id, eng::Texture2D* texture) {
                Tags.push_back(id);
                for (Row& r : Rows)
                    if (r.Id == id && Picture_Request::Put_Picture(r.Sprite, texture, true)) {
                        r.Sprite->setVisible(true);
                        ++r.Given;
                    }
            });
    }

    bool Request_Open = true;
    bool Response_Open = true;
    int Sent = 0;
    int Calls = 0;
    std::vector<std::string> Tags;
    std::vector<Row> Rows;

private:
    Picture_Request m_Pictures;
};

class Social_Picture : public Lobby_Test
{
protected:
    // Every case starts here (Next_Case too); the servers start once.
    void SetUp() override
    {
        Lobby_Test::SetUp();
        if (Server.port() == 0) {
            const HttpTestServer::Certificate& cert = HttpTestServer::sharedCertificate();
            ASSERT_FALSE(cert.cert.empty()) << "openssl could not make a test certificate";
            Plain.setRoute(Route("606"), 200, Png(20, 10));
            ASSERT_TRUE(Plain.start());
            Server.useTls(cert.cert, cert.key);
            Server.setRoute(Route("100004"), 200, Png(200, 150));
            Server.setRoute(Route("200"), 200, Png(30, 30));
            Server.setRoute(Route("404"), 404, Png(20, 10));
            Server.setRoute(Route("500"), 200, "<html><body>Sorry, something went wrong.</body></html>");
            Server.setRoute(Route("501"), 200, "");
            Server.setRoute(Route("555"), 200, Png(20, 10) + std::string(5 * 1024 * 1024, '\0'));
            Server.setRoute(Route("444"), 200, Png(4000, 1));
            Server.setHang(Route("999"));
            Server.setRedirect(Route("606"), Plain.url(Route("606")));
            ASSERT_TRUE(Server.start());
            eng::HttpClient::getInstance()->setCaFile(cert.cert);
        }
        eng::HttpClient::attachToDirector();
        eng::HttpClient::getInstance()->setTimeouts(2, 0.5);
        g_Service_Settings().Picture_Host = Server.url("");
        g_Owner_Calls = 0;
    }

    void TearDown() override
    {
        eng::HttpClient::getInstance()->cancelAll();
        eng::HttpClient::getInstance()->setTimeouts(10, 30);
        g_Service_Settings() = Service_Settings();
        for (const char* id : {"100004", "200", "404", "500", "501", "555", "444", "999", "606", "Game"})
            eng::TextureCache::getInstance().removeTextureForKey(Picture_Request::Picture_Path(id));
        Lobby_Test::TearDown();
    }

    // Frames until every request has ended (the server runs on its own thread).
    void Drain()
    {
        for (int i = 0; i < 600 && eng::HttpClient::getInstance()->pendingCount() > 0; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    }

    static std::string File_Of(const char* id) { return Picture_Request::Picture_Path(id); }
    int Png_Files() const
    {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Data()))
            n += e.path().extension() == ".png" ? 1 : 0;
        return n;
    }

    HttpTestServer Server;
    HttpTestServer Plain;
};

} // namespace

// ---- the lookup and the request ----

TEST_F(Social_Picture, ACacheHitSendsNothingAndAMissSendsOneGetTaggedWithTheId)
{
    // a miss: one GET of the id's picture, the reply tagged with the id
    {
        Picture_Owner owner({"100004"});
        owner.Fill();
        Drain();
        EXPECT_EQ(Server.requestsSeen(), 1);
        EXPECT_EQ(Server.lastTarget(), Route("100004"));
        EXPECT_EQ(owner.Tags, std::vector<std::string>{"100004"});
        EXPECT_EQ(File_Of("100004"), Data() + "/100004.png");
        EXPECT_TRUE(std::filesystem::exists(File_Of("100004")));
    }
    // the next owner finds the file, also once the texture is gone: nothing is sent
    for (bool texture_kept : {true, false}) {
        SCOPED_TRACE(texture_kept ? "texture kept" : "file only");
        if (!texture_kept)
            eng::TextureCache::getInstance().removeTextureForKey(File_Of("100004"));
        Picture_Owner owner({"100004"});
        owner.Fill();
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
        Drain();
        EXPECT_EQ(Server.requestsSeen(), 1);
        EXPECT_EQ(owner.Calls, 0);
        eng::Sprite* s = owner.Rows[0].Sprite;
        ASSERT_NE(s->getTexture(), nullptr);
        EXPECT_EQ(s->getTexture()->getPixelsWide(), 200);
        EXPECT_TRUE(s->isVisible());
    }
}

TEST_F(Social_Picture, APictureIsKeptAsPngWithoutAlphaAndShownAt92By92)
{
    // put down whole by the atomic writer, never written in place
    std::vector<std::string> saved_whole;
    eng::FileUtils::getInstance()->setSavedHook([&](const std::string& path) { saved_whole.push_back(path); });
    Picture_Owner owner({"100004"});
    owner.Fill();
    Drain();
    EXPECT_EQ(saved_whole, std::vector<std::string>{File_Of("100004")});

    eng::Sprite* s = owner.Rows[0].Sprite;
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->getTextureRect().origin, eng::Vec2(0.f, 0.f));
    EXPECT_EQ(s->getTextureRect().size, eng::Size(200.f, 150.f));
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.46f);
    EXPECT_NEAR(s->getScaleY(), 0.6133f, 1e-4f);

    // the signature, then IHDR: 200 x 150, 8 bits, colour type 2 (RGB)
    const std::string saved = Read_File(File_Of("100004"));
    ASSERT_GE(saved.size(), 33u);
    EXPECT_EQ(saved.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(saved.substr(12, 4), "IHDR");
    EXPECT_EQ(Big_Endian(saved, 16), 200u);
    EXPECT_EQ(Big_Endian(saved, 20), 150u);
    EXPECT_EQ(saved[24], '\x08');
    EXPECT_EQ(saved[25], '\x02');
    // the colours as they came, every pixel opaque
    eng::Image back;
    ASSERT_TRUE(back.initWithImageData(reinterpret_cast<const uint8_t*>(saved.data()), saved.size()));
    EXPECT_EQ(back.pixelAt(100, 75), (uint32_t(100 * 255 / 200) << 24) | (40u << 16) | 0xffu);
    // and no temporary of the writer left beside it
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data()), std::filesystem::directory_iterator()), 1);
}

TEST_F(Social_Picture, TwoRowsOfOneIdSendTwoRequestsAndEachReplyReachesBoth)
{
    Picture_Owner owner({"200", "100004", "200", ""});
    owner.Fill();
    EXPECT_EQ(owner.Sent, 3);
    Drain();
    EXPECT_EQ(Server.requestsSeen(), 3);
    EXPECT_EQ(owner.Rows[0].Given, 2);
    EXPECT_EQ(owner.Rows[2].Given, 2);
    EXPECT_EQ(owner.Rows[1].Given, 1);
    EXPECT_EQ(owner.Rows[0].Sprite->getTexture()->getPixelsWide(), 30);
    EXPECT_EQ(owner.Rows[1].Sprite->getTexture()->getPixelsWide(), 200);
    // the row without an id is left alone
    EXPECT_EQ(owner.Rows[3].Given, 0);
    EXPECT_EQ(owner.Rows[3].Sprite->getTexture(), nullptr);
}

// ---- replies that bring no picture ----

TEST_F(Social_Picture, ARefusedOrFailedReplySavesNothingShowsNothingAndIsSaid)
{
    const struct
    {
        const char* Name;
        const char* Id;
        const char* Said;
    } rows[] = {
        {"an HTML error page", "500", "a profile picture from the picture host is refused"},
        {"an empty body", "501", "a profile picture came empty"},
        {"a 404 with a picture", "404", "a profile picture did not come: status 404"},
        {"a time-out", "999", "a profile picture did not come: status 0"},
        {"a 5 MB body", "555", "a profile picture from the picture host is refused"},
        {"a 4000 px picture", "444", "a profile picture from the picture host is refused"},
        {"a redirect to plain http", "606", "a profile picture did not come: status 302"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Picture_Owner owner({r.Id});
        testing::internal::CaptureStderr();
        owner.Fill();
        Drain();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(owner.Calls, 1);
        EXPECT_TRUE(owner.Tags.empty());
        EXPECT_EQ(owner.Rows[0].Sprite->getTexture(), nullptr);
        EXPECT_FALSE(owner.Rows[0].Sprite->isVisible());
        EXPECT_EQ(Png_Files(), 0);
        EXPECT_NE(said.find(r.Said), std::string::npos) << said;
        // the body is never written to the log
        EXPECT_EQ(said.find("Sorry"), std::string::npos) << said;
    }
    EXPECT_EQ(Plain.requestsSeen(), 0);
}

// ---- the owner's gates ----

TEST_F(Social_Picture, AClosedResponseGateDropsTheReplyAndTheNextLookupAsksAgain)
{
    Picture_Owner owner({"100004"});
    owner.Response_Open = false;
    owner.Fill();
    Drain();
    EXPECT_EQ(owner.Calls, 1);
    EXPECT_TRUE(owner.Tags.empty());
    EXPECT_EQ(owner.Rows[0].Sprite->getTexture(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(File_Of("100004")));

    owner.Response_Open = true;
    owner.Fill();
    Drain();
    EXPECT_EQ(Server.requestsSeen(), 2);
    EXPECT_EQ(owner.Rows[0].Given, 1);
    EXPECT_TRUE(std::filesystem::exists(File_Of("100004")));
}

// The reply is on its way or already in when the owner goes: it never calls
// back into the freed owner (which the sanitizer build would catch), and
// nothing is saved.
TEST_F(Social_Picture, AnOwnerDestroyedWithARequestOutGetsNoCallBack)
{
    for (const char* id : {"100004", "999"}) {
        SCOPED_TRACE(id);
        Next_Case();
        auto owner = std::make_unique<Picture_Owner>(std::vector<std::string>{id});
        owner->Fill();
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1);
        for (int i = 0; i < 50 && Server.requestsSeen() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        owner.reset();
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
        Frames(20);
        EXPECT_EQ(g_Owner_Calls, 0);
        EXPECT_EQ(Png_Files(), 0);
    }
}

// ---- ids and the host ----

TEST_F(Social_Picture, OnlyAnIdOfOneTo32DigitsIsLookedUpOrAskedFor)
{
    // a picture under each refused name, which must not be taken
    const std::string picture = Png(10, 10);
    const struct
    {
        const char* Name;
        std::string Id;
        bool Taken;
    } rows[] = {
        {"empty", "", false},
        {"a letter", "12a", false},
        {"dots and a slash", "../", false},
        {"a save file's name", "Game", false},
        {"33 digits", std::string(33, '1'), false},
        {"32 digits", std::string(32, '2'), true},
        {"digits", "100004", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        if (!r.Id.empty() && r.Id.find('/') == std::string::npos)
            std::ofstream(File_Of(r.Id.c_str()), std::ios::binary) << picture;
        EXPECT_EQ(Picture_Request::Cached_Picture(r.Id.c_str()) != nullptr, r.Taken);
        eng::TextureCache::getInstance().removeTextureForKey(File_Of(r.Id.c_str()));
        std::filesystem::remove(File_Of(r.Id.c_str()));

        Picture_Owner owner({});
        owner.Request_Img(r.Id.c_str());
        EXPECT_EQ(owner.Sent, r.Taken ? 1 : 0);
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), r.Taken ? 1 : 0);
        eng::HttpClient::getInstance()->cancelAll();
    }
}

// The owner's request gate closed, or no usable picture host: nothing goes out.
TEST_F(Social_Picture, NothingIsSentPastAClosedRequestGateOrWithoutAPictureHost)
{
    const std::string server = Server.url("");
    const struct
    {
        const char* Name;
        std::string Host;
        bool Gate_Open;
    } rows[] = {
        {"the gate closed", server, false},
        {"no host", "", true},
        {"a plain http host", "http://127.0.0.1:1", true},
        {"a host with a path", server + "/path", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        g_Service_Settings().Picture_Host = r.Host;
        Picture_Owner owner({"100004"});
        owner.Request_Open = r.Gate_Open;
        owner.Fill();
        EXPECT_EQ(owner.Sent, 0);
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    }
    Drain();
    EXPECT_EQ(Server.requestsSeen(), 0);
}

// ---- the cache file ----

// A save cut short left half a PNG: it is never shown, it is asked for
// again, and the reply puts a whole file in its place.
TEST_F(Social_Picture, ACacheFileCutShortIsReplacedByTheNextReply)
{
    std::filesystem::copy_file(KZQ_FIXTURES_DIR "/damaged/picture_cut_short.png", File_Of("100004"));
    Picture_Owner owner({"100004"});
    testing::internal::CaptureStderr();
    owner.Fill();
    EXPECT_EQ(owner.Sent, 1);
    EXPECT_EQ(owner.Rows[0].Sprite->getTexture(), nullptr);
    Drain();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a profile picture in the cache is refused"), std::string::npos) << said;

    eng::Sprite* s = owner.Rows[0].Sprite;
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 200);
    const std::string saved = Read_File(File_Of("100004"));
    eng::Image back;
    EXPECT_TRUE(back.initWithImageData(reinterpret_cast<const uint8_t*>(saved.data()), saved.size()));
    EXPECT_EQ(back.getWidth(), 200);

    // and the next owner takes the new file without asking
    eng::TextureCache::getInstance().removeTextureForKey(File_Of("100004"));
    Picture_Owner next({"100004"});
    next.Fill();
    EXPECT_EQ(next.Sent, 0);
    ASSERT_NE(next.Rows[0].Sprite->getTexture(), nullptr);
    EXPECT_EQ(next.Rows[0].Sprite->getTexture()->getPixelsWide(), 200);
}

/*
 * Exercises the bridge between the game and its host in both directions, with ScriptedHost giving
 * the answers and recording lookups and calls. Outward, a method is looked up by class, name and
 * signature, called, and its local reference deleted. Inward, named entries are defined, posted
 * from any thread, and run on the main thread by runFrame() or the Director's loop. HostEntries is
 * a singleton, so a test undefines its entries before the locals they capture are gone. The UTF-8
 * helpers for counting and cutting text are checked too.
 */
#include "platform/host/HostBridge.h"
#include "platform/host/HostEntries.h"
#include "platform/base/Utf8_Fit.h"
#include "platform/host/Utf8.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <thread>

using eng::HostArgs;
using eng::HostBridge;
using eng::HostEntries;
using eng::HostKind;
using eng::HostMethodInfo;
using eng::HostSignature;
using eng::HostValue;

namespace {
// ScriptedHost's answers are found under this class name; a lookup with another one fails.
const char* const C = "org/nerolan/lumo/AppActivity";
}

// The rejected rows each break one rule: no text at all, no result kind, void as an argument, a
// class name without its semicolon, text after the result, and J (a long), which the bridge
// doesn't support.
TEST(HostSignatureTest, ParsesTheKindsTheBridgeUses)
{
    struct Case
    {
        const char* sig;
        bool valid;
        std::vector<HostKind> args;
        HostKind result;
    } cases[] = {
        {"()V", true, {}, HostKind::Void},
        {"()Z", true, {}, HostKind::Boolean},
        {"(Ljava/lang/String;I)Ljava/lang/String;", true, {HostKind::String, HostKind::Int}, HostKind::String},
        {"(Ljava/lang/String;F)V", true, {HostKind::String, HostKind::Float}, HostKind::Void},
        {"()Ljava/lang/Object;", true, {}, HostKind::Object},
        {"(Ljava/lang/String;IIIIIII)V",
         true,
         {HostKind::String, HostKind::Int, HostKind::Int, HostKind::Int, HostKind::Int, HostKind::Int, HostKind::Int,
          HostKind::Int},
         HostKind::Void},
        {"", false, {}, HostKind::Void},
        {"()", false, {}, HostKind::Void},
        {"(V)V", false, {}, HostKind::Void},
        {"(Ljava/lang/String)V", false, {}, HostKind::Void},
        {"()VV", false, {}, HostKind::Void},
        {"(J)V", false, {}, HostKind::Void},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sig);
        HostSignature s = HostSignature::parse(c.sig);
        EXPECT_EQ(s.valid, c.valid);
        // For an invalid signature only the flag is compared; the kinds in those rows are filler.
        if (c.valid) {
            EXPECT_EQ(s.args, c.args);
            EXPECT_EQ(s.result, c.result);
        }
    }
}

TEST(HostBridgeTest, LookUpIsByClassNameAndSignature)
{
    ScriptedHost host;
    host.answer("getUCLength", "(Ljava/lang/String;)I", HostValue::Int(7));
    HostBridge& b = HostBridge::instance();
    HostMethodInfo info;
    // Each of these three lookups differs from the scripted method in one part: the class, the
    // signature, then the name.
    EXPECT_FALSE(b.getStaticMethodInfo(info, "org/other/Activity", "getUCLength", "(Ljava/lang/String;)I"));
    EXPECT_FALSE(b.getStaticMethodInfo(info, C, "getUCLength", "(Ljava/lang/String;)Z"));
    EXPECT_FALSE(b.getStaticMethodInfo(info, C, "getUCLengthX", "(Ljava/lang/String;)I"));
    // a static method is not found as an instance one
    EXPECT_FALSE(b.getMethodInfo(info, C, "getUCLength", "(Ljava/lang/String;)I"));
    // A failed lookup holds no reference, so callers delete one only after success.
    EXPECT_EQ(b.liveLocalRefs(), 0);

    ASSERT_TRUE(b.getStaticMethodInfo(info, C, "getUCLength", "(Ljava/lang/String;)I"));
    EXPECT_EQ(b.liveLocalRefs(), 1);
    EXPECT_EQ(b.callStatic(info, {HostValue::String("abc")}), HostValue::Int(7));
    b.deleteLocalRef(info);
    EXPECT_EQ(b.liveLocalRefs(), 0);
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0].args, HostArgs{HostValue::String("abc")});
    // Four failed lookups and one that succeeded: the host records the misses too.
    EXPECT_EQ(host.lookups().size(), 5u);
}

TEST(HostBridgeTest, ArgumentsOfTheWrongKindNeverReachTheHost)
{
    ScriptedHost host;
    host.answer("getUCLength", "(Ljava/lang/String;)I", HostValue::Int(7));
    host.answer("IsOnline", "()Z", HostValue::String("wrong kind"));
    HostBridge& b = HostBridge::instance();
    HostMethodInfo info;
    ASSERT_TRUE(b.getStaticMethodInfo(info, C, "getUCLength", "(Ljava/lang/String;)I"));
    // The arguments are checked against the parsed signature first. A wrong kind or a missing
    // argument gives the zero of the result kind, here Int 0 and not the scripted 7.
    EXPECT_EQ(b.callStatic(info, {HostValue::Int(3)}), HostValue::Int(0));
    EXPECT_EQ(b.callStatic(info, {}), HostValue::Int(0));
    b.deleteLocalRef(info);
    EXPECT_TRUE(host.callsTo("getUCLength").empty());

    // a host answering with the wrong kind gives the zero of the right one
    ASSERT_TRUE(b.getStaticMethodInfo(info, C, "IsOnline", "()Z"));
    EXPECT_EQ(b.callStatic(info), HostValue::Boolean(false));
    b.deleteLocalRef(info);
}

TEST(HostBridgeTest, InstanceCallsNeedTheActivityObject)
{
    ScriptedHost host;
    // The last argument, false, makes this an instance method, which getMethodInfo finds.
    host.answer("checkingEEAUser", "()Z", HostValue::Boolean(true), false);
    HostBridge& b = HostBridge::instance();
    HostMethodInfo getter, method;
    ASSERT_TRUE(b.getStaticMethodInfo(getter, C, "getActivity", "()Ljava/lang/Object;"));
    HostValue activity = b.callStatic(getter);
    // This gives up the reference held by the lookup; the returned activity object is still used
    // below.
    b.deleteLocalRef(getter);
    EXPECT_EQ(activity.kind, HostKind::Object);
    ASSERT_TRUE(b.getMethodInfo(method, C, "checkingEEAUser", "()Z"));
    EXPECT_EQ(b.callInstance(activity, method), HostValue::Boolean(true));
    // A null object and a static call of an instance method both give false, though the scripted
    // answer is true. The single recorded call at the end confirms that neither got through.
    EXPECT_EQ(b.callInstance(HostValue::Object(0), method), HostValue::Boolean(false));
    EXPECT_EQ(b.callStatic(method), HostValue::Boolean(false));
    b.deleteLocalRef(method);
    EXPECT_EQ(host.callsTo("checkingEEAUser").size(), 1u);
}

TEST(HostEntriesTest, PostsFromAnotherThreadRunOnTheMainThreadNextFrameInOrder)
{
    ScriptedHost host;
    std::vector<int> seen;
    std::thread::id ranOn;
    HostEntries& e = HostEntries::instance();
    // The entry captures locals by reference, so it has to be undefined before the test returns.
    e.define("Java_test_Entry", [&](const HostArgs& a) {
        seen.push_back(a[0].i);
        ranOn = std::this_thread::get_id();
        return HostValue();
    });
    std::thread other([&] {
        for (int n = 0; n < 100; ++n)
            e.post("Java_test_Entry", {HostValue::Int(n)});
        e.post("Java_not_defined", {});
    });
    // After the join no other thread touches the queue or the locals, so they can be read without
    // a lock.
    other.join();
    EXPECT_TRUE(seen.empty()); // nothing runs until the frame's host slot
    // The 100 defined posts plus the unknown name. A name is not checked when it is posted, and
    // running it later has no effect on the others.
    EXPECT_EQ(e.pendingCount(), 101u);
    e.runFrame();
    ASSERT_EQ(seen.size(), 100u);
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(seen[size_t(n)], n);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    e.undefine("Java_test_Entry");
}

TEST(HostEntriesTest, PostsMadeWhileRunningWaitForTheNextFrame)
{
    ScriptedHost host;
    int runs = 0;
    HostEntries& e = HostEntries::instance();
    e.define("Java_test_Again", [&](const HostArgs&) {
        // Posts itself only on the first run. If runFrame() kept going until the queue was empty,
        // runs would already be 2 after one frame.
        if (++runs == 1)
            e.post("Java_test_Again");
        return HostValue();
    });
    e.post("Java_test_Again");
    e.runFrame();
    EXPECT_EQ(runs, 1);
    e.runFrame();
    EXPECT_EQ(runs, 2);
    e.undefine("Java_test_Again");
}

TEST(ScriptedHostTest, LateAndDuplicateAnswersArriveWhenDue)
{
    ScriptedHost host;
    std::vector<int> results;
    HostEntries& e = HostEntries::instance();
    // The host fires by the short name; the entry is defined under "Java_", the class path with
    // underscores for slashes, and that name.
    e.define("Java_org_nerolan_lumo_AppActivity_InAppBillingResult", [&](const HostArgs& a) {
        results.push_back(a[0].i);
        return HostValue();
    });
    // A delay of 3 means the third runFrame() from now. The plain fire below is issued last but
    // runs in the first frame, giving 2, then 1 and 1; equal answers are not merged.
    host.fireAfter(3, "InAppBillingResult", {HostValue::Int(1)});
    host.fireAfter(3, "InAppBillingResult", {HostValue::Int(1)});
    host.fire("InAppBillingResult", {HostValue::Int(2)});
    e.runFrame();
    EXPECT_EQ(results, std::vector<int>{2});
    e.runFrame();
    e.runFrame();
    EXPECT_EQ(results, (std::vector<int>{2, 1, 1}));
    e.undefine("Java_org_nerolan_lumo_AppActivity_InAppBillingResult");
}

TEST(Utf8Test, LengthAndPrefixCountCodePoints)
{
    struct Case
    {
        std::string text;
        int length;
        // Counted in code points, not bytes. A negative cut gives an empty prefix and one past the
        // end gives the whole text.
        int cut;
        std::string prefix;
    } cases[] = {
        {"", 0, 3, ""},
        {"abc", 3, 2, "ab"},
        {"안녕하세요", 5, 2, "안녕"},
        {"日本語テキスト", 7, 3, "日本語"},
        {"a\xF0\x9F\x98\x80"
         "b",
         3, 2, "a\xF0\x9F\x98\x80"},
        {"ok", 2, 10, "ok"},
        {"ab", 2, -1, ""},
        {"\xE5\x8D", 2, 1, "\xE5"}, // a cut-off sequence counts byte by byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::utf8Length(c.text), c.length);
        EXPECT_EQ(eng::utf8Prefix(c.text, c.cut), c.prefix);
    }
}

TEST(Utf8Test, FitKeepsWholeCharactersInTheRoom)
{
    struct Case
    {
        std::string text;
        // Room and fit are in bytes. Each Korean syllable takes 3, so room 4 fits one; the letter
        // plus the 4-byte emoji needs 5, so room 4 keeps just the letter.
        size_t room;
        size_t fit;
    } cases[] = {
        {"abc", 5, 3},
        {"abc", 3, 3},
        {"abc", 2, 2},
        {"abc", 0, 0},
        {"안녕", 4, 3}, // the second character would be cut after its first byte
        {"안녕", 3, 3},
        {"안녕", 2, 0},
        {"a\xF0\x9F\x98\x80", 4, 1},
        {"a\xF0\x9F\x98\x80", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " room " + std::to_string(c.room));
        EXPECT_EQ(eng::utf8Fit(c.text.data(), c.text.size(), c.room), c.fit);
    }
}

namespace {

// Leaves a mark in the test's log at each scheduled update, to show where that falls within a
// frame. The log is borrowed and must outlive the node.
class Ticker : public eng::Node
{
public:
    explicit Ticker(std::vector<std::string>* log) : log_(log) {}
    void update(float) override { log_->push_back("schedule"); }

private:
    std::vector<std::string>* log_;
};

} // namespace

TEST(HostEntriesTest, EntryFromAnotherThreadRunsInTheHostSlotOfTheNextFrame)
{
    ScriptedHost host;
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    HostEntries::attachToDirector();
    std::vector<std::string> log;
    std::thread::id ranOn;
    d->addFrameHook(eng::FrameSlot::HTTP, [&](float) { log.push_back("http"); });
    eng::Scene* scene = eng::Scene::create();
    auto* ticker = new Ticker(&log);
    ticker->init();
    scene->addChild(ticker);
    // Drops the reference that came with new. The scene holds its own, so the pointer stays usable
    // in the next line.
    ticker->release();
    ticker->scheduleUpdate();
    d->runWithScene(scene);
    // One step before the measured one, so that the scene is already running; what it logs is
    // cleared below.
    d->mainLoopStep(1.f / 60);

    HostEntries::instance().define("Java_org_nerolan_lumo_AppActivity_InterstitialAdClose", [&](const HostArgs& a) {
        log.push_back("entry " + std::to_string(a[0].i));
        ranOn = std::this_thread::get_id();
        return HostValue();
    });
    // Firing from the other thread only queues the entry; it runs in the step after the join.
    std::thread other([&] { host.fire("InterstitialAdClose", {HostValue::Int(1)}); });
    other.join();
    log.clear();
    d->mainLoopStep(1.f / 60);
    // One frame's order: host entries first, then the HTTP slot, then scheduled updates, so an
    // update already sees what the host reported.
    EXPECT_EQ(log, (std::vector<std::string>{"entry 1", "http", "schedule"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    HostEntries::instance().undefine("Java_org_nerolan_lumo_AppActivity_InterstitialAdClose");
    d->reset();
}

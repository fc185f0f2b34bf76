#include "core/boot/AppDelegate.h"
#include "core/_G.h"
#include "support/TempDir.h"
#include "soak/Process_Memory.h"

#include "platform/app/MainLoop.h"
#include "platform/files/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostEntries.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/AudioEngine.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderSetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// The game as kzq runs it headless: the boot on the GL renderer from an empty
// data directory, then the scene it hands over to. Once the boot is long
// done, nineteen thousand more frames need no more memory than was resident
// after the first thousand.
TEST(HeadlessMemoryTest, TwentyThousandFramesKeepToTheMemoryOfTheFirstThousand)
{
    TempDir data;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setContentRoot(KZQ_TEST_CONTENT_DIR);
    files->setWritablePath(data.file("kzq"));
    eng::HostEntries::attachToDirector();
    eng::HttpClient::attachToDirector();
    eng::installRenderer(false);
    eng::DesktopHost host(eng::DesktopHost::Options{});
    host.start();

    long afterThousand = -1, peak = -1;
    bool reset = false;
    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = true;
    options.maxFrames = 20000;
    loop.setFrameDriver([&](unsigned done) {
        if (done == 1000) {
            afterThousand = statusKiB("VmRSS");
            reset = resetPeak();
        }
        return true;
    });
    loop.setBeforeClose([&] {
        peak = statusKiB("VmHWM");
        return 0;
    });
    AppDelegate app;
    ASSERT_EQ(loop.run(app, options), 0);
    eng::AudioEngine::getInstance()->setDevice(nullptr);
    eng::HttpClient::getInstance()->cancelAll();

    EXPECT_EQ(G.Boot_Done, 1);
    ASSERT_TRUE(reset) << "the peak cannot be reset here";
    ASSERT_GT(afterThousand, 0);
    EXPECT_LE(peak - afterThousand, 4 * 1024)
        << "after 1,000 frames " << afterThousand << " KiB resident, peak over the "
        << "next 19,000 " << peak << " KiB";
}

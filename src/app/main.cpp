#include "app/Flags.h"
#include "app/Script.h"
#include "app/StageAutoplay.h"
#include "app/StageLaunch.h"
#include "core/_G.h"
#include "core/boot/AppDelegate.h"
#include "core/data/Content_File.h"
#include "core/host/Service_Settings.h"
#include "platform/app/MainLoop.h"
#include "platform/app/Screenshot.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Version.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostEntries.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/MixerAudioDevice.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontSet.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::LogLevel;

bool readScript(const std::string& path, std::vector<ScriptStep>& steps)
{
    std::string text;
    if (!eng::FileUtils::readWholeFile(path, text)) {
        eng::log(LogLevel::Error, "cannot open script %s", path.c_str());
        return false;
    }
    std::string error;
    if (!parseScript(text, path, steps, error)) {
        eng::log(LogLevel::Error, "%s", error.c_str());
        return false;
    }
    return true;
}

// Where the game service lives: flags first, then the environment; nothing
// built in. A setting that is refused is said once, here, and the game goes
// on with every remote value at its default.
void setUpService(const Flags& flags)
{
    Service_Settings& service = g_Service_Settings();
    service.Base_URL = flags.serviceUrl;
    service.Game_ID = flags.gameId;
    service.Config_Key = flags.configKey;
    service.Picture_Host = flags.pictureUrl;
    Service_Settings_From_Environment(service);
    std::string problem = Service_Settings_Problem(service);
    if (!problem.empty())
        eng::log(LogLevel::Error, "%s; no remote configuration is fetched", problem.c_str());
    else if (Service_Config_URL(service).empty())
        eng::log(LogLevel::Info, "no game service is set; the remote values keep their defaults");
    std::string picture = Service_Picture_Problem(service);
    if (!picture.empty())
        eng::log(LogLevel::Error, "%s; no profile picture is fetched", picture.c_str());
    if (!flags.caFile.empty())
        eng::HttpClient::getInstance()->setCaFile(flags.caFile);
}

// The content: --content, else $KZQ_CONTENT, else content/ beside the
// program (a build tree), else the data folder kzq was installed with.
std::string contentRoot(const Flags& flags)
{
    if (!flags.contentDir.empty())
        return flags.contentDir;
    const char* env = std::getenv("KZQ_CONTENT");
    if (env != nullptr && env[0] != '\0')
        return env;
    return eng::defaultContentRoot(KZQ_INSTALLED_CONTENT);
}

} // namespace

int main(int argc, char** argv)
{
    Flags flags = parseFlags(std::vector<std::string>(argv + 1, argv + argc));
    int settled = flagsExitCode(flags);
    if (!flags.error.empty())
        eng::log(LogLevel::Error, "%s; see kzq --help", flags.error.c_str());
    else if (flags.help)
        std::fputs(flagsHelp().c_str(), stdout);
    else if (flags.version)
        std::printf("kzq %s\n", eng::versionString());
    else if (flags.man)
        std::fputs(flagsManPage(eng::versionString()).c_str(), stdout);
    if (settled >= 0)
        return settled;

    eng::setLogVerbose(flags.verbose);
    // the headless run's virtual clock starts there, and the run loop keeps it
    if (flags.date != -1) {
        eng::Clock::instance().setVirtual(true);
        eng::Clock::instance().setNow(static_cast<double>(flags.date));
    }

    // Before any window: a data folder that takes the saves, the content, and
    // the system fonts every text is drawn in. Without one, say so now.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setContentRoot(contentRoot(flags));
    files->setOverlayRoot(flags.overlayDir);
    files->setWritablePath(flags.dataDir);
    std::string unusable;
    if (!files->checkWritablePath(unusable) || !files->checkContentRoot(unusable) ||
        !eng::FontSet::getInstance().check(unusable) ||
        (flags.stage > 0 && !Content_Map_Check(flags.stage, unusable)) || !files->lockWritablePath(unusable)) {
        eng::log(LogLevel::Error, "%s", unusable.c_str());
        return 1;
    }
    // the lock comes first: another kzq's temporaries are its saves under way
    // a save cut off by a kill leaves its temporary beside the file; nothing else would remove it
    for (const std::string& dir :
         {files->getWritablePath(), files->getStorageDirectory(), files->getStorageDirectory() + "/KZQ_Tool"})
        eng::FileUtils::removeStaleTemporaries(dir);

    std::unique_ptr<ScriptRunner> script;
    StageAutoplay player;
    if (!flags.script.empty()) {
        std::vector<ScriptStep> steps;
        if (!readScript(flags.script, steps))
            return 2;
        script = std::make_unique<ScriptRunner>(std::move(steps), flags.script);
        script->setAutoplay(&player);
        script->setTextIds([](const std::string& text) {
            for (int id = 0; id < G.Text.Get_Count(); ++id)
                if (text == G.Text.Get_Text(id))
                    return id;
            return -1;
        });
    }

    setUpService(flags);

    // Host calls and finished requests reach the game at the start of each frame.
    eng::HostEntries::attachToDirector();
    eng::HttpClient::attachToDirector();
    // The GL surface (window or headless), the scene's drawing and screenshots.
    eng::installRenderer(flags.showMissing);
    eng::Renderer::getInstance().setPartialRedraw(!flags.fullRedraw);
    eng::Renderer::getInstance().setCheckPartial(flags.checkRedraw);

    // In a window: real dialogs and the sound card; headless both are recorded.
    eng::setMessageBoxWindowed(!flags.headless);
    if (!flags.headless)
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::MixerAudioDevice>());

    eng::DesktopHost::Options hostOptions;
    hostOptions.eea = flags.eea;
    hostOptions.consented = flags.consented;
    hostOptions.cancelAds = flags.cancelAds;
    eng::DesktopHost host(hostOptions);
    host.start();

    // A kill between two saves, for the tests that look at what a kill leaves.
    if (flags.killAtSave > 0)
        files->setSavedHook([left = flags.killAtSave](const std::string& path) mutable {
            if (--left == 0) {
                eng::log(LogLevel::Error, "killed once %s was saved", path.c_str());
                std::raise(SIGKILL);
            }
        });

    StageLaunch launch(flags.stage, flags.seed, flagsToolMode(flags));
    launch.attach();

    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = flags.headless;
    options.maxFrames = flags.frames;
    if (!flags.headless) {
        // the game's icon comes with its pictures; the desktop entry's is installed beside
        options.icon = files->fullPathForFilename("kzq_icon.png");
        if (options.icon.empty())
            eng::log(LogLevel::Error, "the window has no icon: kzq_icon.png is not in the content");
    }
    if (script)
        loop.setFrameDriver([&script](unsigned) { return script->beforeFrame(); });
    loop.setBeforeClose([&flags, &script, &launch]() {
        int rc = launch.exitCode();
        if (script && script->finish() != 0)
            rc = 1;
        if (eng::Renderer::getInstance().getPartialMismatches() > 0)
            rc = 1; // said as each one was found
        if (!flags.screenshot.empty()) {
            std::string error;
            if (eng::Screenshot::write(flags.screenshot, error)) {
                // a result scripts read, so stdout
                std::printf("kzq: screenshot written to %s\n", flags.screenshot.c_str());
            } else {
                eng::log(LogLevel::Error, "screenshot %s failed: %s", flags.screenshot.c_str(), error.c_str());
                rc = 1;
            }
        }
        return rc;
    });

    AppDelegate app;
    int rc = loop.run(app, options);
    // close the sound card while SDL is still there; requests still out are dropped
    eng::AudioEngine::getInstance()->setDevice(nullptr);
    eng::HttpClient::getInstance()->cancelAll();
    return rc;
}

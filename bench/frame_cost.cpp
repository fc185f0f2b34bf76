// What a second of play costs, screen by screen, in a paced window on the
// real clock as kzq runs it (SDL's offscreen driver will do): the boot (from
// an empty data directory), the loaded lobby standing idle with its dressed
// character, its gold shop open over it (slid in, its highlights looping),
// the message inbox opened over it from its button (its entrance and then
// its rows standing still), the attendance calendar open over it (its
// slide-in, today's glowing labels and the take button's pop), the map editor
// standing idle as it opens (and how long it takes
// to show each of six full areas), a busy test scene of sprites that move
// every frame, the star box opening on its card, the opening story fading in
// and typing its first line, a fixture stage (tests/fixtures/stages) waiting
// for a move, its hint playing, and the same stage played by the scripted
// player as kzq's autoplay step plays it
// (measured from its first swap). For each screen:
//   - the process's CPU seconds per second of play, every thread counted
//     (the software rasteriser's too);
//   - the main thread's CPU per frame in the update (host calls, requests,
//     input, actions, schedules) and in the draw (visit, batching,
//     rasterising and presenting, the scene change and the pool's drain);
//   (the idle lobby, the inbox and the editor drawn in full every frame, as
//   if each moved);
//   - draw calls per frame (the frame's list, drawn or not) and frames
//     presented per second;
//   - the process's peak memory by the end of the screen.
//   bench_frame_cost [--seconds S] [--sprites N] [--stage N] [--full-redraw 1]
//   (default 5 s a screen, 300 sprites, fixture stage 87: cascades, and 30
//   moves that last longer than the screen; --full-redraw 1 draws every frame
//   whole, as kzq --full-redraw does)
#include "Bench_Clock.h"
#include "app/StageAutoplay.h"
#include "app/StageLaunch.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/boot/AppDelegate.h"
#include "editor/Scene_Make.h"
#include "lobby/Scene_Main.h"
#include "store/Scene_Box.h"
#include "story/SceneStory.h"

#include "platform/action/ActionInterval.h"
#include "platform/base/Random.h"
#include "platform/app/MainLoop.h"
#include "platform/files/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostEntries.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontSet.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

using bench::now;
using bench::threadCpu;

unsigned g_swaps = 0;

} // namespace

// Presents are counted at the swap itself, so the figure means the same
// whichever way the renderer decides what to present.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    ++g_swaps;
    if (real)
        real(window);
}

namespace {

double processCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // KiB on Linux
}

// One screen's figures, summed over its frames.
struct Screen
{
    const char* name = "";
    bool measuring = false;
    double wall0 = 0.0, cpu0 = 0.0;
    unsigned swaps0 = 0;
    double seconds = 0.0, cpu = 0.0;
    unsigned frames = 0, swaps = 0;
    double updateCpu = 0.0, drawCpu = 0.0;
    long drawCalls = 0;
    double peak = 0.0;

    void start()
    {
        measuring = true;
        wall0 = now();
        cpu0 = processCpu();
        swaps0 = g_swaps;
    }
    void stop()
    {
        measuring = false;
        seconds = now() - wall0;
        cpu = processCpu() - cpu0;
        swaps = g_swaps - swaps0;
        peak = peakMiB();
    }
    void print() const
    {
        double n = frames ? double(frames) : 1.0;
        std::printf("%-7s %5.2f s %4u frames  cpu %.3f s/s  update %.3f ms  draw %.3f ms  draw calls %.1f/frame  "
                    "presents %.1f/s  peak %.1f MiB\n",
                    name, seconds, frames, seconds > 0.0 ? cpu / seconds : 0.0, updateCpu * 1000.0 / n,
                    drawCpu * 1000.0 / n, double(drawCalls) / n, seconds > 0.0 ? double(swaps) / seconds : 0.0, peak);
    }
};

// The lobby, built as the boot hands over to it on a later start; it loads
// itself over its first frames.
eng::Scene* lobbyScene(Scene_Main*& lobby)
{
    eng::Scene* scene = eng::Scene::create();
    lobby = New_Zeroed<Scene_Main>();
    if (!lobby->init()) {
        delete lobby;
        lobby = nullptr;
        return scene;
    }
    lobby->autorelease();
    scene->addChild(lobby);
    return scene;
}

// The map editor on a stage of six areas, every cell holding a block, a top
// and a bottom layer, masks, spawn points, links and dishes; each position
// is shown once (its Apply timed) and position 0 stays shown.
class Bench_Editor : public Scene_Make
{
public:
    double Fill_And_Show()
    {
        m_Stage.Area_Total = MAP_AREA_MAX;
        for (int p = 0; p < MAP_AREA_MAX; ++p) {
            m_Stage.Area_ID[p] = p;
            DATA_AREA_INFO& a = m_Stage.Area[p];
            for (int i = 0; i < MAP_CELLS; ++i) {
                a.Main_Grid[i] = static_cast<uint8_t>(1 + i % 6);
                a.Top_Grid[i] = 120;
                a.Bottom_Grid[i] = 21;
                a.Direction_Grid[i] = static_cast<uint8_t>(201 + i % 4);
            }
            a.Mask_Total = 1;
            a.Mask_From[0] = {0, 0};
            a.Mask_To[0] = {8, 8};
            a.Create_Total = 9;
            a.Connect_Total = 9;
            a.Box_Total = 9;
            for (int k = 0; k < 9; ++k) {
                a.Create_Point[k] = {8, static_cast<uint8_t>(k)};
                a.Connect_From[k] = {static_cast<uint8_t>(p), 0, static_cast<uint8_t>(k)};
                a.Connect_To[k] = {static_cast<uint8_t>((p + 1) % MAP_AREA_MAX), 8, static_cast<uint8_t>(k)};
                a.Box_Point[k] = {4, static_cast<uint8_t>(k)};
            }
        }
        double worst = 0.0;
        for (int p = MAP_AREA_MAX - 1; p >= 0; --p) {
            double t0 = threadCpu();
            Set_Area(p);
            worst = std::max(worst, threadCpu() - t0);
        }
        return worst;
    }
};

// The editor as kzq --tool map opens it, idle on its fresh stage; beside
// it, off screen, the six full areas are shown once each, timed.
eng::Scene* editorScene(double& worst_show)
{
    auto* full = New_Zeroed<Bench_Editor>();
    if (full->init())
        worst_show = full->Fill_And_Show();
    full->release();
    eng::Scene* scene = Scene_Holding(New_Zeroed<Scene_Make>());
    return scene ? scene : eng::Scene::create();
}

// A full-screen picture under sprites of one sheet, each one drifting and
// turning for ever, so every frame changes.
eng::Scene* busyScene(int sprites)
{
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* bg = eng::Sprite::create("bg_lobby_01.jpg");
    bg->setPosition(G.Win_Center);
    bg->setScale(G.Win_Size.height / std::max(1.f, bg->getContentSize().height));
    scene->addChild(bg);
    std::srand(7);
    for (int i = 0; i < sprites; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p_%03d.png", 1 + i % 35);
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
        s->setPosition(float(std::rand() % 720), float(std::rand() % 1280));
        float dx = float(std::rand() % 200 - 100), dy = float(std::rand() % 200 - 100);
        auto* there = eng::MoveBy::create(2.f, eng::Vec2(dx, dy));
        auto* back = eng::MoveBy::create(2.f, eng::Vec2(-dx, -dy));
        s->runAction(eng::RepeatForever::create(eng::Sequence::create(there, back, nullptr)));
        s->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.f, 360.f)));
        scene->addChild(s);
    }
    return scene;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 5.0;
    int sprites = 300;
    int stage = 87;
    bool fullRedraw = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(0.5, std::atof(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sprites") == 0)
            sprites = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--stage") == 0)
            stage = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--full-redraw") == 0)
            fullRedraw = std::atoi(argv[i + 1]) != 0;
    }
    std::string fontError;
    if (!eng::FontSet::getInstance().check(fontError)) {
        std::fprintf(stderr, "bench_frame_cost: %s\n", fontError.c_str());
        return 1;
    }
    char dir[] = "/tmp/kzq_bench_frame_cost_XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 1;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setContentRoot(KZQ_CONTENT_DIR);
    files->setOverlayRoot(KZQ_FIXTURE_STAGES_DIR);
    files->setWritablePath(dir);

    enum { BOOT, LOBBY, SHOP, INBOX, CALENDAR, EDITOR, BUSY, BOX, STORY, WAITING, STAGE, SCREENS };
    Screen screens[SCREENS];
    screens[BOOT].name = "boot";
    screens[LOBBY].name = "lobby";
    screens[SHOP].name = "shop";
    screens[INBOX].name = "inbox";
    screens[CALENDAR].name = "calendar";
    screens[EDITOR].name = "editor";
    screens[BUSY].name = "busy";
    screens[BOX].name = "box";
    screens[STORY].name = "story";
    screens[WAITING].name = "waiting";
    screens[STAGE].name = "stage";
    double editorShow = 0.0;
    StageAutoplay player;
    bool playing = false;
    std::string stageError;
    int at = 0; // the screen being played
    double frameCpu = 0.0, drawCpu = 0.0;
    eng::Director* director = eng::Director::getInstance();
    // hooks added before the renderer's: the draw is timed from its start
    director->addFrameHook(eng::FrameSlot::HOST_ENTRIES, [&](float) { frameCpu = threadCpu(); });
    director->addFrameHook(eng::FrameSlot::DRAW, [&](float) {
        drawCpu = threadCpu();
        // drawn whole, the idle lobby, the inbox over it and the idle editor are
        // compared frame by frame, every frame drawn even where nothing changed
        if (fullRedraw && (at == LOBBY || at == INBOX || at == EDITOR))
            eng::Renderer::getInstance().redrawWindow();
    });
    director->addFrameHook(eng::FrameSlot::AFTER_FRAME, [&](float) {
        Screen& s = screens[at];
        if (!s.measuring)
            return;
        double t = threadCpu();
        ++s.frames;
        s.updateCpu += drawCpu - frameCpu;
        s.drawCpu += t - drawCpu;
        s.drawCalls += eng::Renderer::getInstance().getDrawCalls();
    });
    eng::HostEntries::attachToDirector();
    eng::HttpClient::attachToDirector();
    eng::installRenderer(false);
    eng::Renderer::getInstance().setPartialRedraw(!fullRedraw);
    eng::DesktopHost::Options hostOptions;
    eng::DesktopHost host(hostOptions);
    host.start();

    const unsigned settleFrames = 30; // a new screen's first frames load and fade
    unsigned settled = 0;
    Scene_Main* lobby = nullptr;
    unsigned waited = 0;
    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = false;
    loop.setFrameDriver([&](unsigned done) {
        Screen& s = screens[at];
        if (at == BOOT) {
            if (done == 0)
                s.start();
            if (G.Boot_Done != 1)
                return true;
            // the frame that ran the last loading step (and the hand-over) ends the boot
            s.stop();
            at = LOBBY;
            settled = 0;
            // the lobby's character dressed: a hat, a shirt and pants
            G.Info.Set_My_Part(0, 2);
            G.Info.Set_My_Part(1, 1001);
            G.Info.Set_My_Part(2, 2001);
            // the day's greeting waits for the calendar's own screen: the lobby stands idle
            G.Info.Set_Attendance_Once(0);
            director->replaceScene(lobbyScene(lobby));
            return true;
        }
        // the lobby is measured loaded, its bar slid in and standing still
        // (a lobby that never gets there is measured after 10 s all the same)
        if (at == LOBBY && lobby && (lobby->Phase != 10 || !lobby->Back_Key_On) && ++waited < 600)
            return true;
        if (at == WAITING) {
            // the stage loads and shows its banner, then waits for a move
            if (StageAutoplay::runningStage() == nullptr && ++waited < 600)
                return true;
            if (!s.measuring) {
                if (++settled == 150)
                    s.start();
                return true;
            }
            if (now() - s.wall0 < seconds)
                return true;
            s.stop();
            at = STAGE;
            return true;
        }
        if (at == STAGE) {
            // the player starts on the waiting stage
            if (!playing && !player.begin(1000000, stageError))
                return false;
            playing = true;
            ScriptAutoplay::Status status = player.beforeFrame(stageError);
            if (status == ScriptAutoplay::Status::FAILED)
                return false;
            if (!s.measuring && player.turns() > 0)
                s.start();
            if (s.measuring && (status == ScriptAutoplay::Status::DONE || now() - s.wall0 >= seconds)) {
                s.stop();
                return false;
            }
            return status == ScriptAutoplay::Status::PLAYING;
        }
        if (!s.measuring) {
            if (++settled == settleFrames)
                s.start();
            return true;
        }
        if (now() - s.wall0 < seconds)
            return true;
        s.stop();
        if (at == BUSY) {
            // the star box opening, its card turning, then its last loop
            at = BOX;
            settled = 0;
            Scene_Replace(new Scene_Box());
            return true;
        }
        if (at == BOX) {
            // the opening, as the boot starts it at the first start
            at = STORY;
            settled = 0;
            G.Story_Index = 0;
            Scene_Replace(new SceneStory());
            return true;
        }
        if (at == STORY) {
            // as kzq --stage N --seed 1 starts it
            at = WAITING;
            waited = 0;
            settled = 0;
            std::srand(1);
            eng::RandomEngine::instance().seed(1);
            StageLaunch::startStage(stage);
            return true;
        }
        settled = 0;
        if (at == LOBBY && lobby) {
            // the gold button, as a player presses it
            at = SHOP;
            lobby->Callback_Gold(nullptr);
            return true;
        }
        if (at == SHOP && lobby) {
            // the shop closed, the inbox from its button, as a player opens it;
            // measured from its entrance
            lobby->m_Popup_Shop_Gold.Set_Visible(false);
            at = INBOX;
            lobby->Callback_Message(nullptr);
            screens[INBOX].start();
            return true;
        }
        if (at == INBOX && lobby) {
            // the inbox closed, a new player's calendar, day 1 to take
            lobby->m_Popup_Message.Set_Visible(false);
            at = CALENDAR;
            lobby->m_Popup_Attendance_Bonus.Set_Visible(true);
            return true;
        }
        if (at == LOBBY || at == SHOP || at == INBOX || at == CALENDAR) {
            at = EDITOR;
            g_Game_Tool_Mode = 0;
            director->replaceScene(editorScene(editorShow));
            return true;
        }
        at = BUSY;
        director->replaceScene(busyScene(sprites));
        return true;
    });
    int drawW = 0, drawH = 0;
    loop.setBeforeClose([&] {
        if (SDL_Window* w = SDL_GL_GetCurrentWindow())
            SDL_GL_GetDrawableSize(w, &drawW, &drawH);
        return 0;
    });
    AppDelegate app;
    int rc = loop.run(app, options);
    std::string rm = std::string("rm -rf ") + dir;
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "bench_frame_cost: cannot remove %s\n", dir);
    if (rc != 0 || screens[STAGE].frames == 0) {
        std::fprintf(stderr, "bench_frame_cost: the run failed%s%s\n", stageError.empty() ? "" : ": ",
                     stageError.c_str());
        return 1;
    }
    std::printf("window %d x %d, frame 720 x 1280, %d sprites in the busy scene, stage %d, %s\n", drawW, drawH, sprites,
                stage, fullRedraw ? "drawn whole" : "drawn in part");
    for (const Screen& s : screens)
        s.print();
    auto perSecond = [&](int i) { return screens[i].cpu / std::max(1e-9, screens[i].seconds); };
    auto mainPerFrame = [&](int i) {
        return (screens[i].updateCpu + screens[i].drawCpu) / std::max(1.0, double(screens[i].frames));
    };
    std::printf("lobby / busy cpu: %.3f\n", perSecond(LOBBY) / std::max(1e-9, perSecond(BUSY)));
    std::printf("stage / busy cpu: %.3f\n", perSecond(STAGE) / std::max(1e-9, perSecond(BUSY)));
    if (fullRedraw) {
        std::printf("inbox / lobby main thread a frame: %.3f\n",
                    mainPerFrame(INBOX) / std::max(1e-9, mainPerFrame(LOBBY)));
        std::printf("editor / lobby main thread a frame: %.3f\n",
                    mainPerFrame(EDITOR) / std::max(1e-9, mainPerFrame(LOBBY)));
    }
    std::printf("editor: the slowest of six areas shown in %.3f ms\n", editorShow * 1000.0);
    return 0;
}

// The program itself, run as a user runs it: what it says, where, and its
// exit code when something is wrong.
#include "platform/HttpTestServer.h"
#include "platform/render/Image.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Outcome
{
    int rc = -1;
    std::string out;
    std::string err;
};

// Starts kzq headless with args; stdout and stderr land in files of dir
// (named from tag). The service settings and content root of whoever runs the
// tests stay out of it. Returns its pid, 0 when it could not start.
pid_t Start_Kzq(const TempDir& dir, const std::vector<std::string>& args, const std::string& tag = "")
{
    std::vector<std::string> words = {KZQ_PROGRAM, "--headless"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "KZQ_SERVICE_URL=", 16) != 0 && std::strncmp(*e, "KZQ_GAME_ID=", 12) != 0 &&
            std::strncmp(*e, "KZQ_CONFIG_KEY=", 15) != 0 && std::strncmp(*e, "KZQ_CONTENT=", 12) != 0)
            env.push_back(*e);
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string outFile = dir.file(tag + "stdout.txt"), errFile = dir.file(tag + "stderr.txt");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, KZQ_PROGRAM, &files, nullptr, argv.data(), envp.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits for a kzq Start_Kzq started and gathers what it said.
Outcome Wait_Kzq(const TempDir& dir, pid_t pid, const std::string& tag = "")
{
    Outcome o;
    if (pid > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        o.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    o.out = dir.read(tag + "stdout.txt");
    o.err = dir.read(tag + "stderr.txt");
    return o;
}

Outcome Run_Kzq(const TempDir& dir, const std::vector<std::string>& args)
{
    return Wait_Kzq(dir, Start_Kzq(dir, args));
}

const char* const kGame = "plantedgid1";
const char* const kKey = "plantedkey1";
const std::string kConfigPath = std::string("/velmora/?cfg=") + kGame + "_" + kKey;

// One loopback HTTPS game service for the whole file, with a certificate of
// its own that only --ca-file makes trusted.
class ProgramTest : public ::testing::Test
{
public:
    // Serves the configuration reply; the arguments that point kzq at it.
    std::vector<std::string> Service(const std::string& reply, bool trusted)
    {
        EXPECT_FALSE(tls.cert.empty()) << "the openssl command could not make a certificate";
        server.useTls(tls.cert, tls.key);
        server.setRoute(kConfigPath, 200, reply);
        EXPECT_TRUE(server.start());
        std::vector<std::string> args = {"--service-url", server.url(""), "--game-id", kGame, "--config-key", kKey};
        if (trusted) {
            args.push_back("--ca-file");
            args.push_back(tls.cert);
        }
        // the run lasts until the reply is in, however long the handshake takes
        dir.write("wait.txt", "wait requests\nwait 2\n");
        args.push_back("--script");
        args.push_back(dir.file("wait.txt"));
        return args;
    }

    std::string Data() const { return dir.file("data") + "/"; }

    const HttpTestServer::Certificate& tls = HttpTestServer::sharedCertificate();
    TempDir dir;
    HttpTestServer server;
};

struct Failure
{
    const char* name; // what broke
    int rc;
    // Sets the run up; returns what stderr starts with: one line a failure.
    std::string (*set_up)(ProgramTest& t, std::vector<std::string>& args);
    const char* holds; // a word the line holds, when the rest is a library's
    size_t lines = 1;
};

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name;
}

std::string Data_Line(const std::string& data, int error)
{
    return "kzq: the data folder " + data + " cannot be written (" + std::strerror(error) +
           "); give a writable one with --data DIR\n";
}

// A damaged file of the game's own, from the fixtures, where the game reads it.
void Put_Damaged(ProgramTest& t, const std::string& fixture, const std::string& where)
{
    std::string bytes;
    std::ifstream in(std::string(KZQ_FIXTURES_DIR) + "/damaged/" + fixture, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::mkdir(t.Data().c_str(), 0755);
    ::mkdir((t.Data() + "storage").c_str(), 0755);
    std::ofstream(t.Data() + where, std::ios::binary) << bytes;
}

std::string Content_Line(const std::string& root)
{
    return "kzq: no content: " + root +
           "/Images is not a folder; give the folder that holds Images with --content DIR\n";
}

// Each of these ran silently before, with exit code 0; a wrong flag printed
// the whole usage after its line.
const Failure kFailures[] = {
    {"unknown_flag", 2,
     [](ProgramTest&, std::vector<std::string>& args) {
         args = {"--frames", "1", "--no-such-flag"};
         return std::string("kzq: unknown flag \"--no-such-flag\"; see kzq --help\n");
     },
     nullptr},
    {"flag_without_its_value", 2,
     [](ProgramTest&, std::vector<std::string>& args) {
         args = {"--frames", "1", "--data"};
         return std::string("kzq: --data needs a value (DIR); see kzq --help\n");
     },
     nullptr},
    {"no_such_date", 2,
     [](ProgramTest&, std::vector<std::string>& args) {
         args = {"--frames", "1", "--date", "2026-02-30"};
         return std::string(
             "kzq: --date needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"2026-02-30\"; see kzq --help\n");
     },
     nullptr},
    {"read_only_data_folder", 1,
     [](ProgramTest& t, std::vector<std::string>& args) {
         // root writes through the mode bits; sysfs takes a new file from no one
         std::string data = "/sys/";
         if (::geteuid() != 0) {
             data = t.Data();
             ::mkdir(data.c_str(), 0555);
         }
         args = {"--data", data, "--frames", "1"};
         return Data_Line(data, EACCES);
     },
     nullptr},
    {"data_folder_that_is_a_file", 1,
     [](ProgramTest& t, std::vector<std::string>& args) {
         t.dir.write("data", "not a folder");
         args = {"--data", t.dir.file("data"), "--frames", "1"};
         return Data_Line(t.Data(), ENOTDIR);
     },
     nullptr},
    {"data_folder_that_cannot_be_created", 1,
     [](ProgramTest&, std::vector<std::string>& args) {
         args = {"--data", "/proc/kzq-no-such/data", "--frames", "1"};
         return Data_Line("/proc/kzq-no-such/data/", ENOENT);
     },
     nullptr},
    {"missing_content_root", 1,
     [](ProgramTest& t, std::vector<std::string>& args) {
         args = {"--data", t.Data(), "--content", t.dir.file("none"), "--frames", "1"};
         return Content_Line(t.dir.file("none"));
     },
     nullptr},
    {"content_root_without_Images", 1,
     [](ProgramTest& t, std::vector<std::string>& args) {
         args = {"--data", t.Data(), "--content", t.dir.path(), "--frames", "1"};
         return Content_Line(t.dir.path());
     },
     nullptr},
    {"bad_service_setting", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         args = {"--data",   t.Data(), "--service-url", "http://127.0.0.1:1", "--game-id", kGame, "--config-key", kKey,
                 "--frames", "5"};
         return std::string("kzq: the game service URL is refused: only https://host[:port] is used; no remote "
                            "configuration is fetched\n");
     },
     nullptr},
    {"refused_certificate", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         args = t.Service("{}", false);
         args.insert(args.end(), {"--data", t.Data()});
         return "kzq: GET " + t.server.url("/velmora/") + "?... (config) failed: ";
     },
     "certificate"},
    {"malformed_remote_configuration", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         args = t.Service("{\"goldBonusPercent\": 20,, }", true);
         args.insert(args.end(), {"--data", t.Data()});
         return std::string("kzq: the remote configuration is not valid JSON (");
     },
     "the defaults stay"},
    // read at every boot and written over by the next batch, with nothing said
    {"damaged_cloud_file", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         Put_Damaged(t, "Host_Cloud_truncated.json", "storage/Host_Cloud.json");
         args = {"--data", t.Data(), "--frames", "5"};
         return "kzq: " + t.Data() + "storage/Host_Cloud.json is not valid JSON (";
     },
     "; kept as "},
    {"damaged_game_file", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         Put_Damaged(t, "Game_cut_short.txt", "Game.txt");
         args = {"--data", t.Data(), "--frames", "60"};
         return "kzq: " + t.Data() + "Game.txt is cut short (300 of 561 bytes); kept as " + t.Data() +
                "Game.txt.bad-20260105-090000, going on without it\n";
     },
     nullptr},
    {"save_that_could_not_be_written", 0,
     [](ProgramTest& t, std::vector<std::string>& args) {
         // a folder where the options file goes: the load at start fails, then the save
         std::string options = t.Data() + "Option.txt";
         ::mkdir(t.Data().c_str(), 0755);
         ::mkdir(options.c_str(), 0755);
         args = {"--data", t.Data(), "--frames", "5"};
         return "kzq: cannot read " + options + ": " + std::strerror(EISDIR) + "\nkzq: cannot save " + options + ": " +
                std::strerror(EISDIR) + "\n";
     },
     nullptr, 2},
};

class FailureTest : public ProgramTest, public ::testing::WithParamInterface<Failure>
{
protected:
    void TearDown() override { ::chmod(Data().c_str(), 0755); }
};

} // namespace

TEST_P(FailureTest, SaysOneLine)
{
    const Failure& f = GetParam();
    std::vector<std::string> args;
    std::string line = f.set_up(*this, args);
    Outcome o = Run_Kzq(dir, args);
    EXPECT_EQ(o.rc, f.rc);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(static_cast<size_t>(std::count(o.err.begin(), o.err.end(), '\n')), f.lines) << o.err;
    EXPECT_TRUE(!o.err.empty() && o.err.back() == '\n') << o.err;
    EXPECT_EQ(o.err.compare(0, line.size(), line), 0) << o.err;
    if (f.holds != nullptr)
        EXPECT_NE(o.err.find(f.holds), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(Program, FailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, VerboseSaysWhatWentWellAndNeverAKeyOrABody)
{
    const std::string reply = "{\"seasondate\": \"body-mark-of-the-reply\", \"giftCode\": \"tokenplanted\"}";
    std::vector<std::string> args = Service(reply, true);
    args.insert(args.end(), {"--data", Data()});

    // without --verbose a run where all goes well says nothing at all
    Outcome quiet = Run_Kzq(dir, args);
    EXPECT_EQ(quiet.rc, 0);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");

    args.push_back("--verbose");
    Outcome o = Run_Kzq(dir, args);
    EXPECT_EQ(o.rc, 0);
    EXPECT_EQ(o.out, "") << "log lines belong on stderr";
    const std::string said[] = {
        "kzq: GET " + server.url("/velmora/") + "?... (config): status 200, " + std::to_string(reply.size()) +
            " bytes\n",
        "kzq: remote configuration applied (" + std::to_string(reply.size()) + " bytes)\n",
        "kzq: read " + std::string(KZQ_TEST_CONTENT_DIR) + "/Images/Text_Data.txt (",
        "kzq: loaded picture " + std::string(KZQ_TEST_CONTENT_DIR) + "/Images/ci.png (",
        "kzq: saved " + Data() + "Option.txt (",
        "kzq: scene HelloWorld\n",
        "kzq: host: ThirdPratyInitializingAndSetConsentStatus()\n",
    };
    for (const std::string& line : said)
        EXPECT_NE(o.err.find(line), std::string::npos) << line << "\nnot in:\n" << o.err;
    for (const char* secret : {kKey, kGame, "body-mark", "tokenplanted"})
        EXPECT_EQ(o.err.find(secret), std::string::npos) << secret << " was logged:\n" << o.err;
}

// A kill during a save left its temporary beside the file, and no later start removed it.
TEST_F(ProgramTest, AStartRemovesTheTemporariesOfASaveThatWasCutOff)
{
    const std::string stale[] = {"Game.txt.tmpAb12Cd", "storage/Host_Cloud.json.tmpZZ99aa",
                                 "storage/KZQ_Tool/KZQ_Edit.txt.tmpQQQQQQ"};
    const std::string kept[] = {"notes.tmp", "Game.txt.tmp1234", "Game.txt.tmpAb12Cd.txt", "storage/Host_Social.json"};
    ::mkdir(Data().c_str(), 0755);
    ::mkdir((Data() + "storage").c_str(), 0755);
    ::mkdir((Data() + "storage/KZQ_Tool").c_str(), 0755);
    for (const std::string& name : stale)
        std::ofstream(Data() + name) << "half a save";
    for (const std::string& name : kept)
        std::ofstream(Data() + name) << "{}";
    Outcome o = Run_Kzq(dir, {"--data", Data(), "--frames", "1"});
    EXPECT_EQ(o.rc, 0);
    EXPECT_EQ(o.err, "");
    struct stat st;
    for (const std::string& name : stale)
        EXPECT_NE(::stat((Data() + name).c_str(), &st), 0) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(::stat((Data() + name).c_str(), &st), 0) << name;
}

TEST_F(ProgramTest, HelpAndVersionAreForStdoutOnly)
{
    Outcome help = Run_Kzq(dir, {"--verbose", "--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_EQ(help.out.rfind("usage: kzq", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    Outcome version = Run_Kzq(dir, {"--verbose", "--version"});
    EXPECT_EQ(version.rc, 0);
    EXPECT_EQ(version.out.rfind("kzq ", 0), 0u) << version.out;
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);
    EXPECT_EQ(version.err, "");
}

// --stage checks its map before the window opens: a map that is not there or
// does not read stops the program with one line and exit code 1, and the
// boot never runs, so nothing is saved.
TEST_F(ProgramTest, StageWhoseMapDoesNotReadStopsAtStartAndSavesNothing)
{
    ::mkdir(dir.file("overlay").c_str(), 0755);
    ::mkdir(dir.file("overlay/Images").c_str(), 0755);
    dir.write("overlay/Images/Map_041.txt", "not a map\r\n");
    // every stage of 1-1000 has a map in the pack: an empty one stands in for none
    dir.write("overlay/Images/Map_998.txt", "");
    struct
    {
        const char* Stage;
        const char* Said;
    } cases[] = {
        {"41", "kzq: stage 41: cannot read Map_041.txt\n"},
        {"998", "kzq: stage 998: cannot read Map_998.txt\n"},
    };
    for (const auto& c : cases) {
        Outcome o =
            Run_Kzq(dir, {"--data", Data(), "--overlay", dir.file("overlay"), "--stage", c.Stage, "--frames", "200"});
        EXPECT_EQ(o.rc, 1) << c.Stage;
        EXPECT_EQ(o.out, "") << c.Stage;
        EXPECT_EQ(o.err, c.Said) << c.Stage;
        EXPECT_EQ(dir.read("data/Game.txt"), "") << c.Stage;
        EXPECT_EQ(dir.read("data/Option.txt"), "") << c.Stage;
    }
}

// The same seed plays the same stage: its first running frames are the same
// picture, and another seed deals another board.
TEST_F(ProgramTest, SeededStageRepeatsAndDealsItsBoardFromTheSeed)
{
    auto shot = [this](const char* seed, const std::string& name) {
        Outcome o = Run_Kzq(dir, {"--data", dir.file("data-" + name), "--overlay", KZQ_FIXTURE_STAGES, "--stage", "41",
                                  "--seed", seed, "--frames", "60", "--screenshot", dir.file(name + ".png")});
        EXPECT_EQ(o.rc, 0) << o.err;
        EXPECT_EQ(o.err, "");
        return dir.read(name + ".png");
    };
    const std::string first = shot("5", "first");
    const std::string again = shot("5", "again");
    const std::string other = shot("6", "other");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == again) << "seed 5 played twice drew two pictures";
    EXPECT_FALSE(first == other) << "seeds 5 and 6 dealt the same board";
}

// Two kzq on one data folder wrote over each other's saves. The second says
// the folder is in use and stops; a killed first one leaves the folder free.
TEST_F(ProgramTest, OneKzqAFolderAndAKilledOneLeavesItFree)
{
    pid_t first = Start_Kzq(dir, {"--data", Data(), "--frames", "100000000"}, "first-");
    ASSERT_GT(first, 0);
    // a check that stops the test early never leaves it running
    struct Reaper
    {
        pid_t& pid;
        ~Reaper()
        {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } reaper{first};
    // held once the lock file is locked by someone else; ten seconds at most
    auto held = [this] {
        int fd = ::open((Data() + "kzq.lock").c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return false;
        bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return taken;
    };
    for (int n = 0; n < 1000 && !held(); ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(held()) << "the first kzq never took its folder";

    Outcome second = Run_Kzq(dir, {"--data", Data(), "--frames", "1"});
    EXPECT_EQ(second.rc, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "kzq: the data folder " + Data() +
                              " is in use by another kzq; close it or give another folder with --data DIR\n");

    ::kill(first, SIGKILL);
    EXPECT_EQ(Wait_Kzq(dir, first, "first-").rc, 128 + SIGKILL);
    first = 0;
    EXPECT_FALSE(held());
    Outcome after = Run_Kzq(dir, {"--data", Data(), "--frames", "1"});
    EXPECT_EQ(after.rc, 0);
    EXPECT_EQ(after.err, "");
}

// The content tool's player command on a data folder: what it printed, and its exit code.
Outcome Player_Command(const TempDir& dir, const std::vector<std::string>& words)
{
    std::string cmd = std::string(KZQ_CONTENT_TOOL) + " player --content '" + KZQ_TEST_CONTENT_DIR + "'";
    for (const std::string& w : words)
        cmd += " '" + w + "'";
    cmd += " >'" + dir.file("player.txt") + "' 2>&1";
    Outcome o;
    o.rc = std::system(cmd.c_str());
    o.out = dir.read("player.txt");
    return o;
}

// A later start logs in from the lobby's Facebook button on the desktop host's
// own social profile: the success shows, the first login's 300 gold land in
// the save, and the options then show the player's picture, fetched once from
// the picture host and kept in the data folder.
TEST_F(ProgramTest, ALoginFromTheLobbyPaysItsBonusAndBringsThePlayersPicture)
{
    ASSERT_FALSE(tls.cert.empty()) << "the openssl command could not make a certificate";
    const char* const me = "100000000000001"; // the desktop profile's own id
    const std::string route = std::string("/") + me + "/picture/?type=large&return_ssl_resources=1";
    // a magenta picture, so its 92 x 92 stand out of the options
    {
        eng::Image picture;
        std::vector<uint8_t> rgba(64 * 48 * 4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = 255;
            rgba[i + 2] = 255;
            rgba[i + 3] = 255;
        }
        ASSERT_TRUE(picture.initWithRawData(rgba.data(), 64, 48));
        std::vector<uint8_t> png;
        ASSERT_TRUE(picture.encodePng(png));
        server.useTls(tls.cert, tls.key);
        server.setRoute(route, 200, std::string(png.begin(), png.end()));
        ASSERT_TRUE(server.start());
    }
    Outcome made = Player_Command(dir, {Data(), "stage=7", "select=7", "gold=4321", "first_run=0", "attendance=1"});
    ASSERT_EQ(made.rc, 0) << made.out;

    const std::string prompt = dir.file("login_prompt.png"), success = dir.file("login_success.png"),
                      options = dir.file("options_picture.png");
    dir.write("login.txt", "wait 100\n"
                           "expect scene Scene_Main\n"
                           "expect no text \"Loading\"\n"
                           "wait 60\n"
                           // the Facebook button, below the start button (the script counts y from the bottom)
                           "tap 360 70\n"
                           "wait 1 s\n"
                           "expect text \"and play with your friends!\"\n"
                           "expect layout\n"
                           "screenshot " +
                               prompt +
                               "\n"
                               "tap 360 458\n"
                               "wait 2 s\n"
                               "expect text \"You are logged in with Facebook.\"\n"
                               "expect layout\n"
                               "screenshot " +
                               success +
                               "\n"
                               "tap 360 458\n"
                               "wait 3 s\n"
                               "expect text \"4621\"\n"
                               "tap 77 1203\n"
                               // the options ask for the picture as they come in: once asked, wait for it
                               "wait 1 s\n"
                               "wait requests\n"
                               "wait 1 s\n"
                               "expect text \"Settings\"\n"
                               "screenshot " +
                               options + "\n");
    Outcome o = Run_Kzq(dir, {"--data", Data(), "--picture-host", server.url(""), "--ca-file", tls.cert, "--script",
                              dir.file("login.txt")});
    EXPECT_EQ(o.rc, 0) << o.err;
    EXPECT_EQ(o.err, "");

    // asked once, and kept under the id
    EXPECT_EQ(server.requestsSeen(), 1);
    EXPECT_EQ(server.lastTarget(), route);
    const std::string kept = dir.read("data/" + std::string(me) + ".png");
    ASSERT_GE(kept.size(), 26u);
    EXPECT_EQ(kept[25], '\x02') << "a PNG without alpha";
    // the picture stands in the options at 92 x 92
    eng::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(options));
    int magenta = 0;
    for (int y = 0; y < shot.getHeight(); ++y)
        for (int x = 0; x < shot.getWidth(); ++x)
            magenta += shot.pixelAt(x, y) == 0xff00ffffu ? 1 : 0;
    EXPECT_GT(magenta, 80 * 80);
    EXPECT_LT(magenta, 100 * 100);

    // the save holds the gold with the first login's bonus
    Outcome saved = Player_Command(dir, {Data()});
    ASSERT_EQ(saved.rc, 0) << saved.out;
    EXPECT_NE(saved.out.find("gold=4621"), std::string::npos) << saved.out;
}

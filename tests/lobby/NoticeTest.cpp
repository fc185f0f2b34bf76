// The notice ticker at the bottom of the lobby: its bar and label, how a
// notice splits into lines, the cycle through them, the slot each language
// reads, and the lobby starting it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "lobby/Server_Notice.h"
#include "platform/action/ActionManager.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "support/HeadlessGL.h"

namespace {

const int32_t ENGLISH = 13;
const int32_t KOREAN = 0;
const int32_t SPANISH = 6;
const float ABOVE = 57.f, MIDDLE = 19.f, BELOW = -38.f;

void Notice(int32_t slot, const std::string& text)
{
    std::snprintf(G.Notice_Text[slot], sizeof(G.Notice_Text[slot]), "%s", text.c_str());
}

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

size_t Motions(const eng::Node* node)
{
    return eng::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node);
}

class Lobby_Notice : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        G.Option.Set_Language(ENGLISH);
    }

    // A ticker on a layer of a running scene, started as the lobby starts it.
    std::unique_ptr<Server_Notice> Ticker(bool set_text = true)
    {
        eng::Scene* scene = eng::Scene::create();
        Parent = eng::Layer::create();
        scene->addChild(Parent);
        eng::Director::getInstance()->runWithScene(scene);
        Frame();
        auto ticker = std::make_unique<Server_Notice>();
        ticker->Init_Server_Notice(Parent);
        if (set_text)
            ticker->Set_Text();
        Elapsed = 0;
        return ticker;
    }

    // Runs frames until this many seconds have passed since the ticker started.
    void Run_To(float seconds)
    {
        while (Elapsed * DT < seconds) {
            Frame();
            ++Elapsed;
        }
    }

    // What the bar shows: nothing while it is hidden.
    static std::string Shown(const Server_Notice& t)
    {
        return Peek(t, Notice_Peek::Bar) && Peek(t, Notice_Peek::Bar)->isVisible()
                   ? Peek(t, Notice_Peek::Label)->getString()
                   : std::string();
    }

    eng::Layer* Parent = nullptr;
    int Elapsed = 0;
};

TEST_F(Lobby_Notice, TheBarAndItsLabel)
{
    Notice(0, "A\r\nB");
    std::unique_ptr<Server_Notice> t = Ticker(false);
    ASSERT_NE(Peek(*t, Notice_Peek::Bar), nullptr);
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getParent(), Parent);
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getLocalZOrder(), 9999999);
    EXPECT_FALSE(Peek(*t, Notice_Peek::Bar)->isVisible());
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getPosition(), eng::Vec2(360.f, 0.f));
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getContentSize(), eng::Size(720.f, 38.f));
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getOpacity(), 120);
    EXPECT_EQ(Peek(*t, Notice_Peek::Bar)->getColor(), eng::Color3B(0, 0, 0));
    ASSERT_NE(Peek(*t, Notice_Peek::Label), nullptr);
    EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getParent(), Peek(*t, Notice_Peek::Bar));
    EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(Peek(*t, Notice_Peek::Label)->getSystemFontSize(), 26.f);
    EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getTextColor(), eng::Color4B(255, 255, 0, 255));
    EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, BELOW));
    EXPECT_EQ(Peek(*t, Notice_Peek::Line_Count), 0);

    t->Set_Text();
    EXPECT_TRUE(Peek(*t, Notice_Peek::Bar)->isVisible());
    EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getString(), "A");
}

// Two lines cycle A, B, A, ..., 5.4 s each: the first drops in from above,
// every later one rises from below, and each stays 5 s in the middle.
TEST_F(Lobby_Notice, TwoLinesCycleFivePointFourSecondsEach)
{
    Notice(0, "A\r\nB");
    std::unique_ptr<Server_Notice> t = Ticker();
    struct Row
    {
        float At;
        const char* Text;
        float Low, High; // equal: standing there; apart: moving strictly between
    };
    const Row rows[] = {
        {0.f, "A", ABOVE, ABOVE},    {0.1f, "A", MIDDLE, ABOVE},   {1.f, "A", MIDDLE, MIDDLE},
        {5.1f, "A", MIDDLE, MIDDLE}, {5.3f, "A", BELOW, MIDDLE},   {5.5f, "B", BELOW, MIDDLE},
        {6.f, "B", MIDDLE, MIDDLE},  {10.5f, "B", MIDDLE, MIDDLE}, {10.9f, "A", BELOW, MIDDLE},
        {11.f, "A", MIDDLE, MIDDLE}, {16.5f, "B", MIDDLE, MIDDLE}, {22.f, "A", MIDDLE, MIDDLE},
    };
    for (const Row& r : rows) {
        Run_To(r.At);
        EXPECT_EQ(Shown(*t), r.Text) << "at " << r.At << " s";
        const float y = Peek(*t, Notice_Peek::Label)->getPositionY();
        if (r.Low == r.High) {
            EXPECT_FLOAT_EQ(y, r.Low) << "at " << r.At << " s";
        } else {
            EXPECT_GT(y, r.Low) << "at " << r.At << " s";
            EXPECT_LT(y, r.High) << "at " << r.At << " s";
        }
        EXPECT_FLOAT_EQ(Peek(*t, Notice_Peek::Label)->getPositionX(), 360.f);
    }
}

// Each carriage return and line feed ends a line and empty lines count
// nothing; one line is shown whole, its breaks kept, and stands still.
TEST_F(Lobby_Notice, HowANoticeSplitsIntoLines)
{
    struct Row
    {
        const char* Text;
        std::vector<std::string> Lines;
        const char* Label; // "" for no bar
    };
    const Row rows[] = {
        {"A\r\nB", {"A", "B"}, "A"},       {"\r\n\r\nA\r\n\r\n\nB\r\n\r\n", {"A", "B"}, "A"},
        {"A\rB\nC", {"A", "B", "C"}, "A"}, {"A\r\n", {"A"}, "A\r\n"},
        {"\r\n\nA", {"A"}, "\r\n\nA"},     {"", {}, ""},
        {"\r\n\r\n\n\r", {}, ""},
    };
    for (const Row& r : rows) {
        Next_Case();
        G.Option.Set_Language(ENGLISH);
        Notice(0, r.Text);
        std::unique_ptr<Server_Notice> t = Ticker();
        const std::string name = "notice \"" + std::string(r.Text) + "\"";
        ASSERT_EQ(Peek(*t, Notice_Peek::Line_Count), static_cast<int32_t>(r.Lines.size())) << name;
        for (size_t i = 0; i < r.Lines.size(); ++i)
            EXPECT_EQ(std::string(Peek(*t, Notice_Peek::Lines)[i]), r.Lines[i]) << name << ", line " << i;
        EXPECT_EQ(Shown(*t), r.Label) << name;
        if (r.Lines.size() == 1) {
            EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, MIDDLE)) << name;
            EXPECT_EQ(Motions(Peek(*t, Notice_Peek::Label)), 0u) << name;
            Run_To(12.f);
            EXPECT_EQ(Shown(*t), r.Label) << name;
            EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, MIDDLE)) << name;
        }
        if (r.Lines.empty())
            EXPECT_EQ(Peek(*t, Notice_Peek::Lines), nullptr) << name;
    }
}

// A line longer than its 127 bytes is cut, and never inside a character.
TEST_F(Lobby_Notice, ALongLineIsCutOnACharacterBoundary)
{
    const std::string han = "\xED\x95\x9C";       // 3 bytes
    const std::string e_acute = "\xC3\xA9";       // 2 bytes
    const std::string emoji = "\xF0\x9F\x98\x80"; // 4 bytes
    struct Row
    {
        std::string Line, Cut;
    };
    const Row rows[] = {
        {std::string(300, 'x'), std::string(127, 'x')},         {Repeat(han, 100), Repeat(han, 42)},
        {"a" + Repeat(han, 100), "a" + Repeat(han, 42)},        {Repeat(e_acute, 150), Repeat(e_acute, 63)},
        {"abc" + Repeat(emoji, 75), "abc" + Repeat(emoji, 31)}, {std::string(127, 'y'), std::string(127, 'y')},
    };
    for (const Row& r : rows) {
        Next_Case();
        G.Option.Set_Language(ENGLISH);
        Notice(0, r.Line + "\r\nB");
        std::unique_ptr<Server_Notice> t = Ticker();
        ASSERT_EQ(Peek(*t, Notice_Peek::Line_Count), 2) << r.Line.size() << " bytes";
        EXPECT_EQ(std::string(Peek(*t, Notice_Peek::Lines)[0]), r.Cut) << r.Line.size() << " bytes";
        EXPECT_EQ(std::string(Peek(*t, Notice_Peek::Lines)[1]), "B");
        EXPECT_EQ(Shown(*t), r.Cut);
    }
}

// Each language reads its own slot (Japanese and German are the pair most
// easily swapped); a language without one shows no bar, and a change back
// to one with a slot shows it again.
TEST_F(Lobby_Notice, EachLanguageReadsItsSlot)
{
    for (int32_t slot = 0; slot < 14; ++slot)
        Notice(slot, "slot " + std::to_string(slot));
    struct Row
    {
        int32_t Language;
        const char* Shows;
    };
    const Row rows[] = {
        {1, "slot 1"},
        {5, "slot 3"},
        {ENGLISH, "slot 0"},
        {KOREAN, "slot 2"},
        {SPANISH, ""},
        {2, "slot 4"},
        {12, "slot 5"},
        {11, "slot 6"},
        {3, ""},
        {4, ""},
        {7, ""},
        {8, ""},
        {9, ""},
        {10, ""},
        {14, ""},
        {-1, ""},
        {255, ""},
        {1, "slot 1"},
    };
    G.Option.Set_Language(rows[0].Language);
    std::unique_ptr<Server_Notice> t = Ticker();
    for (const Row& r : rows) {
        G.Option.Set_Language(r.Language);
        t->Refresh_Language();
        EXPECT_EQ(Shown(*t), r.Shows) << "language " << r.Language;
        EXPECT_EQ(Peek(*t, Notice_Peek::Line_Count), *r.Shows ? 1 : 0) << "language " << r.Language;
    }
}

// Nothing left to show, the bar hides and the running line stops for good.
TEST_F(Lobby_Notice, NothingToShowHidesTheBarAndStopsTheLabel)
{
    struct Row
    {
        const char* Name;
        int32_t Language;
        const char* Text;
    };
    const Row rows[] = {
        {"an empty notice", ENGLISH, ""},
        {"only breaks", ENGLISH, "\r\n\r\n"},
        {"a change to Spanish", SPANISH, "A\r\nB"},
        {"a language out of the table", 99, "A\r\nB"},
    };
    for (const Row& r : rows) {
        Next_Case();
        G.Option.Set_Language(ENGLISH);
        Notice(0, "A\r\nB");
        std::unique_ptr<Server_Notice> t = Ticker();
        Run_To(6.f);
        ASSERT_EQ(Shown(*t), "B") << r.Name;

        Notice(0, r.Text);
        G.Option.Set_Language(r.Language);
        t->Refresh_Language();
        EXPECT_EQ(Shown(*t), "") << r.Name;
        EXPECT_EQ(Peek(*t, Notice_Peek::Line_Count), 0) << r.Name;
        EXPECT_EQ(Peek(*t, Notice_Peek::Lines), nullptr) << r.Name;
        EXPECT_EQ(Motions(Peek(*t, Notice_Peek::Label)), 0u) << r.Name;
        const eng::Vec2 at = Peek(*t, Notice_Peek::Label)->getPosition();
        Run_To(20.f);
        EXPECT_FALSE(Peek(*t, Notice_Peek::Bar)->isVisible()) << r.Name;
        EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getString(), "B") << r.Name;
        EXPECT_EQ(Peek(*t, Notice_Peek::Label)->getPosition(), at) << r.Name;
    }
}

// An uninitialised ticker takes its calls and shows nothing.
TEST_F(Lobby_Notice, AnUninitialisedTickerDoesNothing)
{
    Notice(0, "A\r\nB");
    Server_Notice t;
    t.Set_Text();
    t.Refresh_Language();
    t.Callback_Next(nullptr);
    EXPECT_EQ(Peek(t, Notice_Peek::Bar), nullptr);
    EXPECT_EQ(Peek(t, Notice_Peek::Line_Count), 0);
    EXPECT_EQ(Peek(t, Notice_Peek::Lines), nullptr);
}

// The lobby starts the ticker only with notices on and the selected stage
// index above 4; a language change later leaves a ticker it never started alone.
TEST_F(Lobby_Notice, TheLobbyStartsItOnlyWithNoticesOnFromTheSixthStage)
{
    struct Row
    {
        bool Notice_On;
        int32_t Select;
        bool Started;
    };
    const Row rows[] = {{false, 4, false}, {false, 5, false}, {true, 4, false}, {true, 5, true}};
    for (const Row& r : rows) {
        Next_Case();
        G.Option.Set_Language(ENGLISH);
        G.Notice_On = r.Notice_On;
        Notice(0, "A\r\nB");
        G.Info.Set_Stage_Select(r.Select);
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        Load_All(lobby);
        const std::string name =
            std::string("notices ") + (r.Notice_On ? "on" : "off") + ", stage index " + std::to_string(r.Select);
        Server_Notice& t = lobby->m_Server_Notice;
        ASSERT_EQ(Peek(t, Notice_Peek::Bar) != nullptr, r.Started) << name;
        if (r.Started) {
            EXPECT_EQ(Peek(t, Notice_Peek::Bar)->getParent(), lobby->UI_Layer) << name;
            EXPECT_EQ(Shown(t), "A") << name;
            EXPECT_EQ(Peek(t, Notice_Peek::Line_Count), 2) << name;
        }
        // The configuration may turn notices on only after the lobby loaded.
        G.Notice_On = true;
        lobby->Refresh_Language();
        EXPECT_EQ(Peek(t, Notice_Peek::Bar) != nullptr, r.Started) << name;
    }
}

// A change from Korean to English through the lobby restarts the ticker on
// the English slot's first line, dropping in from above, and the Korean
// motion is gone.
TEST_F(Lobby_Notice, ALanguageChangeRestartsOnTheNewSlotsFirstLine)
{
    G.Notice_On = true;
    G.Option.Set_Language(KOREAN);
    Notice(2, "K1\r\nK2");
    Notice(0, "E1\r\nE2");
    G.Info.Set_Stage_Select(5);
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    Load_All(lobby);
    Server_Notice& t = lobby->m_Server_Notice;
    Run_To(6.f);
    ASSERT_EQ(Shown(t), "K2");

    G.Option.Set_Language(ENGLISH);
    lobby->Refresh_Language();
    Elapsed = 0;
    EXPECT_EQ(Shown(t), "E1");
    EXPECT_EQ(Peek(t, Notice_Peek::Line_Index), 0);
    EXPECT_EQ(Peek(t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, ABOVE));
    Run_To(1.f);
    EXPECT_EQ(Peek(t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, MIDDLE));
    // The Korean line would have ended 4.8 s after the change.
    Run_To(5.f);
    EXPECT_EQ(Shown(t), "E1");
    EXPECT_EQ(Peek(t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, MIDDLE));
    Run_To(6.f);
    EXPECT_EQ(Shown(t), "E2");
}

// Fifty lobbies with a two-line notice, each changing language once, built
// and left: the sanitizer run checks every line buffer is freed, and once.
TEST_F(Lobby_Notice, FiftyLobbiesWithATwoLineNoticeLeaveNothingBehind)
{
    G.Notice_On = true;
    Notice(0, "A\r\nB");
    Notice(1, "J1\r\nJ2");
    G.Info.Set_Stage_Select(5);
    for (int i = 0; i < 50; ++i) {
        G.Option.Set_Language(ENGLISH);
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr);
        Load_All(lobby);
        Frames(2);
        G.Option.Set_Language(1);
        lobby->Refresh_Language();
        ASSERT_EQ(Shown(lobby->m_Server_Notice), "J1");
        Frames(2);
    }
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    Frames(2);
}

// A two-line notice over the loaded lobby in the game's own art and texts
// (the copy in docs/ comes from here): the first line in the bar.
TEST_F(Lobby_Notice, ATwoLineTickerOverTheLoadedLobby)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sub.plist"));
    std::ifstream in(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/Text_Data.txt", std::ios::binary);
    const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(G.Text.Load_Data(texts.data(), static_cast<long>(texts.size()), 13));
    G.Text.Set_Country(13);
    G.Notice_On = true;
    Notice(0, "Winter event: double stars until Sunday!\r\nNew stages every week");
    G.Info.Set_Stage_Select(40);
    G.Info.Set_Stage(40);
    G.Info.Set_Jewel(12500);
    G.Info.Set_Heart(5);
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    Load_All(lobby);
    lobby->Loading_Cover->setVisible(false);
    lobby->Font_Loading.Set_Visible(false);
    lobby->Appear(true);
    Frames(60);
    Server_Notice& t = lobby->m_Server_Notice;
    ASSERT_EQ(Shown(t), "Winter event: double stars until Sunday!");
    ASSERT_EQ(Peek(t, Notice_Peek::Label)->getPosition(), eng::Vec2(360.f, MIDDLE));

    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Image shot;
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/lobby_notice.png"));
    // The yellow words stand on the dark bar across the bottom.
    int yellow = 0;
    for (int x = 0; x < 720; ++x) {
        const uint32_t p = shot.pixelAt(x, 1279 - 19);
        if ((p >> 24) > 180 && ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) < 90)
            ++yellow;
    }
    EXPECT_GT(yellow, 20);
    eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("sub.plist");
    eng::TextureCache::getInstance().removeAllTextures();
}

} // namespace

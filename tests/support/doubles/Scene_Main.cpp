// Stands in for the lobby: records what the widgets and popups ask of it.
#include "lobby/Scene_Main.h"

#include "support/doubles/Scene_Main_Calls.h"

// The lobby's calls are written as text into one ordered list, with flags as 1 or 0, while
// initialisations are only counted. The lists and counters are globals shared by every lobby
// built, and no function here empties them, so a test that compares whole lists must start from
// cleared ones.
std::vector<bool> g_Scene_Main_Set_Run_Calls;
int g_Scene_Main_Init_Calls = 0;
bool g_Scene_Main_Init_Fails = false;
std::vector<std::string> g_Scene_Main_Calls;

static const char* Flag(bool b)
{
    return b ? "1" : "0";
}

Scene_Main::Scene_Main() = default;

Scene_Main::~Scene_Main() = default;

void Scene_Main::onEnterTransitionDidFinish()
{
    eng::Layer::onEnterTransitionDidFinish();
}

bool Scene_Main::init()
{
    ++g_Scene_Main_Init_Calls;
    // The attempt is counted before this check, so a failed initialisation still shows in the
    // counter, and the layer is never set up.
    if (g_Scene_Main_Init_Fails)
        return false;
    return eng::Layer::init();
}

bool Scene_Main::onTouchBegan(eng::Touch*, eng::Event*)
{
    return false;
}

void Scene_Main::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Main::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Main::onKeyReleased(int, eng::Event*) {}

void Scene_Main::Set_Run(bool run)
{
    // Run changes go into both lists: this one for the bare values, the text one for their order
    // among the other calls.
    g_Scene_Main_Set_Run_Calls.push_back(run);
    g_Scene_Main_Calls.push_back(std::string("Set_Run(") + Flag(run) + ")");
}

void Scene_Main::Set_Visible(bool show, bool appear)
{
    g_Scene_Main_Calls.push_back(std::string("Set_Visible(") + Flag(show) + ", " + Flag(appear) + ")");
}

void Scene_Main::CHK_Gold_Add_Once()
{
    g_Scene_Main_Calls.push_back("CHK_Gold_Add_Once");
}

void Scene_Main::Set_Gold(int32_t n)
{
    g_Scene_Main_Calls.push_back("Set_Gold(" + std::to_string(n) + ")");
}

void Scene_Main::Popup_Retrun(int32_t kind)
{
    g_Scene_Main_Calls.push_back("Popup_Retrun(" + std::to_string(kind) + ")");
}

#include "support/stage/Stage_Test.h"

#include "board/Stage.h"
#include "stage/Scene_Stage.h"

namespace {

int g_Scenes_Gone = 0;

// Counts the stage scenes the engine really destroyed.
class Counted_Stage : public Scene_Stage
{
public:
    ~Counted_Stage() override { ++g_Scenes_Gone; }
};

using Scene_Life = Stage_Test;

} // namespace

// Every stage is a new scene that replaces the last: each one, its board and
// its by-value popups, pools and avatars, must be gone with it (the sanitizer
// build also checks that nothing it made leaks).
TEST_F(Scene_Life, AHundredStagesBuiltAndLeftLeaveNothingBehind)
{
    Select(Plain_Stage());
    g_Scenes_Gone = 0;
    for (int i = 0; i < 100; ++i) {
        Counted_Stage* scene = Start<Counted_Stage>();
        ASSERT_NE(scene, nullptr);
        Stage* board = scene->Get_Stage();
        ASSERT_TRUE(board->Load());
        board->Init_Stage(scene);
        Frames(3);
        ASSERT_TRUE(scene->isRunning()) << i;
        EXPECT_GT(scene->getChildrenCount(), 0u); // the board stands on its scene
        EXPECT_EQ(g_Scenes_Gone, i);
    }
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    Frames(2);
    EXPECT_EQ(g_Scenes_Gone, 100);
}

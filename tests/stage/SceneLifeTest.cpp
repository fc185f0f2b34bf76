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

// Every stage is a new scene that replaces the last: each one, loaded through
// all its steps, with its board, its by-value popups, pools and avatars and
// its companion, must be gone with it (the sanitizer build also checks that
// nothing it made leaks).
TEST_F(Scene_Life, AHundredStagesLoadedAndLeftLeaveNothingBehind)
{
    Write_Companions();
    Select(Plain_Stage());
    g_Scenes_Gone = 0;
    for (int i = 0; i < 100; ++i) {
        Counted_Stage* scene = Start<Counted_Stage>();
        ASSERT_NE(scene, nullptr);
        Frame();
        ASSERT_TRUE(Run_Loading(scene)) << i;
        Frames(2);
        ASSERT_TRUE(scene->isRunning()) << i;
        EXPECT_NE(scene->Get_Stage()->Get_Layer_Temp(), nullptr); // the board stands on its scene
        EXPECT_EQ(g_Scenes_Gone, i);
    }
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    Frames(2);
    EXPECT_EQ(g_Scenes_Gone, 100);
}

// The stage scene's entry after its transition (touches, keys, "TRY") and its
// exit (the photo reward's countdown and its batch, the words it clears).
#include <string>
#include <vector>

#include "core/_G.h"
#include "support/ScriptedHost.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

class Scene_Entry_Exit : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
    }

    ScriptedHost Host;
};

} // namespace

TEST_F(Scene_Entry_Exit, EntrySendsOneTryWithTheStageAndOpensTheInput)
{
    Select(Plain_Stage(), 41);
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Entered, 0);
    EXPECT_TRUE(Host.callsTo("sendEventToFirebaseAnalytics").empty());
    Frames(5);

    EXPECT_EQ(scene->Entered, 1);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isKeyboardEnabled());
    EXPECT_EQ(scene->getTouchMode(), eng::Touch::DispatchMode::ONE_BY_ONE);
    std::vector<ScriptedHost::Call> sent = Host.callsTo("sendEventToFirebaseAnalytics");
    ASSERT_EQ(sent.size(), 1u) << Host.transcript();
    EXPECT_EQ(sent[0].args[0].s, "TRY");
    EXPECT_EQ(sent[0].args[1].i, 41);
}

// Leaving a stage counts the photo reward down once the next stage has
// reached the photo's opening stage (12 by default), saves it and sends it.
TEST_F(Scene_Entry_Exit, ExitCountsThePhotoRewardDownFromItsStageOn)
{
    struct
    {
        int Stage, Countdown;
        bool Sent;
        int After;
    } cases[] = {
        {11, 1, true, 0},                                       // the next stage is 12: counted, saved, sent
        {11, 3, true, 2},  {30, 1, true, 0}, {11, 0, false, 0}, // nothing left to count
        {10, 1, false, 1},                                      // the next stage, 11, is before the photo's
    };
    for (const auto& c : cases) {
        Next_Case();
        Host.clearRecords();
        ASSERT_EQ(G.Edit.Open_Photo, 12);
        G.Info.Set_Stage_Select(c.Stage);
        G.Info.Set_Free_Gold_FB(1);
        G.Info.Set_Free_Gold_Share(1);
        G.Info.Set_Free_Gold_Photo(c.Countdown);
        Scene_Stage* scene = Start();
        ASSERT_NE(scene, nullptr);
        Frame();
        G.Big_Cross_Run = 1; // a cross still running when the stage is left
        Leave();

        EXPECT_EQ(G.Cur_Scene_Stage, nullptr);
        EXPECT_EQ(G.Big_Cross_Run, 0);
        EXPECT_EQ(G.Info.Get_Free_Gold_Photo(), c.After) << c.Stage << " " << c.Countdown;
        if (c.Sent) {
            EXPECT_EQ(Host.cloudPairs(), (std::vector<std::string>{
                                             "Clear=NONE", "Free_Gold_Photo=" + std::to_string(c.After), "Send=NONE"}));
            // Free_Gold.txt: int32 Facebook bonus, photo countdown, share bonus
            const char bytes[12] = {1, 0, 0, 0, static_cast<char>(c.After), 0, 0, 0, 1, 0, 0, 0};
            EXPECT_EQ(Saved("Free_Gold.txt"), std::string(bytes, sizeof(bytes)));
        } else {
            EXPECT_TRUE(Host.cloudPairs().empty()) << Host.transcript();
            EXPECT_TRUE(Saved_Nothing());
        }
    }
}

// A newer stage has already taken the pointer when the old one leaves.
TEST_F(Scene_Entry_Exit, ExitLeavesANewerStageInPlace)
{
    Select(Plain_Stage());
    Scene_Stage* first = Start();
    ASSERT_NE(first, nullptr);
    Frame();
    Scene_Stage* second = Start();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(G.Cur_Scene_Stage, second);
    Frames(2); // the first one is replaced and exits
    EXPECT_EQ(G.Cur_Scene_Stage, second);
}

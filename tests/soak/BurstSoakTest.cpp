// Star bursts over many plays: the stage's continue refill and the ready
// popup's booster spin each play one; a burst that stayed on its layer after
// playing made the node count grow with every continue and every spin.
#include <functional>
#include <vector>

#include "stage_popups/Ready_Test.h"
#include "support/stage/Scene_Stage_Peek.h"

namespace {

constexpr int PLAYS = 50;

// The star bursts standing on layer (skeletons of "star_eff").
int Bursts(const eng::Node* layer)
{
    int n = 0;
    for (const eng::Node* c : layer->getChildren())
        if (const auto* s = dynamic_cast<const eng::SkeletonAnimation*>(c))
            n += s->findAnimation("star_eff") != nullptr;
    return n;
}

class Burst_Soak : public Ready_Test
{
protected:
    // Frames until done() holds, at most max; false when it never did.
    bool Until(const std::function<bool()>& done, int max)
    {
        for (int i = 0; i < max; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
};

} // namespace

TEST_F(Burst_Soak, FiftyContinuesLeaveTheStagesNodeCountFlat)
{
    Write_Skeleton("star_eff", "star_eff");
    Scene_Stage_Peek* scene = Playing();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_Refill, nullptr) << "a continue without its refill plays no burst";
    std::vector<int> nodes;
    int bursts_seen = 0;
    for (int i = 0; i < PLAYS; ++i) {
        scene->Set_Effect(0, 0);
        // the burst shows while the refill jumps
        ASSERT_TRUE(Until([&] { return Bursts(scene->Layer_Dim) > 0; }, 60)) << "continue " << i;
        ++bursts_seen;
        ASSERT_TRUE(Until([&] { return scene->Get_Stage()->IsPlay() && !scene->Layer_Dim->isVisible(); }, 240))
            << "continue " << i;
        Frames(90); // the burst's second has played
        nodes.push_back(Nodes_Under(scene));
    }
    EXPECT_EQ(bursts_seen, PLAYS);
    EXPECT_EQ(nodes.front(), nodes.back()) << "after the first continue, after the fiftieth";
    EXPECT_EQ(Bursts(scene->Layer_Dim), 0);
}

TEST_F(Burst_Soak, FiftySpinsLeaveTheReadyPopupsNodeCountFlat)
{
    Write_Skeleton("star_eff", "star_eff");
    Lobby();
    Shown();
    std::vector<int> nodes;
    for (int i = 0; i < PLAYS; ++i) {
        Ready->Booster_Random();
        for (int f = 0; f < 400 && (Ready->m_Spin_Left > 0 || Ready->m_Spin->isVisible()); ++f)
            Step();
        ASSERT_FALSE(Ready->m_Spin->isVisible()) << "spin " << i;
        Steps(90); // the burst's second has played
        nodes.push_back(Nodes_Under(Ready->m_Layer));
    }
    EXPECT_EQ(nodes.front(), nodes.back()) << "after the first spin, after the fiftieth";
    // nor does the last burst's frame stay over the popup
    EXPECT_EQ(Bursts(Ready->m_Layer), 0);
}

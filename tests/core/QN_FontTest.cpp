#include "Core_Test.h"

#include "core/ui/QN_Font.h"

#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace {

class QNFont : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        eng::Director::getInstance()->reset();
        Parent = eng::Node::create();
        Parent->retain();
    }

    void TearDown() override
    {
        Parent->release();
        eng::Director::getInstance()->reset();
        Core_Test::TearDown();
    }

    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.f / 60)
            eng::Director::getInstance()->mainLoopStep(1.f / 60);
    }

    eng::Node* Parent = nullptr;
};

TEST_F(QNFont, BeforeInitNothingHappens)
{
    QN_Font f;
    f.Set_String("x");
    f.Set_Color(3);
    f.Effect_Get2();
    f.HighLite();
    EXPECT_FALSE(f.Get_Visible());
    EXPECT_FLOAT_EQ(f.Get_Position_Y(), 0.f);
}

TEST_F(QNFont, BuildsTwoLabelsOnceOnTheParent)
{
    QN_Font f;
    f.Init_QN_Font(Parent, "Hello", 30);
    f.Init_QN_Font(Parent, "Again", 30);
    ASSERT_EQ(Parent->getChildrenCount(), 2u);
    EXPECT_EQ(f.Back_Label->getString(), "Hello");
    EXPECT_EQ(f.Back_Label->getOutlineSize(), 4);
    EXPECT_EQ(f.Back_Label->getTextColor(), G.Outline_Color);
    EXPECT_EQ(f.Front_Label->getOutlineSize(), 1);
    EXPECT_EQ(f.Front_Label->getTextColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(f.Front_Label->getSystemFontName(), "Arial");
    f.ReMake(Parent, "New", 20);
    EXPECT_EQ(Parent->getChildrenCount(), 2u);
    EXPECT_EQ(f.Front_Label->getString(), "New");
}

TEST_F(QNFont, SqueezeToTheBasicWidth)
{
    QN_Font f;
    f.Init_QN_Font(Parent, "", 30);
    std::string wide(40, 'W');
    f.Set_String(wide.c_str());
    float w = f.Front_Label->getContentSize().width;
    ASSERT_GT(w, 100.f);
    f.Set_Basic_Width(w * 0.8f);
    f.Set_String(wide.c_str());
    EXPECT_NEAR(f.Front_Label->getScaleX(), 0.8f, 1e-4);
    EXPECT_NEAR(f.Back_Label->getScaleX(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(f.Front_Label->getScaleY(), 1.f);
    f.Set_String("W");
    EXPECT_FLOAT_EQ(f.Front_Label->getScaleX(), 1.f);
}

TEST_F(QNFont, ColourSchemes)
{
    struct Case
    {
        int scheme;
        eng::Color4B back, text, outline;
    };
    const eng::Color4B black(0, 0, 0, 255), yellow(255, 255, 0, 255), green(0, 255, 0, 255);
    QN_Font f;
    f.Init_QN_Font(Parent, "x", 30);
    for (const Case& c : {Case{1, {255, 0, 0, 255}, yellow, yellow}, Case{5, black, {0, 255, 255, 255}, green},
                          Case{7, black, {166, 166, 166, 255}, {166, 166, 166, 255}},
                          Case{0, G.Outline_Color, {255, 255, 255, 255}, {255, 255, 255, 255}}}) {
        f.Set_Color(c.scheme);
        EXPECT_EQ(f.Back_Label->getTextColor(), c.back) << c.scheme;
        EXPECT_EQ(f.Back_Label->getOutlineColor(), c.back) << c.scheme;
        EXPECT_EQ(f.Front_Label->getTextColor(), c.text) << c.scheme;
        EXPECT_EQ(f.Front_Label->getOutlineColor(), c.outline) << c.scheme;
    }
    f.Set_Color(2);
    for (int bad : {8, -1}) {
        f.Set_Color(bad);
        EXPECT_EQ(f.Front_Label->getTextColor(), yellow);
        EXPECT_EQ(f.Back_Label->getTextColor(), black);
    }
}

TEST_F(QNFont, TextRefreshByIds)
{
    G.Text.Load_Data("T\t1\r\nH\r\n4\tfour\r\n", 19, 0);
    QN_Font f;
    f.Init_QN_Font(Parent, "start", 30);
    f.Text_Refresh();
    EXPECT_EQ(f.Front_Label->getString(), "start");
    f.Text_ID = 4;
    f.Text_Refresh();
    EXPECT_EQ(f.Front_Label->getString(), "four");
}

TEST_F(QNFont, NeonSignTouchesOnlyTheFrontLabel)
{
    QN_Font f;
    f.Init_QN_Font(Parent, "x", 30);
    Parent->onEnter();
    f.NeonSign();
    Run(0.2f);
    EXPECT_EQ(f.Front_Label->getTextColor(), eng::Color4B(255, 0, 255, 255));
    EXPECT_EQ(f.Back_Label->getTextColor(), G.Outline_Color);
    Run(0.15f);
    EXPECT_EQ(f.Front_Label->getTextColor(), eng::Color4B(255, 255, 0, 255));
    Parent->onExit();
}

TEST_F(QNFont, EffectGetRisesAndHides)
{
    QN_Font f;
    f.Init_QN_Font(Parent, "+10", 30);
    Parent->onEnter();
    f.Set_Position(eng::Vec2(100, 200));
    f.Effect_Get();
    Run(0.05f);
    EXPECT_TRUE(f.Get_Visible());
    Run(1.0f);
    EXPECT_FALSE(f.Get_Visible());
    EXPECT_NEAR(f.Get_Position_Y(), 300.f, 1e-3);
    Parent->onExit();
}

} // namespace

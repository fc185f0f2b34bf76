#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/Edit_Line.h"
#include "editor/Edit_Line_Mgr.h"
#include "editor/Scene_Edit.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"
#include "support/Reset_G.h"

namespace {

// Reads the scene's choice-name slots.
class Scene_Edit_Peek : public Scene_Edit
{
public:
    using Scene_Edit::m_Choice_Name;
};

const float kFirst_Y = 1130.f;

// A settings scene that is made but not entered, and one page layer.
class Edit_Lines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_G();
        Scene = new Scene_Edit_Peek();
        Page = eng::Layer::create();
        Page->retain();
        Mgr.Init_Edit_Line_Mgr(Page, kFirst_Y, Scene);
    }
    void TearDown() override
    {
        Page->release();
        Scene->release();
        eng::AutoreleasePool::instance().drain();
    }

    // Line i's band and label, as the page shows them.
    eng::Sprite* Band(size_t i) const { return static_cast<eng::Sprite*>(Page->getChildren().at(i)); }
    eng::Label* Label(size_t i) const { return dynamic_cast<eng::Label*>(Band(i)->getChildren().at(0)); }
    std::string Text(size_t i) const { return Label(i)->getString(); }

    // A point on screen at x 100 in the middle of where line i stands now.
    eng::Vec2 On(size_t i) const { return eng::Vec2(100.f, Band(i)->getPositionY() + Page->getPositionY() + 5.f); }

    Scene_Edit_Peek* Scene = nullptr;
    eng::Layer* Page = nullptr;
    Edit_Line_Mgr Mgr;
};

} // namespace

// A line is a green band across the page, 40 below the line before it, with
// a white label at its left; its values are kept as given.
TEST_F(Edit_Lines, ALineIsAGreenBandOnItsPlaceWithAWhiteLabel)
{
    Mgr.Add(0, 0, 100, 0, "title");
    Mgr.Add(1, 0, 100, 0, "gold : ");
    Edit_Line* line = Mgr.Add(4, 1, 77, 3, "kind : ");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(Page->getChildrenCount(), 3u);

    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const eng::Sprite* band = Band(i);
        EXPECT_FLOAT_EQ(band->getPositionX(), 360.f);
        EXPECT_FLOAT_EQ(band->getPositionY(), kFirst_Y - 40.f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(band->getContentSize().width, 720.f);
        EXPECT_FLOAT_EQ(band->getContentSize().height, 40.f);
        EXPECT_EQ(band->getColor(), eng::Color3B(0, 100, 0));
        EXPECT_EQ(band->getLocalZOrder(), 100);
        const eng::Label* label = Label(i);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getSystemFontName(), "Arial");
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 36.f);
        EXPECT_EQ(label->getColor(), eng::Color3B::WHITE);
        EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
        EXPECT_FLOAT_EQ(label->getPositionY(), 20.f);
    }
    // The caption of a type 0 line stands closer to the edge.
    EXPECT_FLOAT_EQ(Label(0)->getPositionX(), 5.f);
    EXPECT_FLOAT_EQ(Label(1)->getPositionX(), 22.f);

    EXPECT_EQ(line->Get_Index(), 2);
    EXPECT_EQ(line->Get_Type(), 4);
    EXPECT_EQ(line->Get_Attribute(), 1);
    EXPECT_EQ(line->Get_ID(), 77);
    EXPECT_EQ(line->Get_Value(), 3);
    EXPECT_STREQ(line->Get_Value_T(), "255,255,255");
    EXPECT_TRUE(line->Get_Visible());
    // The form puts its own blank after the caption's.
    EXPECT_EQ(Text(2), "kind :  3 (망치)");
    EXPECT_EQ(Text(0), "title");
}

// Every line type shows its value in its own form; the steps of a case run
// in turn on one line and the label is read after the last.
TEST_F(Edit_Lines, TheLabelShowsTheValueInTheFormOfItsType)
{
    struct Step
    {
        bool Is_Text;
        int Value;
        const char* Text;
    };
    struct Case
    {
        const char* Name;
        int Type;
        int Attribute;
        std::vector<Step> Steps;
        const char* Label;
        int Value;
    };
    const auto V = [](int v) { return Step{false, v, nullptr}; };
    const auto T = [](const char* t) { return Step{true, 0, t}; };
    const std::vector<Case> cases = {
        {"type 0, the caption alone", 0, 0, {V(5)}, "caption", 5},
        {"type 1", 1, 0, {V(7)}, "caption 7", 7},
        {"type 1, a stage list", 1, 1, {V(7)}, "caption 7개 스테이지 설정", 7},
        {"type 2", 2, 0, {V(12)}, "caption 12 Stage", 12},
        {"type 3 off", 3, 0, {V(0)}, "caption 0 (사용안함)", 0},
        {"type 3 on", 3, 0, {V(1)}, "caption 1 (사용함)", 1},
        {"type 3 past its choices keeps the label", 3, 0, {V(1), V(2)}, "caption 1 (사용함)", 2},
        {"type 4", 4, 0, {V(2)}, "caption 2 (컬러망치)", 2},
        {"type 5 last", 5, 0, {V(2)}, "caption 2 (튕긴다)", 2},
        {"type 6 last", 6, 0, {V(2)}, "caption 2 (반짝 + 크기변화)", 2},
        {"type 7 last", 7, 0, {V(1)}, "caption 1 (탄환)", 1},
        {"type 8 last", 8, 0, {V(1)}, "caption 1 (사용함)", 1},
        {"type 9 last", 9, 0, {V(1)}, "caption 1 (곡선)", 1},
        {"type 10 last", 10, 0, {V(3)}, "caption 3 (반으로)", 3},
        {"type 4 past its names shows the number alone", 4, 0, {V(9)}, "caption 9", 9},
        {"type 10 below its names", 10, 0, {V(-1)}, "caption -1", -1},
        {"type 11 never shows", 11, 0, {V(4), T("1,2")}, "", 4},
        {"type 12 shows its text", 12, 0, {V(4), T("1,2")}, "caption1,2", 4},
        {"type 13 as made shows its first text", 13, 0, {}, "caption255,255,255", 0},
        {"type 13 set to a number", 13, 0, {V(15)}, "caption 15", 15},
        {"type 13 then set to a text", 13, 0, {V(15), T("15,50,100")}, "caption15,50,100", 15},
        {"a text leaves a number line's label", 1, 0, {V(3), T("9")}, "caption 3", 3},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        Edit_Line* line = Mgr.Add(c.Type, c.Attribute, 100, 0, "caption");
        ASSERT_NE(line, nullptr);
        for (const Step& s : c.Steps) {
            if (s.Is_Text)
                line->Set_Value_T(s.Text);
            else
                line->Set_Value(s.Value);
        }
        EXPECT_EQ(Text(i), c.Label);
        EXPECT_EQ(line->Get_Value(), c.Value);
    }
}

// The caption and the text are the line's own copies, cut to their room
// without splitting a character; a '%' in either is only a character.
TEST_F(Edit_Lines, CaptionAndTextAreCopiedCutToFitAndShownAsTheyStand)
{
    char caption[32] = "50% %d %s :";
    Edit_Line* odd = Mgr.Add(4, 0, 100, 1, caption);
    std::strcpy(caption, "changed");
    odd->Set_Value(0);
    EXPECT_EQ(Text(0), "50% %d %s : 0 (없음)");

    std::string long_caption = "a";
    for (int i = 0; i < 100; ++i)
        long_caption += "가"; // three bytes each: the 85th does not fit in 255
    Edit_Line* line = Mgr.Add(13, 0, 100, 0, long_caption.c_str());
    line->Set_Value(1);
    EXPECT_EQ(Text(1), long_caption.substr(0, 1 + 3 * 84) + " 1");

    const std::string long_text(100, '7');
    line->Set_Value_T(long_text.c_str());
    EXPECT_EQ(std::string(line->Get_Value_T()), std::string(63, '7'));
    EXPECT_EQ(Text(1), long_caption.substr(0, 1 + 3 * 84) + std::string(63, '7'));
    line->Set_Value_T(nullptr);
    EXPECT_STREQ(line->Get_Value_T(), "");
}

// The 21 names stand in type order; value v of type t is slot (first slot
// of t) + v, and nothing answers outside types 4-10 and their values.
TEST_F(Edit_Lines, TheChoiceTableHoldsTwentyOneNamesInTypeOrder)
{
    const char* const names[21] = {
        "없음",
        "골드",
        "컬러망치",
        "망치",
        "십자망치",
        "일반",
        "젤리",
        "튕긴다",
        "크기변화",
        "반짝인다",
        "반짝 + 크기변화",
        "번개",
        "탄환",
        "사용안함",
        "사용함",
        "직선",
        "곡선",
        "일반",
        "별빛",
        "4조각",
        "반으로",
    };
    for (int s = 0; s < 21; ++s)
        EXPECT_STREQ(Scene->m_Choice_Name[s], names[s]) << "slot " << s;

    struct Run
    {
        int Type, First, Count;
    };
    const Run runs[] = {{4, 0, 5}, {5, 5, 3}, {6, 8, 3}, {7, 11, 2}, {8, 13, 2}, {9, 15, 2}, {10, 17, 4}};
    int slots = 0;
    for (const Run& r : runs) {
        for (int v = 0; v < r.Count; ++v)
            EXPECT_EQ(Scene->Get_EDIT_ATRRI(r.Type, v), Scene->m_Choice_Name[r.First + v])
                << "type " << r.Type << " value " << v;
        EXPECT_EQ(Scene->Get_EDIT_ATRRI(r.Type, r.Count), nullptr) << "type " << r.Type;
        EXPECT_EQ(Scene->Get_EDIT_ATRRI(r.Type, -1), nullptr) << "type " << r.Type;
        slots += r.Count;
    }
    EXPECT_EQ(slots, 21);
    for (int t : {-1, 0, 1, 2, 3, 11, 12, 13, 99})
        EXPECT_EQ(Scene->Get_EDIT_ATRRI(t, 0), nullptr) << "type " << t;
}

// A type 0 line and a hidden band are never hit; where bands overlap the
// later line wins, whichever of them was moved.
TEST_F(Edit_Lines, TheHitTestSkipsTitlesAndHiddenBandsAndTakesTheLaterLine)
{
    Edit_Line* title = Mgr.Add(0, 0, 100, 0, "title");
    Edit_Line* a = Mgr.Add(1, 0, 100, 0, "a");
    Edit_Line* b = Mgr.Add(1, 0, 100, 0, "b");
    Edit_Line* c = Mgr.Add(1, 0, 100, 0, "c");

    EXPECT_EQ(Mgr.CHK_Touch(On(0), true), nullptr);
    EXPECT_FALSE(title->CHK_Touch(eng::Vec2(100.f, kFirst_Y)));
    EXPECT_EQ(Mgr.CHK_Touch(On(1), true), a);
    EXPECT_EQ(Mgr.CHK_Touch(eng::Vec2(100.f, 200.f), true), nullptr);

    // c moved onto a: c; then a moved onto b: b.
    c->Set_Position(360.f, kFirst_Y - 40.f);
    EXPECT_EQ(Mgr.CHK_Touch(On(1), true), c);
    a->Set_Position(360.f, kFirst_Y - 80.f);
    EXPECT_EQ(Mgr.CHK_Touch(On(2), true), b);

    b->Set_Visible(false);
    EXPECT_FALSE(b->Get_Visible());
    EXPECT_EQ(Mgr.CHK_Touch(On(2), true), a);
    a->Set_Visible(false);
    EXPECT_EQ(Mgr.CHK_Touch(On(2), true), nullptr);
    // The band's box, edges included, and nothing past it.
    EXPECT_TRUE(c->CHK_Touch(eng::Vec2(0.f, kFirst_Y - 60.f)));
    EXPECT_TRUE(c->CHK_Touch(eng::Vec2(720.f, kFirst_Y - 20.f)));
    EXPECT_FALSE(c->CHK_Touch(eng::Vec2(721.f, kFirst_Y - 40.f)));
    EXPECT_FALSE(c->CHK_Touch(eng::Vec2(100.f, kFirst_Y - 61.f)));
}

// A page holds 64 lines; the next Add is refused and changes nothing, and
// Get answers only for lines in use.
TEST_F(Edit_Lines, APageHoldsSixtyFourLinesAndRefusesTheNext)
{
    EXPECT_EQ(Mgr.Get(0), nullptr);
    for (int i = 0; i < 64; ++i)
        ASSERT_NE(Mgr.Add(1, 0, 100, i, "line"), nullptr) << i;
    EXPECT_EQ(Mgr.Get_Index(), 64);
    EXPECT_EQ(Mgr.Get(63)->Get_Index(), 63);
    EXPECT_EQ(Mgr.Get(63)->Get_Value(), 63);

    EXPECT_EQ(Mgr.Add(1, 0, 100, 5, "one more"), nullptr);
    EXPECT_EQ(Mgr.Get_Index(), 64);
    EXPECT_EQ(Page->getChildrenCount(), 64u);
    EXPECT_EQ(Text(63), "line 63");
    EXPECT_EQ(Mgr.Get(64), nullptr);
    EXPECT_EQ(Mgr.Get(-1), nullptr);

    // A page made again starts empty.
    eng::Layer* other = eng::Layer::create();
    Mgr.Init_Edit_Line_Mgr(other, 500.f, Scene);
    EXPECT_EQ(Mgr.Get_Index(), 0);
    EXPECT_EQ(Mgr.Get(0), nullptr);
}

// Picking on a scrolled page: the hit line stands alone at screen y 650; a
// miss puts every band back at its place. A hit test alone moves nothing.
TEST_F(Edit_Lines, PickingOnAScrolledPageShowsTheLineAloneAtScreenY650)
{
    for (int i = 0; i < 6; ++i)
        Mgr.Add(i == 0 ? 0 : 1, 0, 100, i, "line");
    Page->setPositionY(300.f);

    const eng::Vec2 at = On(4);
    EXPECT_EQ(Mgr.CHK_Touch(at, true), Mgr.Get(4));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Band(i)->isVisible()) << i;
        EXPECT_FLOAT_EQ(Band(i)->getPositionY(), kFirst_Y - 40.f * static_cast<float>(i)) << i;
    }

    ASSERT_EQ(Mgr.CHK_Touch(at, false), Mgr.Get(4));
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Band(i)->isVisible(), i == 4) << i;
    EXPECT_FLOAT_EQ(Band(4)->getPositionX(), 360.f);
    EXPECT_FLOAT_EQ(Band(4)->getPositionY() + Page->getPositionY(), 650.f);
    // The line stays pickable where it now stands; its old place is empty.
    EXPECT_EQ(Mgr.CHK_Touch(eng::Vec2(100.f, 650.f), false), Mgr.Get(4));
    EXPECT_FLOAT_EQ(Band(4)->getPositionY() + Page->getPositionY(), 650.f);

    // A miss (here the title) puts the page back.
    Page->setPositionY(100.f);
    EXPECT_EQ(Mgr.CHK_Touch(eng::Vec2(100.f, kFirst_Y + 100.f), false), nullptr);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Band(i)->isVisible()) << i;
        EXPECT_FLOAT_EQ(Band(i)->getPositionX(), 360.f) << i;
        EXPECT_FLOAT_EQ(Band(i)->getPositionY(), kFirst_Y - 40.f * static_cast<float>(i)) << i;
    }
}

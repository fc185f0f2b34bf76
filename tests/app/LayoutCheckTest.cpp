/*
 * Tests checkLayout, which walks a scene and returns one line of text for each layout fault. Each
 * test builds a small popup from real nodes, changes something in it and compares the lines that
 * come back. The unchanged popup must give none, which is what lets the other tests blame a line
 * on their own change. The cases cover faults that must be reported, things the player cannot see,
 * and overlaps that are allowed by name.
 */
#include "app/LayoutCheck.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// A panel with a title and one button with its caption: what a popup lays out.
struct Popup_Scene
{
    // The one node held by a reference of its own; the other pointers are borrowed and stay good
    // only while their nodes hang in this scene's tree.
    Scene* scene = nullptr;
    Sprite* panel = nullptr;
    Label* title = nullptr;
    MenuItemSprite* button = nullptr;
    Sprite* buttonPicture = nullptr;
    Label* caption = nullptr;

    Popup_Scene()
    {
        scene = Scene::create();
        // Without this the scene would belong to the autorelease pool alone and go with its next
        // drain.
        scene->retain();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        panel = picture(600.f, 500.f);
        // Centred here, the panel covers x 60 to 660 and y 390 to 890, so a child at (x, y)
        // appears on the screen at (60 + x, 390 + y). The title at (300, 440) therefore stands at
        // (360, 830).
        panel->setPosition(360.f, 640.f);
        layer->addChild(panel);
        title = Label::createWithSystemFont("Settings", "Arial", 40.f);
        title->setPosition(300.f, 440.f);
        panel->addChild(title);
        buttonPicture = picture(220.f, 80.f);
        button = MenuItemSprite::create(buttonPicture, nullptr);
        button->setPosition(300.f, 100.f);
        // The null pointer ends the variable argument list.
        Menu* menu = Menu::create(button, nullptr);
        // With the menu at the origin, the button's position counts in the panel's coordinates.
        menu->setPosition(0.f, 0.f);
        panel->addChild(menu);
        caption = Label::createWithSystemFont("Close", "Arial", 30.f);
        // Half of 220 x 80, the middle of the button's picture.
        caption->setPosition(110.f, 40.f);
        button->addChild(caption);
    }
    ~Popup_Scene()
    {
        // The scene's own reference goes first, then the drain drops those the pool still holds,
        // so no nodes pile up from one case to the next.
        scene->release();
        AutoreleasePool::instance().drain();
    }

    static Sprite* picture(float w, float h)
    {
        Sprite* s = Sprite::create();
        // Gives the sprite a size without loading an image file.
        s->setTextureRect(Rect(0.f, 0.f, w, h));
        return s;
    }

    Label* addLabel(Node* parent, const char* text, float x, float y, float size = 30.f)
    {
        Label* l = Label::createWithSystemFont(text, "Arial", size);
        l->setPosition(x, y);
        parent->addChild(l);
        return l;
    }

    // A scrolling list's content: a window 400 x 200 in the panel's middle.
    Node* list()
    {
        DrawNode* window = DrawNode::create();
        // The corners make a window of 400 x 200 around (300, 250), the middle of the panel.
        window->drawSolidRect(Vec2(100.f, 150.f), Vec2(500.f, 350.f), Color4F(1.f, 1.f, 1.f, 1.f));
        ClippingNode* clip = ClippingNode::create(window);
        panel->addChild(clip);
        Layer* content = Layer::create();
        // The content starts at the window's lower left corner, so a row shows while it lies
        // within 0 to 400 across and 0 to 200 up.
        content->setPosition(100.f, 150.f);
        clip->addChild(content);
        return content;
    }

    std::vector<std::string> check(const std::vector<LayoutOverlap>& allowed = {})
    {
        LayoutRules rules;
        // A tiny text table: two texts have an id and the rest give -1, so the reports say "label
        // text 7" for the title but plain "label" for "+300".
        rules.textId = [](const std::string& t) { return t == "Settings" ? 7 : t == "Hidden area" ? 57 : -1; };
        rules.allowed = allowed;
        return checkLayout(scene, rules);
    }
};

// Puts each line on a row of its own; no lines give "", so comparing with "" prints the unexpected
// ones on failure.
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

} // namespace

TEST(LayoutCheckTest, AWellLaidOutPopupIsClean)
{
    Popup_Scene p;
    EXPECT_EQ(p.check(), std::vector<std::string>{});
}

// Each fault made on the clean popup is the one line of the report, naming
// the node by its text id, its text or its name, with its box.
TEST(LayoutCheckTest, EachKindOfFaultIsReportedByName)
{
    // The button moved to x 560 is centred at 620 on the screen and reaches from 510 to 730, past
    // the frame's 720; hence the "(510," in its line. The panel moved to y 1100 puts the title's
    // middle at 1290, above 1280. The panel's own top is outside as well, yet only the title is
    // expected in the report.
    struct
    {
        const char* What;
        std::function<void(Popup_Scene&)> Make;
        // Pieces that must all occur in the single line, in no set order.
        std::vector<const char*> Said;
    } cases[] = {
        {"a button hanging past the right edge",
         [](Popup_Scene& p) { p.button->setPosition(560.f, 100.f); },
         {"button \"Close\"", "leaves the frame", "(510,"}},
        {"a title above the top",
         [](Popup_Scene& p) { p.panel->setPositionY(1100.f); },
         {"label text 7 \"Settings\"", "leaves the frame"}},
        {"a caption wider than its button",
         [](Popup_Scene& p) { p.caption->setString("Close and never come back"); },
         {"label \"Close and never come back\"", "is wider than its picture", "220x80"}},
        {"a wrapped text taller than its box",
         [](Popup_Scene& p) {
             Label* l = p.addLabel(p.panel, "Hidden area", 300.f, 300.f);
             // The narrow width forces a second row of text, which 40 units of height cannot hold.
             l->setDimensions(100.f, 40.f);
         },
         {"label text 57 \"Hidden area\"", "does not fit its box", "100x40"}},
        {"two labels on each other",
         [](Popup_Scene& p) { p.addLabel(p.panel, "+300", 320.f, 440.f); },
         {"label text 7 \"Settings\"", "overlaps label \"+300\""}},
        {"a button is called by its picture and caption",
         [](Popup_Scene& p) {
             // Same size as the picture it replaces, so the caption still fits and leaving the
             // frame stays the only fault.
             SpriteFrame* frame = SpriteFrame::create(nullptr, Rect(0.f, 0.f, 220.f, 80.f));
             SpriteFrameCache::getInstance().addSpriteFrame(frame, "btn_test_close.png");
             p.buttonPicture->setSpriteFrame(frame);
             p.button->setPositionX(0.f);
         },
         {"button \"Close\" on btn_test_close.png", "leaves the frame"}},
        {"a list row shown past the frame",
         [](Popup_Scene& p) {
             // The panel now starts at x 300 and the list window spans 400 to 800. The row at 380
             // lands at 780: inside the window, so it is shown, but beyond the frame's 720.
             p.panel->setPositionX(600.f);
             p.addLabel(p.list(), "Stone Age", 380.f, 100.f);
         },
         {"label \"Stone Age\"", "leaves the frame"}},
        {"a label on a see-through backdrop over the title",
         [](Popup_Scene& p) {
             // An alpha of 200 lets the title show through, so it is still judged; the next test
             // uses 255.
             LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 200), 720.f, 1280.f);
             p.scene->addChild(dim, 10);
             p.addLabel(dim, "+300", 360.f, 830.f);
         },
         {"label text 7 \"Settings\"", "overlaps label \"+300\""}},
        {"a named node is called by its name",
         [](Popup_Scene& p) { p.addLabel(p.panel, "9", 300.f, 445.f)->setName("Gold"); },
         {"overlaps label Gold \"9\""}},
    };
    for (const auto& c : cases) {
        // A fresh popup for each case, so that changes never add up.
        Popup_Scene p;
        c.Make(p);
        std::vector<std::string> said = p.check();
        // Must be an ASSERT because said[0] is read below; a failure here ends the test and skips
        // the remaining cases.
        ASSERT_EQ(said.size(), 1u) << c.What << ":\n" << joined(said);
        for (const char* part : c.Said)
            EXPECT_NE(said[0].find(part), std::string::npos) << c.What << ": " << said[0];
    }
}

// What the player does not see is not judged (hidden, faded out, cut off, or
// under an opaque rectangle drawn later), and the outlined font's two labels
// of one text are one text.
TEST(LayoutCheckTest, HiddenNodesAndOneTextDrawnTwiceAreLeftAlone)
{
    struct
    {
        const char* What;
        std::function<void(Popup_Scene&)> Make;
    } cases[] = {
        {"a hidden label off the screen",
         [](Popup_Scene& p) { p.addLabel(p.panel, "Later", 300.f, 2000.f)->setVisible(false); }},
        {"a label under a hidden parent",
         [](Popup_Scene& p) {
             Sprite* box = Popup_Scene::picture(10.f, 10.f);
             box->setVisible(false);
             p.panel->addChild(box);
             // The label itself is visible and lies far off to the right; only its parent hides
             // it.
             p.addLabel(box, "Hidden area", 900.f, 0.f);
         }},
        {"a faded-out label", [](Popup_Scene& p) { p.addLabel(p.panel, "+300", 300.f, 440.f)->setOpacity(0); }},
        {"a text drawn twice, thick outline under thin",
         [](Popup_Scene& p) {
             p.title->enableOutline(Color4B::BLACK, 4);
             // Same text, size and place as the title, so the pair counts as one outlined text
             // despite the different outline widths.
             p.addLabel(p.panel, "Settings", 300.f, 440.f, 40.f)->enableOutline(Color4B::BLACK, 1);
         }},
        {"an empty label over the title", [](Popup_Scene& p) { p.addLabel(p.panel, "", 300.f, 440.f); }},
        {"a caption wider than its picture hanging under it",
         [](Popup_Scene& p) {
             // At y -30 the caption hangs below the button's picture, so it no longer has to fit
             // the picture's width.
             p.caption->setPosition(110.f, -30.f);
             p.caption->setString("Close and never come back");
         }},
        {"a list row scrolled out of its window and off the screen",
         [](Popup_Scene& p) { p.addLabel(p.list(), "Stone Age", 100.f, -900.f); }},
        {"a label under the panel drawn over it",
         [](Popup_Scene& p) {
             Label* below = Label::createWithSystemFont("+300", "Arial", 40.f);
             below->setPosition(360.f, 830.f);
             // Order -1 draws the label before the panel, whose picture then covers it right where
             // the title stands.
             p.panel->getParent()->addChild(below, -1);
         }},
        {"a screen under an opaque backdrop, a label on the backdrop",
         [](Popup_Scene& p) {
             LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 255), 720.f, 1280.f);
             p.scene->addChild(dim, 10);
             // The text differs from "Settings" on purpose: equal texts are let through as one
             // text, which would hide whether the opaque backdrop did its work.
             p.addLabel(dim, "Settings?", 360.f, 830.f);
         }},
    };
    for (const auto& c : cases) {
        Popup_Scene p;
        c.Make(p);
        EXPECT_EQ(joined(p.check()), "") << c.What;
    }
}

// An overlap the screen means is let through by either of its names, in
// either order; the same labels elsewhere are still judged.
TEST(LayoutCheckTest, AnAllowedOverlapPassesAndOnlyThatOne)
{
    Popup_Scene p;
    Label* badge = p.addLabel(p.button, "NEW", 200.f, 70.f, 20.f);
    badge->setName("Badge");
    p.caption->setPosition(180.f, 60.f);
    // Proves that the overlap is reported without a rule; otherwise the empty results below would
    // show nothing.
    ASSERT_EQ(p.check().size(), 1u);
    // A rule names two labels and gives a reason. A text is written in its quotes, a node's name
    // without them.
    EXPECT_EQ(joined(p.check({{"\"Close\"", "Badge", "the badge sits on its button's caption"}})), "");
    EXPECT_EQ(joined(p.check({{"Badge", "\"Close\"", "either order"}})), "");
    // A second label of the same name, now over the title. The rule covers the pair of badge and
    // caption, not the badge with other partners.
    p.addLabel(p.panel, "NEW", 300.f, 440.f, 20.f)->setName("Badge");
    std::vector<std::string> said = p.check({{"\"Close\"", "Badge", "the badge sits on its button's caption"}});
    ASSERT_EQ(said.size(), 1u) << joined(said);
    // The one line left must be about the title, which shows that the caption's overlap is still
    // let through.
    EXPECT_NE(said[0].find("\"Settings\""), std::string::npos) << said[0];
}

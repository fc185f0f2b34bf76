/*
 * Checks system-font labels from two sides: the measures a label reports and the pixels renderText
 * leaves in an Image. Expected line heights come from SDL_ttf and ink positions from scanning the
 * picture, so these numbers follow the installed fonts. The font lookup test repoints the shared
 * FontSet and has to put its root back, because the other tests use the same instance. Two tests
 * go beyond text layout: one steps the Director to run actions on a label, the other draws a frame
 * and needs a headless GL context first.
 */
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/text/FontSet.h"
#include "platform/text/Label.h"
#include "platform/text/TextLayout.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace eng;

namespace {

// Labels and nodes come from create() and are not deleted by the tests; draining the autorelease
// pool after each test keeps them from piling up into the next one.
class LabelTest : public ::testing::Test
{
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // The line height a regular label of this pixel size should have, taken from the main font
    // itself because it depends on the font file.
    static int lineSkip(int px) { return TTF_FontLineSkip(FontSet::getInstance().font(FontSet::MAIN, px, false)); }

    // Rows and columns that hold any ink.
    static void inkBox(const Image& img, int& x0, int& y0, int& x1, int& y1)
    {
        // The bounds are inclusive, with row 0 at the top. A picture without ink leaves x1 at -1
        // and x0 huge, so callers test x1 >= x0 to learn whether anything was drawn.
        x0 = y0 = 1 << 30;
        x1 = y1 = -1;
        for (int y = 0; y < img.getHeight(); ++y)
            for (int x = 0; x < img.getWidth(); ++x)
                if ((img.pixelAt(x, y) & 0xff) > 64) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
    }
};

} // namespace

TEST_F(LabelTest, SizeAndLineCountAreTheSameEveryTime)
{
    Label* a = Label::createWithSystemFont("Stage 12 clear!", "Arial", 30);
    Label* b = Label::createWithSystemFont("Stage 12 clear!", "Arial", 30);
    ASSERT_GT(a->getContentSize().width, 0.f);
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    EXPECT_EQ(a->getStringNumLines(), 1);
    EXPECT_EQ(a->getContentSize().height, float(lineSkip(30)));
    Size first = a->getContentSize();
    // Going through another text and back must give the first size again, so nothing of the text
    // in between may stay in the measurement.
    a->setString("something else entirely");
    a->setString("Stage 12 clear!");
    EXPECT_EQ(a->getContentSize(), first);
    // no font name means the same system font
    EXPECT_EQ(Label::createWithSystemFont("Stage 12 clear!", "", 30)->getContentSize(), first);
    // Empty text has no lines at all, rather than one blank line of normal height.
    EXPECT_EQ(Label::createWithSystemFont("", "Arial", 30)->getContentSize(), Size(0, 0));
    EXPECT_EQ(Label::createWithSystemFont("", "Arial", 30)->getStringNumLines(), 0);
}

// Draws the characters one at a time and compares each picture with that of a missing glyph.
// Asking the fonts whether they have the glyph is not enough, as the drawing might still pick the
// wrong face.
TEST_F(LabelTest, EveryScriptDrawsGlyphsNotBoxes)
{
    TextStyle st;
    st.pixelSize = 32;
    // a code point no font has: what a missing glyph looks like
    Image box;
    Size boxSize;
    renderText("\xF4\x8F\xBF\xBD", st, box, boxSize); // U+10FFFD
    ASSERT_FALSE(box.isEmpty());
    // If some font did have this code point, the box would be an ordinary glyph and the
    // comparisons below would prove nothing.
    ASSERT_FALSE(FontSet::getInstance().hasGlyph(0x10FFFD));

    const char* samples[] = {
        "안녕하세요 친구",         // Korean
        "こんにちは世界カタカナ",  // Japanese: kana and kanji
        "สวัสดีครับ ภาษาไทย",         // Thai
        "Tiếng Việt có dấu ơ ư đ", // Vietnamese
        "Ça va? Größe ñ",          // Latin with accents
    };
    for (const char* s : samples) {
        for (uint32_t cp : decodeUtf8(s)) {
            // A space leaves no ink and would fail the check for a blank picture.
            if (cp == ' ')
                continue;
            EXPECT_TRUE(FontSet::getInstance().hasGlyph(cp)) << s << ": U+" << std::hex << cp;
            std::string one;
            for (uint32_t c : {cp}) {
                // back to UTF-8 for one character
                if (c < 0x80)
                    one += char(c);
                else if (c < 0x800) {
                    // Two bytes, five bits then six: U+01A1 becomes C6 A1.
                    one += char(0xC0 | (c >> 6));
                    one += char(0x80 | (c & 0x3F));
                } else {
                    // Three bytes, four bits then six and six: U+C548 becomes EC 95 88. That
                    // reaches U+FFFF, which is enough for the samples above.
                    one += char(0xE0 | (c >> 12));
                    one += char(0x80 | ((c >> 6) & 0x3F));
                    one += char(0x80 | (c & 0x3F));
                }
            }
            // Thai marks stand on a base letter
            if ((cp >= 0x0E31 && cp <= 0x0E3A && cp != 0x0E32 && cp != 0x0E33) || (cp >= 0x0E47 && cp <= 0x0E4E))
                one = "\xE0\xB8\x81" + one;
            Image img;
            Size size;
            renderText(one, st, img, size);
            ASSERT_FALSE(img.isEmpty()) << s;
            // The sizes are compared first, so std::equal runs only over pictures of equal width
            // and height and does not read past the end of the box's pixels.
            bool same = img.getWidth() == box.getWidth() && img.getHeight() == box.getHeight() &&
                        std::equal(img.getData(), img.getData() + img.getDataLen(), box.getData());
            EXPECT_FALSE(same) << s << ": U+" << std::hex << cp << " draws the missing-glyph box";
            int x0, y0, x1, y1;
            inkBox(img, x0, y0, x1, y1);
            EXPECT_GE(x1, x0) << s << ": U+" << std::hex << cp << " draws nothing";
        }
    }
}

TEST_F(LabelTest, WrapsAtTheWidthBetweenWordsOrCharacters)
{
    Label* one = Label::createWithSystemFont("one two three four five six", "Arial", 24);
    ASSERT_EQ(one->getStringNumLines(), 1);
    float full = one->getContentSize().width;

    // Height 0 leaves the height to the number of lines. Two lines of this width hold at most 2 /
    // 2.5 = 0.8 of the text, so it takes three or more.
    Label* w = Label::createWithSystemFont("one two three four five six", "Arial", 24, Size(full / 2.5f, 0));
    EXPECT_GE(w->getStringNumLines(), 3);
    // The reported width is that of the box in whole pixels, not that of the longest line.
    EXPECT_EQ(w->getContentSize().width, std::round(full / 2.5f));
    EXPECT_EQ(w->getContentSize().height, float(w->getStringNumLines() * lineSkip(24)));

    // no spaces: broken between characters, in Latin, Thai and Japanese alike
    const char* unbroken[] = {"abcdefghijklmnopqrstuvwxyzabcdefghij", "ภาษาไทยไม่มีช่องว่างระหว่างคำเลย",
                              "日本語の文章には空白がありません"};
    for (const char* s : unbroken) {
        Label* l = Label::createWithSystemFont(s, "Arial", 24, Size(120, 0));
        EXPECT_GE(l->getStringNumLines(), 2) << s;
        TextStyle st;
        st.pixelSize = 24;
        st.boxWidth = 120;
        Image img;
        Size size;
        // The label gives only a line count, so the same text is rendered again with the same font
        // size and box to see where its pixels end.
        renderText(s, st, img, size);
        int x0, y0, x1, y1;
        inkBox(img, x0, y0, x1, y1);
        EXPECT_LT(x1, 120) << s << " spills out of its box";
    }

    // explicit breaks, and a fixed box height
    Label* lines = Label::createWithSystemFont("a\nb\n\nd", "Arial", 20);
    // The empty line between the two breaks counts: "a", "b", "" and "d".
    EXPECT_EQ(lines->getStringNumLines(), 4);
    EXPECT_EQ(lines->getContentSize().height, float(4 * lineSkip(20)));
    lines->setDimensions(0, 300);
    EXPECT_EQ(lines->getContentSize().height, 300.f);
}

// Measures the outline on two labels that differ in nothing else, then looks for both colours in a
// rendered picture.
TEST_F(LabelTest, OutlineAddsItsThicknessOnEverySide)
{
    Label* plain = Label::createWithSystemFont("Outlined", "Arial", 28);
    Label* outlined = Label::createWithSystemFont("Outlined", "Arial", 28);
    outlined->enableOutline(Color4B(0, 0, 0, 205), 4);
    // Four pixels on the left and four on the right make 8; top and bottom likewise.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 8);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 8);
    EXPECT_EQ(outlined->getOutlineSize(), 4);

    // the outline shows in its colour around the text
    TextStyle st;
    st.pixelSize = 28;
    st.outline = 4;
    st.textColor = Color4B(255, 255, 0, 255);
    st.outlineColor = Color4B(255, 0, 0, 255);
    Image img;
    Size size;
    renderText("I", st, img, size);
    int reds = 0, yellows = 0;
    for (int y = 0; y < img.getHeight(); ++y)
        for (int x = 0; x < img.getWidth(); ++x) {
            uint32_t p = img.pixelAt(x, y);
            // Opaque with neither green nor blue is the outline. The fill has full green, so a
            // yellow pixel cannot be counted here, and blends of the two colours count as neither.
            if ((p & 0xff) == 255 && (p >> 8 & 0xff) == 0 && (p >> 16 & 0xff) == 0)
                ++reds;
            if ((p & 0xff) == 255 && (p >> 16 & 0xff) == 255 && (p >> 24) == 255)
                ++yellows;
        }
    EXPECT_GT(reds, 0);
    EXPECT_GT(yellows, 0);
}

// Where the lines lie and what of them is drawn, in the label's space (origin
// bottom left): the lines as laid out, past the picture when the box is too
// small for them, and the ink as the picture holds it.
TEST_F(LabelTest, TextAndInkRectsSayWhereTheLinesAndTheirPixelsLie)
{
    // HAlign 0, 1, 2 is left, centre, right and VAlign 0, 1, 2 is top, middle, bottom. A zero Box
    // means no box, and Lines is the count renderText should return.
    struct
    {
        const char* What;
        const char* Text;
        Size Box;
        int HAlign, VAlign, Outline;
        int Lines;
    } cases[] = {
        {"one line, no box", "Hidden area", Size::ZERO, 0, 0, 0, 1},
        {"one outlined line", "Hidden area", Size::ZERO, 0, 0, 3, 1},
        {"centred in a wide box", "Hi", Size(300.f, 100.f), 1, 1, 0, 1},
        {"right and bottom in a box", "Hi", Size(300.f, 100.f), 2, 2, 2, 1},
        {"wrapped in a box too short", "Hidden area", Size(100.f, 40.f), 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        TextStyle st;
        st.pixelSize = 30;
        st.outline = c.Outline;
        st.boxWidth = int(c.Box.width);
        st.boxHeight = int(c.Box.height);
        st.hAlign = c.HAlign;
        st.vAlign = c.VAlign;
        Image img;
        Size size;
        Rect text, ink;
        ASSERT_EQ(renderText(c.Text, st, img, size, &text, &ink), c.Lines) << c.What;
        const float t = float(c.Outline), lines = float(c.Lines * lineSkip(30));
        // The outline is added once above and once below the whole block of lines, not around each
        // line.
        EXPECT_EQ(text.size.height, lines + 2 * t) << c.What;
        if (c.Box.width == 0.f) {
            // Without a box the picture is made to the size of the text, so the two coincide.
            EXPECT_EQ(text, Rect(Vec2::ZERO, size)) << c.What;
        } else if (c.Lines == 1) {
            // the alignment places the lines in the box
            const float wantX = c.HAlign == 1 ? 150.f : 300.f - (text.size.width - 2 * t) / 2;
            // Centred in a box 100 high the middle is at 50. At the bottom the block rests on y 0,
            // so its middle is half its own height.
            const float wantY = c.VAlign == 1 ? 50.f : (lines + 2 * t) / 2;
            // The outline widens the picture beyond the box. With a text 40 wide including an
            // outline of 2, wantX is 300 - 18 = 282 and the middle is expected at 284, which puts
            // the right edge at 304: the box plus the outline on both sides.
            EXPECT_NEAR(text.getMidX(), c.HAlign == 1 ? wantX : wantX + t, 1.f) << c.What;
            EXPECT_NEAR(text.getMidY(), wantY, 1.f) << c.What;
        } else {
            // two lines of 30 px do not fit 40 px: they reach below the picture
            EXPECT_LT(text.getMinY(), -1.f) << c.What;
        }
        // the ink is what the picture holds, inside the lines
        int x0, y0, x1, y1;
        inkBox(img, x0, y0, x1, y1);
        ASSERT_GE(x1, x0) << c.What;
        // The rect has its origin at the bottom left while inkBox counts rows from the top and
        // includes its last pixel, hence the + 1 and the flip below. In a picture 40 high, ink in
        // rows 5 to 30 gives a top of 35 and a bottom of 9, which is 26 rows.
        EXPECT_NEAR(ink.getMinX(), float(x0), 1.f) << c.What;
        EXPECT_NEAR(ink.getMaxX(), float(x1 + 1), 1.f) << c.What;
        EXPECT_NEAR(ink.getMaxY(), float(img.getHeight() - y0), 1.f) << c.What;
        EXPECT_NEAR(ink.getMinY(), float(img.getHeight() - 1 - y1), 1.f) << c.What;
        EXPECT_LT(ink.size.height, text.size.height) << c.What;
    }
    // a label keeps them
    Label* label = Label::createWithSystemFont("Hidden area", "Arial", 30, Size(100.f, 40.f));
    // The same text, size and box as the last row above, so the label must report the same two
    // lines and the same overhang below its box.
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_LT(label->getTextRect().getMinY(), -1.f);
    EXPECT_GT(label->getInkRect().size.width, 0.f);
}

TEST_F(LabelTest, AlignmentColourBoldAndUnderline)
{
    TextStyle st;
    st.pixelSize = 20;
    st.boxWidth = 300;
    st.boxHeight = 100;
    st.textColor = Color4B(10, 200, 90, 255);
    Image img;
    Size size;
    int x0, y0, x1, y1;
    struct Case
    {
        int h, v;
        bool right, bottom;
    };
    for (Case c : {Case{0, 0, false, false}, Case{2, 2, true, true}}) {
        st.hAlign = c.h;
        st.vAlign = c.v;
        Image i;
        renderText("Hi", st, i, size);
        inkBox(i, x0, y0, x1, y1);
        // In a box 300 wide, "Hi" at 20 pixels starts beyond column 250 only when it is set to the
        // right; likewise row 60 of 100 separates top from bottom.
        EXPECT_EQ(c.right, x0 > 250) << "h " << c.h << ": " << x0;
        EXPECT_EQ(c.bottom, y0 > 60) << "v " << c.v << ": " << y0;
    }
    st.hAlign = 1;
    st.vAlign = 1;
    renderText("Hi", st, img, size);
    inkBox(img, x0, y0, x1, y1);
    EXPECT_NEAR((x0 + x1) / 2.0, 150.0, 6.0);
    // The vertical tolerance is wider because the line is centred, not the ink: "Hi" has nothing
    // below the baseline, so its ink sits off the middle of the line.
    EXPECT_NEAR((y0 + y1) / 2.0, 50.0, 12.0);
    // the solid strokes carry the text colour
    bool found = false;
    // 0x0ac85aff is the text colour 10, 200, 90, 255 byte by byte. Edge pixels are blended, so one
    // exact match is enough and ends both loops.
    for (int y = 0; y < img.getHeight() && !found; ++y)
        for (int x = 0; x < img.getWidth() && !found; ++x)
            found = img.pixelAt(x, y) == 0x0ac85aff;
    EXPECT_TRUE(found);

    Label* regular = Label::createWithSystemFont("Bold words", "Arial", 24);
    Label* bold = Label::createWithSystemFont("Bold words", "Arial", 24);
    bold->enableBold();
    EXPECT_GT(bold->getContentSize().width, regular->getContentSize().width);

    TextStyle u;
    u.pixelSize = 24;
    Image plain, under;
    // "acme" has no descenders, so its lowest ink is at the baseline and a bar beneath it must
    // move the bottom of the ink box down.
    renderText("acme", u, plain, size);
    u.underline = true;
    renderText("acme", u, under, size);
    int py0, py1, uy0, uy1;
    inkBox(plain, x0, py0, x1, py1);
    inkBox(under, x0, uy0, x1, uy1);
    EXPECT_GT(uy1, py1); // the bar lies below the letters
}

TEST_F(LabelTest, SetStringRedrawsOnlyOnChangeAndShowsItsText)
{
    Label* l = Label::createWithSystemFont("Score", "Arial", 22);
    // Counting starts after creation, so it does not matter how many times creating the label
    // renders it.
    int n = l->getRenderCount();
    l->setString("Score");
    // White, no box and left/top are what a new label already has, so setting them again must not
    // cost a render. A changed default would make this test fail.
    l->setTextColor(Color4B::WHITE);
    l->setDimensions(0, 0);
    l->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    EXPECT_EQ(l->getRenderCount(), n);
    l->setString("Score 10");
    EXPECT_EQ(l->getRenderCount(), n + 1);
    l->setTextColor(Color4B::RED);
    EXPECT_EQ(l->getRenderCount(), n + 2);
    EXPECT_EQ(l->getVisibleText(), "Score 10");
    EXPECT_EQ(l->getStringLength(), 8);
    l->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(l->getBlendFunc(), BlendFunc::ADDITIVE);
}

TEST_F(LabelTest, FontsAreFoundByFamilyAndAMissingOneIsNamed)
{
    FontSet& fs = FontSet::getInstance();
    // The FontSet is shared by the whole process; its root is kept here and set again at the end.
    std::string root = fs.getFontRoot();
    fs.setFontRoot("");
    std::string error;
    ASSERT_TRUE(fs.check(error)) << error;
    // the Korean face of the CJK collections; the others are single-face files
    struct Row
    {
        FontSet::Face face;
        bool bold;
        const char* file;
        long index;
    } rows[] = {
        {FontSet::MAIN, false, "NotoSansCJK-Regular.ttc", 1},  {FontSet::MAIN, true, "NotoSansCJK-Bold.ttc", 1},
        {FontSet::THAI, false, "NotoSansThai-Regular.ttf", 0}, {FontSet::THAI, true, "NotoSansThai-Bold.ttf", 0},
        {FontSet::FALLBACK, false, "DejaVuSans.ttf", 0},       {FontSet::FALLBACK, true, "DejaVuSans-Bold.ttf", 0},
    };
    for (const Row& r : rows) {
        const std::string& path = fs.path(r.face, r.bold);
        // Only the file name is compared, as the directory differs between installations.
        EXPECT_EQ(path.substr(path.rfind('/') + 1), r.file) << path;
        EXPECT_EQ(fs.faceIndex(r.face, r.bold), r.index) << path;
    }

    // a configuration holding the Noto fonts but not DejaVu Sans
    TempDir dir;
    // The directory gets links to the installed Noto files under their own names. The fontconfig
    // file written below lists this directory alone, so DejaVu Sans cannot be found through it.
    mkdir(dir.file("fonts").c_str(), 0755);
    for (const Row& r : rows)
        if (r.face != FontSet::FALLBACK)
            ASSERT_EQ(symlink(fs.path(r.face, r.bold).c_str(), dir.file("fonts/" + std::string(r.file)).c_str()), 0);
    dir.write("fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                            "<fontconfig><dir>" +
                                dir.file("fonts") + "</dir><cachedir>" + dir.file("cache") +
                                "</cachedir></fontconfig>\n");
    fs.setFontConfigFile(dir.file("fonts.conf"));
    EXPECT_FALSE(fs.check(error));
    // Position 0 means the message begins with the family and style that are missing.
    EXPECT_EQ(error.find("font \"DejaVu Sans\" Regular is not installed"), 0u) << error;
    // One missing family does not stop the others from being found, and the path lies in the
    // temporary directory, which shows that the new configuration is in use.
    EXPECT_EQ(fs.path(FontSet::THAI, true), dir.file("fonts/NotoSansThai-Bold.ttf"));
    // labels made anyway draw what the fonts there hold
    Label* l = Label::createWithSystemFont("text", "Arial", 20);
    EXPECT_NE(l, nullptr);

    // a font root names the file it missed
    fs.setFontConfigFile("");
    // With a root set, paths are built beneath it, so the error names the full path that was
    // tried.
    fs.setFontRoot("/no/such/fonts");
    EXPECT_FALSE(fs.check(error));
    EXPECT_NE(error.find("/no/such/fonts/opentype/noto/NotoSansCJK-Regular.ttc"), std::string::npos) << error;
    fs.setFontRoot(root);
    EXPECT_TRUE(fs.check(error)) << error;
}

TEST_F(LabelTest, ColourChangesFromAnActionSequence)
{
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    Label* l = Label::createWithSystemFont("Tinted", "Arial", 20);
    scene->addChild(l);
    d->runWithScene(scene);
    d->mainLoopStep(1.f / 60.f);
    l->runAction(Sequence::create(TintTo::create(0.5f, 255, 0, 0),
                                  CallFunc::create([l] { l->setTextColor(Color4B(0, 0, 255, 255)); }), nullptr));
    // 45 steps of 1/60 s make 0.75 s. The tint takes 0.5 s, or 30 steps, which leaves time for the
    // callback after it.
    for (int i = 0; i < 45; ++i)
        d->mainLoopStep(1.f / 60.f);
    // The tint changes the node's colour and the callback the text colour; both values must
    // survive side by side.
    EXPECT_EQ(l->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(l->getTextColor(), Color4B(0, 0, 255, 255));
    d->reset();
}

TEST_F(LabelTest, DrawsOnTheScreenAndAddsLikeASprite)
{
    std::string why;
    ASSERT_NE(headlessGL(96, 48, &why), nullptr) << why;
    Node* root = Node::create();
    Label* l = Label::createWithSystemFont("IIII", "Arial", 40);
    l->setTextColor(Color4B(0, 0, 200, 255));
    l->setPosition(48, 24);
    l->setBlendFunc(BlendFunc::ADDITIVE);
    // Added before the label so that it is drawn first: additive blending needs the red ground
    // already in the frame.
    root->addChild(LayerColor::create(Color4B(180, 0, 0, 255), 96, 48));
    root->addChild(l);
    Renderer& r = drawFrame(root);
    Image img;
    ASSERT_TRUE(r.readFrame(img));
    // the strokes add their blue to the red ground; around them the ground stays
    int added = 0;
    // Red 180 plus blue 200 gives 0xb400c8ff. Only pixels fully covered by a stroke reach it,
    // which is why the text is large and made of straight strokes.
    for (int y = 0; y < img.getHeight(); ++y)
        for (int x = 0; x < img.getWidth(); ++x)
            if (colourDistance(img.pixelAt(x, y), 0xb400c8ff) <= 3)
                ++added;
    EXPECT_GT(added, 40);
    EXPECT_LE(colourDistance(img.pixelAt(2, 2), 0xb40000ff), 2) << colourText(img.pixelAt(2, 2));
}

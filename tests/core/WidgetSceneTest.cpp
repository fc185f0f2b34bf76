// Every widget of the core on one screen, drawn headless and saved as
// widgets.png in the build directory (a copy lives in docs/).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ui/CAlarm.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Gage_HP.h"
#include "core/ui/Gage_Score.h"
#include "core/ui/Gage_Star.h"
#include "core/ui/QN_SLID.h"
#include "core/ui/SLOT_SLID.h"
#include "core/ui/SPR_Number.h"
#include "core/ui/Sub_Menu.h"
#include "core/ui/Touch_Effect.h"
#include "core/ui/Util_Alarm_Connect.h"
#include "core/ui/Util_Ani_Gage.h"
#include "core/ui/Util_HP_Gage.h"
#include "core/ui/Util_Number.h"
#include "core/Widget_Test.h"
#include "core/_G.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "support/HeadlessGL.h"

namespace {

// A sprite sheet painted on the spot: 7-segment digits, signs, bars and rings.
class Sheet_Painter
{
public:
    // The buffer starts as zero bytes, which is transparent black, so whatever is not painted
    // stays see-through in the finished sheet. Pixels run row by row from the top left, four bytes
    // each.
    Sheet_Painter(int w, int h) : W(w), H(h), Pixels(static_cast<size_t>(w) * h * 4, 0) {}

    // Overwrites the pixels, alpha included, without blending. The right and bottom edges are
    // clipped here; x and y must be zero or more, since nothing checks the left and top.
    void Fill(int x, int y, int w, int h, uint32_t rgba)
    {
        for (int j = y; j < y + h && j < H; ++j)
            for (int i = x; i < x + w && i < W; ++i) {
                // The cast comes before the multiplication so that the index is worked out in
                // size_t. In a sheet 512 wide, pixel (2, 1) starts at byte (512 + 2) * 4 = 2056.
                uint8_t* p = &Pixels[(static_cast<size_t>(j) * W + i) * 4];
                // Colours are written 0xRRGGBBAA and stored as R, G, B, A: 0xffd040ff becomes ff,
                // d0, 40, ff.
                p[0] = rgba >> 24;
                p[1] = (rgba >> 16) & 0xff;
                p[2] = (rgba >> 8) & 0xff;
                p[3] = rgba & 0xff;
            }
    }

    // Segments a-g of a digit in a w x h cell at (x, y), top left origin.
    void Digit(int x, int y, int w, int h, int d, uint32_t rgba)
    {
        // Indexed by the digit itself, so d has to be 0 to 9. The order of the letters in a string
        // does not matter, because all strokes of a digit share one colour.
        static const char* segs[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                       "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
        int t = 3;
        // In a 24 x 36 cell mid is 18: the upper strokes cover rows 1 to 18, the lower ones 18 to
        // 34 and the middle bar 17 to 19. The strokes overlap where they meet, so a digit has no
        // gaps at its joints.
        int mid = h / 2;
        for (const char* s = segs[d]; *s; ++s) {
            switch (*s) {
            case 'a': Fill(x + 2, y + 1, w - 4, t, rgba); break;
            case 'b': Fill(x + w - 2 - t, y + 1, t, mid, rgba); break;
            case 'c': Fill(x + w - 2 - t, y + mid, t, mid - 1, rgba); break;
            case 'd': Fill(x + 2, y + h - 1 - t, w - 4, t, rgba); break;
            case 'e': Fill(x + 2, y + mid, t, mid - 1, rgba); break;
            case 'f': Fill(x + 2, y + 1, t, mid, rgba); break;
            case 'g': Fill(x + 2, y + mid - 1, w - 4, t, rgba); break;
            }
        }
    }

    // Compares squared distances, so no root is needed. With r 60 and thickness 10 a pixel is
    // painted when its squared distance lies between 2500 and 3600. The centre must be at least r
    // away from the left and top edges, as Fill does not clip there.
    void Ring(int cx, int cy, int r, int thickness, uint32_t rgba)
    {
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i) {
                int d2 = i * i + j * j;
                if (d2 <= r * r && d2 >= (r - thickness) * (r - thickness))
                    Fill(cx + i, cy + j, 1, 1, rgba);
            }
    }

    // Nothing is written when the image refuses the pixels; false covers that case and a failed
    // write alike.
    bool Save(const std::string& path)
    {
        eng::Image img;
        return img.initWithRawData(Pixels.data(), W, H) && img.saveToFile(path);
    }

    // The texture is registered in the cache under key and stays there until the fixture's
    // TearDown empties the cache.
    eng::Texture2D* Texture(const std::string& key)
    {
        eng::Image img;
        img.initWithRawData(Pixels.data(), W, H);
        return eng::TextureCache::getInstance().addImage(img, key);
    }

private:
    int W, H;
    std::vector<uint8_t> Pixels;
};

// The rectangle is in sheet pixels from the top left, the same coordinates the painter uses. A
// zero offset and an original size equal to the rectangle make it an untrimmed frame.
void Frame(eng::Texture2D* t, const std::string& name, float x, float y, float w, float h, bool rotated = false)
{
    eng::SpriteFrame* f = eng::SpriteFrame::create(t, eng::Rect(x, y, w, h), rotated, eng::Vec2(), eng::Size(w, h));
    eng::SpriteFrameCache::getInstance().addSpriteFrame(f, name);
}

// Paints first, then cuts frames out of the result, so each rectangle given to Frame has to agree
// with the Fill, Digit or Ring that painted it. All painting on p comes before p.Texture, which
// hands the pixels over.
void Make_Sheet()
{
    Sheet_Painter p(512, 512);
    char name[32];
    for (int d = 0; d < 10; ++d) {
        // Two rows of digits, 24 pixels apart: gold at the top for the "no_" names, white from row
        // 40 for the "no_w_" names.
        p.Digit(d * 24, 0, 24, 36, d, 0xffd040ff);
        p.Digit(d * 24, 40, 24, 36, d, 0xffffffff);
    }
    // Both strokes are centred on (252, 58), the middle of the 24 x 36 cell that starts at (240,
    // 40).
    p.Fill(240 + 4, 40 + 16, 16, 4, 0xffffffff); // plus
    p.Fill(240 + 10, 40 + 10, 4, 16, 0xffffffff);
    p.Fill(264 + 4, 40 + 16, 16, 4, 0xffffffff); // minus
    p.Fill(0, 80, 300, 24, 0x2a9df4ff);          // score bar
    p.Fill(0, 110, 40, 300, 0x404040ff);         // star base
    p.Fill(44, 110, 28, 280, 0xf4c22aff);        // star fill
    p.Fill(80, 110, 300, 40, 0x404040ff);        // mission base
    p.Fill(80, 160, 280, 28, 0x5ad15aff);        // mission fill
    p.Fill(80, 200, 120, 14, 0xe03030ff);        // monster bar
    p.Ring(440, 64, 60, 10, 0xffffffff);         // ring
    p.Fill(380, 200, 100, 100, 0x00000000);
    // Ring and arrow stub together span x 386 to 483 and y 206 to 294, inside the 110 x 100
    // rectangle cut out for icon_restart.png.
    p.Ring(430, 250, 44, 12, 0x60c0ffff); // restart icon
    p.Fill(470, 244, 14, 14, 0x60c0ffff);
    p.Fill(80, 230, 160, 70, 0x7a5ad6ff);  // button
    p.Fill(80, 310, 160, 70, 0xa98af0ff);  // button pressed
    p.Fill(250, 230, 120, 60, 0x3bb273ff); // plain button
    eng::Texture2D* t = p.Texture("widget_sheet");
    for (int d = 0; d < 10; ++d) {
        // The number is padded to two digits, so 7 gives no_07.png.
        std::snprintf(name, sizeof(name), "no_%02d.png", d);
        Frame(t, name, d * 24, 0, 24, 36);
        std::snprintf(name, sizeof(name), "no_w_%02d.png", d);
        Frame(t, name, d * 24, 40, 24, 36);
    }
    // The signs take the two cells after the white 9: 10 * 24 = 240 and 11 * 24 = 264. The gold
    // row has no signs.
    Frame(t, "no_w_plus.png", 240, 40, 24, 36);
    Frame(t, "no_w_min.png", 264, 40, 24, 36);
    Frame(t, "gauge_score.png", 0, 80, 300, 24);
    Frame(t, "gauge_vertical_base.png", 0, 110, 40, 300);
    Frame(t, "gauge_vertical.png", 44, 110, 28, 280);
    Frame(t, "gauge_missionl_base.png", 80, 110, 300, 40);
    Frame(t, "gauge_mission.png", 80, 160, 280, 28);
    Frame(t, "gauge_mon.png", 80, 200, 120, 14);
    Frame(t, "eff_circle.png", 380, 4, 120, 120);
    Frame(t, "icon_restart.png", 380, 200, 110, 100);
    Frame(t, "button.png", 80, 230, 160, 70);
    Frame(t, "button_on.png", 80, 310, 160, 70);
    Frame(t, "button_plain.png", 250, 230, 120, 60);

    // Nine frames of a moving stripe, one under the other.
    Sheet_Painter strip(256, 9 * 18);
    // Stripes repeat every 36 pixels and move 4 to the right per frame. Frame 8 starts at 32, so
    // one more step would land on 36, where the second stripe of frame 0 begins.
    for (int k = 0; k < 9; ++k) {
        strip.Fill(0, k * 18, 256, 18, 0x1f7a3cff);
        for (int x = k * 4; x < 256; x += 36)
            strip.Fill(x, k * 18, 12, 18, 0x6fe08cff);
    }
    // Written to disk because Util_Ani_Gage is given a file path, not a frame name; this has to
    // happen before its Init.
    strip.Save(std::string(KZQ_BINARY_DIR) + "/gauge_strip.png");

    // The picture font of the atlas counter: 18 x 24 cells from '!', so the
    // digits are cells 15 to 24.
    Sheet_Painter font(18 * 25, 24);
    // '0' is character 48 and '!' is 33, hence the 15. Digit 0 starts at x 270 and digit 9 ends at
    // 450, the full width; the cells before the digits stay transparent.
    for (int d = 0; d < 10; ++d)
        font.Digit((15 + d) * 18, 0, 18, 24, d, 0x9ff0ffff);
    font.Save(std::string(KZQ_BINARY_DIR) + "/no_w(18x24).png");
}

// The anchor makes x the left edge and y the middle of the text. Order 50 draws captions above the
// menus at 5 and the shrunken overlay at 20.
eng::Label* Caption(eng::Node* parent, const char* text, float x, float y)
{
    eng::Label* l = eng::Label::createWithSystemFont(text, "Arial", 22);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(x, y);
    l->setTextColor(eng::Color4B(200, 200, 200, 255));
    parent->addChild(l, 50);
    return l;
}

// The two pictures are looked up by frame name, so Make_Sheet has to run first. The callback does
// nothing: the buttons are here to be seen, not to act.
eng::MenuItem* Button(const char* normal, const char* selected, float x, float y)
{
    eng::MenuItem* item =
        eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(normal),
                                    eng::Sprite::createWithSpriteFrameName(selected), [](eng::Ref*) {});
    item->setPosition(x, y);
    return item;
}

// A list of coloured rows in a clipped window, for a scroller to move.
eng::Layer* List(eng::Node* parent, float x, float y, int rows, uint8_t tint)
{
    // The stencil and the dark backing are both 160 x 150 from the window's origin, so the clipped
    // area is exactly the backing.
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(160, 150), eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* window = eng::ClippingNode::create(stencil);
    window->setPosition(x, y);
    parent->addChild(window, 1);
    window->addChild(eng::LayerColor::create(eng::Color4B(30, 30, 40, 255), 160, 150));
    eng::Layer* list = eng::Layer::create();
    for (int i = 0; i < rows; ++i) {
        // Row 0 spans 117 to 145, five below the window's top, and each further row sits 34 lower.
        // Rows 0 to 3 fit whole and row 4 shows its top 9 pixels. Red reaches 235 at the eighth
        // row; a ninth would give 260 and wrap in the cast.
        eng::LayerColor* row = eng::LayerColor::create(
            eng::Color4B(static_cast<uint8_t>(60 + 25 * i), tint, static_cast<uint8_t>(200 - 20 * i), 255), 150, 28);
        row->setPosition(5, 117 - 34.0f * i);
        list->addChild(row);
    }
    window->addChild(list);
    // The inner layer is returned, not the window, so that a scroller moves the rows while the
    // stencil and backing stay put.
    return list;
}

// Restores the process-wide state that the test changes, even when an ASSERT ends the test body
// early.
class WidgetSceneTest : public ::testing::Test
{
protected:
    void SetUp() override { Search_Paths = eng::FileUtils::getInstance()->getSearchPaths(); }
    void TearDown() override
    {
        eng::FileUtils::getInstance()->setSearchPaths(Search_Paths);
        // The global points at a local of the test body, which is gone by now, so it is cleared
        // before the director is reset. The frames and textures go after the scene that draws with
        // them.
        g_Touch_Effect = nullptr;
        eng::Director::getInstance()->reset();
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AutoreleasePool::instance().drain();
    }

    std::vector<std::string> Search_Paths;
};

// Most widgets here are plain locals that put their nodes on the layer, so they have to stay in
// scope until the frame has been read back.
TEST_F(WidgetSceneTest, EveryWidgetOnOneScreen)
{
    std::string why;
    // Without a drawing surface the test stops here, before anything needs a texture, and prints
    // the reason.
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    // The design size equals the surface size, so one design unit is one pixel; the pixel checks
    // at the end rely on that.
    d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    G.Win_Size = eng::Size(720, 1280);
    G.Win_Center = eng::Vec2(360, 640);
    Make_Sheet();

    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    d->runWithScene(scene);
    widget_test::Frames(1);

    // Menus: the left button pressed and held.
    Caption(layer, "Ex_Menu (pressed) / Sub_Menu", 20, 1240);
    Ex_Menu* menu = Ex_Menu::create(Button("button.png", "button_on.png", 110, 1170),
                                    Button("button.png", "button_on.png", 290, 1170), nullptr);
    // With the menu at the origin, the buttons' own positions are screen positions, and the touch
    // at (110, 1170) meets the left button's centre.
    menu->setPosition(0, 0);
    layer->addChild(menu, 5);
    Sub_Menu* sub = Sub_Menu::create(Button("button_plain.png", "button_plain.png", 470, 1170), nullptr);
    sub->setPosition(0, 0);
    layer->addChild(sub, 5);

    Touch_Effect ring;
    ring.Init_Touch_Effect(layer);
    g_Touch_Effect = &ring;
    widget_test::Frames(1);
    // No ENDED phase follows, so the button is still held when the picture is taken. The touch is
    // only queued here; the frames after it deliver it.
    d->queueTouch(eng::Director::TouchPhase::BEGAN, eng::Vec2(110, 1170));
    widget_test::Frames(4);
    Caption(layer, "Touch_Effect", 560, 1240);
    // Started by a direct call, so this effect is 12 frames, or 0.2 seconds, old in the picture.
    ring.Touch(eng::Vec2(640, 1170));

    // Picture-font numbers.
    Caption(layer, "SPR_Number style 0 / style 1", 20, 1080);
    SPR_Number num0, num1;
    num0.Init_SPR_Number(layer, 0);
    num0.Set_Num("1205");
    num0.Set_AnchorPoint(eng::Vec2(0, 0.5f));
    num0.Set_Position(20, 1030);
    num0.Set_Visible(true);
    num1.Init_SPR_Number(layer, 1);
    num1.Set_Num("+350");
    num1.Set_AnchorPoint(eng::Vec2(0, 0.5f));
    num1.Set_Position(200, 1030);
    num1.Set_Visible(true);

    // Counting labels.
    Caption(layer, "Util_Number", 420, 1080);
    eng::LayerColor* paper = eng::LayerColor::create(eng::Color4B(230, 230, 230, 255), 260, 44);
    paper->setPosition(420, 1010);
    layer->addChild(paper);
    Util_Number count;
    count.Init(layer, 550, 1050);
    count.Set_Number(1234567, true, 2);
    // Time is passed in by hand; Util_Number is not a node that the director's frames would
    // advance.
    count.Process(0.5f);

    Caption(layer, "Util_ATL", 300, 80);
    // Makes no_w(18x24).png findable by its bare name, so it comes before atl.Init. TearDown puts
    // the old paths back.
    eng::FileUtils::getInstance()->addSearchPath(KZQ_BINARY_DIR);
    Util_ATL atl;
    atl.Init(layer, 300, 40);
    atl.Set_Number(9876543, true, 1);
    atl.Process(1);

    // Progress gauges.
    Caption(layer, "Gage_Score 1500 / 3000", 20, 970);
    Gage_Score score;
    score.Init_Gage_Score(layer, 20, 930, 3000, 9, "gauge_score.png");
    score.Set_Gage(1500);

    Caption(layer, "Util_Ani_Gage 70 / 100", 420, 970);
    Util_Ani_Gage* ani = Util_Ani_Gage::create();
    layer->addChild(ani);
    // The temporary string behind c_str() lives until this call ends. The height of 18 is that of
    // one frame in the strip.
    ani->Init((std::string(KZQ_BINARY_DIR) + "/gauge_strip.png").c_str(), 70, 100, 240, 18, 1, 1, 1, 1);
    ani->setPos(eng::Vec2(420, 930));

    Caption(layer, "Gage_Mission 3 / 4", 20, 870);
    Gage_Mission mission;
    mission.Init_Gage_Mission(layer);
    mission.Set_Position(170, 820);
    mission.Set_Max(4);
    mission.Set_Current(3);

    // Hit-point gauges.
    Caption(layer, "Gage_HP 4 / 10", 420, 870);
    Gage_HP hp;
    hp.Init_Gage_HP(layer, 420, 812, 10, 1, "gauge_mon.png");
    // 4 of 10 leaves 48 of the bar's 120 pixels, from x 420 to 468.
    hp.Set_Gage(4);
    Caption(layer, "Util_HP_Gage 3 -> 7 / 10", 420, 770);
    Util_HP_Gage rect_hp;
    rect_hp.Init(layer, 420, 730, 240, 18, 10);
    rect_hp.Set_HP(3, 0.01f);
    rect_hp.Process(10);
    rect_hp.Set_HP(7, 0.0005f);
    rect_hp.Process(0.2f);

    Caption(layer, "Gage_Star 12 / 20", 20, 240);
    Gage_Star star;
    star.Init_Gage_Star(layer);
    star.Set_Position(60, 420);
    star.Set_Max(20);
    star.Set_Current(12);

    // Scrolling lists, each pushed part of the way.
    Caption(layer, "QN_SLID / SLOT_SLID", 150, 580);
    QN_SLID qn;
    // Eight rows reach from 145 down to -121 in a window 150 high, so there is something to
    // scroll; the last argument is that window height.
    qn.Init_QN_SLID(List(layer, 150, 410, 8, 120), 1, 150);
    qn.Set_Pos_Y(60);
    SLOT_SLID slot;
    slot.Init_SLOT_SLID(List(layer, 330, 410, 8, 60), 1, 150);
    slot.Set_Pos_Y(100);

    // Toast.
    CAlarm toast;
    toast.Set_Alarm_Size(layer, "Map_001.txt\ncannot be read", 3.2f, 10000);

    // Connecting overlay, shrunk into a corner so the rest shows.
    Caption(layer, "Util_Alarm_Connect", 510, 580);
    Util_Alarm_Connect connect;
    static char option_token;
    // The address is non-null but does not lead to a Popup_Option, so nothing may read an option
    // through it while this overlay is up.
    connect.Init_Util_Alarm_Connect(reinterpret_cast<Popup_Option*>(&option_token), nullptr);
    connect.Set_Visible(true);
    eng::Node* corner = eng::Node::create();
    corner->setScale(0.25f);
    // At a quarter of its size the 720 x 1280 overlay is 180 x 320. Taking off half of that, 90
    // and 160, centres it on (610, 400), with its top at 560, under its caption.
    corner->setPosition(610 - 90, 400 - 160);
    corner->addChild(connect.Get_Dim());
    layer->addChild(corner, 20);

    widget_test::Frames(12);

    eng::Renderer& r = eng::Renderer::getInstance();
    // Draws the scene once by hand; the frame is read back after endFrame, when the visit's
    // drawing is complete.
    r.beginFrame(eng::Color4B(12, 14, 24, 255));
    scene->visit(r, eng::AffineTransform::IDENTITY, 0);
    r.endFrame();
    eng::Image shot;
    ASSERT_TRUE(r.readFrame(shot));
    std::string path = std::string(KZQ_BINARY_DIR) + "/widgets.png";
    ASSERT_TRUE(shot.saveToFile(path));

    // Spot checks that the widgets really drew: the score bar's left half
    // is blue and its right half empty.
    auto at = [&](int x, int y) { return shot.pixelAt(x, 1279 - y); };
    // Screen y runs up and image rows run down, so y 930 is row 349. Half of the 300 pixel bar
    // ends at x 170: 60 lies inside it and 200 beyond.
    EXPECT_LE(colourDistance(at(60, 930), 0x2a9df4ff), 8);
    EXPECT_GT(colourDistance(at(200, 930), 0x2a9df4ff), 60);
    // The number starts at x 20 with cells 24 wide, so the 2 spans 44 to 68 and (56, 1030) is the
    // middle of its cell.
    EXPECT_LE(colourDistance(at(56, 1030), 0xffd040ff), 8) << "the middle bar of the 2";
    EXPECT_LE(colourDistance(at(440, 812), 0xe03030ff), 8) << "the monster bar's start";
    EXPECT_GT(colourDistance(at(520, 812), 0xe03030ff), 60) << "the monster bar beyond 40 %";
}

} // namespace

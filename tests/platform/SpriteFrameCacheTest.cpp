/*
 * Sprite sheets in plist form are written to a temporary directory, loaded through the shared
 * sprite frame cache and checked frame by frame. Two sheets are good, one of format 2 and one of
 * format 3; damaged ones must fail to load and leave no frame behind. A sheet names its picture in
 * its metadata, so the fixture puts the PNG files beside the plists. The frame and texture caches
 * outlive a test, which is why the fixture empties them first. The last test uses the texture
 * cache alone.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The bad sheets are made from this text by exact search and replace, line breaks and indent
// included. A change here can leave a search without a match, and std::string::replace then throws
// std::out_of_range.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>a.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{8,4}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{1,1},{8,4}}</string>
      <key>sourceSize</key><string>{10,6}</string>
    </dict>
    <key>b.png</key>
    <dict>
      <key>frame</key><string>{{8,0},{6,4}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{6,4}}</string>
      <key>sourceSize</key><string>{6,4}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{16,16}</string>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict>
</plist>
)";

// Format 3 has other keys for the same facts: textureRect for the frame, spriteOffset,
// spriteSourceSize and textureRotated. The offset of 2 puts the 4 high sprite at one end of its 8
// high source, as (8 - 4) / 2 = 2.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>c.png</key>
    <dict>
      <key>aliases</key><array><string>c_alias.png</string></array>
      <key>spriteOffset</key><string>{0,2}</string>
      <key>spriteSize</key><string>{4,4}</string>
      <key>spriteSourceSize</key><string>{4,8}</string>
      <key>textureRect</key><string>{{2,10},{4,4}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>3</integer>
    <key>textureFileName</key><string>sheet3.png</string>
  </dict>
</dict>
</plist>
)";

class SpriteFrameCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Frames left by an earlier test would spoil the checks that the frame count is 0.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        // The 16 x 16 size matters: the rects of the good sheets fit into it, and the "rect
        // outside the texture" case counts on passing its edge.
        ASSERT_TRUE(writeSolidPng(dir.file("sheet.png"), 16, 16, 0xff0000ff));
        ASSERT_TRUE(writeSolidPng(dir.file("sheet3.png"), 16, 16, 0x00ff00ff));
    }
    void TearDown() override
    {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        // Drained after the frames are removed, so that objects waiting for their autorelease do
        // not live on into the next test.
        AutoreleasePool::instance().drain();
    }

    TempDir dir;
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsFormatTwoFramesWithOffsetRotationAndSourceSize)
{
    dir.write("sheet.plist", kFormat2);
    SpriteFrameCache& c = SpriteFrameCache::getInstance();
    ASSERT_TRUE(c.addSpriteFramesWithFile(dir.file("sheet.plist")));
    SpriteFrame* a = c.getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect(), Rect(0, 0, 8, 4));
    EXPECT_FALSE(a->isRotated());
    EXPECT_EQ(a->getOffset(), Vec2(1, -1));
    EXPECT_EQ(a->getOriginalSize(), Size(10, 6));
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 16); // sizes are known on every backend
    SpriteFrame* b = c.getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isRotated());
    // A rotated frame reports its rect as the sheet gives it, 6 wide and 4 high, without swapping
    // the sides.
    EXPECT_EQ(b->getRect(), Rect(8, 0, 6, 4));
    EXPECT_EQ(c.getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_TRUE(c.isSpriteFramesWithFileLoaded(dir.file("sheet.plist")));
}

TEST_F(SpriteFrameCacheTest, ReadsFormatThreeWithAliases)
{
    dir.write("sheet3.plist", kFormat3);
    SpriteFrameCache& c = SpriteFrameCache::getInstance();
    ASSERT_TRUE(c.addSpriteFramesWithFile(dir.file("sheet3.plist")));
    SpriteFrame* f = c.getSpriteFrameByName("c.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(2, 10, 4, 4));
    EXPECT_EQ(f->getOffset(), Vec2(0, 2));
    EXPECT_EQ(f->getOriginalSize(), Size(4, 8));
    // An alias leads to the same frame object, not to a copy.
    EXPECT_EQ(c.getSpriteFrameByName("c_alias.png"), f);
    // Removing by file has to take the aliases out along with the frames, or an alias would keep
    // naming a frame of a sheet that is gone.
    c.removeSpriteFramesFromFile(dir.file("sheet3.plist"));
    EXPECT_EQ(c.getSpriteFrameByName("c.png"), nullptr);
    EXPECT_EQ(c.getSpriteFrameByName("c_alias.png"), nullptr);
}

// Loading is all or nothing. In several cases only b.png is damaged and a.png is in order, yet
// a.png must not be found either.
TEST_F(SpriteFrameCacheTest, BadSheetsLoadNoFrames)
{
    std::string good = kFormat2;
    // Changes the first match only, in a fresh copy of the good sheet, so each case carries a
    // single fault.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case
    {
        const char* why;
        std::string bytes;
    };
    // Some cases need a closer look. At x = 14 the frame passes the 16 pixel edge whichever of its
    // sides, 6 or 4, lies across. In "frames not a dict" the added junk key takes over the old
    // dict, so the plist stays well formed and only the type of "frames" is wrong. Format 2.5 must
    // not be cut down to 2. The width 1e300 is a valid double but lies far above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {"not xml", "this is not a plist"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"missing texture", replaced("sheet.png", "absent.png")},
        {"texture not a picture", replaced("sheet.png", "sheet.plist")},
        {"bad rect", replaced("{{8,0},{6,4}}", "{{8,0},{6}}")},
        {"rect outside the texture", replaced("{{8,0},{6,4}}", "{{14,0},{6,4}}")},
        {"negative size", replaced("{{8,0},{6,4}}", "{{8,0},{-6,4}}")},
        {"frames not a dict",
         replaced("<key>frames</key>\n  <dict>", "<key>frames</key><string>x</string><key>junk</key>\n  <dict>")},
        {"unknown format", replaced("<integer>2</integer>", "<integer>7</integer>")},
        {"format not whole", replaced("<integer>2</integer>", "<real>2.5</real>")},
        {"format 0 size past any float",
         "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>width</key><integer>8</integer>"
         "<key>height</key><integer>4</integer><key>originalWidth</key><real>1e300</real></dict></dict>"
         "<key>metadata</key><dict><key>format</key><integer>0</integer>"
         "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>"},
        {"key without value", replaced("<key>rotated</key><true/>", "<key>rotated</key>")},
        {"", ""},
    };
    SpriteFrameCache& c = SpriteFrameCache::getInstance();
    for (const Case& k : cases) {
        // Each case overwrites the same path, so the cache has to read the file anew every time
        // for the case to be tested at all.
        dir.write("bad.plist", k.bytes);
        EXPECT_FALSE(c.addSpriteFramesWithFile(dir.file("bad.plist"))) << k.why;
        EXPECT_EQ(c.getFrameCount(), 0u) << k.why;
        EXPECT_EQ(c.getSpriteFrameByName("a.png"), nullptr) << k.why;
    }
    EXPECT_FALSE(c.addSpriteFramesWithFile(dir.file("no_such.plist")));
}

// A huge format number went to an int unchecked: the sanitizer build stopped at boot.
TEST_F(SpriteFrameCacheTest, AHugeFormatNumberIsRefusedBeforeItIsConverted)
{
    std::string bytes;
    ASSERT_TRUE(FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/damaged/sheet_format_huge.plist", bytes));
    // Copied under a known path, because the expected message quotes the path of the sheet.
    dir.write("huge.plist", bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(dir.file("huge.plist")));
    // All of stderr is compared, so a second message would fail the test too. The number is about
    // 1e20, more than even an unsigned 64-bit integer holds (about 1.8e19), and the message must
    // still show its digits as written.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kzq: sprite sheet \"" + dir.file("huge.plist") +
                  "\": format 99999999999999999999 is not read; no frames loaded\n");
    EXPECT_EQ(SpriteFrameCache::getInstance().getFrameCount(), 0u);
}

TEST(TextureCache, LoadsPicturesOnceAndAnswersNullForMissingOnes)
{
    TempDir dir;
    // Unequal sides, so that a swap of width and height would show.
    ASSERT_TRUE(writeSolidPng(dir.file("t.png"), 3, 5, 0x112233ff));
    dir.write("junk.png", "definitely not a png");
    TextureCache& tc = TextureCache::getInstance();
    Texture2D* t = tc.addImage(dir.file("t.png"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 5);
    // The same pointer comes back: the path is the key, and the picture is not loaded into a
    // second texture.
    EXPECT_EQ(tc.addImage(dir.file("t.png")), t);
    EXPECT_EQ(tc.addImage(dir.file("missing.png")), nullptr);
    EXPECT_EQ(tc.addImage(dir.file("junk.png")), nullptr);
    EXPECT_EQ(tc.addImage(""), nullptr);
    tc.removeTexture(t);
    // Asked by key, which looks the texture up without loading it again; addImage would bring it
    // back.
    EXPECT_EQ(tc.getTextureForKey(dir.file("t.png")), nullptr);
}

/*
 * Checks that a picture decoded ahead equals one decoded on demand, and that the texture and
 * sprite frame caches make use of such decodes. A test requests a path, then either takes the
 * result itself or loads through a cache that takes it, while isRequested() tells whether the path
 * is still outstanding. The loader and the caches are shared by the whole process, so teardown
 * stops and empties them.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace eng;

namespace {

class ImageLoaderTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Stopping is not final: the next test requests from the same loader again.
        ImageLoader::getInstance().stop();
        // Frames are removed before the textures they refer to, and the pool is drained last to
        // release what is left in it.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }

    // A picture with clear, half-clear and opaque pixels.
    std::string picture(const std::string& name)
    {
        Image img;
        // Pixels read as 0xRRGGBBAA: the fill is (32, 64, 96) at alpha 128, pixel (1, 1) is clear
        // but still holds red, and (2, 1) is opaque green.
        fillImage(img, 40, 30, 0x20406080);
        setPixel(img, 1, 1, 0xff000000);
        setPixel(img, 2, 1, 0x00ff00ff);
        EXPECT_TRUE(img.saveToFile(dir.file(name), true));
        return dir.file(name);
    }

    TempDir dir;
};

} // namespace

TEST_F(ImageLoaderTest, ADecodeAheadMakesWhatADecodeNowMakes)
{
    std::string path = picture("a.png");
    ImageLoader& loader = ImageLoader::getInstance();
    loader.request(path);
    loader.request(path); // asked twice, decoded once
    EXPECT_TRUE(loader.isRequested(path));
    std::string error;
    // The picture now belongs to the caller, and the loader forgets the path.
    std::unique_ptr<Image> ahead = loader.take(path, error);
    ASSERT_NE(ahead, nullptr) << error;
    EXPECT_FALSE(loader.isRequested(path)); // taken: done with

    Image now;
    ASSERT_TRUE(now.initWithImageFile(path));
    // The loader hands out premultiplied pixels, so the direct decode needs the same step before
    // the bytes can match.
    Texture2D::premultiplyAlpha(now);
    ASSERT_EQ(ahead->getWidth(), now.getWidth());
    ASSERT_EQ(ahead->getDataLen(), now.getDataLen());
    EXPECT_TRUE(std::equal(now.getData(), now.getData() + now.getDataLen(), ahead->getData()));
    // 32 * 128 / 255 is about 16.06, which gives 0x10; 64 and 96 give 0x20 and 0x30 the same way,
    // and alpha stays 0x80. At alpha 0 the hidden red becomes 0 as well.
    EXPECT_EQ(now.pixelAt(0, 0), 0x10203080u); // premultiplied, rounded
    EXPECT_EQ(now.pixelAt(1, 1), 0x00000000u);

    // nothing asked: no picture and no wait
    EXPECT_EQ(loader.take(dir.file("never.png"), error), nullptr);
}

TEST_F(ImageLoaderTest, BadOrForgottenRequestsLeaveTheLoadToSayWhatIsWrong)
{
    std::string bad = dir.file("bad.png");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is requested.
    std::ofstream(bad) << "not a picture";
    ImageLoader& loader = ImageLoader::getInstance();
    loader.request(bad);
    std::string error;
    EXPECT_EQ(loader.take(bad, error), nullptr);
    EXPECT_FALSE(error.empty());

    // through the cache: a failed decode ahead fails the load, a missing file asks nothing
    TextureCache& cache = TextureCache::getInstance();
    // True because the file exists; that it holds no picture comes out in addImage().
    EXPECT_TRUE(cache.prefetchImage(bad));
    EXPECT_EQ(cache.addImage(bad), nullptr);
    EXPECT_FALSE(cache.prefetchImage(dir.file("missing.png")));
    EXPECT_FALSE(loader.isRequested(dir.file("missing.png")));

    // stopped: requests are forgotten and a load decodes for itself
    std::string path = picture("b.png");
    loader.request(path);
    loader.stop();
    EXPECT_FALSE(loader.isRequested(path));
    Texture2D* t = cache.addImage(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 40);
}

TEST_F(ImageLoaderTest, ASheetDecodedAheadLoadsFromTheDecode)
{
    std::string png = picture("sheet.png");
    std::ofstream(dir.file("sheet.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>frames</key><dict><key>cell</key><dict>"
           "<key>frame</key><string>{{0,0},{20,10}}</string><key>offset</key><string>{0,0}</string>"
           "<key>rotated</key><false/><key>sourceSize</key><string>{20,10}</string></dict></dict>\n"
           "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string></dict>\n</dict></plist>\n";
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.prefetchSpriteFramesWithFile(dir.file("sheet.plist"));
    // The plist names its texture without a folder, yet the request is found under the full path,
    // the same key the texture cache uses below.
    EXPECT_TRUE(ImageLoader::getInstance().isRequested(png));
    ASSERT_TRUE(frames.addSpriteFramesWithFile(dir.file("sheet.plist")));
    EXPECT_FALSE(ImageLoader::getInstance().isRequested(png)); // the load took the decode
    ASSERT_NE(frames.getSpriteFrameByName("cell"), nullptr);
    EXPECT_NE(TextureCache::getInstance().getTextureForKey(png), nullptr);
    // loaded already: nothing more is asked
    frames.prefetchSpriteFramesWithFile(dir.file("sheet.plist"));
    EXPECT_FALSE(ImageLoader::getInstance().isRequested(png));
}

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

using namespace eng;

TEST(Image, DecodesPicturesFromBytesAndRefusesOtherBytes)
{
    TempDir dir;
    Image src;
    fillImage(src, 5, 3, 0x10203040);
    setPixel(src, 4, 2, 0xff0000ff);
    ASSERT_TRUE(src.saveToFile(dir.file("a.png"), true));
    std::string png = dir.read("a.png");

    Image img;
    ASSERT_TRUE(img.initWithImageData(reinterpret_cast<const uint8_t*>(png.data()), png.size())) << img.getError();
    EXPECT_EQ(img.getWidth(), 5);
    EXPECT_EQ(img.getHeight(), 3);
    EXPECT_EQ(img.pixelAt(0, 0), 0x10203040u);
    EXPECT_EQ(img.pixelAt(4, 2), 0xff0000ffu);

    const std::string bad[] = {"", "hello, this is not a picture", png.substr(0, 20), std::string(64, '\0')};
    for (const std::string& b : bad) {
        Image x;
        EXPECT_FALSE(x.initWithImageData(reinterpret_cast<const uint8_t*>(b.data()), b.size())) << b.size();
        EXPECT_TRUE(x.isEmpty());
        EXPECT_FALSE(x.getError().empty());
    }
    Image none;
    EXPECT_FALSE(none.initWithImageData(nullptr, 10));
}

TEST(Image, SavesWithOrWithoutAlphaAndBecomesATexture)
{
    TempDir dir;
    Image src;
    fillImage(src, 4, 4, 0x336699'80);
    ASSERT_TRUE(src.saveToFile(dir.file("alpha.png"), true));
    ASSERT_TRUE(src.saveToFile(dir.file("opaque.png"), false));
    Image a, o;
    ASSERT_TRUE(a.initWithImageFile(dir.file("alpha.png")));
    ASSERT_TRUE(o.initWithImageFile(dir.file("opaque.png")));
    EXPECT_EQ(a.pixelAt(1, 1), 0x33669980u);
    EXPECT_EQ(o.pixelAt(1, 1), 0x336699ffu);
    EXPECT_FALSE(src.saveToFile(dir.file("no/such/dir/x.png")));

    Texture2D* t = TextureCache::getInstance().addImage(a, "from-image");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 4);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("from-image"), t);
    TextureCache::getInstance().removeTexture(t);
}

TEST(Image, DecodesJpeg)
{
    TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 40, 40));
    ASSERT_EQ(IMG_SaveJPG(s, dir.file("a.jpg").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::string jpg = dir.read("a.jpg");
    Image img;
    ASSERT_TRUE(img.initWithImageData(reinterpret_cast<const uint8_t*>(jpg.data()), jpg.size())) << img.getError();
    EXPECT_EQ(img.getWidth(), 8);
    EXPECT_LE(colourDistance(img.pixelAt(4, 4), 0xc82828ff), 8) << colourText(img.pixelAt(4, 4));
    EXPECT_NE(TextureCache::getInstance().addImage(dir.file("a.jpg")), nullptr);
    TextureCache::getInstance().removeAllTextures();
}

// RGB with one colour marked clear (tRNS): the clear pixels stay clear.
TEST(Image, AColourKeyedPngKeepsItsClearPixels)
{
    const uint8_t png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                           0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b,
                           0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x0a, 0x00, 0x14,
                           0x00, 0x1e, 0xc5, 0x36, 0x29, 0xff, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78,
                           0x9c, 0x63, 0xe0, 0x12, 0x91, 0x3b, 0xc1, 0xc0, 0x00, 0x00, 0x03, 0x77, 0x01, 0x05, 0xe7,
                           0x5f, 0xd8, 0x5d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    Image img;
    ASSERT_TRUE(img.initWithImageData(png, sizeof png)) << img.getError();
    ASSERT_EQ(img.getWidth(), 2);
    EXPECT_EQ(img.pixelAt(0, 0) & 0xff, 0u) << colourText(img.pixelAt(0, 0)); // (10, 20, 30) is the clear colour
    EXPECT_EQ(img.pixelAt(1, 0), 0xc80000ffu) << colourText(img.pixelAt(1, 0));
}

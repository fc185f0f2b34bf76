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

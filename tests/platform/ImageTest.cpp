/*
 * Checks that pictures survive saving, encoding and decoding, that bad input is refused with an
 * error, and that the sides can be read from a header without decoding. Source pictures are filled
 * in memory or given as bytes, then read back and compared by size and by chosen pixels, written
 * as 0xRRGGBBAA. The last test alters the header of a real PNG through small helpers that also
 * renew its checksum. Tests that use the shared texture cache remove what they added.
 */
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace eng;

TEST(Image, DecodesPicturesFromBytesAndRefusesOtherBytes)
{
    TempDir dir;
    Image src;
    fillImage(src, 5, 3, 0x10203040);
    // The last pixel of a 5 x 3 picture, so swapped sides or a wrong row length would show.
    setPixel(src, 4, 2, 0xff0000ff);
    ASSERT_TRUE(src.saveToFile(dir.file("a.png"), true));
    std::string png = dir.read("a.png");

    Image img;
    ASSERT_TRUE(img.initWithImageData(reinterpret_cast<const uint8_t*>(png.data()), png.size())) << img.getError();
    EXPECT_EQ(img.getWidth(), 5);
    EXPECT_EQ(img.getHeight(), 3);
    EXPECT_EQ(img.pixelAt(0, 0), 0x10203040u);
    EXPECT_EQ(img.pixelAt(4, 2), 0xff0000ffu);

    // The third has a valid PNG signature but stops inside the header chunk, so a check of the
    // signature alone would let it through.
    const std::string bad[] = {"", "hello, this is not a picture", png.substr(0, 20), std::string(64, '\0')};
    for (const std::string& b : bad) {
        Image x;
        EXPECT_FALSE(x.initWithImageData(reinterpret_cast<const uint8_t*>(b.data()), b.size())) << b.size();
        EXPECT_TRUE(x.isEmpty());
        EXPECT_FALSE(x.getError().empty());
    }
    Image none;
    // The length claims 10 bytes, so the null pointer has to be caught before anything is read.
    EXPECT_FALSE(none.initWithImageData(nullptr, 10));
}

TEST(Image, SavesWithOrWithoutAlphaAndBecomesATexture)
{
    TempDir dir;
    Image src;
    // The digit separator sets the alpha, 0x80, apart from the colour.
    fillImage(src, 4, 4, 0x336699'80);
    ASSERT_TRUE(src.saveToFile(dir.file("alpha.png"), true));
    ASSERT_TRUE(src.saveToFile(dir.file("opaque.png"), false));
    Image a, o;
    ASSERT_TRUE(a.initWithImageFile(dir.file("alpha.png")));
    ASSERT_TRUE(o.initWithImageFile(dir.file("opaque.png")));
    EXPECT_EQ(a.pixelAt(1, 1), 0x33669980u);
    // Saving without alpha keeps the colour as it is, without blending, and it reads back as
    // opaque.
    EXPECT_EQ(o.pixelAt(1, 1), 0x336699ffu);
    // Saving does not create missing directories.
    EXPECT_FALSE(src.saveToFile(dir.file("no/such/dir/x.png")));

    Texture2D* t = TextureCache::getInstance().addImage(a, "from-image");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 4);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("from-image"), t);
    // The cache outlives this test, so the entry is taken out again.
    TextureCache::getInstance().removeTexture(t);
}

// The bytes in memory are a PNG of the picture, with or without its alpha,
// and the file the picture saves as.
TEST(Image, EncodesInMemoryWhatItSaves)
{
    TempDir dir;
    Image src;
    fillImage(src, 37, 21, 0x336699'80);
    // The last pixel, with full red at alpha 16. It must come back as 0xff000010, which shows that
    // the colour is not multiplied by alpha on the way.
    setPixel(src, 36, 20, 0xff000010u);
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
        std::vector<uint8_t> png;
        ASSERT_TRUE(src.encodePng(png, alpha));
        // Makes the index below valid. Byte 25 follows 8 bytes of signature, 8 of chunk length and
        // name, 8 for the two sides and 1 for the bit depth; 6 means RGB with alpha and 2 plain
        // RGB.
        ASSERT_GE(png.size(), 26u);
        EXPECT_EQ(png[25], alpha ? 6 : 2) << "colour type";
        Image back;
        ASSERT_TRUE(back.initWithImageData(png.data(), png.size())) << back.getError();
        EXPECT_EQ(back.getWidth(), 37);
        EXPECT_EQ(back.getHeight(), 21);
        EXPECT_EQ(back.pixelAt(1, 1), alpha ? 0x33669980u : 0x336699ffu);
        EXPECT_EQ(back.pixelAt(36, 20), alpha ? 0xff000010u : 0xff0000ffu);
        ASSERT_TRUE(src.saveToFile(dir.file("x.png"), alpha));
        // Compared byte for byte, so both paths must encode alike and not merely show the same
        // picture.
        EXPECT_EQ(dir.read("x.png"), std::string(png.begin(), png.end()));
    }
    Image empty;
    // Starts with bytes in it to show that a failed encode empties the output.
    std::vector<uint8_t> none{1, 2, 3};
    EXPECT_FALSE(empty.encodePng(none));
    EXPECT_TRUE(none.empty());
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
    // JPEG is lossy, so the colour is compared by distance. 0xc82828 is the (200, 40, 40) filled
    // in above, and alpha is opaque because JPEG has none.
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
    // The alpha byte alone is compared, since the colour under a clear pixel does not matter.
    EXPECT_EQ(img.pixelAt(0, 0) & 0xff, 0u) << colourText(img.pixelAt(0, 0)); // (10, 20, 30) is the clear colour
    EXPECT_EQ(img.pixelAt(1, 0), 0xc80000ffu) << colourText(img.pixelAt(1, 0));
}

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table.
uint32_t Crc32(const std::string& bytes)
{
    uint32_t c = 0xffffffffu;
    // Unsigned, so that bytes above 127 are not sign-extended before the XOR.
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied just for set bits.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// Overwrites four bytes in place, highest first, so at + 3 must lie inside the string. 100000 is
// 0x000186a0 and becomes 00 01 86 a0.
void Put_Big_Endian(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
}

// A real PNG whose header claims other sides, its checksum made good again.
std::string With_Sides(std::string png, uint32_t w, uint32_t h)
{
    // The width is at offset 16, the height at 20 and the checksum at 29. The checksum covers the
    // chunk name and its 13 data bytes, 17 in all from offset 12, so it is renewed after both
    // sides are written; otherwise a decoder could refuse the file for that reason instead. The
    // caller's bytes stay as they were, since png is a copy.
    Put_Big_Endian(png, 16, w);
    Put_Big_Endian(png, 20, h);
    Put_Big_Endian(png, 29, Crc32(png.substr(12, 17)));
    return png;
}

} // namespace

// The sides come from the header alone, so a small file that claims a huge
// picture is refused before a pixel is decoded.
TEST(Image, TheHeaderGivesTheSidesBeforeAnyDecoding)
{
    TempDir dir;
    Image src;
    fillImage(src, 12, 7, 0x10203040);
    ASSERT_TRUE(src.saveToFile(dir.file("a.png"), true));
    const std::string png = dir.read("a.png");
    // Left unfilled, because this test looks at the sides and not at the colours.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SaveJPG(s, dir.file("a.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    const std::string jpg = dir.read("a.jpg");

    // Reading the header does not judge the size, so 100000 x 100000 is reported as it stands. The
    // PNG cut at 23 bytes lacks the last byte of its height, which ends at offset 23.
    const struct
    {
        const char* Name;
        std::string Bytes;
        bool Read;
        int W, H;
    } cases[] = {
        {"png", png, true, 12, 7},
        {"jpeg", jpg, true, 9, 5},
        {"png claiming 100000 x 100000", With_Sides(png, 100000, 100000), true, 100000, 100000},
        {"png of side 0", With_Sides(png, 0, 7), false, 0, 0},
        {"png cut in its header", png.substr(0, 23), false, 0, 0},
        {"jpeg cut before its frame", jpg.substr(0, 20), false, 0, 0},
        {"neither", "GIF89a and then some more bytes", false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starting at -1 shows that a refused header sets both sides to 0 instead of leaving them
        // alone.
        int w = -1, h = -1;
        EXPECT_EQ(Image::readHeaderSize(reinterpret_cast<const uint8_t*>(c.Bytes.data()), c.Bytes.size(), w, h),
                  c.Read);
        EXPECT_EQ(w, c.W);
        EXPECT_EQ(h, c.H);
    }

    // Two limits are tried just past their edge: a side of 2049 against 2048, and a byte limit one
    // below the size of the file.
    const struct
    {
        const char* Name;
        std::string Bytes;
        size_t Max_Bytes;
        const char* Error; // "" when it decodes
    } within[] = {
        {"a png inside the limits", png, 1u << 20, ""},
        {"a jpeg inside the limits", jpg, 1u << 20, ""},
        {"a small file claiming a huge picture", With_Sides(png, 100000, 100000), 1u << 20,
         "100000 x 100000 is larger than 2048 a side"},
        {"one side too long", With_Sides(png, 12, 2049), 1u << 20, "12 x 2049 is larger than 2048 a side"},
        {"too many bytes", png, png.size() - 1, "larger than "},
        {"not a picture", "hello, this is not a picture", 1u << 20, "not a PNG or JPEG picture"},
    };
    for (const auto& c : within) {
        SCOPED_TRACE(c.Name);
        Image img;
        const bool ok = img.initWithImageDataWithin(reinterpret_cast<const uint8_t*>(c.Bytes.data()), c.Bytes.size(),
                                                    c.Max_Bytes, 2048);
        // An empty Error stands for success, so the result must be true for just those rows.
        EXPECT_EQ(ok, c.Error[0] == 0) << img.getError();
        if (c.Error[0] == 0) {
            EXPECT_FALSE(img.isEmpty());
        } else {
            EXPECT_TRUE(img.isEmpty());
            // Compares the beginning alone, so "larger than " matches whatever byte count follows
            // it.
            EXPECT_EQ(img.getError().compare(0, std::strlen(c.Error), c.Error), 0) << img.getError();
        }
    }
}

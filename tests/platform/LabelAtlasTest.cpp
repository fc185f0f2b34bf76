/*
 * Paints a font picture of eight solid-coloured cells, saves it as a PNG in a temporary directory
 * and has a LabelAtlas cut its characters from it. Since each cell has its own colour, one pixel
 * from the middle of a drawn character tells which cell was used. The GL context is made before
 * the label loads its texture and before the frame is drawn and read back.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"
#include "platform/text/LabelAtlas.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Cell i of the test font, a 4 x 2 grid of 6 x 8 cells, is this colour.
uint32_t cellColour(int i)
{
    // Packed as red, green, blue, alpha from the top byte. Cell 5 gives 165, 105, 55; the channels
    // stay within a byte for cells 0 to 7.
    return (uint32_t(40 + i * 25) << 24) | (uint32_t(255 - i * 30) << 16) | (uint32_t(i * 11) << 8) | 0xff;
}

} // namespace

TEST(LabelAtlas, DrawsTheCellOfEachCharacter)
{
    std::string why;
    ASSERT_NE(headlessGL(64, 32, &why), nullptr) << why;
    Image font;
    fillImage(font, 24, 16, 0);
    for (int i = 0; i < 8; ++i)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                setPixel(font, (i % 4) * 6 + x, (i / 4) * 8 + y, cellColour(i));
    TempDir dir;
    ASSERT_TRUE(font.saveToFile(dir.file("no_w(6x8).png")));

    // '0' is the first cell
    LabelAtlas* l = LabelAtlas::create("3105~", dir.file("no_w(6x8).png"), 6, 8, '0');
    ASSERT_NE(l->getTexture(), nullptr);
    l->getTexture()->setAliasTexParameters();
    // Five characters of 6 pixels: '~' takes up width although it has no cell.
    EXPECT_EQ(l->getContentSize(), Size(30, 8));
    Rect cell;
    EXPECT_TRUE(l->cellFor('5', cell));
    // '5' is cell 5 counted from '0': column 5 % 4 = 1, row 5 / 4 = 1, so x 6 and y 8.
    EXPECT_EQ(cell, Rect(6, 8, 6, 8));
    EXPECT_FALSE(l->cellFor('~', cell)); // past the last cell
    EXPECT_FALSE(l->cellFor(' ', cell)); // before the first
    l->setScale(2.f);
    l->setPosition(2, 4);
    Node* root = Node::create();
    root->addChild(l);

    Renderer& r = drawFrame(root);
    EXPECT_EQ(r.getDrawCalls(), 1);
    Image img;
    ASSERT_TRUE(r.readFrame(img));
    const int expected[] = {3, 1, 0, 5};
    for (int k = 0; k < 4; ++k) {
        // centre of character k, 12 x 16 pixels each once scaled, y counted from the top
        uint32_t got = img.pixelAt(2 + k * 12 + 6, 32 - 1 - (4 + 8));
        EXPECT_LE(colourDistance(got, cellColour(expected[k])), 2) << "character " << k << ": " << colourText(got);
    }
    // The fifth place, at x 56, still lies inside the 64-pixel frame, so black here is the
    // background.
    uint32_t gap = img.pixelAt(2 + 4 * 12 + 6, 32 - 1 - 12);
    EXPECT_LE(colourDistance(gap, 0x000000ff), 2) << "a character without a cell draws nothing";
    TextureCache::getInstance().removeAllTextures();
    AutoreleasePool::instance().drain();
}

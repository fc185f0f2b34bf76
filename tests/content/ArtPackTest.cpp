// Every asset the art manifest lists is in the built content pack and loads
// through the platform layer the way the game loads it.
#include "artgen/Manifest.h"
#include "core/Game_Info.h"
#include "core/_G.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/MixerAudioDevice.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/DummyAudio.h"
#include "support/HeadlessGL.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace eng;

namespace {

// Reads the manifest in one piece and parses it with the generator's own reader. A parse error is
// reported with EXPECT, as ASSERT cannot be used in a function that returns a value; whatever was
// read is still returned.
std::vector<artgen::Entry> manifest()
{
    std::ifstream in(KZQ_ART_MANIFEST, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<artgen::Entry> entries;
    std::string error;
    EXPECT_TRUE(artgen::readManifest(text.str(), KZQ_ART_MANIFEST, entries, error)) << error;
    return entries;
}

// Gives each test the parsed manifest and a content root set to the built pack, then empties the
// shared singletons so that nothing loaded by one test can satisfy a lookup in the next.
class ArtPack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        entries = manifest();
        // With no entries the loops of the tests would run zero times.
        ASSERT_FALSE(entries.empty());
    }
    void TearDown() override
    {
        // The running scene goes first, since its nodes use the frames and textures dropped after
        // it. The pool is drained last, releasing what the create calls left in it.
        Director::getInstance()->reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        SkeletonAnimation::purgeCache();
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance()->reset();
        AutoreleasePool::instance().drain();
    }
    // Loads each sheet that holds a frame. Many frames name the same sheet, so the names pass
    // through a set and each is added once. A failed ASSERT returns from this method only, not
    // from the calling test.
    void loadSheets()
    {
        std::set<std::string> sheets;
        for (const artgen::Entry& e : entries)
            if (e.kind == "frame")
                sheets.insert(e.sheet);
        for (const std::string& s : sheets)
            ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(s)) << s;
    }

    std::vector<artgen::Entry> entries;
};

// The block pictures of the board, as the code names them.
bool isBlockFrame(const artgen::Entry& e)
{
    // With a start position of 0, rfind can match only at the front, so this is a prefix test that
    // never scans the name.
    return e.kind == "frame" && e.name.rfind("block_", 0) == 0;
}

} // namespace

TEST_F(ArtPack, EveryFrameIsInItsSheetWithItsSize)
{
    loadSheets();
    int frames = 0;
    for (const artgen::Entry& e : entries) {
        if (e.kind != "frame")
            continue;
        ++frames;
        SpriteFrame* f = SpriteFrameCache::getInstance().getSpriteFrameByName(e.name);
        ASSERT_TRUE(f) << e.name << " (" << e.sheet << ")";
        // Both sizes must equal the manifest's: the original size is the one laid out, the rect
        // the one cut from the sheet, so a trimmed frame would fail the second check.
        EXPECT_EQ(f->getOriginalSize(), Size(float(e.width), float(e.height))) << e.name;
        EXPECT_EQ(f->getRect().size, Size(float(e.width), float(e.height))) << e.name;
    }
    // A floor on the count keeps a manifest that lost its frames from passing; the lookup after it
    // shows that an unknown name does give null.
    EXPECT_GT(frames, 100);
    EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrameByName("block_nothing.png"));
}

TEST_F(ArtPack, PicturesHaveTheirSizes)
{
    for (const artgen::Entry& e : entries) {
        if (e.kind != "picture" && e.kind != "charmap")
            continue;
        std::string path = FileUtils::getInstance()->fullPathForFilename(e.name);
        ASSERT_FALSE(path.empty()) << e.name;
        Image img;
        ASSERT_TRUE(img.initWithImageFile(path)) << e.name << ": " << img.getError();
        // A character map is a single row with one cell for each byte of its caption: a width of
        // 24 and 12 characters make a picture 288 pixels wide.
        int w = e.kind == "charmap" ? e.width * int(e.look.caption.size()) : e.width;
        EXPECT_EQ(img.getWidth(), w) << e.name;
        EXPECT_EQ(img.getHeight(), e.height) << e.name;
    }
}

// The rows of a cell of a picture with ink in them (a pixel more than half
// opaque): the first and the count, 0 for an empty cell.
std::pair<int, int> inkRows(const Image& img, int x0, int y0, int w, int h)
{
    // -1 stands for no ink yet. Top is taken from the first row with ink and bottom moves on with
    // each later one, so gaps inside a glyph count towards its height. Ink on rows 4 to 27 of a
    // cell at y0 = 0 gives {4, 24}.
    int top = -1, bottom = -1;
    // Alpha is the low byte of pixelAt. One pixel is enough for a row, so the scan leaves it at
    // the first hit.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((img.pixelAt(x, y) & 0xff) > 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    // For an empty cell the first value means nothing; callers have to go by the count of 0.
    return {top - y0, top < 0 ? 0 : bottom - top + 1};
}

// A number drawn with the picture digits reads at its size: each digit, in
// the character map and in the digit frames alike, stands at least three
// quarters of its cell's height, and all ten at one height.
TEST_F(ArtPack, DigitsStandAsTallAsTheirCells)
{
    loadSheets();
    std::map<std::string, Image> pages;
    int sets = 0;
    // Checks one set of ten digits and counts it. Both sources feed it: a character map at once,
    // the digit frames after the loop, when their sets are complete.
    auto check = [&](const std::string& what, const std::vector<std::pair<int, int>>& rows, int cellH) {
        ++sets;
        ASSERT_EQ(rows.size(), 10u) << what;
        int lo = cellH, hi = 0;
        for (size_t d = 0; d < rows.size(); ++d) {
            // Three quarters in whole numbers: in a cell of 32 a digit of 24 rows passes with 96
            // against 96, and one of 23 fails with 92.
            EXPECT_GE(rows[d].second * 4, cellH * 3)
                << what << " digit " << d << " is " << rows[d].second << " of " << cellH << " px";
            lo = std::min(lo, rows[d].second);
            hi = std::max(hi, rows[d].second);
        }
        // Digits standing 24 to 26 pixels pass, 24 to 27 do not.
        EXPECT_LE(hi - lo, 2) << what << ": the digits stand " << lo << " to " << hi << " px";
    };
    // The ten frames of a set are separate manifest entries, so their rows are gathered here under
    // the shared part of the name.
    std::map<std::string, std::vector<std::pair<int, int>>> frameSets;
    std::map<std::string, int> frameHeights;
    for (const artgen::Entry& e : entries) {
        if (e.kind == "charmap") {
            Image img;
            ASSERT_TRUE(img.initWithImageFile(FileUtils::getInstance()->fullPathForFilename(e.name))) << e.name;
            const size_t zero = e.look.caption.find('0');
            // Maps without the digits in one run from 0 to 9 are skipped, as the cell of a digit
            // is worked out from the place of '0'. A caption that ends too soon compares unequal
            // as well.
            if (zero == std::string::npos || e.look.caption.compare(zero, 10, "0123456789") != 0)
                continue;
            std::vector<std::pair<int, int>> rows;
            // Cells lie side by side: with '0' at index 3 and cells 24 wide, digit 2 starts at x =
            // (3 + 2) * 24 = 120.
            for (int d = 0; d < 10; ++d)
                rows.push_back(inkRows(img, int(zero + size_t(d)) * e.width, 0, e.width, e.height));
            check(e.name, rows, e.height);
        } else if (e.kind == "frame" && e.look.shape == "none" && e.look.caption.size() == 1 &&
                   e.look.caption[0] >= '0' && e.look.caption[0] <= '9') {
            // The sheet's picture has the plist's name with the ending changed. It is loaded once
            // and kept in pages, since many frames share it.
            std::string png = e.sheet.substr(0, e.sheet.rfind('.')) + ".png";
            if (!pages.count(png))
                ASSERT_TRUE(pages[png].initWithImageFile(FileUtils::getInstance()->fullPathForFilename(png)));
            const Rect r = SpriteFrameCache::getInstance().getSpriteFrameByName(e.name)->getRect();
            const std::string set = e.name.substr(0, e.name.size() - 6); // "no_w_" of "no_w_07.png"
            // Rows are added in manifest order, so the digit named in a failure is the position
            // within the set.
            frameSets[set].push_back(
                inkRows(pages[png], int(r.getMinX()), int(r.getMinY()), int(r.size.width), int(r.size.height)));
            frameHeights[set] = e.height;
        }
    }
    for (const auto& f : frameSets)
        check(f.first + "NN.png", f.second, frameHeights[f.first]);
    EXPECT_GE(sets, 3); // the map and the two sets of digit frames
}

// A picture of rows (the lightning's beam) holds its look once in each band,
// so a sprite cropped to any one row shows the whole of it.
TEST_F(ArtPack, PicturesOfRowsDrawTheirLookInEveryRow)
{
    int pictures = 0;
    for (const artgen::Entry& e : entries) {
        auto rows = e.options.find("rows");
        if (e.kind != "picture" || rows == e.options.end())
            continue;
        ++pictures;
        Image img;
        ASSERT_TRUE(img.initWithImageFile(FileUtils::getInstance()->fullPathForFilename(e.name))) << e.name;
        // atoi gives 0 for text that is no number; the check after it stops that before n is used
        // as a divisor.
        const int n = std::atoi(rows->second.c_str());
        ASSERT_GT(n, 1) << e.name;
        // Bytes in one band of the RGBA data: 200x40 in 4 rows is 32000 bytes, so 8000 a band, or
        // 10 pixel rows.
        const size_t band = img.getDataLen() / size_t(n);
        const uint8_t* px = img.getData();
        // Blank bands would all be equal too, so the first must have some ink. Starting at 3 in
        // steps of 4 visits just the alpha bytes.
        bool drawn = false;
        for (size_t i = 3; i < band; i += 4)
            drawn = drawn || px[i] != 0;
        EXPECT_TRUE(drawn) << e.name;
        // The other bands are compared with the first byte for byte, with no tolerance.
        for (int r = 1; r < n; ++r)
            EXPECT_TRUE(std::equal(px, px + band, px + band * size_t(r))) << e.name << " row " << r;
    }
    EXPECT_GE(pictures, 1);
}

TEST_F(ArtPack, BlockFramesArePairwiseDistinct)
{
    loadSheets();
    // pixels of each block frame, read back from its sheet's picture
    std::map<std::string, Image> pages;
    // Pixels are stored row by row from the frame's top left corner, so the same index in two
    // frames of one size is the same spot.
    std::vector<std::pair<std::string, std::vector<uint32_t>>> blocks;
    for (const artgen::Entry& e : entries) {
        if (!isBlockFrame(e))
            continue;
        std::string png = e.sheet.substr(0, e.sheet.rfind('.')) + ".png";
        if (!pages.count(png))
            ASSERT_TRUE(pages[png].initWithImageFile(FileUtils::getInstance()->fullPathForFilename(png)));
        const Rect r = SpriteFrameCache::getInstance().getSpriteFrameByName(e.name)->getRect();
        std::vector<uint32_t> px;
        for (int y = int(r.getMinY()); y < int(r.getMaxY()); ++y)
            for (int x = int(r.getMinX()); x < int(r.getMaxX()); ++x)
                px.push_back(pages[png].pixelAt(x, y));
        blocks.push_back({e.name, px});
    }
    ASSERT_GT(blocks.size(), 80u);
    // Starting j at i + 1 compares each pair once and never a frame with itself.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            const auto& a = blocks[i].second;
            const auto& b = blocks[j].second;
            if (a.size() != b.size())
                continue; // different sizes never look alike
            // Counts the pixels that clearly differ, so faint differences along edges do not add
            // up to a distinct look. More than 25 are needed, a small part of the 5776 in a 76x76
            // frame.
            int differ = 0;
            for (size_t k = 0; k < a.size(); ++k)
                differ += colourDistance(a[k], b[k]) > 40;
            EXPECT_GT(differ, 25) << blocks[i].first << " looks like " << blocks[j].first;
        }
}

// Checks that a skeleton's files agree with its manifest line: skins, bones and attachments are
// looked up first, then each animation is played to its end.
TEST_F(ArtPack, EverySkeletonLoadsAndPlaysEachAnimation)
{
    int skeletons = 0;
    for (const artgen::Entry& e : entries) {
        if (e.kind != "skeleton")
            continue;
        ++skeletons;
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(e.name + ".json", e.name + ".atlas", 1.f);
        ASSERT_TRUE(s) << e.name << ": " << SkeletonAnimation::getLastError();
        for (const std::string& skin : artgen::listOption(e, "skins"))
            EXPECT_TRUE(s->setSkin(skin)) << e.name << " " << skin;
        // A bone option may carry more after an '@'; only the part before it is the bone's name.
        // Without an '@' the whole text is used.
        for (const std::string& b : artgen::listOption(e, "bones"))
            EXPECT_TRUE(s->findBone(b.substr(0, b.find('@')))) << e.name << " " << b;
        std::vector<std::string> suffixes = artgen::listOption(e, "suffixes");
        // Attachments are named slot_suffix, so every slot is tried with every suffix.
        for (const std::string& slot : artgen::listOption(e, "slots"))
            for (const std::string& suffix : suffixes)
                EXPECT_TRUE(s->setAttachment(slot, slot + "_" + suffix)) << e.name << " " << slot << "_" << suffix;
        EXPECT_GT(s->getBoundingBox().size.width, 10.f) << e.name;

        std::vector<std::string> completed;
        // The listener writes to completed by reference, so the vector has to outlive the updates
        // that fire it.
        s->setCompleteListener([&](TrackEntry* t) { completed.push_back(t->getAnimationName()); });
        for (const std::string& a : artgen::splitList(e.options.at("anims"))) {
            // The last colon parts the name from the seconds, so a name may hold spaces or colons:
            // "glitter effect:0.5" gives "glitter effect" and 0.5.
            std::string name = a.substr(0, a.rfind(':'));
            float secs = float(std::atof(a.c_str() + a.rfind(':') + 1));
            EXPECT_NEAR(s->getAnimationDuration(name), secs, 1e-3) << e.name << " " << name;
            completed.clear();
            ASSERT_TRUE(s->setAnimation(0, name, false)) << e.name << " " << name;
            // The product is cut to whole frames, and three more carry the time safely past the
            // end: 0.5 seconds takes 30 + 3 = 33 updates.
            for (int f = 0; f < int(secs * 60.f) + 3; ++f)
                s->update(1.f / 60.f);
            // Comparing the whole list catches a missing completion, a second one and one from
            // another animation.
            EXPECT_EQ(completed, std::vector<std::string>{name}) << e.name;
        }
    }
    EXPECT_GE(skeletons, 2);
}

// The avatar's figure holds every attachment the part table dresses: each
// kind's slots with "default" and with the suffix of every part of that kind
// (a suit on the shirt's and the pants' slots), each sized and a picture of
// its own, so that parts differ on screen; the bone the high-five target
// follows, the skin, every animation the character plays with a length, and
// the laugh of the high-five.
TEST_F(ArtPack, TheAvatarFigureWearsEveryPartOfThePartTable)
{
    SkeletonAnimation* figure = SkeletonAnimation::createWithJsonFile("char01.json", "char01.atlas", 1.f);
    ASSERT_TRUE(figure) << SkeletonAnimation::getLastError();
    EXPECT_TRUE(figure->setSkin("basic"));
    EXPECT_TRUE(figure->findBone("Larm6"));
    for (const char* a : {"idle01", "idle02", "highfive", "highidle", "highgood", "highbad", "success01", "success02",
                          "failure01", "failure02", "jump", "5left"})
        EXPECT_GT(figure->getAnimationDuration(a), 0.f) << a;
    EXPECT_GT(figure->getBoundingBox().size.width, 10.f);
    EXPECT_GT(figure->getBoundingBox().size.height, 10.f);

    const std::vector<std::string> upper = {"torso", "larm", "rarm", "hand", "larm_hi", "thumbup"};
    const std::vector<std::string> lower = {"pelvis", "lleg", "rleg", "pelvis_back"};
    // Indexed by Part_Info::Kind, so the order matters: hair, upper body, lower body, glasses,
    // face, suit. The suit starts as a copy of upper and gets the lower slots appended below.
    std::vector<std::vector<std::string>> slots = {
        {"hair_back", "hair_front"}, upper, lower, {"glasses"}, {"face"}, upper};
    slots[5].insert(slots[5].end(), lower.begin(), lower.end());

    const skel::Skeleton& sk = figure->getSkeleton();
    // Only the atlas's first page is loaded; the colour checks look up every region in it.
    Image page;
    ASSERT_TRUE(page.initWithImageFile(sk.getData().atlas->getPages().at(0).path));
    // the colour in the middle of an attachment's picture
    auto middle = [&](const skel::RegionAttachment* a) {
        // Reads through region without a test, so callers must have checked it for null.
        const skel::AtlasRegion* r = a->region;
        return page.pixelAt(r->x + r->width / 2, r->y + r->height / 2);
    };
    // Finds the attachment slot_suffix by lookup alone, without putting it on the figure. An
    // unknown slot gives null, the same as an unknown attachment.
    auto attachment = [&](const std::string& slot, const std::string& suffix) -> const skel::RegionAttachment* {
        const int index = sk.getData().findSlot(slot);
        return index < 0 ? nullptr : sk.getAttachment(index, slot + "_" + suffix);
    };

    // The part table has to be read before Get_PART_INFO can be asked for its rows.
    G.Info.Read_Parts_Info();
    int parts = 0;
    // Ids may have gaps; an id without a part gives null and is passed over.
    for (int id = 1; id <= Game_Info::Part_ID_Max; ++id) {
        const Part_Info* info = G.Info.Get_PART_INFO(id);
        if (!info)
            continue;
        ++parts;
        // Kind indexes slots on the next line, so a value past its six rows has to stop the test
        // here.
        ASSERT_LT(info->Kind, 6) << id;
        for (const std::string& slot : slots[info->Kind]) {
            const skel::RegionAttachment* worn = attachment(slot, info->Suffix);
            const skel::RegionAttachment* plain = attachment(slot, "default");
            ASSERT_TRUE(worn && plain) << id << ": " << slot << "_" << info->Suffix;
            EXPECT_GT(worn->width, 0.f) << slot << "_" << info->Suffix;
            EXPECT_GT(worn->height, 0.f) << slot << "_" << info->Suffix;
            ASSERT_TRUE(worn->region && plain->region);
            // The middle pixel stands for the whole picture: a part whose centre is nearly the
            // default's colour would not be told apart on screen.
            EXPECT_GE(colourDistance(middle(worn), middle(plain)), 40)
                << slot << "_" << info->Suffix << " looks like " << slot << "_default";
            // Parts stay on as the loop goes, each replacing the last one in its slot, which
            // leaves the figure fully dressed for the size check at the end.
            EXPECT_TRUE(figure->setAttachment(slot, slot + "_" + info->Suffix));
        }
    }
    EXPECT_GT(parts, 20);
    // dressed in everything, it still has a size
    EXPECT_GT(figure->getBoundingBox().size.width, 10.f);

    // The sound must be listed in the manifest and also be found in the built pack.
    bool laugh = false;
    for (const artgen::Entry& e : entries)
        laugh = laugh || (e.kind == "sound" && e.name == "j_laugh.wav");
    EXPECT_TRUE(laugh);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist("j_laugh.wav"));
}

TEST_F(ArtPack, EverySoundAndTuneLoadsThroughTheAudioLayer)
{
    // Declared before the mixer, so the dummy driver is in place when the audio device is opened.
    DummyAudioDriver noSoundCard;
    auto* mixer = new MixerAudioDevice;
    // The engine takes ownership here. The plain pointer serves only to ask whether the device
    // opened and must not be used once setDevice(nullptr) has run.
    AudioEngine::getInstance()->setDevice(std::unique_ptr<AudioDevice>(mixer));
    ASSERT_TRUE(mixer->isOpen());
    int sounds = 0;
    for (const artgen::Entry& e : entries) {
        if (e.kind == "sound") {
            ++sounds;
            // Mix_Playing(-1) counts the busy channels of the whole mixer, so earlier sounds are
            // stopped first; otherwise one of them could hide an effect that failed to start.
            AudioEngine::getInstance()->stopAllEffects();
            AudioEngine::getInstance()->playEffect(e.name);
            EXPECT_GT(Mix_Playing(-1), 0) << e.name << " did not play";
        } else if (e.kind == "music") {
            AudioEngine::getInstance()->playBackgroundMusic(e.name, true);
            EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying()) << e.name;
            AudioEngine::getInstance()->stopBackgroundMusic(true);
        }
    }
    AudioEngine::getInstance()->stopAllEffects();
    // The device goes while the dummy driver is still in scope, and later tests do not inherit it.
    AudioEngine::getInstance()->setDevice(nullptr);
    EXPECT_GT(sounds, 30);
}

// Draws every block picture in a grid, the way a stage shows them, and keeps
// the frame as a screenshot (the copy in docs/ comes from here).
TEST_F(ArtPack, ScreenshotOfEveryBlockKind)
{
    std::string why;
    // The GL context has to exist before the sheets are loaded and the renderer is attached.
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    loadSheets();
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(720, 1280);
    // Design size and frame size are the same, so one unit is one pixel; the pixel checks below
    // rely on it.
    d->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    attachRenderer(d);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 44, 60, 255)));
    std::vector<Vec2> centres;
    int i = 0;
    for (const artgen::Entry& e : entries) {
        // Only the 76 pixel frames are drawn, as they fit the 80 pixel cells without overlapping.
        if (!isBlockFrame(e) || e.width != 76)
            continue;
        Sprite* s = Sprite::createWithSpriteFrameName(e.name);
        ASSERT_TRUE(s);
        // Nine cells to a row, filled from the top left: i = 10 is column 1 of row 1, so x = 120
        // and y = 1160.
        Vec2 at(40 + float(i % 9) * 80, 1280 - 40 - float(i / 9) * 80);
        s->setPosition(at);
        scene->addChild(s);
        centres.push_back(at);
        ++i;
        // a row rocket is the same picture turned
        if (e.name == "block_rocket_red.png") {
            // The turned copy takes a cell of its own and moves i on, so the next block does not
            // land on it.
            Sprite* row = Sprite::createWithSpriteFrameName(e.name);
            row->setRotation(90);
            Vec2 at2(40 + float(i % 9) * 80, 1280 - 40 - float(i / 9) * 80);
            row->setPosition(at2);
            scene->addChild(row);
            centres.push_back(at2);
            ++i;
        }
    }
    // and the placeholder skeletons below them
    float skx = 40;
    for (const artgen::Entry& e : entries) {
        if (e.kind != "skeleton")
            continue;
        SkeletonAnimation* sk = SkeletonAnimation::createWithJsonFile(e.name + ".json", e.name + ".atlas", 1.f);
        ASSERT_TRUE(sk) << SkeletonAnimation::getLastError();
        sk->setSkin("basic");
        sk->setScale(0.6f);
        // Measured after scaling and before placing, so the box is relative to the skeleton's
        // origin.
        Rect box = sk->getBoundingBox();
        // Shifts the skeleton so that its box, not its origin, starts at skx and stands 20 above
        // the bottom: a box starting at -30 with skx at 40 puts the origin at 70.
        sk->setPosition(skx - box.getMinX(), 20 - box.getMinY());
        skx += box.size.width + 30;
        scene->addChild(sk);
    }
    d->runWithScene(scene);
    d->mainLoopStep(1.f / 60.f);
    d->mainLoopStep(1.f / 60.f);
    Image img;
    ASSERT_TRUE(Renderer::getInstance().readFrame(img, false));
    // every cell shows something besides the backdrop
    for (const Vec2& c : centres) {
        // Samples 11 by 11 points around the centre and counts those unlike the backdrop, whose
        // colour (40, 44, 60, 255) is 0x282c3cff. Image rows run from the top and scene heights
        // from the bottom, hence the 1279: a centre at y = 1240 is row 39.
        int shown = 0;
        for (int dy = -30; dy <= 30; dy += 6)
            for (int dx = -30; dx <= 30; dx += 6)
                shown += colourDistance(img.pixelAt(int(c.x) + dx, 1279 - (int(c.y) + dy)), 0x282c3cff) > 30;
        EXPECT_GT(shown, 5) << "cell at " << c.x << ", " << c.y;
    }
    // Written even when a cell check above has failed, so the picture is there to look at.
    EXPECT_TRUE(img.saveToFile(std::string(KZQ_BINARY_DIR) + "/content_blocks.png", false));
    detachRenderer(d);
}

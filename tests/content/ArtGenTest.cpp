// The art generator run as the build runs it, on small manifests of its own:
// frame names that need escaping, lines it cannot read, and the look of every
// shape and mark against pictures drawn before the generator moved to cairo.
#include "platform/render/Plist.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class ArtGen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/kzq_artgen_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs the generator on manifest into dir_/out; its exit code, stderr in err.
    int run(const std::string& manifest, std::string& err, const std::string& flags = "")
    {
        std::string out = dir_ + "/out", log = dir_ + "/stderr.txt";
        ::mkdir(out.c_str(), 0755);
        std::string cmd = std::string("'") + KZQ_ARTGEN + "' " + flags + " '" + manifest + "' '" + out + "' '" +
                          KZQ_ART_FONT + "' >/dev/null 2>'" + log + "'";
        int rc = std::system(cmd.c_str());
        err = readAll(log);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string write(const std::string& name, const std::string& text)
    {
        std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    bool readSheet(const std::string& plist, eng::PlistValue& root)
    {
        std::string text = readAll(dir_ + "/out/" + plist), error;
        bool ok = eng::parsePlist(text.data(), text.size(), root, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    std::string dir_;
};

TEST_F(ArtGen, FrameNamesThatNeedEscapingReadBackFromTheirSheet)
{
    const char* names[] = {"a&b.png", "c<d.png", "e>f.png", "g\"h.png", "i'j.png", "&amp;.png"};
    std::string manifest = "sheet odd.plist\n";
    for (const char* n : names)
        manifest += std::string("frame ") + n + " 20x20 circle #42a5f5\n";
    std::string err;
    ASSERT_EQ(run(write("odd.txt", manifest), err), 0) << err;

    std::string raw = readAll(dir_ + "/out/odd.plist");
    EXPECT_NE(raw.find("a&amp;b.png"), std::string::npos);
    EXPECT_NE(raw.find("c&lt;d.png"), std::string::npos);
    eng::PlistValue root;
    ASSERT_TRUE(readSheet("odd.plist", root));
    const eng::PlistValue* frames = root.find("frames");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->dict.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(frames->dict[i].first, names[i]);
        const eng::PlistValue* frame = frames->dict[i].second.find("frame");
        ASSERT_NE(frame, nullptr) << names[i];
        float r[4];
        EXPECT_TRUE(eng::parsePlistNumbers(frame->asString(), r, 4));
        EXPECT_EQ(r[2], 20.f);
        EXPECT_EQ(r[3], 20.f);
    }
}

// A line the generator cannot read stops it with the file and the line, and
// leaves no sheet behind with the frame missing.
TEST_F(ArtGen, AnUnreadableLineStopsItNamingTheLine)
{
    struct Case
    {
        const char* line;
        const char* says;
    } cases[] = {
        {"frame bad.png 20x20 blob #42a5f5", "unknown word blob"},
        {"frame bad.png 20by20 circle #42a5f5", "bad size 20by20"},
        {"frame bad.png 20x20 circle #42a5f5 mark=moon", "unknown mark moon"},
        {"frame bad.png 20x20 circle #42a5zz", "bad colour #42a5zz"},
        {"frame bad.png 20x20 circle #42a5f5 \"open", "unclosed quote"},
        {"frame bad_{3..1}.png 20x20 circle #42a5f5", "bad range"},
        {"frame good.png 20x20 circle #42a5f5", "good.png is listed twice"},
        {"charmap bad.png 20x20 #42a5f5", "needs its characters"},
        {"skeleton bad 40x40 round #ffcc80 anims=\"a b:1", "unclosed quote"},
    };
    for (const Case& c : cases) {
        std::string path = write("bad.txt", std::string("sheet s.plist\nframe good.png 20x20 circle #42a5f5\n") +
                                                c.line + "\nframe late.png 20x20 rect #ffffff\n");
        std::string err;
        EXPECT_EQ(run(path, err), 1) << c.line;
        EXPECT_NE(err.find(path + ":3: "), std::string::npos) << c.line << "\n" << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.line << "\n" << err;
        EXPECT_FALSE(exists(dir_ + "/out/s.plist")) << c.line;
        EXPECT_FALSE(exists(dir_ + "/out/.artgen.stamp")) << c.line;
    }
}

// An option's value in quotes keeps its spaces: an animation named with one
// plays under that very name; a quote inside a frame's name is still a name.
TEST_F(ArtGen, AQuotedOptionKeepsItsSpaces)
{
    std::string err;
    ASSERT_EQ(run(write("sk.txt", "sheet s.plist\nframe g\"h.png 20x20 circle #42a5f5\n"
                                  "skeleton sk 40x40 round #ffcc80 anims=\"glitter effect:0.5,plain:1\"\n"),
                  err),
              0)
        << err;
    const std::string json = readAll(dir_ + "/out/sk.json");
    EXPECT_NE(json.find("\"glitter effect\": {"), std::string::npos) << json;
    EXPECT_NE(json.find("\"plain\": {"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"glitter\""), std::string::npos) << json;
    eng::PlistValue root;
    ASSERT_TRUE(readSheet("s.plist", root));
    const eng::PlistValue* frames = root.find("frames");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->dict.size(), 1u);
    EXPECT_EQ(frames->dict[0].first, "g\"h.png");
}

SDL_Surface* loadRgba(const std::string& path);

// A caption that cannot be drawn at 12 px inside its frame is drawn shortened
// (or left out when not even its height holds 12 px) and named by its line;
// under --werror, as CI builds, the warning stops the generator.
TEST_F(ArtGen, ACaptionThatCannotFitWarnsNamingTheLine)
{
    struct Case
    {
        const char* line;
        const char* says; // nullptr: no warning
    } cases[] = {
        {"frame fits.png 120x40 pill #42a5f5 \"PLAY\"", nullptr},
        {"frame tiny.png 16x16 none #ffffff \"8\"", nullptr},
        {"frame wide.png 60x40 pill #42a5f5 \"A LONG CAPTION\"", "drawn as \"A"},
        {"frame low.png 200x10 rect #42a5f5 \"LOW\"", "left out"},
        {"frame marked.png 40x40 round #ef5350 mark=bomb \"BOOM BOOM\"", "does not fit 40x40 at 12 px"},
        {"picture strip.png 200x40 rect #42a5f5 rows=4 \"ROWS\"", "does not fit 200x10"},
        {"skeleton sk 40x40 round #ffcc80 \"SKELETON\" anims=a:1", "sk: the caption"},
    };
    for (const Case& c : cases) {
        std::string path = write("cap.txt", std::string("sheet s.plist\n") + c.line + "\n");
        std::string err;
        EXPECT_EQ(run(path, err), 0) << c.line << "\n" << err;
        if (!c.says) {
            EXPECT_EQ(err.find("warning"), std::string::npos) << c.line << "\n" << err;
            EXPECT_EQ(run(path, err, "--werror"), 0) << c.line << "\n" << err;
            continue;
        }
        EXPECT_NE(err.find(path + ":2: warning: "), std::string::npos) << c.line << "\n" << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.line << "\n" << err;
        std::system(("rm -rf '" + dir_ + "/out'").c_str());
        EXPECT_EQ(run(path, err, "--werror"), 1) << c.line;
        EXPECT_NE(err.find(path + ":2: warning: "), std::string::npos) << c.line << "\n" << err;
        EXPECT_FALSE(exists(dir_ + "/out/.artgen.stamp")) << c.line;
    }
}

// A character map's glyphs fill their cells, whichever side binds: the
// digits at one size and height, as tall as the cell allows (or as wide, in
// a narrow cell), and a taller sign ("$", "(") kept to its own cell: the
// blank cells beside it stay blank.
TEST_F(ArtGen, CharacterMapGlyphsFillTheirCells)
{
    const std::string chars = "$ ( 0123456789";
    const size_t firstDigit = chars.find('0');
    struct Case
    {
        int w, h;
    } cases[] = {{18, 24}, {24, 32}, {40, 30}, {10, 40}};
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        std::string err;
        ASSERT_EQ(run(write("map.txt", "charmap map.png " + size + " #ffffff \"" + chars + "\"\n"), err), 0) << err;
        SDL_Surface* map = loadRgba(dir_ + "/out/map.png");
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->w, c.w * int(chars.size())) << size;
        // a cell's ink box: the rows and columns with a pixel more than alpha apart
        auto ink = [&](size_t cell, int alpha, int& top, int& bottom, int& left, int& right) {
            top = left = 1 << 20;
            bottom = right = -1;
            for (int y = 0; y < c.h; ++y)
                for (int x = int(cell) * c.w; x < int(cell + 1) * c.w; ++x)
                    if (static_cast<const uint8_t*>(map->pixels)[y * map->pitch + x * 4 + 3] > alpha) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        left = std::min(left, x - int(cell) * c.w);
                        right = std::max(right, x - int(cell) * c.w);
                    }
        };
        int top, bottom, left, right;
        for (size_t blank : {size_t(1), size_t(3)}) {
            ink(blank, 16, top, bottom, left, right);
            EXPECT_LT(bottom, 0) << size << ": the blank cell " << blank << " has ink";
        }
        int lowest = c.h, highest = 0, widest = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            ink(i, 128, top, bottom, left, right);
            if (chars[i] == ' ')
                continue;
            ASSERT_GE(bottom, 0) << size << " " << chars[i] << " is empty";
            if (i < firstDigit)
                continue;
            lowest = std::min(lowest, bottom - top + 1);
            highest = std::max(highest, bottom - top + 1);
            widest = std::max(widest, right - left + 1);
        }
        EXPECT_LE(highest - lowest, 2) << size;
        // one side is filled but for its outline (a tenth of the size a side) and a pixel
        EXPECT_TRUE(highest * 10 >= c.h * 8 || widest * 10 >= c.w * 7)
            << size << ": digits " << highest << " high and " << widest << " wide";
        SDL_FreeSurface(map);
    }
}

SDL_Surface* loadRgba(const std::string& path)
{
    SDL_Surface* raw = IMG_Load(path.c_str());
    EXPECT_NE(raw, nullptr) << path << ": " << IMG_GetError();
    if (!raw)
        return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

// Mean difference a channel (0..255) over the frame's pixels, colours taken
// with their alpha, as they show over a background.
double meanDifference(const SDL_Surface* a, const SDL_Surface* b, int x0, int y0, int w, int h)
{
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
        const uint8_t* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const uint8_t* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t *pa = ra + x * 4, *pb = rb + x * 4;
            for (int c = 0; c < 3; ++c)
                sum += std::fabs(pa[c] * pa[3] / 255.0 - pb[c] * pb[3] / 255.0);
            sum += std::abs(pa[3] - pb[3]);
        }
    }
    return sum / (double(w) * h * 4);
}

// look.png was drawn by the sampling generator this one replaced. The new
// edges are analytic, so a frame may move by a fraction of a pixel along its
// edges, never more: a mean of 2 a channel is what a shape off by a pixel all
// round, a wrong colour or a missing mark goes far beyond.
TEST_F(ArtGen, EveryShapeAndMarkLooksAsItDidBefore)
{
    const double kBound = 2.0;
    std::string err;
    ASSERT_EQ(run(std::string(KZQ_ART_LOOK) + "/manifest.txt", err), 0) << err;
    SDL_Surface* before = loadRgba(std::string(KZQ_ART_LOOK) + "/look.png");
    SDL_Surface* now = loadRgba(dir_ + "/out/look.png");
    ASSERT_TRUE(before && now);
    ASSERT_EQ(now->w, before->w);
    ASSERT_EQ(now->h, before->h);
    eng::PlistValue root;
    ASSERT_TRUE(readSheet("look.plist", root));
    const eng::PlistValue* frames = root.find("frames");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->dict.size(), 33u);
    for (const auto& f : frames->dict) {
        float r[4];
        ASSERT_TRUE(eng::parsePlistNumbers(f.second.find("frame")->asString(), r, 4)) << f.first;
        EXPECT_LE(meanDifference(before, now, int(r[0]), int(r[1]), int(r[2]), int(r[3])), kBound) << f.first;
    }
    SDL_FreeSurface(before);
    SDL_FreeSurface(now);
}

} // namespace

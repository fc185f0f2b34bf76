#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The system fonts every label draws with: Noto Sans CJK KR (Latin,
// Vietnamese, Hangul, Kana, Han), then, per code point, Noto Sans Thai and
// DejaVu Sans, each regular and bold. They are found through fontconfig by
// family, weight, upright and normal width, so every distribution's layout
// of its font folders serves. A font root (the environment's KZQ_FONT_ROOT,
// or setFontRoot) overrides the lookup with the Debian file names below it,
// for a copy of the files kept anywhere.
class FontSet
{
public:
    enum Face { MAIN = 0, THAI = 1, FALLBACK = 2, FACE_COUNT = 3 };

    static FontSet& getInstance();

    // Empty: fontconfig finds the files.
    void setFontRoot(const std::string& root);
    const std::string& getFontRoot() const { return root_; }
    // A fontconfig configuration file to look in instead of the system's;
    // empty: the system's.
    void setFontConfigFile(const std::string& file);
    static const char* family(Face face);
    // The file and the face inside it; an empty path when none is found.
    const std::string& path(Face face, bool bold);
    long faceIndex(Face face, bool bold);

    // Opens every file once; false with an error naming what is missing. The
    // program calls it at start-up so a missing package is said plainly.
    bool check(std::string& error);

    // A font at a pixel size, with an outline thickness (0 = none). Cached;
    // null when the file cannot be opened.
    TTF_Font* font(Face face, int pixelSize, bool bold, int outline = 0);
    // The first face holding the glyph; MAIN when none does (it draws its box).
    Face faceFor(uint32_t codePoint, bool bold);
    bool hasGlyph(uint32_t codePoint, bool bold = false);

    // Closes every font (before the text library goes).
    void closeAll();

private:
    FontSet();
    ~FontSet();
    // The first face holding the glyph; FACE_COUNT when none does.
    int firstFaceWith(uint32_t codePoint, bool bold);
    struct Found
    {
        bool looked = false;
        std::string path;
        long index = 0;
    };
    Found& find(Face face, bool bold);

    std::string root_;
    std::string configFile_;
    Found found_[FACE_COUNT][2];
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    std::map<std::pair<uint32_t, bool>, Face> faceOf_;
};

} // namespace eng

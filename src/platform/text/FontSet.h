#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The system fonts every label draws with: Noto Sans CJK KR (face 1 of the
// Noto CJK collections: Latin, Vietnamese, Hangul, Kana, Han), then, per code
// point, Noto Sans Thai and DejaVu Sans. Files sit at fixed Debian paths
// below a font root ("/usr/share/fonts"; the environment's KZQ_FONT_ROOT or
// setFontRoot overrides it), so layout is the same on every machine with
// the same packages.
class FontSet
{
public:
    enum Face { MAIN = 0, THAI = 1, FALLBACK = 2, FACE_COUNT = 3 };

    static FontSet& getInstance();

    void setFontRoot(const std::string& root);
    const std::string& getFontRoot() const { return root_; }
    std::string path(Face face, bool bold) const;
    long faceIndex(Face face) const { return face == MAIN ? 1 : 0; }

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

    std::string root_;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    std::map<std::pair<uint32_t, bool>, Face> faceOf_;
};

} // namespace eng

#include "platform/text/FontSet.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

bool ttfReady()
{
    static bool ok = TTF_WasInit() || TTF_Init() == 0;
    return ok;
}

} // namespace

FontSet& FontSet::getInstance()
{
    static FontSet f;
    return f;
}

FontSet::FontSet()
{
    const char* env = std::getenv("KZQ_FONT_ROOT");
    root_ = env && *env ? env : "/usr/share/fonts";
}

FontSet::~FontSet()
{
    closeAll();
}

void FontSet::setFontRoot(const std::string& root)
{
    if (root == root_)
        return;
    closeAll();
    root_ = root.empty() ? "/usr/share/fonts" : root;
}

std::string FontSet::path(Face face, bool bold) const
{
    switch (face) {
    case MAIN: return root_ + (bold ? "/opentype/noto/NotoSansCJK-Bold.ttc" : "/opentype/noto/NotoSansCJK-Regular.ttc");
    case THAI:
        return root_ + (bold ? "/truetype/noto/NotoSansThai-Bold.ttf" : "/truetype/noto/NotoSansThai-Regular.ttf");
    default: return root_ + (bold ? "/truetype/dejavu/DejaVuSans-Bold.ttf" : "/truetype/dejavu/DejaVuSans.ttf");
    }
}

bool FontSet::check(std::string& error)
{
    if (!ttfReady()) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return false;
    }
    for (int f = 0; f < FACE_COUNT; ++f)
        for (int b = 0; b < 2; ++b)
            if (!font(Face(f), 16, b != 0)) {
                error = "font file \"" + path(Face(f), b != 0) +
                        "\" cannot be opened (install fonts-noto-cjk, "
                        "fonts-noto-core and fonts-dejavu-core, or point KZQ_FONT_ROOT at a copy)";
                return false;
            }
    return true;
}

TTF_Font* FontSet::font(Face face, int pixelSize, bool bold, int outline)
{
    if (!ttfReady() || pixelSize <= 0)
        return nullptr;
    if (pixelSize > 512)
        pixelSize = 512;
    auto key = std::make_tuple(int(face), pixelSize, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path(face, bold).c_str(), pixelSize, faceIndex(face));
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0)
            TTF_SetFontOutline(f, outline);
    }
    // a missing file is remembered too, so it is not retried per glyph
    fonts_[key] = f;
    return f;
}

FontSet::Face FontSet::faceFor(uint32_t cp, bool bold)
{
    auto key = std::make_pair(cp, bold);
    auto it = faceOf_.find(key);
    if (it != faceOf_.end())
        return it->second;
    int f = firstFaceWith(cp, bold);
    Face found = f < FACE_COUNT ? Face(f) : MAIN;
    faceOf_[key] = found;
    return found;
}

bool FontSet::hasGlyph(uint32_t cp, bool bold)
{
    return firstFaceWith(cp, bold) < FACE_COUNT;
}

void FontSet::closeAll()
{
    for (auto& kv : fonts_)
        if (kv.second && TTF_WasInit())
            TTF_CloseFont(kv.second);
    fonts_.clear();
    faceOf_.clear();
}

int FontSet::firstFaceWith(uint32_t cp, bool bold)
{
    int f = 0;
    for (; f < FACE_COUNT; ++f) {
        TTF_Font* font = this->font(Face(f), 16, bold);
        if (font && TTF_GlyphIsProvided32(font, cp))
            break;
    }
    return f;
}

} // namespace eng

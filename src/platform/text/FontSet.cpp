/*
 * Turns a face, weight, pixel size and outline into an opened font, and a code point into the face
 * that can draw it. A request goes through find, which settles the file once per face and weight,
 * then font, which opens it and keeps the result. faceFor and hasGlyph probe those fonts in face
 * order. The caches all depend on the font root and the configuration file, so changing either
 * empties them through closeAll, and font pointers handed out earlier are then dead.
 */
#include "platform/text/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

bool ttfReady()
{
    // The static runs the start-up once, on the first call; a failure is kept and not tried again.
    static bool ok = TTF_WasInit() || TTF_Init() == 0;
    return ok;
}

// The files of one family at one weight, upright and of normal width, in
// file order so the pick is the same every run.
bool lookUp(const std::string& configFile, const char* family, bool bold, std::string& path, long& index)
{
    // Left null, it makes fontconfig list from its current configuration, which FcInit below
    // loads.
    FcConfig* config = nullptr;
    if (!configFile.empty()) {
        config = FcConfigCreate();
        if (!config)
            return false;
        // A configuration made by hand has no fonts until they are built, so parsing alone would
        // leave the list empty.
        if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) ||
            !FcConfigBuildFonts(config)) {
            FcConfigDestroy(config);
            return false;
        }
    } else if (!FcInit()) {
        return false;
    }
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(want, FC_WIDTH, FC_WIDTH_NORMAL);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    // Listing, unlike matching, substitutes nothing: a family that is not installed gives an empty
    // list rather than a lookalike.
    FcFontSet* list = FcFontList(config, want, fields);
    std::vector<std::pair<std::string, long>> files;
    for (int i = 0; list && i < list->nfont; ++i) {
        FcChar8* file = nullptr;
        int idx = 0;
        if (FcPatternGetString(list->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        if (FcPatternGetInteger(list->fonts[i], FC_INDEX, 0, &idx) != FcResultMatch)
            idx = 0;
        // The string belongs to the pattern, so it is copied before the list is destroyed.
        files.emplace_back(reinterpret_cast<const char*>(file), long(idx));
    }
    if (list)
        FcFontSetDestroy(list);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(want);
    // The configuration made here is freed; the shared one stays for later lookups.
    if (config)
        FcConfigDestroy(config);
    if (files.empty())
        return false;
    // Pairs sort by path, then by index, so of a.ttc 1, b.ttf 0 and a.ttc 0 the pick is a.ttc 0.
    std::sort(files.begin(), files.end());
    path = files.front().first;
    index = files.front().second;
    return true;
}

const char* rootFile(FontSet::Face face, bool bold)
{
    switch (face) {
    case FontSet::MAIN: return bold ? "/opentype/noto/NotoSansCJK-Bold.ttc" : "/opentype/noto/NotoSansCJK-Regular.ttc";
    case FontSet::THAI:
        return bold ? "/truetype/noto/NotoSansThai-Bold.ttf" : "/truetype/noto/NotoSansThai-Regular.ttf";
    default: return bold ? "/truetype/dejavu/DejaVuSans-Bold.ttf" : "/truetype/dejavu/DejaVuSans.ttf";
    }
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
    root_ = env ? env : "";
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
    root_ = root;
}

void FontSet::setFontConfigFile(const std::string& file)
{
    if (file == configFile_)
        return;
    closeAll();
    configFile_ = file;
}

const char* FontSet::family(Face face)
{
    switch (face) {
    case MAIN: return "Noto Sans CJK KR";
    case THAI: return "Noto Sans Thai";
    default: return "DejaVu Sans";
    }
}

FontSet::Found& FontSet::find(Face face, bool bold)
{
    Found& f = found_[face][bold ? 1 : 0];
    if (f.looked)
        return f;
    // Set before the search, so a failed lookup is remembered as an empty path and not repeated
    // until closeAll.
    f.looked = true;
    if (!root_.empty()) {
        // The file's existence is not tested here; a wrong root shows up when font fails to open
        // the path. With root /fonts, bold THAI becomes
        // /fonts/truetype/noto/NotoSansThai-Bold.ttf, face 0.
        f.path = root_ + rootFile(face, bold);
        // the collections hold the Japanese face first, the Korean second
        f.index = face == MAIN ? 1 : 0;
    } else if (!lookUp(configFile_, family(face), bold, f.path, f.index)) {
        f.path.clear();
        f.index = 0;
    }
    return f;
}

const std::string& FontSet::path(Face face, bool bold)
{
    return find(face, bold).path;
}

long FontSet::faceIndex(Face face, bool bold)
{
    return find(face, bold).index;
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
                // An empty path means the lookup found nothing; a path with no font means the file
                // was named but did not open. The first failure ends the check.
                const std::string& file = path(Face(f), b != 0);
                std::string what = file.empty() ? std::string("font \"") + family(Face(f)) + "\" " +
                                                      (b ? "Bold" : "Regular") + " is not installed"
                                                : "font file \"" + file + "\" cannot be opened";
                error = what + " (install fonts-noto-cjk, fonts-noto-core and fonts-dejavu-core, or point "
                               "KZQ_FONT_ROOT at a copy)";
                return false;
            }
    return true;
}

TTF_Font* FontSet::font(Face face, int pixelSize, bool bold, int outline)
{
    if (!ttfReady() || pixelSize <= 0)
        return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    if (pixelSize > 512)
        pixelSize = 512;
    // The outline is part of the key because it is set on the font object itself; sharing one
    // object would change the outline for its other users.
    auto key = std::make_tuple(int(face), pixelSize, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    const Found& where = find(face, bold);
    TTF_Font* f = where.path.empty() ? nullptr : TTF_OpenFontIndex(where.path.c_str(), pixelSize, where.index);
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
    // FACE_COUNT is one past the last face and must not reach found_ as an index.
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
    // Once the text library has shut down its fonts must not be closed, so the pointers are then
    // just forgotten.
    for (auto& kv : fonts_)
        if (kv.second && TTF_WasInit())
            TTF_CloseFont(kv.second);
    fonts_.clear();
    faceOf_.clear();
    // Clears the looked flags too, so the next request searches with the current settings.
    for (auto& byWeight : found_)
        for (Found& f : byWeight)
            f = Found();
}

int FontSet::firstFaceWith(uint32_t cp, bool bold)
{
    int f = 0;
    for (; f < FACE_COUNT; ++f) {
        // The size is just for probing, and matches the one check uses, so its cached fonts serve
        // again. A face that did not open is passed over.
        TTF_Font* font = this->font(Face(f), 16, bold);
        if (font && TTF_GlyphIsProvided32(font, cp))
            break;
    }
    return f;
}

} // namespace eng

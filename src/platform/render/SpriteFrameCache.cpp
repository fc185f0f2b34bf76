/*
 * Turns sprite sheet plists into named frames that share one texture per sheet. A load runs in
 * stages: the plist is parsed into ParsedFrame records, the texture comes from TextureCache, the
 * rects are checked against its size, and after that the two maps change, so a failed load leaves
 * them as they were. frames_ owns a reference for each name; sheets_ remembers which names a sheet
 * brought, both to answer whether it is loaded and to unload it.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Plist.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

struct ParsedFrame
{
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// Positions and sizes in pixels; a number past this is damage, and would not
// even convert to a float or an int.
const double kMaxSheetNumber = 1e7;

// A loose number of a format-0 frame: missing gives fallback, a value that is
// not a number reads 0, as packers meant.
bool readNumber(const PlistValue& d, const char* key, float fallback, float& out)
{
    const PlistValue* v = d.find(key);
    double n = v ? v->asNumber() : fallback;
    // isfinite has to be tested too, because a NaN compares false with the limit and would slip
    // through.
    if (!std::isfinite(n) || std::fabs(n) > kMaxSheetNumber)
        return false;
    out = float(n);
    return true;
}

// Reads x, y, width and height in that order. A missing value, text that does not parse or a
// negative size fails and leaves out unchanged; a zero size passes.
bool readRect(const PlistValue* v, Rect& out)
{
    float n[4];
    if (!v || !parsePlistNumbers(v->asString(), n, 4) || n[2] < 0 || n[3] < 0)
        return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readPair(const PlistValue* v, float& a, float& b)
{
    float n[2];
    if (!v || !parsePlistNumbers(v->asString(), n, 2))
        return false;
    a = n[0];
    b = n[1];
    return true;
}

// One frame of format 0-2 ("frame", "offset", "rotated", "sourceSize") or 3
// ("textureRect", "spriteOffset", "textureRotated", "spriteSourceSize").
bool readFrame(int format, const std::string& name, const PlistValue& d, ParsedFrame& f, std::string& error)
{
    f.name = name;
    bool ok = true;
    if (format == 3) {
        ok = readRect(d.find("textureRect"), f.rect) && readPair(d.find("spriteOffset"), f.offset.x, f.offset.y) &&
             readPair(d.find("spriteSourceSize"), f.original.width, f.original.height);
        if (const PlistValue* r = d.find("textureRotated"))
            f.rotated = r->asBool();
        if (const PlistValue* a = d.find("aliases"))
            for (const PlistValue& s : a->array)
                if (s.type == PlistValue::STRING && !s.text.empty())
                    f.aliases.push_back(s.text);
    } else if (format == 0) {
        // The order matters: width and height are read first, because they are the fallback for
        // the original size, so a frame 30 wide without originalWidth gets 30. A missing width or
        // height reads -1 and fails the check at the end.
        ok = readNumber(d, "x", 0, f.rect.origin.x) && readNumber(d, "y", 0, f.rect.origin.y) &&
             readNumber(d, "width", -1, f.rect.size.width) && readNumber(d, "height", -1, f.rect.size.height) &&
             readNumber(d, "offsetX", 0, f.offset.x) && readNumber(d, "offsetY", 0, f.offset.y) &&
             readNumber(d, "originalWidth", f.rect.size.width, f.original.width) &&
             readNumber(d, "originalHeight", f.rect.size.height, f.original.height) && f.rect.size.width >= 0 &&
             f.rect.size.height >= 0;
    } else {
        ok = readRect(d.find("frame"), f.rect) && readPair(d.find("offset"), f.offset.x, f.offset.y) &&
             readPair(d.find("sourceSize"), f.original.width, f.original.height);
        if (const PlistValue* r = d.find("rotated"))
            f.rotated = r->asBool();
    }
    if (!ok)
        error = "frame \"" + name + "\" is malformed";
    else if (f.original.width < 0 || f.original.height < 0)
        error = "frame \"" + name + "\" has a negative size", ok = false;
    // packers write sizes in whole pixels; abs keeps odd negative originals sane
    f.original.width = std::max(f.original.width, 0.f);
    f.original.height = std::max(f.original.height, 0.f);
    return ok;
}

// Keeps the slash, so a file name can be appended directly: ui/menu.plist gives ui/, and a bare
// menu.plist gives an empty string.
std::string dirOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The picture a sheet names in its metadata; packers that omit it mean the
// picture beside the plist, named after it.
std::string sheetTextureName(const PlistValue& root, const std::string& sheetName)
{
    std::string texName;
    if (const PlistValue* meta = root.find("metadata")) {
        if (const PlistValue* t = meta->find("realTextureFileName"))
            texName = t->asString();
        if (texName.empty())
            if (const PlistValue* t = meta->find("textureFileName"))
                texName = t->asString();
    }
    if (texName.empty()) {
        // For example ui/menu.plist loses its ending, then its folder, and becomes menu.png; the
        // callers put the folder back.
        texName = sheetName;
        size_t dot = texName.find_last_of('.');
        if (dot != std::string::npos)
            texName = texName.substr(0, dot);
        size_t slash = texName.find_last_of('/');
        if (slash != std::string::npos)
            texName = texName.substr(slash + 1);
        texName += ".png";
    }
    return texName;
}

// Where a sheet's picture is looked for: beside the plist first.
bool besidePlist(const std::string& texName, const std::string& dir)
{
    // A name starting with a slash is already absolute, and with an empty dir the joined name
    // would be the plain one.
    return texName.find('/') != 0 && !dir.empty();
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static SpriteFrameCache c;
    return c;
}

// Frames hold textures, so what textures need is made first.
SpriteFrameCache::SpriteFrameCache()
{
    TextureCache::getInstance();
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    // A sheet already loaded counts as success without touching the file, even when another
    // textureFile is asked for.
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    std::string path = TextureCache::getInstance().fullPath(plist);
    std::string bytes;
    if (path.empty() || !FileUtils::readWholeFile(path, bytes)) {
        log(LogLevel::Error, "sprite sheet \"%s\": file not found", plist.c_str());
        return false;
    }
    // The sheet is registered under the name the caller gave, not the full path, because
    // isSpriteFramesWithFileLoaded looks it up by that name.
    return addSpriteFramesWithData(bytes.data(), bytes.size(), dirOf(path), textureFile, plist);
}

bool SpriteFrameCache::addSpriteFramesWithData(const char* data, size_t size, const std::string& dir,
                                               const std::string& textureFile, const std::string& sheetName)
{
    auto fail = [&](const std::string& why) {
        log(LogLevel::Error, "sprite sheet \"%s\": %s; no frames loaded", sheetName.c_str(), why.c_str());
        return false;
    };
    PlistValue root;
    std::string error;
    if (!parsePlist(data, size, root, error))
        return fail(error);
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict())
        return fail("no \"frames\" dictionary");
    const PlistValue* meta = root.find("metadata");
    // A sheet without metadata or without a format entry is read as format 0.
    int format = 0;
    if (const PlistValue* v = meta ? meta->find("format") : nullptr) {
        // checked before it becomes an int: a huge value would not convert
        double n = v->asNumber(-1);
        // Written as a negated range so that a NaN is refused too; a fraction such as 2.5 fails
        // the floor test.
        if (!(n >= 0 && n <= 3) || n != std::floor(n))
            return fail("format " + (v->asString().empty() ? std::string("?") : v->asString()) + " is not read");
        format = int(n);
    }

    std::vector<ParsedFrame> parsed;
    for (const auto& kv : frames->dict) {
        if (!kv.second.isDict())
            return fail("frame \"" + kv.first + "\" is not a dictionary");
        ParsedFrame f;
        if (!readFrame(format, kv.first, kv.second, f, error))
            return fail(error);
        parsed.push_back(std::move(f));
    }

    std::string texName = textureFile.empty() ? sheetTextureName(root, sheetName) : textureFile;
    TextureCache& tc = TextureCache::getInstance();
    Texture2D* tex = nullptr;
    if (besidePlist(texName, dir))
        tex = tc.addImage(dir + texName);
    if (!tex)
        tex = tc.addImage(texName);
    if (!tex)
        return fail("texture \"" + texName + "\" not found or not a picture");

    // a frame reaching outside its texture would sample its neighbours or garbage
    for (const ParsedFrame& f : parsed) {
        // A rotated frame lies on its side, so its extents swap: a rect of 30x50 at x 20 reaches
        // to 70 and is refused in a 64 pixel wide texture, while upright it ends at 50 and fits.
        float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x < 0 || f.rect.origin.y < 0 || f.rect.origin.x + w > tex->getPixelsWide() + 0.5f ||
            f.rect.origin.y + h > tex->getPixelsHigh() + 0.5f)
            return fail("frame \"" + f.name + "\" lies outside its texture");
    }

    // Creating this entry is what marks the sheet as loaded, so it comes after the last check that
    // can fail. A sheet with no frames gets one too.
    std::vector<std::string>& names = sheets_[sheetName];
    for (const ParsedFrame& f : parsed) {
        SpriteFrame* frame = SpriteFrame::create(tex, f.rect, f.rotated, f.offset, f.original);
        // create hands back an autoreleased frame; the reference taken here is what keeps it
        // beyond the next drain.
        addSpriteFrame(frame, f.name);
        names.push_back(f.name);
        // An alias points to the same frame object with a reference of its own, and is listed so
        // that unloading the sheet drops it as well.
        for (const std::string& a : f.aliases) {
            addSpriteFrame(frame, a);
            names.push_back(a);
        }
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return sheets_.count(plist) != 0;
}

void SpriteFrameCache::prefetchSpriteFramesWithFile(const std::string& plist)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return;
    std::string path = TextureCache::getInstance().fullPath(plist);
    std::string bytes;
    PlistValue root;
    std::string error;
    // anything wrong here is said by the load itself
    if (path.empty() || !FileUtils::readWholeFile(path, bytes) || !parsePlist(bytes.data(), bytes.size(), root, error))
        return;
    // Goes by the sheet's own naming; a textureFile passed to the later load is not known here.
    std::string texName = sheetTextureName(root, plist);
    TextureCache& tc = TextureCache::getInstance();
    // Same search order as the load, so the picture decoded ahead is the one it will ask for.
    if (!(besidePlist(texName, dirOf(path)) && tc.prefetchImage(dirOf(path) + texName)))
        tc.prefetchImage(texName);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame)
        return;
    // Retained before the old entry is released: when the same frame is added again under its
    // name, the other order could destroy it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    // The pointer is borrowed: a caller that keeps the frame beyond its removal must retain it.
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// A linear search by pointer. A frame with aliases gives the name that sorts first, as the map is
// ordered.
std::string SpriteFrameCache::getSpriteFrameName(const SpriteFrame* frame) const
{
    if (frame != nullptr)
        for (const auto& [name, f] : frames_)
            if (f == frame)
                return name;
    return std::string();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto it = frames_.find(name);
    if (it == frames_.end())
        return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = sheets_.find(plist);
    if (it == sheets_.end())
        return;
    for (const std::string& n : it->second)
        removeSpriteFrameByName(n);
    sheets_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& kv : frames_)
        kv.second->release();
    frames_.clear();
    // The sheets are forgotten with their frames; otherwise a later load would take them for
    // loaded and bring nothing back.
    sheets_.clear();
}

} // namespace eng

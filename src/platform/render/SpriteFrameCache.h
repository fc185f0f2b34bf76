#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class SpriteFrame;

// Frames of the loaded sprite sheets, by name. An unknown name answers
// nullptr, so callers can test whether a frame exists.
class SpriteFrameCache
{
public:
    static SpriteFrameCache& getInstance();

    // Loads a sheet (plist format 2 or 3). The texture is the one its
    // metadata names, beside the plist, unless textureFile is given. A
    // malformed sheet or a missing texture loads nothing and logs one line.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The same from bytes; dir is where the texture file is looked for.
    bool addSpriteFramesWithData(const char* data, size_t size, const std::string& dir, const std::string& textureFile,
                                 const std::string& sheetName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Has the sheet's picture decoded ahead (TextureCache::prefetchImage), so
    // that loading the sheet later costs its frame only the upload.
    void prefetchSpriteFramesWithFile(const std::string& plist);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name a frame is cached under; empty for one the cache does not hold.
    std::string getSpriteFrameName(const SpriteFrame* frame) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache();
    ~SpriteFrameCache();

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
};

} // namespace eng

#pragma once

#include <map>
#include <string>

namespace eng {

class Image;
class Texture2D;

// Textures by file, loaded once. A name is resolved to a full path first
// (through the file search paths once those are wired in); a file that is
// missing or not a picture gives nullptr.
class TextureCache
{
public:
    static TextureCache& getInstance();

    Texture2D* addImage(const std::string& file);
    // Has the picture decoded ahead on the loader's thread (ImageLoader), so
    // that addImage(file) later only uploads it. False when the file is not
    // found (addImage will say so).
    bool prefetchImage(const std::string& file);
    // A texture made from a decoded picture, kept under key.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();

    // A name through the content search paths; "" when absent.
    std::string fullPath(const std::string& file) const;

private:
    TextureCache();
    ~TextureCache();

    std::map<std::string, Texture2D*> textures_;
};

} // namespace eng

/*
 * Loads pictures into textures and shares them by key, which is the full path for files and the
 * caller's own string for decoded pictures. Loading a file takes pixels that prefetchImage had
 * decoded ahead, or decodes them on the spot, and then uploads. The map owns one reference to each
 * texture and callers borrow the pointer.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <memory>

namespace eng {

TextureCache& TextureCache::getInstance()
{
    static TextureCache c;
    return c;
}

// The renderer must outlive the textures at exit, so it is made first.
TextureCache::TextureCache()
{
    Renderer::getInstance();
}

TextureCache::~TextureCache()
{
    // process exit: GL may be gone, the textures only give their names back
    removeAllTextures();
}

std::string TextureCache::fullPath(const std::string& file) const
{
    return FileUtils::getInstance()->fullPathForFilename(file);
}

Texture2D* TextureCache::addImage(const std::string& file)
{
    std::string path = fullPath(file);
    if (path.empty())
        return nullptr;
    // Looked up by full path, so two spellings that resolve to the same file share one texture.
    auto it = textures_.find(path);
    if (it != textures_.end())
        return it->second;
    std::string error;
    std::unique_ptr<Image> img = ImageLoader::getInstance().take(path, error);
    if (!img) {
        // not decoded ahead (or that failed): decode now, so a failure reads the same
        img = std::make_unique<Image>();
        if (!img->initWithImageFile(path)) {
            log(LogLevel::Error, "picture %s does not load", path.c_str());
            return nullptr;
        }
        // Pixels from take are uploaded as they come and must already be premultiplied, so this
        // step belongs to the local decode alone; doing it twice would darken translucent pixels.
        Texture2D::premultiplyAlpha(*img);
    }
    log(LogLevel::Info, "loaded picture %s (%dx%d)", path.c_str(), img->getWidth(), img->getHeight());
    Texture2D* t = new Texture2D();
    if (!t->initWithPremultipliedImage(*img)) {
        t->release();
        return nullptr;
    }
    textures_[path] = t;
    return t;
}

bool TextureCache::prefetchImage(const std::string& file)
{
    std::string path = fullPath(file);
    if (path.empty())
        return false;
    // A texture already in the cache needs no decoding and still answers true.
    if (!textures_.count(path))
        ImageLoader::getInstance().request(path);
    return true;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key)
{
    // The key is used as it stands, without a path lookup. An existing entry wins and the image is
    // then ignored.
    auto it = textures_.find(key);
    if (it != textures_.end())
        return it->second;
    Texture2D* t = new Texture2D();
    if (!t->initWithImage(image)) {
        t->release();
        return nullptr;
    }
    textures_[key] = t;
    return t;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const
{
    // The raw key comes first, for textures stored under a caller's key; file names match after
    // resolving.
    auto it = textures_.find(file);
    if (it != textures_.end())
        return it->second;
    std::string path = fullPath(file);
    it = textures_.find(path);
    return it != textures_.end() ? it->second : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // Drops the cache's reference; a SpriteFrame that holds the texture keeps it alive,
            // and the next addImage makes a new one.
            it->second->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& file)
{
    auto it = textures_.find(file);
    if (it == textures_.end())
        it = textures_.find(fullPath(file));
    if (it == textures_.end())
        return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAllTextures()
{
    for (auto& kv : textures_)
        kv.second->release();
    textures_.clear();
}

} // namespace eng

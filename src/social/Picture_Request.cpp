#include "social/Picture_Request.h"

#include <cstdint>
#include <vector>

#include "core/host/Service_Settings.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

namespace {

// A picture's byte size and the sides its header gives are checked before a
// pixel is decoded. A refused one is said.
bool Read_Picture(eng::Image& image, const uint8_t* data, size_t size, const char* from)
{
    if (image.initWithImageDataWithin(data, size, Picture_Request::MAX_PICTURE_BYTES,
                                      Picture_Request::MAX_PICTURE_SIDE))
        return true;
    eng::log(eng::LogLevel::Error, "a profile picture %s is refused: %s", from, image.getError().c_str());
    return false;
}

} // namespace

std::string Picture_Request::Picture_Path(const char* id)
{
    return eng::FileUtils::getInstance()->getWritablePath() + id + ".png";
}

eng::Texture2D* Picture_Request::Cached_Picture(const char* id)
{
    // Only digits name a file.
    if (!Is_Picture_Id(id))
        return nullptr;
    const std::string path = Picture_Path(id);
    // One already made is taken as it is; the file is read no further than
    // the largest picture and checked as a download is.
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    if (eng::Texture2D* texture = cache.getTextureForKey(path))
        return texture;
    std::string bytes;
    if (!eng::FileUtils::readOwnFile(path, bytes, MAX_PICTURE_BYTES))
        return nullptr;
    eng::Image* image = new eng::Image();
    eng::Texture2D* texture = nullptr;
    if (Read_Picture(*image, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "in the cache"))
        texture = cache.addImage(*image, path);
    image->release();
    return texture;
}

bool Picture_Request::Put_Picture(eng::Sprite* sprite, eng::Texture2D* texture, bool scaled)
{
    if (!sprite || !texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return false;
    const eng::Size size = texture->getContentSize();
    sprite->setTexture(texture);
    sprite->setTextureRect(eng::Rect(0.f, 0.f, size.width, size.height));
    if (scaled) {
        sprite->setScaleX(PICTURE_SIDE / size.width);
        sprite->setScaleY(PICTURE_SIDE / size.height);
    }
    return true;
}

bool Picture_Request::Request(const char* id, const Gate& gate, Completion completion)
{
    if (gate && !gate())
        return false;
    // Only digits go into the URL; without a picture host nothing is asked for.
    const std::string url = Service_Picture_URL(g_Service_Settings(), id);
    if (url.empty())
        return false;
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(id);
    request->setOwner(&m_Requests);
    request->setResponseCallback(std::move(completion));
    eng::HttpClient::getInstance()->send(request);
    request->release();
    return true;
}

void Picture_Request::Completed(eng::HttpResponse* response, const Gate& gate, const Apply& apply)
{
    if (!response || (gate && !gate()))
        return;
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        eng::log(eng::LogLevel::Error, "a profile picture did not come: status %ld", response->getResponseCode());
        return;
    }
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    const std::vector<char>& body = response->body();
    if (!Is_Picture_Id(tag.c_str()))
        return;
    if (body.empty()) {
        eng::log(eng::LogLevel::Error, "a profile picture came empty");
        return;
    }
    eng::Image* image = new eng::Image();
    if (Read_Picture(*image, reinterpret_cast<const uint8_t*>(body.data()), body.size(), "from the picture host")) {
        const std::string path = Picture_Path(tag.c_str());
        // Put down whole, so a save cut short leaves the old file or none.
        std::vector<uint8_t> png;
        if (image->encodePng(png, false))
            eng::FileUtils::getInstance()->writeFileAtomically(path, png);
        else
            eng::log(eng::LogLevel::Error, "a profile picture could not be kept");
        // A stale texture of an unreadable cache file would hide the new picture.
        eng::TextureCache& cache = eng::TextureCache::getInstance();
        cache.removeTextureForKey(path);
        eng::Texture2D* texture = cache.addImage(*image, path);
        if (texture && apply)
            apply(tag, texture);
    }
    image->release();
}

#pragma once
// The profile pictures of social players. Each is kept as "<writable>/<id>.png"
// and looked up there before anything is asked; a miss asks the picture host
// for it. A reply is checked, saved whole and put on the asking popup's
// sprites. Every popup that shows such pictures holds one of these, so its
// requests go with it, and keeps its own Request_Img and
// onHttpRequestCompleted, which hand over here with the popup's gates and the
// step that puts a picture on its sprites.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/net/HttpRequest.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Sprite;
class Texture2D;
}

class Picture_Request
{
public:
    // The picture a download or the cache may bring: bytes and pixels a side.
    static constexpr size_t MAX_PICTURE_BYTES = 4u * 1024u * 1024u;
    static constexpr int MAX_PICTURE_SIDE = 2048;
    // What a shown picture covers, a side.
    static constexpr float PICTURE_SIDE = 92.f;

    // The popup's say on a request or a reply; an empty one always lets it by.
    using Gate = std::function<bool()>;
    using Completion = std::function<void(eng::HttpClient* client, eng::HttpResponse* response)>;
    // Puts the picture of user id on the popup's sprites that show that id.
    using Apply = std::function<void(const std::string& id, eng::Texture2D* texture)>;

    // The cache file of a user id.
    static std::string Picture_Path(const char* id);
    // The cached picture of id as a texture; null for an id of anything but
    // 1-32 digits, no file, or one that is not a usable picture.
    static eng::Texture2D* Cached_Picture(const char* id);
    // The whole picture onto a sprite, stretched to 92 x 92 when scaled.
    // False for no texture or an empty one, the sprite left as it was.
    static bool Put_Picture(eng::Sprite* sprite, eng::Texture2D* texture, bool scaled);

    // Asks for id's picture when the gate lets it, the id is 1-32 digits and
    // a picture host is set; the reply goes to completion, tagged with the
    // id. True when a request went out.
    bool Request(const char* id, const Gate& gate, Completion completion);
    // A reply the gate stops is dropped whole. Else a good one is saved as a
    // PNG without alpha and handed to apply; a failed or refused one is
    // said in the log and leaves nothing behind.
    void Completed(eng::HttpResponse* response, const Gate& gate, const Apply& apply);

private:
    // Requests out die with their holder, without their call-backs.
    eng::HttpRequestOwner m_Requests;
};

// Sprite-sheet plists: any bytes load whole or not at all, never crash.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// Parses the bytes as a sprite-sheet plist with a real texture image in its folder, then drops the
// frames and drains the pool so that inputs do not pile up in memory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::string dir;
    if (dir.empty()) {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/kzq-fuzz-sheet-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        dir = std::string(tmpl) + "/";
        std::vector<uint8_t> px(64 * 64 * 4, 255);
        eng::Image img;
        img.initWithRawData(px.data(), 64, 64);
        img.saveToFile(dir + "sheet.png");
    }
    eng::SpriteFrameCache& c = eng::SpriteFrameCache::getInstance();
    c.addSpriteFramesWithData(reinterpret_cast<const char*>(data), size, dir, "", "fuzz.plist");
    c.removeSpriteFrames();
    eng::AutoreleasePool::instance().drain();
    return 0;
}

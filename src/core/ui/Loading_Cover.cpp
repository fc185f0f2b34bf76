/*
 * Turns a background record into a picture, either on a new sprite or on one that stands already,
 * and formats the loading line. Both picture functions check the name first, so a refused name is
 * never handed to the loader.
 */
#include "core/ui/Loading_Cover.h"

#include <cstdio>

#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

// A background's name must be a plain file name; any other is said once and refused.
bool Plain_Background(const BG_Info& bg, const char* who)
{
    if (Is_Plain_File_Name(bg.File_Name))
        return true;
    // At most 64 characters of the name go into the log.
    eng::log(eng::LogLevel::Error, "%s background \"%.64s\" refused: not a plain file name", who, bg.File_Name);
    return false;
}

} // namespace

eng::Sprite* Background_Sprite(const BG_Info& bg, const char* who)
{
    if (!Plain_Background(bg, who))
        return eng::Sprite::create();
    return eng::Sprite::create(bg.File_Name, eng::Rect(0.f, 0.f, bg.Width, bg.Height));
}

void Background_Picture(eng::Sprite* sprite, const BG_Info& bg, const char* who)
{
    if (!sprite || !Plain_Background(bg, who))
        return;
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(bg.File_Name);
    if (!texture)
        return;
    sprite->setTexture(texture);
    // The rectangle is set along with the texture, as the record's size may differ from what the
    // sprite showed before.
    sprite->setTextureRect(eng::Rect(0.f, 0.f, bg.Width, bg.Height));
}

void Loading_Line(char* out, size_t size, int32_t percent)
{
    // With room for at least one character snprintf always ends the text with a zero: a size of 8
    // keeps 7 characters.
    if (size == 0)
        return;
    std::snprintf(out, size, "%s %d%%", G.Text.Get_Text(248), percent);
}

#include "core/ui/Loading_Cover.h"

#include <cstdio>

#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"

eng::Sprite* Background_Sprite(const BG_Info& bg, const char* who)
{
    if (!Is_Plain_File_Name(bg.File_Name)) {
        eng::log(eng::LogLevel::Error, "%s background \"%.64s\" refused: not a plain file name", who, bg.File_Name);
        return eng::Sprite::create();
    }
    return eng::Sprite::create(bg.File_Name, eng::Rect(0.f, 0.f, bg.Width, bg.Height));
}

void Loading_Line(char* out, size_t size, int32_t percent)
{
    if (size == 0)
        return;
    std::snprintf(out, size, "%s %d%%", G.Text.Get_Text(248), percent);
}

#pragma once
// What a scene that builds itself over several frames shows meanwhile: its
// background picture from the content records, and the loading line.
#include <cstddef>
#include <cstdint>

namespace eng {
class Sprite;
}
struct BG_Info;

// A sprite of a background record's picture and rectangle; a name that is no
// plain file name gives an empty sprite and one log line naming who asked.
eng::Sprite* Background_Sprite(const BG_Info& bg, const char* who);
// Puts a background record's picture and rectangle on a sprite that stands
// already; a refused name or a picture that does not load leaves it as it was.
void Background_Picture(eng::Sprite* sprite, const BG_Info& bg, const char* who);
// Text 248, a blank, the percentage and a percent sign, cut to fit out. The
// text is content: it goes in as a value, never as the format.
void Loading_Line(char* out, size_t size, int32_t percent);

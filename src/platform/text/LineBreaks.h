#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Where a line may break in a text of code points: out[i] is true when a
// line may start at i. After spaces; before and after each character of the
// scripts written without spaces (Han, Kana, full-width forms); between Thai
// words, which the dictionary of the Thai word breaker finds. Never inside a
// letter and its marks, never before a space, never at 0; never before a
// closing mark, stop or small kana (。、」，ー ぁ), never after an opening
// bracket or quote (「（), as the Unicode line breaking rules keep them.
std::vector<bool> lineBreaks(const std::vector<uint32_t>& text);

bool isBreakSpace(uint32_t c);
// A mark drawn on the letter before it.
bool isCombining(uint32_t c);

} // namespace eng

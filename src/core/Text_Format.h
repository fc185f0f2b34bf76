#pragma once
// Texts of the text table that carry a number ("Stage %d"). The text is
// content, so it never reaches printf: the code puts the number in itself.
#include <cstdint>
#include <string>

// The first "%d" of the text becomes n and "%%" becomes "%"; anything else,
// another conversion or a second "%d" included, is shown as it stands.
std::string Text_Format_Int(const char* text, int32_t n);

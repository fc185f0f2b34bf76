#pragma once

// RapidJSON, included the one way every user in the program includes it. This
// RapidJSON release offsets a null stack pointer on its first push, harmless
// but caught by the undefined-behaviour sanitizer; since the linker keeps only
// one copy of each template, every file must wrap it alike, so all of them
// include this header instead of RapidJSON's own.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <utility>
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-attributes"
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#if defined(__clang__)
#pragma clang attribute pop
#pragma clang diagnostic pop
#endif

namespace eng {

// Nesting deeper than this is refused: nothing we read goes past a handful of
// levels, and whatever walks a document later (the writer, a copy) recurses.
const int kJsonMaxDepth = 64;

struct JsonLimits
{
    size_t maxBytes;       // a longer text is refused before it is read
    bool utf8Only = false; // strings must be valid UTF-8
};

// Every JSON read of the program. Parses on the heap, never on the call
// stack, so no text can overflow it; false with error set (what was wrong
// and where) on a text that is too long, too deep or not JSON, and doc left null.
bool parseJson(rapidjson::Document& doc, const char* text, size_t size, const JsonLimits& limits, std::string& error);
inline bool parseJson(rapidjson::Document& doc, const std::string& text, const JsonLimits& limits, std::string& error)
{
    return parseJson(doc, text.data(), text.size(), limits, error);
}

// A JSON object file of the program's own, which it rewrites later. Absent:
// false, nothing said. Unreadable, longer than maxBytes, empty, not valid
// UTF-8 JSON or not an object: set aside (FileUtils::setAside), false.
bool readOwnJsonFile(const std::string& path, rapidjson::Document& doc, size_t maxBytes);

} // namespace eng

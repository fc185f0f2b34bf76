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

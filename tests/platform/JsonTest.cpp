#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(int levels)
{
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

// {"a":{"a": ... 1}}
std::string Objects(int levels)
{
    std::string s;
    for (int i = 0; i < levels; ++i)
        s += "{\"a\":";
    return s + "1" + std::string(static_cast<size_t>(levels), '}');
}

} // namespace

// Every JSON read once parsed recursively: some 150,000 levels of '[' (200,000
// in a release build) overflowed the stack. Now the text is read on the heap and
// refused past the depth limit.
TEST(Json, TooDeepTooLongOrNotJsonIsRefusedWithWhatAndWhere)
{
    struct Case
    {
        std::string text;
        eng::JsonLimits limits;
        const char* error; // "" when it parses
    } cases[] = {
        {Nested(eng::kJsonMaxDepth), {1u << 20}, ""},
        {Nested(eng::kJsonMaxDepth + 1), {1u << 20}, "nested deeper than 64 levels at byte 64"},
        {std::string(300000, '['), {1u << 20}, "nested deeper than 64 levels at byte 64"},
        {Objects(eng::kJsonMaxDepth + 1), {1u << 20}, "nested deeper than 64 levels at byte 320"},
        {"{\"a\": 1}", {7}, "larger than 7 bytes"},
        {"{\"a\": 1,}", {64}, "Missing a name for object member. at byte 8"},
        {"{\"a\": \"\xff\"}", {64}, ""},
        {"{\"a\": \"\xff\"}", {64, true}, "Invalid encoding in string. at byte 7"},
        {"{} {}", {64}, "The document root must not be followed by other values. at byte 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        rapidjson::Document doc;
        doc.SetObject();
        std::string error;
        bool ok = eng::parseJson(doc, c.text, c.limits, error);
        EXPECT_EQ(ok, c.error[0] == 0);
        EXPECT_EQ(error, c.error);
        if (!ok)
            EXPECT_TRUE(doc.IsNull());
    }
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The kinds a host method takes and gives, as its signature names them:
// V void, Z boolean, I int, F float, Ljava/lang/String; text, any other L...; an object.
enum class HostKind { Void, Boolean, Int, Float, String, Object };

struct HostValue
{
    HostKind kind = HostKind::Void;
    bool z = false;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;  // String: the UTF-8 bytes
    int object = 0; // Object: a handle, 0 = null

    static HostValue Void() { return HostValue(); }
    static HostValue Boolean(bool v);
    static HostValue Int(int32_t v);
    static HostValue Float(float v);
    static HostValue String(const std::string& v);
    static HostValue Object(int handle);

    bool operator==(const HostValue& o) const;
    bool operator!=(const HostValue& o) const { return !(*this == o); }
    // For logs and test messages: 5, true, "text", 1.5f, object#1.
    std::string describe() const;
};

using HostArgs = std::vector<HostValue>;

// A parsed method signature such as "(Ljava/lang/String;I)V".
struct HostSignature
{
    bool valid = false;
    std::vector<HostKind> args;
    HostKind result = HostKind::Void;

    static HostSignature parse(const std::string& signature);
    bool accepts(const HostArgs& given) const;
};

std::string describeArgs(const HostArgs& args);

} // namespace eng

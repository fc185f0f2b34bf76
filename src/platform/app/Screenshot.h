#pragma once

#include <functional>
#include <string>

namespace eng {

// Writes the last drawn frame as PNG. The renderer registers the writer;
// until it has, every call fails and says so.
class Screenshot
{
public:
    using Writer = std::function<bool(const std::string& path, std::string& error)>;

    static void setWriter(Writer writer);
    static bool hasWriter();
    static bool write(const std::string& path, std::string& error);
};

} // namespace eng

/*
 * Keeps one writer function for the whole process and passes each screenshot request to it; while
 * the writer is empty, write fills error and returns false instead of calling it.
 */
#include "platform/app/Screenshot.h"

namespace eng {

namespace {

Screenshot::Writer& writer()
{
    static Screenshot::Writer w;
    return w;
}

} // namespace

void Screenshot::setWriter(Writer w)
{
    writer() = std::move(w);
}

bool Screenshot::hasWriter()
{
    return static_cast<bool>(writer());
}

bool Screenshot::write(const std::string& path, std::string& error)
{
    if (!writer()) {
        error = "screenshots need the renderer, which is not built into this program yet";
        return false;
    }
    return writer()(path, error);
}

} // namespace eng

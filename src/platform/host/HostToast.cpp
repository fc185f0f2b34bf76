/*
 * Holds one replaceable toast handler; showing calls a copy of it, so a handler may replace itself
 * meanwhile.
 */
#include "platform/host/HostToast.h"

namespace eng {

namespace {

ToastHandler& handler()
{
    static ToastHandler h;
    return h;
}

} // namespace

void setHostToastHandler(ToastHandler h)
{
    handler() = std::move(h);
}

bool showHostToast(const std::string& text)
{
    ToastHandler h = handler();
    return h && h(text);
}

} // namespace eng

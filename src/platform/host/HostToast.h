#pragma once

#include <functional>
#include <string>

namespace eng {

// Where a host shows its short messages: the game's own toast band registers
// here; without one (or when it shows nothing) the host falls back to its log.
using ToastHandler = std::function<bool(const std::string& text)>;

void setHostToastHandler(ToastHandler handler);
// True when a toast band showed the text.
bool showHostToast(const std::string& text);

} // namespace eng

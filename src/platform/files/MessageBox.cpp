#include "platform/files/MessageBox.h"

#include "platform/base/Log.h"

#include <SDL.h>

namespace eng {

namespace {

bool g_windowed = false;

std::vector<MessageBoxRecord>& records()
{
    static std::vector<MessageBoxRecord> list;
    return list;
}

} // namespace

void MessageBox(const std::string& message, const std::string& title)
{
    records().push_back({message, title});
    // the caller logs the failure a box stands for; the box itself is a host call
    log(LogLevel::Info, "message box [%s] %s", title.c_str(), message.c_str());
    if (g_windowed)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

void setMessageBoxWindowed(bool windowed)
{
    g_windowed = windowed;
}

const std::vector<MessageBoxRecord>& messageBoxRecords()
{
    return records();
}

void clearMessageBoxRecords()
{
    records().clear();
}

} // namespace eng

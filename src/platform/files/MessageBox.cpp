#include "platform/files/MessageBox.h"

#include <SDL.h>

#include <cstdio>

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
    if (g_windowed) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0)
            return;
    }
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), message.c_str());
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

#pragma once

#include <string>
#include <vector>

namespace eng {

struct MessageBoxRecord
{
    std::string message;
    std::string title;
};

// Shows a native dialog when a window exists; headless it is only recorded.
// Every box is recorded either way, and logged with --verbose; the failure
// it stands for is the caller's line to log.
void MessageBox(const std::string& message, const std::string& title);

// The program turns the dialog on once its window is up.
void setMessageBoxWindowed(bool windowed);
const std::vector<MessageBoxRecord>& messageBoxRecords();
void clearMessageBoxRecords();

} // namespace eng

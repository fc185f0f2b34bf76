#pragma once

#include <string>
#include <vector>

namespace eng {

struct MessageBoxRecord
{
    std::string message;
    std::string title;
};

// Shows a native dialog when a window exists; headless it is only recorded
// and printed to stderr. Every box is recorded either way.
void MessageBox(const std::string& message, const std::string& title);

// The program turns the dialog on once its window is up.
void setMessageBoxWindowed(bool windowed);
const std::vector<MessageBoxRecord>& messageBoxRecords();
void clearMessageBoxRecords();

} // namespace eng

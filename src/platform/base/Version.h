#pragma once

namespace eng {

// Version of the program, from the build.
const char* versionString();

} // namespace eng

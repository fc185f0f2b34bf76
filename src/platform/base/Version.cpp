/*
 * Returns KZQ_VERSION, a macro that must be defined when this compiles.
 */
#include "platform/base/Version.h"

namespace eng {

const char* versionString()
{
    return KZQ_VERSION;
}

} // namespace eng

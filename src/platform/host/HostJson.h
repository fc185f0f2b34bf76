#pragma once

// RapidJSON for the host's local files, through the program's one wrapper.
#include "platform/base/Json.h"

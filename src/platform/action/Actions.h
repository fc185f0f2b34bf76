#pragma once

// Every action in one include, for screens that use many kinds.
#include "platform/action/Action.h"
#include "platform/action/ActionEase.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/action/Animate.h"
#include "platform/action/Animation.h"

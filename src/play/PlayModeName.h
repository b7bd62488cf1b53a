#pragma once
// The name of a play mode in log lines.

#include "play/PlayModeCycle.h"

const char* playModeName(PlayMode t);

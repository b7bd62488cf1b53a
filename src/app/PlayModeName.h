#pragma once
// The name of a play mode in log lines.

#include "play/ActionTypeStruct.h"

const char* PlayModeName(GAME_TYPE t);

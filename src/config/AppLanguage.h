// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's language, as the configuration and the scene entries tell it.

#include <cstdint>

enum class AppLanguage : std::int32_t { None = 0, Russian = 1, English = 2 };

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small numbers written in words, so that a question about them can be read
// by a grown-up and not guessed from the digits by a child who cannot read.

#include <string>

#include "engine/platform/DeviceLanguage.h"

// `n` from 0 to 9 in words, in Russian on a Russian device and in English on
// every other; "" outside that range.
std::string numberInWords(int n, engine::SystemLanguage language);

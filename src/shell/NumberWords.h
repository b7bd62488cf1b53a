// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small numbers written in words, so that a question about them can be read
// by a grown-up and not guessed from the digits by a child who cannot read.

#include "config/Message.h"

// `n` from 0 to 9 in words (English, translated like every text: "seven");
// an empty message outside that range.
Message numberInWords(int n);

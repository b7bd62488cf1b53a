// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayModes.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, PlayMode mode) {
    // A value past the last mode prints as a question mark.
    return out << playModeName(mode);
}

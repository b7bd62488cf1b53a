// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/WebDeviceActions.h"

#include <string>

extern "C" {
int pj_page_open(const char* url);
void pj_page_vibrate();
}

namespace engine {

bool WebDeviceActions::openURL(std::string_view url) {
    // A view need not end in a zero, as the C call needs; the copy lives until it returns.
    return pj_page_open(std::string(url).c_str()) != 0;
}

void WebDeviceActions::vibrate() {
    pj_page_vibrate();
}

}  // namespace engine

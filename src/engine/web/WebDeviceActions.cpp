#include "engine/web/WebDeviceActions.h"

#include <string>

extern "C" {
void pj_page_open(const char* url);
void pj_page_vibrate();
}

namespace engine {

void WebDeviceActions::openURL(std::string_view url) {
    pj_page_open(std::string(url).c_str());
}

void WebDeviceActions::vibrate() {
    pj_page_vibrate();
}

}  // namespace engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/WebPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" {
void pj_page_size(int* size);
double pj_page_pixel_ratio();
char* pj_page_languages();
void pj_page_set_playing(int playing);
}

namespace engine {

std::pair<int, int> WebPage::size() {
    int size[2] = {1, 1};
    pj_page_size(size);
    return {size[0], size[1]};
}

std::pair<int, int> WebPage::pixelSize() {
    const auto [width, height] = size();
    const double ratio = pj_page_pixel_ratio();
    // Rounds down, so the canvas never gets more pixels than the page covers: 333 CSS pixels at a
    // ratio of 1.5 are 499.5, which gives 499.
    return {static_cast<int>(std::floor(width * ratio)),
            static_cast<int>(std::floor(height * ratio))};
}

Environment WebPage::languageEnvironment() {
    char* joined = pj_page_languages();
    // Browsers name languages as tags ("pt-BR"), locales spell them "pt_BR".
    std::string languages = joined;
    // The string comes from the C heap and is ours to free; it was copied above, so nothing below
    // may use joined.
    std::free(joined);
    std::replace(languages.begin(), languages.end(), '-', '_');
    // Without a colon, find gives npos and the whole string is taken, so a single language is its
    // own first.
    const std::string first = languages.substr(0, languages.find(':'));
    // The lambda owns copies of both strings, so it outlives this call and keeps answering with
    // the languages as they were now.
    return [languages, first](std::string_view name) -> std::optional<std::string> {
        if (name == "LANGUAGE") return languages;
        if (name == "LANG") return first + ".UTF-8";
        return std::nullopt;
    };
}

void WebPage::setPlaying(bool playing) {
    pj_page_set_playing(playing ? 1 : 0);
}

}  // namespace engine

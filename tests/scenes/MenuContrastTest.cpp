// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast measured on the menu as drawn, offscreen: every caption against
// what lies behind it, and every control's rim against what lies around it.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/platform/DeviceActions.h"
#include "engine/ui/UiText.h"
#include "shell/KeyboardHold.h"

using namespace menu_scene_test;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kCaptionContrast = 4.5;
constexpr double kControlContrast = 3.0;
// How far inside a control's edge its rim is sampled: past the soft edge.
constexpr int kRimDepth = 3;

double luminance(Color32 c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Color32 a, Color32 b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Pixels = std::vector<Color32>;

Pixels pixelsOf(Menu& menu) {
    const OffscreenBackend& screen = menu.draw();
    Pixels out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.push_back(screen.pixel(x, y));
    return out;
}

bool differs(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
}

// The frame with and without `what` drawn; `hide` takes it out and puts it back.
struct WithAndWithout {
    Pixels with, without;
};
template <class Hide>
WithAndWithout drawnAndNot(Menu& menu, Hide hide) {
    WithAndWithout frames;
    frames.with = pixelsOf(menu);
    hide(true);
    frames.without = pixelsOf(menu);
    hide(false);
    return frames;
}

// A caption's contrast: its glyphs' colour where they cover a pixel most
// against what the same pixel shows without them.
double captionContrast(const WithAndWithout& f) {
    double best = 1;
    int strongest = 0;
    for (std::size_t i = 0; i < f.with.size(); ++i) {
        const Color32 a = f.with[i], b = f.without[i];
        const int change = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        if (change > strongest) {
            strongest = change;
            best = contrast(a, b);
        }
    }
    return best;
}

// A control's rim: pixels kRimDepth inside the edge of what it draws, its
// colour there against what shows there without it. The share of the rim
// that reaches `threshold`.
double rimShareAtLeast(const WithAndWithout& f, double threshold) {
    auto changed = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
        const auto i = static_cast<std::size_t>(y * kWidth + x);
        return differs(f.with[i], f.without[i]);
    };
    int rim = 0, reaching = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!changed(x, y)) continue;
            const bool deep = changed(x - kRimDepth, y) && changed(x + kRimDepth, y) &&
                              changed(x, y - kRimDepth) && changed(x, y + kRimDepth);
            const bool nearEdge = !changed(x - kRimDepth - 2, y) ||
                                  !changed(x + kRimDepth + 2, y) ||
                                  !changed(x, y - kRimDepth - 2) || !changed(x, y + kRimDepth + 2);
            if (!deep || !nearEdge) continue;
            ++rim;
            const auto i = static_cast<std::size_t>(y * kWidth + x);
            reaching += contrast(f.with[i], f.without[i]) >= threshold;
        }
    return rim ? static_cast<double>(reaching) / rim : 0;
}

// A device with nothing that opens links, so that Rate's note shows.
class NothingOpens : public DeviceActions {
public:
    bool openURL(std::string_view) override { return false; }
    void vibrate() override {}
};

void checkScreen(Menu& menu, GameObject& screen) {
    ASSERT_EQ(menu.front(), &screen);
    for (UiText* text : screen.getComponentsInChildren<UiText>()) {
        if (text->text().empty() || !text->isActiveAndEnabled()) continue;
        SCOPED_TRACE(screen.name() + " caption \"" + text->text() + "\"");
        const auto f = drawnAndNot(menu, [&](bool hide) { text->setEnabled(!hide); });
        EXPECT_GE(captionContrast(f), kCaptionContrast);
    }
    for (MenuButton* button : screen.getComponentsInChildren<MenuButton>()) {
        SCOPED_TRACE(screen.name() + " control " + button->gameObject().name());
        const auto f = drawnAndNot(menu, [&](bool hide) { button->gameObject().setActive(!hide); });
        // The few rim pixels where a picture's own dark outline passes behind a dark rim may fall
        // short.
        EXPECT_GE(rimShareAtLeast(f, kControlContrast), 0.95);
    }
    // The controls shown again play their intros.
    menu.frames(40);
}

}  // namespace

TEST(MenuContrast, EveryCaptionAndControlStandsOutFromWhatIsBehindIt) {
    // The captions follow the device's language, read from the environment.
    const char* language = std::getenv("LANGUAGE");
    const std::string languageBefore = language ? language : "";
    const char* locale = std::getenv("LC_ALL");
    const std::string localeBefore = locale ? locale : "";
    for (const char* lang : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(lang);
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", lang, 1);
        Menu menu(kWidth, kHeight);
        menu.scene.addService<KeyboardHold>().desktopMayTakeKeys = true;
        DeviceActions::install(std::make_unique<NothingOpens>());
        MenuScene& m = menu.built;
        menu.frames(60);
        checkScreen(menu, *m.mainScreen);
        menu.tap(*m.parents);
        menu.tap(menu.key(1));
        checkScreen(menu, *m.lockScreen);
        menu.tap(*m.ok);  // wrong: the pause's note shows, the keys rest
        ASSERT_FALSE(m.lockNote->text().empty());
        SCOPED_TRACE("the pause's note");
        EXPECT_GE(
            captionContrast(drawnAndNot(menu, [&](bool hide) { m.lockNote->setEnabled(!hide); })),
            kCaptionContrast);
        menu.tap(*m.lockBack);
        menu.frames(60 * 4);
        menu.passGate();
        menu.tap(*m.rate);
        ASSERT_FALSE(m.rateNote->text().empty());
        ASSERT_FALSE(m.keyboardNote->text().empty());
        checkScreen(menu, *m.parentsScreen);
        DeviceActions::install(std::make_unique<RecordingDeviceActions>());
    }
    setenv("LANGUAGE", languageBefore.c_str(), 1);
    setenv("LC_ALL", localeBefore.c_str(), 1);
}

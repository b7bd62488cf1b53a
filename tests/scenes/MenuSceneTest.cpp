// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/ui/UiText.h"
#include "scenes/MenuControls.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"
#include "shell/ScreenPicture.h"

using namespace menu_scene_test;

namespace {

// The plain pointer serves to tell one picture from another. The picture needs a mesh renderer
// with a material beneath it, as neither is checked.
const Texture* textureOf(const ScreenPicture& picture) {
    return picture.gameObject()
        .getComponentInChildren<MeshRenderer>()
        ->sharedMaterial()
        ->mainTexture()
        .get();
}

// The quads of the world (the pictures) drawn now, without the UI's.
std::size_t worldQuads(const Menu& menu) {
    std::size_t n = 0;
    // Quads are recognised by their texture: only those bearing the background's or the title's
    // are counted, so the buttons and texts around them leave the number alone.
    for (const ScreenQuad& q : menu.graphics().frameQuads(*Camera::main()))
        n += q.texture == textureOf(*menu.built.background) ||
             q.texture == textureOf(*menu.built.title);
    return n;
}

}  // namespace

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 fail on 10 < 10.
bool overlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(MenuScene, EveryButtonLiesInsideTheScreenAndTheTitleClearOfThem) {
    // Naming std::pair once fixes the element type, and the bare braces after it convert to the
    // same type.
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        ASSERT_TRUE(menu.built.navigation);
        menu.frames(40);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // A failed ASSERT inside a lambda leaves only the lambda, so the remaining screens are
        // still checked after it.
        auto expectInside = [&](GameObject& screen, std::optional<Bounds2D> title) {
            ASSERT_EQ(menu.front(), &screen);
            const auto buttons = screen.getComponentsInChildren<MenuButton>();
            // Without a least number, a screen that lost its buttons would pass, because the loop
            // below would have nothing to check.
            EXPECT_GE(buttons.size(), 2u);
            for (const MenuButton* b : buttons) {
                SCOPED_TRACE(screen.name() + "/" + b->gameObject().name());
                const auto r = menu.rectOf(b->gameObject());
                ASSERT_TRUE(r);
                EXPECT_GE(r->min.x, 0);
                EXPECT_GE(r->min.y, 0);
                EXPECT_LE(r->max.x, w);
                EXPECT_LE(r->max.y, h);
                // Only the main screen hands over the title's bounds; the other two pass none,
                // since the title is hidden along with the main screen.
                if (title) {
                    EXPECT_FALSE(overlap(*r, *title)) << "the title covers the button";
                }
            }
        };
        const auto title = menu.built.title->screenBounds();
        ASSERT_TRUE(title) << "the title is drawn";
        EXPECT_GE(title->min.x, 0);
        EXPECT_GE(title->min.y, 0);
        EXPECT_LE(title->max.x, w);
        EXPECT_LE(title->max.y, h);
        EXPECT_GT(title->size().x, w / 2) << "the title is no postage stamp";
        const auto background = menu.built.background->screenBounds();
        ASSERT_TRUE(background);
        EXPECT_TRUE(background->min.x <= 0 && background->min.y <= 0 && background->max.x >= w &&
                    background->max.y >= h)
            << "the background covers the screen";
        // The background keeps its 16:9 shape and is cropped, not stretched: to cover 600x900 it
        // has to be 900 high and so 1600 wide, which reaches past both sides.
        EXPECT_NEAR(background->size().x / background->size().y, 3840.0f / 2160, 1e-3f);
        expectInside(*menu.built.mainScreen, title);
        menu.tap(*menu.built.parents);
        expectInside(*menu.built.lockScreen, std::nullopt);
        // passGate starts by tapping the parents button, so the menu has to be back on the main
        // screen before it is called.
        menu.tap(*menu.built.lockBack);
        menu.passGate();
        expectInside(*menu.built.parentsScreen, std::nullopt);
    }
}

// From 1:1 to 10:1 and to 1:2 portrait, every control of every screen lies on
// the screen, clear of every other, and a tap on it reaches it.
TEST(MenuScene, EveryControlOfEveryScreenCanBeTappedAtEveryShape) {
    const std::pair<int, int> shapes[] = {{900, 900},  {1280, 1024}, {1024, 768},
                                          {1280, 720}, {2560, 1080}, {3840, 1080},
                                          {3000, 300}, {720, 1280},  {600, 1200}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        ASSERT_TRUE(menu.built.navigation);
        MenuScene& m = menu.built;
        menu.frames(40);
        // Taps each control of the screen in front that `keep` keeps on it, counting clicks.
        auto tapEach = [&](GameObject& screen, auto keep) {
            ASSERT_EQ(menu.front(), &screen);
            const auto buttons = screen.getComponentsInChildren<MenuButton>();
            std::vector<Bounds2D> rects;
            // The first pass only looks. All positions are checked before the second pass taps
            // anything, because a tap may change what the screen shows.
            for (MenuButton* b : buttons) {
                SCOPED_TRACE(screen.name() + "/" + b->gameObject().name());
                const auto r = menu.rectOf(b->gameObject());
                ASSERT_TRUE(r);
                EXPECT_TRUE(r->min.x >= 0 && r->min.y >= 0 &&
                            r->max.x <= static_cast<float>(width) &&
                            r->max.y <= static_cast<float>(height))
                    << "off the screen";
                // Comparing each button with the ones before it covers every pair once.
                for (const Bounds2D& other : rects) EXPECT_FALSE(overlap(*r, other)) << "overlaps";
                rects.push_back(*r);
                // reaches probes the middle and four points halfway to the edges, so a neighbour
                // lying over part of a button is noticed even when its centre is free.
                EXPECT_TRUE(menu.reaches(*b)) << "covered";
            }
            for (MenuButton* b : buttons) {
                // keep is asked exactly once per button, in the order of the list; the lock
                // screen's keep counts its calls and depends on that.
                if (!keep(b)) continue;
                SCOPED_TRACE(screen.name() + "/" + b->gameObject().name());
                int clicks = 0;
                // The handler holds a reference to a local counter, so it is removed before the
                // counter goes out of scope.
                const int id = b->addClickHandler([&clicks] { ++clicks; });
                menu.tap(*b);
                b->removeClickHandler(id);
                EXPECT_EQ(clicks, 1) << "the tap did not reach it";
            }
        };
        // Only Play is tapped here, because the fixture merely counts it and the main screen stays
        // in front for the rest of the pass.
        tapEach(*m.mainScreen, [&](MenuButton* b) { return b == m.play; });
        EXPECT_EQ(menu.plays, 1);
        menu.tap(*m.parents);
        EXPECT_EQ(menu.front(), m.lockScreen);
        // The keys but the first two: the third digit is a wrong answer, and the keys rest.
        int keysTapped = 0;
        // The count moves only for the digit keys, since the tests before it cut the expression
        // short for the back and OK buttons. 0 and 1 are below 2, so the first two digit keys are
        // tapped and the later ones skipped.
        tapEach(*m.lockScreen,
                [&](MenuButton* b) { return b != m.lockBack && (b == m.ok || keysTapped++ < 2); });
        menu.tap(*m.lockBack);
        EXPECT_EQ(menu.front(), m.mainScreen);
        // Digits and OK have just been tapped without regard to the question, so four seconds pass
        // for the lock to take an answer again.
        menu.frames(60 * 4);
        menu.passGate();
        // The back button is left out because it would close the screen in the middle of the pass;
        // it is tapped on its own afterwards.
        tapEach(*m.parentsScreen, [&](MenuButton* b) { return b != m.parentsBack; });
        menu.tap(*m.parentsBack);
        EXPECT_EQ(menu.front(), m.mainScreen);
    }
}

TEST(MenuScene, TheButtonsLeadFromScreenToScreenAndHiddenScreensStepAside) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    MenuScene& m = menu.built;
    menu.frames(40);
    menu.tap(*m.play);
    EXPECT_EQ(menu.front(), m.mainScreen) << "Play is the app's to follow";
    EXPECT_EQ(menu.plays, 1);

    // This count on the visible main screen gives the zero expected below its meaning: the
    // pictures are really found while they are drawn.
    EXPECT_EQ(worldQuads(menu), 2u) << "the background and the title";

    menu.tap(*m.parents);
    EXPECT_EQ(menu.front(), m.lockScreen);
    EXPECT_FALSE(m.mainScreen->activeSelf()) << "the main screen is hidden away";
    EXPECT_EQ(worldQuads(menu), 0u) << "its pictures with it";
    EXPECT_TRUE(m.question->isActiveAndEnabled());
    menu.tap(*m.lockBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
    EXPECT_FALSE(m.lockScreen->activeSelf());
    menu.passGate();
    // The gate must not stay active beneath the parents' screen once it has been answered.
    EXPECT_FALSE(m.lockScreen->activeSelf());
    menu.tap(*m.parentsBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
    // A single entry means that the way back dropped the screens passed through, so going round
    // again does not make the history grow.
    EXPECT_EQ(m.navigation->history().size(), 1u);
    EXPECT_EQ(worldQuads(menu), 2u);
}

TEST(MenuScene, TheMainScreenDrawsItsTitlePictureWithinTheTitlesBounds) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    menu.frames(40);
    const auto title = menu.built.title->screenBounds();
    ASSERT_TRUE(title);
    // Each draw installs a fresh offscreen backend, which replaces the one before, so the pixels
    // are copied out instead of keeping a reference to it.
    auto pixels = [&] {
        const OffscreenBackend& screen = menu.draw();
        std::vector<Color32> out;
        // The backend's rows run the other way from the bounds, so row y is read from 719 - y: row
        // 0 of the copy is row 719 of the backend. After that, the copy and the title's bounds
        // count upwards alike.
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) out.push_back(screen.pixel(x, 719 - y));
        return out;
    };
    const std::vector<Color32> with = pixels();
    // Only the title's renderer is switched off, and no frame runs between the two drawings.
    // Moving parts such as the Play button therefore stand still, and the title alone can make the
    // pictures differ.
    menu.built.title->gameObject().getComponentInChildren<MeshRenderer>()->setEnabled(false);
    const std::vector<Color32> without = pixels();
    // Pixels whose centres lie well inside or outside the bounds: the edges are soft.
    int inside = 0, changedInside = 0, changedOutside = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // One pixel on either side of the edge belongs to neither group. With a left edge at
            // 100, the pixel centred at 101.5 may count as inside and the one at 98.5 is outside,
            // while 99.5 and 100.5 are left out.
            const bool in = at.x > title->min.x + 1 && at.x < title->max.x - 1 &&
                            at.y > title->min.y + 1 && at.y < title->max.y - 1;
            const bool out = at.x < title->min.x - 1 || at.x > title->max.x + 1 ||
                             at.y < title->min.y - 1 || at.y > title->max.y + 1;
            // The same order in which the copy was filled, row by row: x = 5 in row 2 is entry 2 *
            // 1280 + 5 = 2565.
            const std::size_t i = static_cast<std::size_t>(y * 1280 + x);
            const bool changed = with[i] != without[i];
            inside += in;
            changedInside += in && changed;
            changedOutside += out && changed;
        }
    // The lettering has gaps, so only more than half of the inner pixels need to change. This also
    // fails if the title drew nothing at all.
    EXPECT_GT(changedInside, inside / 2) << "the lettering fills its bounds";
    EXPECT_EQ(changedOutside, 0) << "and nothing of it lies beyond them";
}

// Every text on every screen, in every language the build ships, at the
// smallest, the usual and the largest screen: each of its characters has a
// font, and it fits its element (one line where one line is all there is room for).
TEST(MenuScene, EveryTextOfEveryLanguageHasItsGlyphsAndFitsItsElement) {
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        // A catalogue that failed to load would leave the loops below empty and the test green, so
        // a least number of languages is required first.
        ASSERT_GE(menu.translations->languages().size(), 12u);
        menu.frames(40);
        const auto font = menu.scene.service<UiSystem>().defaultFont();
        // The notes are empty until something happens: each gets what it would say.
        const std::pair<UiText*, Message> notes[] = {
            {menu.built.lockNote, menu_notes::kWrongAnswer},
            {menu.built.rateNote, menu_notes::kNoSoftwareCentre},
            {menu.built.keyboardNote, menu_notes::kKeyboard}};
        const auto checkScreen = [&](GameObject& screen) {
            for (const std::string& language : menu.translations->languages()) {
                menu.config->setChosenLanguage(language);
                // The frame lets the texts on the screen take up the new language before the notes
                // and the question are filled in and measured.
                menu.frames(1);
                for (const auto& [note, message] : notes)
                    note->setText(menu.translations->text(language, message));
                // The question is written by the lock itself, so it is asked for again after the
                // change of language.
                menu.lock->drawQuestion();
                for (const UiText* text : screen.getComponentsInChildren<UiText>()) {
                    SCOPED_TRACE(language + " " + screen.name() + "/" + text->gameObject().name() +
                                 ": " + text->text());
                    // An empty text would have no missing glyphs and would fit anywhere, so it has
                    // to be ruled out before the checks that follow.
                    ASSERT_FALSE(text->text().empty());
                    EXPECT_EQ(font->missingGlyphs(text->text()), 0);
                    const auto placement =
                        menu.scene.service<UiSystem>().placement(text->gameObject());
                    ASSERT_TRUE(placement);
                    const float unit = placement->unitPixels;
                    // The rectangle is in the layout's units and the font works in pixels: 200
                    // units at 1.5 pixels each leave room for 300 pixels. The font size below is
                    // scaled by the same factor.
                    const Vec2 room = placement->rect.size() * unit;
                    const auto set = font->render(
                        text->text(), {.pixelSize = text->fontSize() * unit, .wrapWidth = room.x});
                    ASSERT_TRUE(set);
                    // One pixel of slack allows for rounding in the rendered size.
                    EXPECT_LE(set->width(), room.x + 1);
                    // Wrapping keeps most texts within the width, so a translation that is too
                    // long shows up here, as a line more than the element has room for.
                    EXPECT_LE(set->height(), room.y + 1);
                }
            }
            menu.config->setChosenLanguage("");
            // The notes were filled only to be measured, so they are emptied again before the menu
            // goes on to the next screen.
            for (const auto& note : notes) note.first->setText("");
            menu.frames(1);
        };
        checkScreen(*menu.built.mainScreen);
        menu.tap(*menu.built.parents);
        ASSERT_EQ(menu.front(), menu.built.lockScreen);
        checkScreen(*menu.built.lockScreen);
        // Goes back through the navigation itself, then waits for the change to finish, because
        // passGate needs the parents button in front of it.
        menu.built.navigation->goBack();
        menu.frames(40);
        menu.passGate();
        checkScreen(*menu.built.parentsScreen);
    }
}

// Under the panel, one line each in every language: how a grown-up leaves,
// and what the toy is (name, version, licence), both on the screen.
TEST(MenuScene, TheParentsScreenSaysHowAGrownUpLeavesAndWhatTheToyIs) {
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        menu.frames(40);
        menu.passGate();
        const auto line = [&](const char* name) {
            for (UiText* t : menu.built.parentsScreen->getComponentsInChildren<UiText>())
                if (t->gameObject().name() == name) return t;
            // The cast gives both returns the same type, which the lambda's deduced return type
            // requires. A missing line comes back as null and is caught by the assertion below.
            return static_cast<UiText*>(nullptr);
        };
        const UiText* leave = line("Leave");
        const UiText* about = line("About");
        ASSERT_TRUE(leave && about);
        // Both lines sit under the panel, so on a low screen they would be the first to slip off
        // the edge; only their height on the screen is checked here.
        for (const UiText* t : {leave, about}) {
            const auto rect = menu.rectOf(t->gameObject());
            ASSERT_TRUE(rect);
            EXPECT_GE(rect->min.y, 0);
            EXPECT_LE(rect->max.y, height);
        }
        for (const std::string& language : menu.translations->languages()) {
            menu.config->setChosenLanguage(language);
            menu.frames(1);
            // German keyboards name the key Strg.
            EXPECT_TRUE(std::regex_search(leave->text(), std::regex("(Ctrl|Strg)\\+Q")))
                << leave->text();
            // The name before the version is left open, as is whatever stands between version and
            // licence: " 1.4.2, GPL 3" matches, with " 1.4" as the version and the rest taken by
            // the wildcard.
            EXPECT_TRUE(std::regex_search(about->text(), std::regex(" [0-9]+\\.[0-9]+.* GPL 3")))
                << about->text();
        }
    }
}

TEST(MenuScene, TheTitleFollowsAChosenLanguageInTheNextFrame) {
    Menu menu(1280, 720);
    menu.frames(40);
    const Texture* english = textureOf(*menu.built.title);
    ASSERT_NE(english, nullptr);
    menu.config->setChosenLanguage("ja");
    menu.frames(1);
    const Texture* japanese = textureOf(*menu.built.title);
    ASSERT_NE(japanese, nullptr);
    // The textures are compared as objects, so the title must have changed to another picture and
    // not merely been drawn again.
    EXPECT_NE(japanese, english);
    EXPECT_TRUE(menu.built.title->screenBounds()) << "placed again for the new picture";
    menu.config->setChosenLanguage("");
    menu.frames(1);
    // Asks only that the Japanese picture is gone; the title need not come back as the very same
    // texture object as at the start.
    EXPECT_NE(textureOf(*menu.built.title), japanese);
}

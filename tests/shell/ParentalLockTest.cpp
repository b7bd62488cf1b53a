// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ParentalLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiText.h"
#include "support/TempDir.h"

using namespace menu_test;

namespace {

// The main screen in front, the lock and the parents' screen it guards
// waiting hidden; the lock has its texts and ten keys in a row.
class ParentalLockTest : public ::testing::Test {
protected:
    // Checks the gate that ParentalLock puts before the parents' screen: it draws a sum, takes
    // digits and an OK, then opens the guarded screen or rests its keys for a pause. SetUp seeds
    // Random so that runs repeat, and fills the whole definition before moving it into the
    // component. The tests read the addends and the answer from the lock itself, so they hold for
    // whichever sum was drawn. Time passes only through menus.frames(), which waitOutPause() uses
    // to measure a pause.
    void SetUp() override {
        Random::seed(3);
        GameObject& main = menus.screen("Main");
        parents = &menus.screen("Parents", {.active = false});
        GameObject& lockScreen = menus.screen("Lock", {.active = false});
        auto text = [&](const char* name) {
            return &menus.scene.createObject(name, &lockScreen.transform()).addComponent<UiText>();
        };
        question = text("Question");
        entry = text("Entry");
        note = text("Note");
        ParentalLockDef def{.guarded = parents,
                            .question = question,
                            .entry = entry,
                            .note = note,
                            .questionText = translatable("What is {0} plus {1}?"),
                            .noteText = translatable("Wait")};
        for (int digit = 0; digit < 10; ++digit) {
            GameObject& key =
                menus.scene.createObject("Key" + std::to_string(digit), &lockScreen.transform());
            // The keys stand at x = 0, 50 and so on up to 450, and the index in keys is the digit.
            // The shuffle test counts on exactly these ten places.
            keys.push_back(&key.addComponent<UiRect>(
                UiRectDef{.position = {static_cast<float>(digit) * 50, 0}, .size = {40, 40}}));
            def.keys[static_cast<std::size_t>(digit)] = keys.back();
        }
        navigation = &menus.navigation(&main);
        def.navigation = navigation;
        lock = &lockScreen.addComponent<ParentalLock>(std::move(def));
        menus.frames(10);
    }
    // Meant for two-digit numbers: 17 presses 1, then 7, then OK.
    void type(int number) {
        lock->press(number / 10);
        lock->press(number % 10);
        lock->confirm();
    }
    // Waits out the pause that runs, frame by frame.
    float waitOutPause() {
        // Time is counted in whole frames of 0.02 s, so the result can run past the true pause by
        // a part of a frame; callers leave room for two frames.
        float waited = 0;
        while (lock->pauseLeft() > 0) {
            menus.frames(1);
            waited += Menus::kFrame;
        }
        return waited;
    }
    // Entry i is the x of digit i's key, so two equal lists mean the same keypad.
    std::vector<float> keyPlaces() const {
        std::vector<float> xs;
        for (const UiRect* k : keys) xs.push_back(k->position().x);
        return xs;
    }

    Menus menus;
    GameObject* parents = nullptr;
    UiText *question = nullptr, *entry = nullptr, *note = nullptr;
    std::vector<UiRect*> keys;
    MenuNavigation* navigation = nullptr;
    ParentalLock* lock = nullptr;
};

}  // namespace

TEST_F(ParentalLockTest, AsksTwoDigitSumsInWordsOnKeysShuffledForEveryQuestion) {
    std::set<int> sums;
    std::set<std::vector<float>> keypads;
    Log::clear();
    for (int i = 0; i < 2000; ++i) {
        lock->drawQuestion();
        const int a = lock->firstAddend(), b = lock->secondAddend();
        // Addends from 2 to 9 with a total of at least 10 leave the nine sums from 10 (2 + 8) to
        // 18 (9 + 9), and the draws have to reach each of them.
        ASSERT_GE(std::min(a, b), 2);
        ASSERT_LE(std::max(a, b), 9);
        ASSERT_GE(a + b, 10) << "two digits to type";
        sums.insert(a + b);
        std::vector<float> places = keyPlaces();
        // Stored before the sort, which would make every keypad look the same.
        keypads.insert(places);
        std::sort(places.begin(), places.end());
        // Sorted, the places must be the original ten: a shuffle swaps keys around but never
        // stacks two or moves one elsewhere.
        for (int k = 0; k < 10; ++k) ASSERT_EQ(places[static_cast<std::size_t>(k)], k * 50.0f);
    }
    EXPECT_EQ(sums, (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    // Ten keys have 3,628,800 orders, so 2000 draws hardly ever repeat one.
    EXPECT_GT(keypads.size(), 1900u) << "the keys stand elsewhere almost every time";
    EXPECT_TRUE(Log::contains("lock: question " + std::to_string(lock->firstAddend()) + "+" +
                                  std::to_string(lock->secondAddend()) + "=",
                              Log::Level::Debug));
    EXPECT_EQ(question->text().find_first_of("0123456789"), std::string::npos)
        << "no digit gives the sum away: " << question->text();
    EXPECT_EQ(entry->text(), "_ _");
}

TEST_F(ParentalLockTest, TheQuestionIsWrittenInTheAppsLanguage) {
    TempDir settings;
    Settings::open(settings.path());
    auto& translations = menus.scene.addService<Translations>(PJ_CATALOG_DIR);
    auto& config = menus.scene.addService<AppConfig>();
    config.setShippedLanguages(translations.languages());
    UiText& text = menus.scene.createObject("Q").addComponent<UiText>();
    // A lock of its own with nothing but a question text: drawing a question needs no keys, entry,
    // note or navigation.
    ParentalLock& asking = menus.scene.createObject("L").addComponent<ParentalLock>(
        ParentalLockDef{.question = &text, .questionText = translatable("What is {0} plus {1}?")});
    // "tlh" is not among the shipped languages and falls back to English.
    for (const auto& [language, said] : {std::pair{"en", "What is two plus nine?"},
                                         {"tlh", "What is two plus nine?"},
                                         {"de", "Was ist zwei plus neun?"},
                                         {"ru", "Сколько будет два плюс девять?"},
                                         {"ja", "二たす九はいくつ？"}}) {
        config.setDeviceLanguage(language);
        // Draws again until the addends are 2 and 9 in this order, as the expected sentences name
        // them so. The language is set beforehand because the text is written as the question is
        // drawn.
        do asking.drawQuestion();
        while (asking.firstAddend() != 2 || asking.secondAddend() != 9);
        EXPECT_EQ(text.text(), said) << language;
    }
}

TEST_F(ParentalLockTest, TheRightDigitsAndOkOpenTheGuardedScreenWhoseBackLeadsPastTheLock) {
    lock->open();
    ASSERT_TRUE(lock->inFront());
    // Sums run from 10 to 18, so for 13 the entry reads "1 _" and then "1 3".
    lock->press(lock->answer() / 10);
    EXPECT_EQ(entry->text(), std::to_string(lock->answer() / 10) + " _");
    lock->press(lock->answer() % 10);
    EXPECT_EQ(entry->text(),
              std::to_string(lock->answer() / 10) + " " + std::to_string(lock->answer() % 10));
    EXPECT_TRUE(lock->inFront()) << "the digits wait for OK";
    lock->confirm();
    EXPECT_EQ(navigation->front(), parents);
    menus.frames(10);
    // The lock has left the history by now, so a single step back from parents leaves only main.
    navigation->goBack();
    EXPECT_EQ(navigation->history().size(), 1u)
        << "Back on the parents' screen leads to the main one";
}

TEST_F(ParentalLockTest, EveryWrongAnswerRestsTheKeysForAPauseThatDoublesThenAsksAgain) {
    // What counts as wrong: a wrong sum, OK too early, a third digit, a press beside the keys.
    // A press beside the keys also leads out of the gate.
    struct Wrong {
        std::function<void(int asked)> answer;
        bool leaves = false;
    };
    // The first answer stays a two-digit sum: 18 becomes 17, any other sum goes up by one. The
    // fifth types 11, or 12 when 11 is the right sum, the only one that ends in 1. The third types
    // the right two digits, and the extra 0 spoils them without an OK.
    const std::vector<Wrong> wrongs = {
        {[&](int asked) { type(asked == 18 ? 17 : asked + 1); }},
        {[&](int asked) {
            lock->press(asked / 10);
            lock->confirm();
        }},
        {[&](int asked) {
            lock->press(asked / 10);
            lock->press(asked % 10);
            lock->press(0);
        }},
        {[&](int) { lock->onPointerDown({}); }, true},
        {[&](int) { type(lock->answer() % 10 == 1 ? 12 : 11); }},
        {[&](int) { lock->strayPress(); }, true},
        {[&](int) { lock->strayPress(); }, true},
    };
    lock->open();
    float expected = 3;
    for (std::size_t attempt = 0; attempt < wrongs.size(); ++attempt) {
        SCOPED_TRACE(attempt);
        const int asked = lock->answer();
        wrongs[attempt].answer(asked);
        // After a press beside the keys the lock is no longer in front, but its pause and its note
        // are there all the same.
        EXPECT_EQ(lock->inFront(), !wrongs[attempt].leaves);
        EXPECT_EQ(note->text(), "Wait");
        EXPECT_NEAR(lock->pauseLeft(), expected, 1e-4f);
        // Keys pressed during the pause count for nothing, the right answer neither.
        const std::string shown = entry->text();
        // This is the right sum, typed while the pause runs; it must neither show in the entry nor
        // be kept for later.
        type(asked);
        EXPECT_EQ(entry->text(), shown);
        // Back and Parents again do not cut the pause short.
        lock->close();
        lock->open();
        // No frame has run since the wrong answer, so the whole pause is still to come, whether or
        // not the lock was closed in between.
        EXPECT_NEAR(waitOutPause(), expected, 2 * Menus::kFrame);
        EXPECT_EQ(note->text(), "");
        EXPECT_TRUE(lock->questionPending()) << "a new question follows the pause";
        EXPECT_EQ(entry->text(), "_ _");
        // Seven wrong answers give pauses of 3, 6, 12, 24, 48, 60 and 60 seconds: doubling 48
        // would make 96, and the limit holds it at 60. With fewer entries in wrongs the limit
        // would not be reached twice.
        expected = std::min(expected * 2, 60.0f);
    }
    type(lock->answer());
    EXPECT_EQ(navigation->front(), parents);
    navigation->goBack();
    lock->open();
    // The last pause was 60 s, so a fresh 3 s shows that the right answer cleared the count.
    lock->strayPress();
    EXPECT_NEAR(lock->pauseLeft(), 3, 1e-4f) << "a right answer starts the pauses afresh";
}

TEST_F(ParentalLockTest, AGateBuiltAgainDuringAPauseRestsUntilItEnds) {
    lock->open();
    lock->strayPress();
    menus.frames(50);  // a second of the three
    GameObject& again = menus.screen("Lock again", {.active = false});
    UiText& againNote = menus.scene.createObject("Note", &again.transform()).addComponent<UiText>();
    // This lock never saw the wrong press, yet it has to rest as well: the pause is not tied to
    // the one object that started it. 50 frames have used up 1 of its 3 seconds, which leaves 2.
    ParentalLock& rebuilt = again.addComponent<ParentalLock>(ParentalLockDef{
        .navigation = navigation,
        .guarded = parents,
        .question = &menus.scene.createObject("Q", &again.transform()).addComponent<UiText>(),
        .note = &againNote,
        .noteText = translatable("Wait")});
    lock->close();
    rebuilt.open();
    EXPECT_NEAR(rebuilt.pauseLeft(), 2, 2 * Menus::kFrame);
    EXPECT_FALSE(rebuilt.questionPending());
    menus.frames(1);
    EXPECT_EQ(againNote.text(), "Wait");
    // With the frame before, this makes 2.02 s, just past the 2 left. The question then comes by
    // itself, without another open().
    menus.frames(100);
    EXPECT_TRUE(rebuilt.questionPending());
}

TEST_F(ParentalLockTest, KeysCountOnlyWhileTheLockIsInFrontWithAQuestion) {
    // The lock has a question now but main is in front, so even the right answer is ignored.
    lock->drawQuestion();
    type(lock->answer());
    EXPECT_EQ(navigation->history().size(), 1u) << "behind the main screen";
    EXPECT_EQ(entry->text(), "_ _");
    lock->open();
    // -1 and 10 lie just outside the digits 0 to 9 and leave the entry as it was.
    lock->press(-1);
    lock->press(10);
    EXPECT_EQ(entry->text(), "_ _");
    lock->close();
    EXPECT_EQ(navigation->history().size(), 1u);
    // Neither the answer given behind the main screen nor closing the lock may have opened the
    // guarded screen.
    EXPECT_FALSE(parents->activeSelf());
}

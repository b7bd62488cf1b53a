#include "shell/ParentalLock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceActions.h"
#include "engine/ui/UiText.h"

using namespace menu_test;

namespace {

constexpr const char* kStoreLink = "market://details?id=com.lumowick.pebblejar";

// The parents' screen in front of the main one, and the lock screen waiting
// hidden, its question text ready.
class ParentalLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::seed(3);
        opened = &DeviceActions::install(std::make_unique<RecordingDeviceActions>());
        menus.scene.addService<AppConfig>();
        GameObject& main = menus.screen("Main");
        parents = &menus.screen("Parents", {.active = false});
        GameObject& lockScreen = menus.screen("Lock", {.active = false});
        question = &menus.scene.createObject("Question", &lockScreen.transform())
                        .addComponent<UiText>(UiTextDef{.text = "?+?="});
        navigation = &menus.navigation(&main);
        lock = &lockScreen.addComponent<ParentalLock>(
            ParentalLockDef{.navigation = navigation, .question = question});
        navigation->goToMenu(parents);
        menus.frames(10);
    }
    int sum() const { return lock->firstAddend() + lock->secondAddend(); }
    std::size_t historySize() const { return navigation->history().size(); }

    Menus menus;
    RecordingDeviceActions* opened = nullptr;
    GameObject* parents = nullptr;
    UiText* question = nullptr;
    MenuNavigation* navigation = nullptr;
    ParentalLock* lock = nullptr;
};

}  // namespace

TEST_F(ParentalLockTest, EverySumFromThreeToNineIsAskedWithAddendsFromOneToEight) {
    std::set<int> sums;
    std::set<std::string> smallest;
    Log::clear();
    for (int i = 0; i < 2000; ++i) {
        lock->drawQuestion();
        const int a = lock->firstAddend(), b = lock->secondAddend();
        ASSERT_GE(a, 1);
        ASSERT_GE(b, 1);
        ASSERT_LE(a, 8);
        ASSERT_LE(b, 8);
        sums.insert(a + b);
        const std::string text = std::to_string(a) + "+" + std::to_string(b) + "=";
        ASSERT_EQ(question->text(), text);
        if (a + b == 3) smallest.insert(text);
    }
    EXPECT_EQ(sums, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(smallest, (std::set<std::string>{"1+2=", "2+1="}));
    EXPECT_TRUE(Log::contains("lock: question " + question->text(), Log::Level::Debug));
}

TEST_F(ParentalLockTest, ARightAnswerPerformsTheActionAWrongOneDoesNotAndBothGoBack) {
    struct Case {
        const char* name;
        LockedAction action;
        int offset;  // from the right answer
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"rate, right", LockedAction::Rate, 0, {kStoreLink}},
        {"rate, one more", LockedAction::Rate, 1, {}},
        {"rate, one less", LockedAction::Rate, -1, {}},
        {"other apps, right", LockedAction::Other, 0, {}},
        {"no action, right", LockedAction::None, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened = &DeviceActions::install(std::make_unique<RecordingDeviceActions>());
        lock->open(c.action);
        ASSERT_TRUE(lock->inFront());
        ASSERT_TRUE(lock->questionPending());
        lock->answer(sum() + c.offset);
        EXPECT_EQ(opened->openedURLs(), c.opened);
        EXPECT_EQ(navigation->front(), parents);
        EXPECT_EQ(lock->action(), LockedAction::None);
        EXPECT_FALSE(lock->questionPending());
        menus.frames(10);
    }
}

TEST_F(ParentalLockTest, AnAnswerBeforeAnyQuestionIsDrawnDoesNothing) {
    // Both addends are still 0: an answer of 0 would be "right".
    lock->setActionRate();
    navigation->goToMenu(&lock->gameObject());
    for (int answer : {0, 1, 5}) lock->answer(answer);
    EXPECT_TRUE(opened->openedURLs().empty());
    EXPECT_TRUE(lock->inFront()) << "only the screen's Back leaves it";
}

TEST_F(ParentalLockTest, ACloseForgetsTheActionAndTheQuestionSoALaterOpeningCannotUseThem) {
    lock->open(LockedAction::Rate);
    const int right = sum();
    lock->close();  // Back
    EXPECT_EQ(navigation->front(), parents);
    EXPECT_EQ(lock->action(), LockedAction::None);
    EXPECT_FALSE(lock->questionPending());
    menus.frames(10);
    // Brought to the front by something that neither chose an action nor drew a question.
    navigation->goToMenu(&lock->gameObject());
    lock->answer(right);
    EXPECT_TRUE(opened->openedURLs().empty());
    // Opened for other apps, the rating chosen before is gone.
    lock->close();
    lock->open(LockedAction::Other);
    lock->answer(sum());
    EXPECT_TRUE(opened->openedURLs().empty());
}

TEST_F(ParentalLockTest, TwoQuickAnswersOpenOnceAndGoBackOnce) {
    lock->open(LockedAction::Rate);
    const std::size_t before = historySize();
    lock->answer(sum());
    lock->answer(sum());
    EXPECT_EQ(opened->openedURLs(), (std::vector<std::string>{kStoreLink}));
    EXPECT_EQ(historySize(), before - 1);
    EXPECT_EQ(navigation->front(), parents);
}

TEST_F(ParentalLockTest, AnAnswerWhileTheLockIsNotInFrontDoesNothing) {
    lock->setActionRate();
    lock->drawQuestion();
    lock->answer(sum());
    EXPECT_TRUE(opened->openedURLs().empty());
    EXPECT_TRUE(lock->questionPending());
    EXPECT_EQ(navigation->front(), parents) << "nothing went back";
}

TEST_F(ParentalLockTest, WithoutItsQuestionTextTheLockDrawsNothingAndNoAnswerCounts) {
    GameObject& bare = menus.screen("Bare", {.active = false});
    ParentalLock& unasked = bare.addComponent<ParentalLock>(
        ParentalLockDef{.navigation = navigation, .question = nullptr});
    unasked.open(LockedAction::Rate);
    EXPECT_TRUE(unasked.inFront());
    EXPECT_FALSE(unasked.questionPending());
    EXPECT_EQ(unasked.firstAddend(), 0);
    unasked.answer(0);
    EXPECT_TRUE(opened->openedURLs().empty());
    unasked.close();
    EXPECT_EQ(navigation->front(), parents);
}

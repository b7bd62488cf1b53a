#include "scenes/MenuControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "audio/AudioController.h"
#include "config/AppConfig.h"
#include "engine/platform/DeviceActions.h"
#include "engine/ui/UiText.h"
#include "shell/ParentalLock.h"

using namespace menu_scene_test;

namespace {

// The switch of a row on the parents' screen shows "on" with its knob at the track's right.
bool knobAtRight(Menu& menu, const MenuButton& row) {
    const GameObject* track = nullptr;
    for (const Transform* t : row.gameObject().transform().children())
        if (t->gameObject().name() == "Switch") track = &t->gameObject();
    const GameObject& knob = track->transform().children().front()->gameObject();
    return menu.rectOf(knob)->center().x > menu.rectOf(*track)->center().x;
}

int musicPlaying(Scene& scene) {
    int n = 0;
    for (const auto& e : AudioController::of(scene).requests())
        n += e->channel == AudioChannel::Music && !e->fadingOut;
    return n;
}

int musicListed(Scene& scene) {
    int n = 0;
    for (const auto& e : AudioController::of(scene).requests())
        n += e->channel == AudioChannel::Music;
    return n;
}

}  // namespace

TEST(MenuControls, TheSwitchesTakeEffectAtOnceAndAreStored) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    AudioController& audio = AudioController::of(menu.scene);
    menu.frames(40);
    EXPECT_EQ(musicPlaying(menu.scene), 1) << "the menu plays its music";
    menu.tap(*m.parents);
    for (MenuButton* row : {m.musicSwitch, m.voicesSwitch, m.soundsSwitch})
        EXPECT_TRUE(knobAtRight(menu, *row)) << row->gameObject().name();

    menu.tap(*m.musicSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlayMusic", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.musicSwitch));
    EXPECT_EQ(musicListed(menu.scene), 0) << "faded out within the tap's frames";
    audio.playMusic(MusicId::MainMenu);
    EXPECT_EQ(musicListed(menu.scene), 0) << "no new music while it is off";
    menu.tap(*m.musicSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlayMusic", -1), 1);
    EXPECT_TRUE(knobAtRight(menu, *m.musicSwitch));
    EXPECT_EQ(musicPlaying(menu.scene), 1) << "on again, the menu's music starts again";

    ASSERT_GT(audio.playSoundEffect(SoundId::Circle), 0.0f);
    menu.tap(*m.soundsSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlaySfx", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.soundsSwitch));
    EXPECT_EQ(audio.playSoundEffect(SoundId::Circle), 0.0f) << "a new sound is refused";

    menu.tap(*m.voicesSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlayVoice", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.voicesSwitch));
    EXPECT_FALSE(menu.scene.service<AppConfig>().isPlayVoice());
}

// A language without voice lines hides the row whose switch would do nothing,
// and one with them brings it back.
TEST(MenuControls, TheVoicesRowShowsOnlyInALanguageWithVoiceLines) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    AppConfig& config = menu.scene.service<AppConfig>();
    config.setCurrentLanguage("ru");
    menu.frames(40);
    menu.tap(*m.parents);
    EXPECT_TRUE(m.voicesSwitch->gameObject().activeSelf());
    config.setCurrentLanguage("xx");
    menu.frames(1);
    EXPECT_FALSE(m.voicesSwitch->gameObject().activeSelf());
    EXPECT_TRUE(m.musicSwitch->gameObject().activeSelf());
    config.setCurrentLanguage("en");
    menu.frames(1);
    EXPECT_TRUE(m.voicesSwitch->gameObject().activeSelf());
}

TEST(MenuControls, ANewRunShowsTheSwitchesAsStoredAndPlaysNoMusicWhenItIsOff) {
    TempDir folder;
    {
        Menu first(1280, 720, folder.path());
        first.frames(40);
        first.tap(*first.built.parents);
        first.tap(*first.built.musicSwitch);
        first.tap(*first.built.soundsSwitch);
    }
    Menu again(1280, 720, folder.path());
    again.frames(40);
    EXPECT_EQ(musicListed(again.scene), 0);
    again.tap(*again.built.parents);
    EXPECT_FALSE(knobAtRight(again, *again.built.musicSwitch));
    EXPECT_TRUE(knobAtRight(again, *again.built.voicesSwitch));
    EXPECT_FALSE(knobAtRight(again, *again.built.soundsSwitch));
}

TEST(MenuControls, RateTheAppAsksTheLockAndOnlyTheRightAnswerOpensTheStorePage) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    auto& opened = DeviceActions::install(std::make_unique<RecordingDeviceActions>());
    menu.frames(40);
    menu.tap(*m.parents);
    menu.tap(*m.rate);
    ASSERT_EQ(menu.front(), m.lockScreen);
    const int sum = menu.lock->firstAddend() + menu.lock->secondAddend();
    EXPECT_EQ(m.question->text(), std::to_string(menu.lock->firstAddend()) + "+" +
                                      std::to_string(menu.lock->secondAddend()) + "=");
    menu.tap(*m.answers[static_cast<std::size_t>(sum == 9 ? 0 : sum)]);  // one more, or 1
    EXPECT_TRUE(opened.openedURLs().empty());
    EXPECT_EQ(menu.front(), m.parentsScreen);

    menu.tap(*m.rate);
    ASSERT_EQ(menu.front(), m.lockScreen);
    const int right = menu.lock->firstAddend() + menu.lock->secondAddend();
    menu.tap(*m.answers[static_cast<std::size_t>(right - 1)]);
    EXPECT_EQ(opened.openedURLs(),
              (std::vector<std::string>{"market://details?id=com.lumowick.pebblejar"}));
    EXPECT_EQ(menu.front(), m.parentsScreen);

    menu.tap(*m.rate);
    menu.tap(*m.lockBack);
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_EQ(menu.lock->action(), LockedAction::None);
    EXPECT_EQ(opened.openedURLs().size(), 1u);
}

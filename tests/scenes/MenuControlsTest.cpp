// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "audio/AudioController.h"
#include "config/AppConfig.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/DeviceActions.h"
#include "engine/ui/UiText.h"
#include "shell/ParentalLock.h"

using namespace menu_scene_test;

namespace {

// The switch of a row on the parents' screen shows "on" with its knob at the track's right.
bool knobAtRight(Menu& menu, const MenuButton& row) {
    // The row needs a direct child named "Switch" whose own first child is the knob; both are
    // taken without a check, so a row built in another way cannot be asked here.
    const GameObject* track = nullptr;
    for (const Transform* t : row.gameObject().transform().children())
        if (t->gameObject().name() == "Switch") track = &t->gameObject();
    const GameObject& knob = track->transform().children().front()->gameObject();
    // Comparing the two centres keeps the answer free of screen size and knob width. Both
    // rectangles are read straight out of their optionals, so the row has to be laid out on the
    // screen when this is called, which is why the tests pass the gate first.
    return menu.rectOf(knob)->center().x > menu.rectOf(*track)->center().x;
}

// Counts the music that is meant to go on: a request already fading out adds 0, any other music
// request adds 1.
int musicPlaying(Scene& scene) {
    int n = 0;
    for (const auto& e : AudioController::of(scene).requests())
        n += e->channel == AudioChannel::Music && !e->fadingOut;
    return n;
}

// Unlike musicPlaying, this counts music that is still fading out too, so 0 means that the fade
// has ended and its request has left the list.
int musicListed(Scene& scene) {
    int n = 0;
    for (const auto& e : AudioController::of(scene).requests())
        n += e->channel == AudioChannel::Music;
    return n;
}

}  // namespace

// Each switch is checked three ways after a tap: the stored number, the knob, and what the audio
// or the configuration then does.
TEST(MenuControls, TheSwitchesTakeEffectAtOnceAndAreStored) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    AudioController& audio = AudioController::of(menu.scene);
    menu.frames(40);
    EXPECT_EQ(musicPlaying(menu.scene), 1) << "the menu plays its music";
    // The switches sit on the parents' screen, and knobAtRight needs that screen laid out, so the
    // gate comes before any of them is read.
    menu.passGate();
    for (MenuButton* row : {m.musicSwitch, m.voicesSwitch, m.soundsSwitch})
        EXPECT_TRUE(knobAtRight(menu, *row)) << row->gameObject().name();

    menu.tap(*m.musicSwitch);
    // The fallback of -1 is neither on nor off, so a switch that stored nothing fails here instead
    // of passing as 0 or 1.
    EXPECT_EQ(Settings::shared().getInt("isPlayMusic", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.musicSwitch));
    // A tap is two frames of clicking and 40 more, 42/60 = 0.7 seconds in all, and the fade has to
    // end within that time.
    EXPECT_EQ(musicListed(menu.scene), 0) << "faded out within the tap's frames";
    audio.playMusic(MusicId::MainMenu);
    EXPECT_EQ(musicListed(menu.scene), 0) << "no new music while it is off";
    menu.tap(*m.musicSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlayMusic", -1), 1);
    EXPECT_TRUE(knobAtRight(menu, *m.musicSwitch));
    EXPECT_EQ(musicPlaying(menu.scene), 1) << "on again, the menu's music starts again";

    // The sound must be accepted while the switch is on; otherwise the 0 expected after the tap
    // would prove nothing about the switch.
    ASSERT_GT(audio.playSoundEffect(SoundId::Circle), 0.0f);
    menu.tap(*m.soundsSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlaySfx", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.soundsSwitch));
    EXPECT_EQ(audio.playSoundEffect(SoundId::Circle), 0.0f) << "a new sound is refused";

    menu.tap(*m.voicesSwitch);
    EXPECT_EQ(Settings::shared().getInt("isPlayVoice", -1), 0);
    EXPECT_FALSE(knobAtRight(menu, *m.voicesSwitch));
    // No voice line is played in this test, so the configuration's own answer stands for the
    // channel.
    EXPECT_FALSE(menu.scene.service<AppConfig>().isPlayVoice());
}

// A language without voice lines hides the row whose switch would do nothing,
// and one with them brings it back.
TEST(MenuControls, TheVoicesRowShowsOnlyInALanguageWithVoiceLines) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    AppConfig& config = menu.scene.service<AppConfig>();
    config.setDeviceLanguage("ru");
    menu.frames(40);
    menu.passGate();
    EXPECT_TRUE(m.voicesSwitch->gameObject().activeSelf());
    config.setDeviceLanguage("xx");
    // One frame is enough for the row to follow the language; no tap and no change of screen is
    // needed.
    menu.frames(1);
    EXPECT_FALSE(m.voicesSwitch->gameObject().activeSelf());
    // The music row is the control: it shows that the voices row alone stepped aside, not the
    // whole panel.
    EXPECT_TRUE(m.musicSwitch->gameObject().activeSelf());
    config.setDeviceLanguage("en");
    menu.frames(1);
    EXPECT_TRUE(m.voicesSwitch->gameObject().activeSelf());
}

// Every sequence of up to five taps on a switch, one, five or thirty frames
// apart: once the fades have run, its channel sounds exactly when the switch
// shows on and on is stored; the music in one copy at its volume.
TEST(MenuControls, AnySequenceOfTapsLeavesTheChannelAsTheSwitchShows) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    AudioController& audio = AudioController::of(menu.scene);
    // The cast is unchecked and relies on the fixture's audio service running on the silent
    // backend. It gives access to the voices themselves, beneath the controller's list of
    // requests.
    const auto& voices =
        static_cast<const SilentAudioBackend&>(menu.scene.service<AudioService>().backend());
    menu.frames(40);
    menu.passGate();

    // The first entry is the empty list, which stands for a single tap with no gap after it.
    std::vector<std::vector<int>> sequences{{}};  // the gaps between the taps
    // The list grows while it is walked: each entry shorter than four gaps adds three entries,
    // each one gap longer. The walk goes by index because push_back may move the elements, which
    // would break an iterator or a reference held across it.
    for (std::size_t at = 0; at < sequences.size() && sequences[at].size() < 4; ++at)
        for (const int gap : {1, 5, 30}) {
            std::vector<int> longer = sequences[at];
            longer.push_back(gap);
            sequences.push_back(longer);
        }
    // One to five taps give 1 + 3 + 9 + 27 + 81 = 121 sequences, and each of the three switches
    // runs through them all.
    ASSERT_EQ(sequences.size(), 1u + 3 + 9 + 27 + 81);

    const auto listed = [&](AudioChannel channel) {
        int n = 0;
        for (const auto& e : audio.requests()) n += e->channel == channel;
        return n;
    };
    struct Row {
        MenuButton* row;
        const char* key;
    };
    for (const Row r : {Row{m.musicSwitch, "isPlayMusic"}, Row{m.soundsSwitch, "isPlaySfx"},
                        Row{m.voicesSwitch, "isPlayVoice"}}) {
        for (const std::vector<int>& gaps : sequences) {
            const std::string name = std::string(r.key) + " after " +
                                     std::to_string(gaps.size() + 1) + " taps, gaps " +
                                     ::testing::PrintToString(gaps);
            // All runs share one menu, so each relies on the one before having left its switch on.
            // If that fails, the later results mean nothing and the test stops.
            ASSERT_TRUE(knobAtRight(menu, *r.row)) << name;
            // A looping effect does not end by itself, so if it is gone after the taps, the switch
            // has ended it.
            audio.playSoundEffect(SoundId::Circle, {.loop = true});
            // click is used instead of tap, since the 40 frames that tap adds would drown the
            // short gaps under test.
            menu.click(*r.row);
            for (const int gap : gaps) {
                menu.frames(gap);
                menu.click(*r.row);
            }
            menu.frames(60);
            const bool on = knobAtRight(menu, *r.row);
            // The switch starts on and there is one tap more than there are gaps, so an odd number
            // of gaps means an even number of taps and ends on: {5} is two taps, on; {} is one
            // tap, off.
            EXPECT_EQ(on, gaps.size() % 2 == 1) << name;
            EXPECT_EQ(Settings::shared().getInt(r.key, -1), on ? 1 : 0) << name;

            // The menu's music: one copy at its volume, nothing else of it sounding.
            const bool musicOn = r.row != m.musicSwitch || on;
            // Only the music switch can silence the music; while the other two are tapped, it has
            // to play on.
            ASSERT_EQ(musicPlaying(menu.scene), musicOn ? 1 : 0) << name;
            EXPECT_EQ(listed(AudioChannel::Music), musicOn ? 1 : 0) << name;
            for (const auto& e : audio.requests()) {
                if (e->channel != AudioChannel::Music) continue;
                // The volume is read from the voice in the backend, so a fade-in that was cut
                // short and stuck below full volume would show here.
                EXPECT_FLOAT_EQ(voices.volumeOf(e->source->voice()),
                                MusicCatalogue::volume(MusicId::MainMenu))
                    << name;
            }
            // Equal counts mean that no voice goes on sounding after its request has left the
            // list.
            EXPECT_EQ(voices.playingCount(), audio.requests().size()) << name;
            // Effects: the loop from before the taps is gone once they were off,
            // and a new one sounds exactly when they are on.
            if (r.row == m.soundsSwitch) {
                // Every sequence starts by switching off, so the old loop must be gone even if the
                // last tap switched the effects on again.
                EXPECT_EQ(listed(AudioChannel::Sound), 0) << name;
                EXPECT_EQ(audio.playSoundEffect(SoundId::Star) > 0, on) << name;
            }
            if (r.row == m.voicesSwitch) {
                EXPECT_EQ(menu.scene.service<AppConfig>().isPlayVoice(), on) << name;
            }
            // Clears away the effects of this run in 0.01 seconds, less than one frame of 1/60, so
            // that they do not pile up over the runs.
            audio.fade(SoundId::All, Fade::Out, 0.01f);
            // A run that ended off gets one more click, which restores the state the next run
            // asserts at its start.
            if (!on) menu.click(*r.row);
            menu.frames(60);
        }
    }
}

TEST(MenuControls, ANewRunShowsTheSwitchesAsStoredAndPlaysNoMusicWhenItIsOff) {
    // The folder is declared outside the inner block so that it outlives the first menu and hands
    // its stored settings to the second.
    TempDir folder;
    {
        Menu first(1280, 720, folder.path());
        first.frames(40);
        first.passGate();
        first.tap(*first.built.musicSwitch);
        first.tap(*first.built.soundsSwitch);
    }
    Menu again(1280, 720, folder.path());
    again.frames(40);
    // Checked before the gate is passed, so the stored setting must hold the music back from the
    // start, without the parents' screen being opened.
    EXPECT_EQ(musicListed(again.scene), 0);
    again.passGate();
    EXPECT_FALSE(knobAtRight(again, *again.built.musicSwitch));
    // The voices switch was not touched in the first run and shows that the stored values are kept
    // apart.
    EXPECT_TRUE(knobAtRight(again, *again.built.voicesSwitch));
    EXPECT_FALSE(knobAtRight(again, *again.built.soundsSwitch));
}

TEST(MenuControls, ParentsAsksTheGateAndRateTheAppThenOpensTheStorePageAtOnce) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    // The installed object is owned by DeviceActions; the reference stays good only until
    // something else is installed.
    auto& opened = DeviceActions::install(std::make_unique<RecordingDeviceActions>());
    menu.frames(40);
    menu.tap(*m.parents);
    ASSERT_EQ(menu.front(), m.lockScreen);
    const int asked = menu.lock->answer();
    // The digits the wrong way round; 11 reads the same both ways, so 12 stands in.
    const int reversed = asked % 10 * 10 + asked / 10;
    const int wrong = reversed != asked ? reversed : asked + 1;
    // Division and remainder always give two keys: an answer of 40 turned round is 4, typed as 0
    // and then 4.
    menu.tap(menu.key(wrong / 10));
    menu.tap(menu.key(wrong % 10));
    menu.tap(*m.ok);
    EXPECT_EQ(menu.front(), m.lockScreen) << "a wrong answer, " << wrong;
    EXPECT_GT(menu.lock->pauseLeft(), 0);
    menu.tap(*m.lockBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
    // Three seconds let the pause after the wrong answer run out, since passGate types on the same
    // keys.
    menu.frames(60 * 3);

    menu.passGate();
    EXPECT_TRUE(opened.openedURLs().empty());
    menu.tap(*m.rate);
    // The whole list is compared, so a second link or a repeated one would fail as well.
    EXPECT_EQ(opened.openedURLs(),
              (std::vector<std::string>{"market://details?id=com.lumowick.pebblejar"}));
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_EQ(m.rateNote->text(), "");
    menu.tap(*m.parentsBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
}

namespace {

// A device with nothing that opens links.
class NothingOpens : public DeviceActions {
public:
    // Returning false reports that the link was not opened, which is what brings up the note under
    // the button.
    bool openURL(std::string_view) override { return false; }
    void vibrate() override {}
};

}  // namespace

TEST(MenuControls, RateTheAppWithNothingToOpenItSaysSoUnderTheButtonForAFewSeconds) {
    Menu menu(1280, 720);
    MenuScene& m = menu.built;
    DeviceActions::install(std::make_unique<NothingOpens>());
    menu.frames(40);
    menu.passGate();
    menu.tap(*m.rate);
    EXPECT_NE(m.rateNote->text().find("Nothing on this computer opens"), std::string::npos)
        << m.rateNote->text();
    EXPECT_EQ(menu.front(), m.parentsScreen);
    // Six seconds is longer than the note may stay; after them its text has to be empty again.
    menu.frames(60 * 6);
    EXPECT_EQ(m.rateNote->text(), "");
    // The installed actions outlive this test's menu, so a recorder is put back for whatever runs
    // next in the same process.
    DeviceActions::install(std::make_unique<RecordingDeviceActions>());
}

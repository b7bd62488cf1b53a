// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuControls.h"

#include <cstddef>
#include <string_view>

#include "audio/AudioController.h"
#include "config/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuScene.h"
#include "scenes/VoicesRow.h"
#include "shell/BriefNote.h"
#include "shell/KeyboardNote.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"
#include "shell/MenuSwitch.h"
#include "shell/ParentalLock.h"

using engine::GameObject;

namespace {

constexpr float kRateNoteSeconds = 6;

// Looks at direct children only and returns the first match, or null.
GameObject* childNamed(GameObject& parent, std::string_view name) {
    for (const engine::Transform* child : parent.transform().children())
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

// Starts the menu's music unless it sounds already; one fading out does not count.
void playMenuMusic(AudioController& audio) {
    if (!audio.isMusicSounding(MusicId::MainMenu)) audio.playMusic(MusicId::MainMenu);
}

// The row's switch: its track ("Switch") and knob ("Switch/Knob").
void wireSwitch(MenuButton& row, std::function<bool()> read, std::function<void(bool)> write) {
    GameObject* track = childNamed(row.gameObject(), "Switch");
    // The knob is sought inside the track, so without a track there is no knob either, and
    // MenuSwitch is given null for both.
    GameObject* knob = track ? childNamed(*track, "Knob") : nullptr;
    auto& look = row.gameObject().addComponent<MenuSwitch>(
        MenuSwitchDef{.track = track ? track->getComponent<engine::UiImage>() : nullptr,
                      .knob = knob ? knob->getComponent<engine::UiRect>() : nullptr,
                      .onColor = menu_colors::kLeaf,
                      .offColor = menu_colors::kStone,
                      .read = std::move(read),
                      .write = std::move(write)});
    // The row's click goes to the switch through a Ref, so a click after the switch is gone does
    // nothing.
    row.addClickHandler([switchRef = engine::Ref<MenuSwitch>(&look)] {
        if (switchRef) switchRef->toggle();
    });
}

}  // namespace

// Connects the parts of a built menu to the settings, the audio and the parental lock, mostly
// through click handlers. Without navigation it wires nothing and returns null; otherwise the
// buttons, texts and screens it uses must be set. The returned lock is a component of the lock
// screen, so the caller does not own it.
ParentalLock* wireMenuControls(const MenuScene& menu, MenuControlsDef def) {
    if (!menu.navigation) return nullptr;
    engine::Scene& scene = menu.navigation->scene();
    // The handlers below keep this plain pointer, so the config must live as long as the buttons
    // do.
    AppConfig* config = scene.findService<AppConfig>();
    if (!config) config = &scene.addService<AppConfig>();
    AudioController& audio = AudioController::of(scene);
    const engine::Ref<AudioController> audioRef(&audio);

    // An empty `play` is allowed and makes the button do nothing.
    menu.play->addClickHandler([play = std::move(def.play)] {
        if (play) play();
    });

    wireSwitch(
        *menu.musicSwitch, [config] { return config->isPlayMusic(); },
        [config, audioRef](bool on) {
            // The setting is stored even when the audio is gone. Off and quickly on again restarts
            // the music, because a track that is fading out does not count as sounding.
            config->setPlayMusic(on);
            if (!audioRef) return;
            if (on)
                playMenuMusic(*audioRef);
            else
                audioRef->fade(MusicId::All, Fade::Out);
        });
    // Off also fades out what still sounds, so that nothing is heard with its switch off.
    wireSwitch(
        *menu.voicesSwitch, [config] { return config->isPlayVoice(); },
        [config, audioRef](bool on) {
            config->setPlayVoice(on);
            // On starts nothing here, unlike the music switch: it only stores the setting.
            if (!on && audioRef) audioRef->fade(VoiceId::All, Fade::Out);
        });
    if (engine::Transform* panel = menu.voicesSwitch->transform().parent())
        panel->gameObject().addComponent<VoicesRow>(
            VoicesRowDef{.row = &menu.voicesSwitch->gameObject(), .config = config});
    wireSwitch(
        *menu.soundsSwitch, [config] { return config->isPlaySfx(); },
        [config, audioRef](bool on) {
            config->setPlaySfx(on);
            if (!on && audioRef) audioRef->fade(SoundId::All, Fade::Out);
        });

    // Filled completely, keys included, before it is moved into the lock; `gate` must not be used
    // after that.
    ParentalLockDef gate{.navigation = menu.navigation,
                         .guarded = menu.parentsScreen,
                         .question = menu.question,
                         .entry = menu.entry,
                         .note = menu.lockNote,
                         .questionText = menu_notes::kQuestion,
                         .noteText = menu_notes::kWrongAnswer};
    // The index is the digit: keys[7] is the key for 7, here and in the click handlers below.
    for (std::size_t digit = 0; digit < menu.keys.size(); ++digit)
        gate.keys[digit] = menu.keys[digit]->gameObject().getComponent<engine::UiRect>();
    auto& lock = menu.lockScreen->addComponent<ParentalLock>(std::move(gate));
    // Copied into each handler, so that every button of the lock falls silent once the lock is
    // gone.
    const engine::Ref<ParentalLock> lockRef(&lock);
    menu.parents->addClickHandler([lockRef] {
        if (lockRef) lockRef->open();
    });
    for (std::size_t digit = 0; digit < menu.keys.size(); ++digit)
        menu.keys[digit]->addClickHandler([lockRef, digit = static_cast<int>(digit)] {
            if (lockRef) lockRef->press(digit);
        });
    menu.ok->addClickHandler([lockRef] {
        if (lockRef) lockRef->confirm();
    });
    menu.lockBack->addClickHandler([lockRef] {
        if (lockRef) lockRef->close();
    });

    menu.keyboardNote->gameObject().addComponent<KeyboardNote>(
        KeyboardNoteDef{.text = menu.keyboardNote, .message = menu_notes::kKeyboard});
    auto& rateNote = menu.rateNote->gameObject().addComponent<BriefNote>(
        BriefNoteDef{.text = menu.rateNote, .seconds = kRateNoteSeconds});
    menu.rate->addClickHandler([config, note = engine::Ref<BriefNote>(&rateNote)] {
        // rateApp() runs first, so rating is tried even when the note is gone; the note speaks
        // only if it returns false.
        if (config->rateApp() || !note) return;
        note->say(menu_notes::kNoSoftwareCentre);
    });

    // Music already sounding when the menu is wired plays on without a restart.
    playMenuMusic(audio);
    return &lock;
}

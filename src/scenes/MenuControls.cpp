#include "scenes/MenuControls.h"

#include <cstddef>
#include <string_view>

#include "audio/AudioController.h"
#include "config/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuScene.h"
#include "scenes/VoicesRow.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"
#include "shell/MenuSwitch.h"
#include "shell/ParentalLock.h"

using engine::GameObject;

namespace {

constexpr engine::Color kSwitchOff{0.74f, 0.72f, 0.8f};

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
    GameObject* knob = track ? childNamed(*track, "Knob") : nullptr;
    auto& look = row.gameObject().addComponent<MenuSwitch>(
        MenuSwitchDef{.track = track ? track->getComponent<engine::UiImage>() : nullptr,
                      .knob = knob ? knob->getComponent<engine::UiRect>() : nullptr,
                      .onColor = menu_colors::kGrass,
                      .offColor = kSwitchOff,
                      .read = std::move(read),
                      .write = std::move(write)});
    row.addClickHandler([switchRef = engine::Ref<MenuSwitch>(&look)] {
        if (switchRef) switchRef->toggle();
    });
}

}  // namespace

ParentalLock* wireMenuControls(const MenuScene& menu, MenuControlsDef def) {
    if (!menu.navigation) return nullptr;
    engine::Scene& scene = menu.navigation->scene();
    AppConfig* config = scene.findService<AppConfig>();
    if (!config) config = &scene.addService<AppConfig>();
    AudioController& audio = AudioController::of(scene);
    const engine::Ref<AudioController> audioRef(&audio);

    menu.play->addClickHandler([play = std::move(def.play)] {
        if (play) play();
    });

    wireSwitch(
        *menu.musicSwitch, [config] { return config->isPlayMusic(); },
        [config, audioRef](bool on) {
            config->setPlayMusic(on);
            if (!audioRef) return;
            if (on)
                playMenuMusic(*audioRef);
            else
                audioRef->fade(MusicId::All, Fade::Out);
        });
    wireSwitch(
        *menu.voicesSwitch, [config] { return config->isPlayVoice(); },
        [config](bool on) { config->setPlayVoice(on); });
    if (engine::Transform* panel = menu.voicesSwitch->transform().parent())
        panel->gameObject().addComponent<VoicesRow>(
            VoicesRowDef{.row = &menu.voicesSwitch->gameObject(), .config = config});
    wireSwitch(
        *menu.soundsSwitch, [config] { return config->isPlaySfx(); },
        [config](bool on) { config->setPlaySfx(on); });

    auto& lock = menu.lockScreen->addComponent<ParentalLock>(
        ParentalLockDef{.navigation = menu.navigation, .question = menu.question});
    const engine::Ref<ParentalLock> lockRef(&lock);
    menu.rate->addClickHandler([lockRef] {
        if (lockRef) lockRef->open(LockedAction::Rate);
    });
    for (std::size_t i = 0; i < menu.answers.size(); ++i)
        menu.answers[i]->addClickHandler([lockRef, value = static_cast<int>(i) + 1] {
            if (lockRef) lockRef->answer(value);
        });
    menu.lockBack->addClickHandler([lockRef] {
        if (lockRef) lockRef->close();
    });

    playMenuMusic(audio);
    return &lock;
}

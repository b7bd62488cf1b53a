/*
 * Builds a scene entry and picks its identifier by the app's current language, which it asks of
 * ConfigMain on each call.
 */
#include "shell/GameSceneController.h"

#include "shell/ConfigMain.h"

GameSceneController::GameSceneController(std::string _name, std::string _imgBg,
                                         std::string _sceneName, std::int32_t _langRuId,
                                         std::int32_t _langEnId)
    : name(std::move(_name)),
      imgBg(std::move(_imgBg)),
      sceneName(std::move(_sceneName)),
      langRuId(_langRuId),
      langEnId(_langEnId) {}

std::int32_t GameSceneController::LangId() const {
    return ConfigMain::CurrentEnumLanguage() == GAMES_LANGUAGES::en ? langEnId : langRuId;
}

#pragma once
// One scene entry of the configuration: its display name, background image,
// scene name and its identifiers per language.

#include <cstdint>
#include <optional>
#include <string>

class GameSceneController {
public:
    std::string name;
    std::string imgBg;
    std::string sceneName;
    std::optional<std::string> buttonImgName;  // left unset; nothing reads it
    std::int32_t langId = 0;                   // declared; nothing sets or reads it
    std::int32_t langRuId = 0;
    std::int32_t langEnId = 0;

    GameSceneController(std::string _name, std::string _imgBg, std::string _sceneName,
                        std::int32_t _langRuId, std::int32_t _langEnId);

    const std::string& Name() const { return name; }
    const std::string& ImgBg() const { return imgBg; }
    const std::string& SceneName() const { return sceneName; }
    // langEnId while the language is English, langRuId otherwise.
    std::int32_t LangId() const;
};

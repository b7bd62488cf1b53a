// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace engine;

namespace {

Environment with(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(DeviceLanguage, TheFirstVariableSetDecidesInTheDesktopsOrder) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> vars;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"LANG alone", {{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
        {"LC_MESSAGES over LANG",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
         SystemLanguage::German},
        {"LC_ALL over both",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}},
         SystemLanguage::French},
        {"LANGUAGE over the locale",
         {{"LANGUAGE", "uk:ru"}, {"LANG", "en_US.UTF-8"}},
         SystemLanguage::Ukrainian},
        {"LANGUAGE's first known entry",
         {{"LANGUAGE", "xx:tlh:ru_RU"}, {"LANG", "en_US.UTF-8"}},
         SystemLanguage::Russian},
        {"LANGUAGE with no known entry falls to the locale",
         {{"LANGUAGE", "xx"}, {"LANG", "pl_PL.UTF-8"}},
         SystemLanguage::Polish},
        {"an empty variable counts as unset",
         {{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}},
         SystemLanguage::Russian},
        {"a C locale is English and silences LANGUAGE",
         {{"LANGUAGE", "ru"}, {"LC_ALL", "C"}},
         SystemLanguage::English},
        {"C.UTF-8 and POSIX too", {{"LANG", "C.UTF-8"}}, SystemLanguage::English},
        {"nothing set is the C locale", {}, SystemLanguage::English},
        {"a language outside the list", {{"LANG", "tlh_001.UTF-8"}}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deviceLanguage(with(c.vars)), c.expected);
    }
}

TEST(DeviceLanguage, LocaleNamesMapToLanguagesWithTheirTerritoriesAndOldCodes) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    for (const Case& c : {
             Case{"en", SystemLanguage::English},
             Case{"en_GB.ISO-8859-1", SystemLanguage::English},
             Case{"RU_ru", SystemLanguage::Russian},
             Case{"pt_BR.UTF-8", SystemLanguage::Portuguese},
             Case{"sr_RS@latin", SystemLanguage::Serbian},
             Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
             Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
             Case{"zh_HK", SystemLanguage::ChineseTraditional},
             Case{"nb_NO.UTF-8", SystemLanguage::Norwegian},
             Case{"iw_IL", SystemLanguage::Hebrew},
             Case{"", SystemLanguage::Unknown},
         }) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(languageOfLocale(c.locale), c.expected);
    }
    EXPECT_EQ(languageName(SystemLanguage::Russian), "Russian");
    EXPECT_EQ(languageName(SystemLanguage::Unknown), "Unknown");
}

TEST(DeviceLanguage, TheProcessEnvironmentIsReadAsIs) {
    setenv("PEBBLEJAR_TEST_VARIABLE", "value", 1);
    EXPECT_EQ(processEnvironment()("PEBBLEJAR_TEST_VARIABLE"), "value");
    unsetenv("PEBBLEJAR_TEST_VARIABLE");
    EXPECT_FALSE(processEnvironment()("PEBBLEJAR_TEST_VARIABLE"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace engine;

namespace {

// Checks how the ordered list of wanted languages is derived from environment variables. The
// environment is a function from a name to an optional value, so the table of cases runs on maps
// wrapped by with(), and only the last test touches the real process environment. The returned
// function owns its map and can outlive the argument. A name not in the map gives nullopt, while
// one mapped to an empty string gives that string, which lets a case tell unset from empty.
Environment with(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(DeviceLanguage, LanguageComesFirstThenTheFirstLocaleVariableSet) {
    using List = std::vector<std::string>;
    struct Case {
        const char* what;
        std::map<std::string, std::string> vars;
        List expected;
    };
    const Case cases[] = {
        {"LANG alone", {{"LANG", "ru_RU.UTF-8"}}, {"ru_RU.UTF-8"}},
        {"LC_MESSAGES over LANG",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
         {"de_DE.UTF-8"}},
        {"LC_ALL over both",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}},
         {"fr_FR.UTF-8"}},
        {"LANGUAGE's entries in order before the locale",
         {{"LANGUAGE", "de:ru"}, {"LANG", "en_US.UTF-8"}},
         {"de", "ru", "en_US.UTF-8"}},
        {"empty entries of LANGUAGE are skipped",
         {{"LANGUAGE", ":uk::pl:"}, {"LANG", "en_US.UTF-8"}},
         {"uk", "pl", "en_US.UTF-8"}},
        {"an empty variable counts as unset",
         {{"LC_ALL", ""}, {"LANGUAGE", ""}, {"LANG", "ru_RU.UTF-8"}},
         {"ru_RU.UTF-8"}},
        {"a C locale asks for nothing and silences LANGUAGE",
         {{"LANGUAGE", "ru"}, {"LC_ALL", "C"}},
         {}},
        {"C.UTF-8 and POSIX too", {{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, {}},
        {"nothing set is the C locale", {}, {}},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deviceLanguages(with(c.vars)), c.expected);
    }
}

TEST(DeviceLanguage, TheProcessEnvironmentIsReadAsIs) {
    // The final 1 overwrites a value already in the environment, so the result does not depend on
    // how the test was started.
    setenv("PEBBLEJAR_TEST_VARIABLE", "value", 1);
    EXPECT_EQ(processEnvironment()("PEBBLEJAR_TEST_VARIABLE"), "value");
    unsetenv("PEBBLEJAR_TEST_VARIABLE");
    EXPECT_FALSE(processEnvironment()("PEBBLEJAR_TEST_VARIABLE"));
}

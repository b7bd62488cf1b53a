// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "config/LanguageCode.h"

TEST(LanguageCode, OnlyPlainTagsPass) {
    for (const char* plain : {"ru", "en", "pt-BR", "zh_Hant", "es-419", "x", "abcdefghijklmnop"})
        EXPECT_TRUE(isPlainLanguageCode(plain)) << plain;
    const std::string refused[] = {"",
                                   "../en",
                                   "..",
                                   ".",
                                   "ru/x",
                                   "ru\\x",
                                   "/ru",
                                   "e n",
                                   "ru\n",
                                   "abcdefghijklmnopq",
                                   std::string("en\0x", 4),
                                   "r\xc3\xbc",
                                   "en.",
                                   "%2e%2e"};
    for (const std::string& code : refused) EXPECT_FALSE(isPlainLanguageCode(code)) << code;
}

TEST(LanguageCode, TheAppSpeaksRussianOnRussianDevicesAndEnglishOnEveryOther) {
    using engine::SystemLanguage;
    EXPECT_EQ(appLanguageCode(SystemLanguage::Russian), "ru");
    for (const SystemLanguage other : {SystemLanguage::English, SystemLanguage::Ukrainian,
                                       SystemLanguage::Belarusian, SystemLanguage::Unknown})
        EXPECT_EQ(appLanguageCode(other), "en") << engine::languageName(other);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LanguageCode.h"

// Tests the rules for language codes: which ones are plain tags, which shipped language suits a
// device, and which languages run from right to left. The device's wishes come as an ordered list
// of locale names, and the choice goes through them until one matches a shipped language, with
// English as the last resort. The tables cover path parts, encodings, regions and older codes.
TEST(LanguageCode, OnlyPlainTagsPass) {
    // The last code has 16 characters, the longest that passes; the refused list holds one of 17.
    for (const char* plain : {"ru", "en", "pt-BR", "zh_Hant", "es-419", "x", "abcdefghijklmnop"})
        EXPECT_TRUE(isPlainLanguageCode(plain)) << plain;
    // The code with the zero byte needs its length given, since a plain literal would end at "en"
    // and pass.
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

TEST(LanguageCode, TheFirstShippedLanguageTheDeviceAsksForWinsElseEnglish) {
    using List = std::vector<std::string>;
    const List twelve{"ar", "de", "en", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk", "zh_CN"};
    const List withoutGerman{"en", "ru"};
    struct Case {
        List device;
        // A reference, yet the lists written inside the table are safe to use: brace
        // initialisation keeps such temporaries alive as long as the table.
        const List& shipped;
        const char* chosen;
    };
    // Encoding and modifier are ignored, so "de_AT.UTF-8@euro" gives "de". Another region may
    // serve, as pt_BR does for pt_PT, but zh_TW and zh_HK do not accept zh_CN: the first moves on
    // to "ja", the second ends at "en". The older "iw" finds "he", and "nb" finds "no".
    const Case cases[] = {
        {{"de_DE.UTF-8"}, twelve, "de"},
        {{"de", "ru", "en_US.UTF-8"}, twelve, "de"},
        {{"de", "ru", "en_US.UTF-8"}, withoutGerman, "ru"},
        {{"de_AT.UTF-8"}, withoutGerman, "en"},
        {{"de_AT.UTF-8@euro"}, twelve, "de"},
        {{"en_GB", "ru"}, twelve, "en"},
        {{"xx", "tlh", "uk_UA"}, twelve, "uk"},
        {{"pt_BR.UTF-8"}, twelve, "pt_BR"},
        {{"pt_PT.UTF-8"}, twelve, "pt_BR"},
        {{"pt"}, twelve, "pt_BR"},
        {{"zh_CN.UTF-8"}, twelve, "zh_CN"},
        {{"zh_SG"}, twelve, "zh_CN"},
        {{"zh_TW.UTF-8", "ja"}, twelve, "ja"},
        {{"zh_HK"}, twelve, "en"},
        {{"RU_ru"}, twelve, "ru"},
        {{"iw_IL"}, List{"en", "he"}, "he"},
        {{"nb_NO.UTF-8"}, List{"en", "no"}, "no"},
        {{"", "ar_EG.UTF-8"}, twelve, "ar"},
        {{}, twelve, "en"},
        {{"ru"}, List{}, "en"},
    };
    for (const Case& c : cases) {
        std::string device;
        for (const std::string& d : c.device) device += d + ":";
        EXPECT_EQ(chooseLanguage(c.device, c.shipped), c.chosen) << device;
    }
}

TEST(LanguageCode, ArabicHebrewPersianAndUrduAreWrittenRightToLeft) {
    for (const char* code : {"ar", "ar_EG", "he", "fa", "ur"}) EXPECT_TRUE(isRightToLeft(code));
    // "arn" begins like "ar" but is another language, so comparing the first two letters would not
    // do.
    for (const char* code : {"en", "de", "ja", "zh_CN", "", "arn"})
        EXPECT_FALSE(isRightToLeft(code));
}

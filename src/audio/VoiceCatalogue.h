// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voice lines by identifier: VoiceId to the name of a recording under
// "Sounds/Voice/<language>/", in the language the caller gives. Numbered
// lines get a fresh random variant on every request; the number of recorded
// variants depends on the line's group and the language.

#include <cstdint>
#include <string>
#include <string_view>

// Every member with its value and the name of its recording, in value order:
// for a numbered line the prefix of its variants ("Good_" makes "Good_01" …),
// "" for members without a recording. The names are resource names. The
// Figure… lines name a figure by colour and shape (audio/FigureLines.h); the
// voice generator makes them in every language of audio/VoiceLanguages.h.
#define PJ_VOICE_IDS(X)                                         \
    X(None, 0, "")                                              \
    X(MenuHi, 1, "menu_hi")                                     \
    X(MenuBat, 2, "menu_batman")                                \
    X(MenuChoose, 3, "menu_choose")                             \
    X(MenuFlyAfrica, 4, "menu_fly_africa")                      \
    X(MenuFlyAutumn, 5, "menu_fly_autumn")                      \
    X(MenuFlySea, 6, "menu_fly_sea")                            \
    X(MenuFlyWinter, 7, "menu_fly_winter")                      \
    X(MenuYes, 8, "Good_")                                      \
    X(MenuLetters, 9, "menu_letters")                           \
    X(Right, 100, "Good_")                                      \
    X(Wrong, 101, "Bad_")                                       \
    X(Find, 110, "find_")                                       \
    X(Help, 111, "help_")                                       \
    X(Train1, 120, "train_01")                                  \
    X(Train2, 121, "train_02")                                  \
    X(Bucket, 130, "bucket")                                    \
    X(OpenBox, 140, "open_box")                                 \
    X(Bag, 150, "bag_")                                         \
    X(Bat, 160, "bat_")                                         \
    X(FindItem, 170, "find_item_")                              \
    X(TutorialHand, 180, "tutorial_hand")                       \
    X(FoodApple, 300, "food_apple")                             \
    X(FoodBanana, 301, "food_banan")                            \
    X(FoodBread, 302, "food_bread")                             \
    X(FoodCarrot, 303, "food_carrot")                           \
    X(FoodChicken, 304, "food_chiken")                          \
    X(FoodEgg, 305, "food_egg")                                 \
    X(FoodFish, 306, "food_fish")                               \
    X(FoodFlowers, 307, "food_flowers")                         \
    X(FoodGrass, 308, "food_grass")                             \
    X(FoodMeat, 309, "food_meat")                               \
    X(FoodSausage, 310, "food_sausage")                         \
    X(FoodStrawberry, 311, "food_strawberry")                   \
    X(FoodClover, 312, "food_clower")                           \
    X(StarBatEat, 500, "star_bat_eat_")                         \
    X(StarFindStar, 501, "star_find_star_")                     \
    X(StarPaintCircle, 502, "star_paint_circle")                \
    X(StarPaintFish, 503, "star_paint_fish")                    \
    X(StarPaintFortress, 504, "star_paint_fortress")            \
    X(StarPaintHeart, 505, "star_paint_heart")                  \
    X(StarPaintLoop, 506, "star_paint_loop")                    \
    X(StarPaintMoon, 507, "star_paint_moon")                    \
    X(StarPaintRhombus, 508, "star_paint_rhombus")              \
    X(StarPaintSquare, 509, "star_paint_scuare")                \
    X(StarPaintSpiral, 510, "star_paint_spiral")                \
    X(StarPaintTriangle, 511, "star_paint_triangle")            \
    X(StarPaintUmbrella, 512, "star_paint_umbrella")            \
    X(StarPaintZigzag, 513, "star_paint_zigzag")                \
    X(StarPaint, 514, "star_paint")                             \
    X(StarPlayStar, 515, "star_play_star_")                     \
    X(StarStar, 516, "star_star")                               \
    X(Africa, 1000, "africa_africa")                            \
    X(AfricaFindElephant, 1100, "africa_find_elephant")         \
    X(AfricaFindGiraffe, 1101, "africa_find_giraffe")           \
    X(AfricaFindMonkey, 1102, "africa_find_monkey")             \
    X(AfricaFindZebra, 1103, "africa_find_zebra")               \
    X(AfricaProblemAfrica, 1200, "africa_problem_africa_01")    \
    X(AfricaProblemAfrica2, 1201, "africa_problem_africa_02")   \
    X(AfricaProblemElephant, 1210, "africa_problem_elephant")   \
    X(AfricaProblemGiraffe, 1211, "africa_problem_giraffe")     \
    X(AfricaProblemMonkey, 1212, "africa_problem_monkey")       \
    X(AfricaProblemZebra, 1213, "africa_problem_zebra")         \
    X(AfricaHelpElephant, 1300, "africa_help_elephant")         \
    X(AfricaHelpGiraffe, 1301, "africa_help_giraffe")           \
    X(AfricaHelpMonkey, 1302, "africa_help_monkey")             \
    X(AfricaHelpZebra, 1303, "africa_help_zebra")               \
    X(AfricaGiraffe, 1400, "africa_giraffe")                    \
    X(AfricaGiraffeIce, 1401, "africa_giraffe_ice")             \
    X(AfricaGiraffeNose, 1402, "africa_giraffe_nose")           \
    X(AfricaGiraffeScarf, 1403, "africa_giraffe_scarf")         \
    X(AfricaGiraffeTablet, 1404, "africa_giraffe_tablet")       \
    X(AfricaGiraffeTemp, 1405, "africa_giraffe_temp")           \
    X(AfricaElephant, 1500, "africa_elephant")                  \
    X(AfricaElephantBow, 1501, "africa_elephant_bow")           \
    X(AfricaElephantClean, 1502, "africa_elephant_clean")       \
    X(AfricaElephantScratch, 1503, "africa_elephant_scratch")   \
    X(AfricaElephantSpot, 1504, "africa_elephant_spot")         \
    X(AfricaMonkey, 1600, "africa_monkey")                      \
    X(AfricaMonkeyEat, 1601, "africa_monkey_eat")               \
    X(AfricaMonkeyKey, 1602, "africa_monkey_key")               \
    X(AfricaZebra, 1700, "africa_zebra")                        \
    X(AfricaZebraEat, 1701, "africa_zebra_eat")                 \
    X(AfricaZebraPaint, 1702, "africa_zebra_paint")             \
    X(AfricaZebraStrips, 1703, "africa_zebra_strips")           \
    X(AutumnAutumn, 2000, "autumn_autumn")                      \
    X(AutumnFindHedgehog, 2100, "autumn_find_hedgehog")         \
    X(AutumnFindRabbit, 2101, "autumn_find_rabbit")             \
    X(AutumnFindSquirrel, 2102, "autumn_find_squirrel")         \
    X(AutumnFindWolf, 2103, "autumn_find_wolf")                 \
    X(AutumnProblemAutumn, 2200, "autumn_problem_autumn")       \
    X(AutumnProblemHedgehog, 2210, "autumn_problem_hedgehog")   \
    X(AutumnProblemRabbit, 2211, "autumn_problem_rabbit")       \
    X(AutumnProblemSquirrel, 2212, "autumn_problem_squirrel")   \
    X(AutumnProblemWolf, 2213, "autumn_problem_wolf")           \
    X(AutumnHelpHedgehog, 2300, "autumn_help_hedgehog")         \
    X(AutumnHelpRabbit, 2301, "autumn_help_rabbit")             \
    X(AutumnHelpSquirrel, 2302, "autumn_help_squirrel")         \
    X(AutumnHelpWolf, 2303, "autumn_help_wolf")                 \
    X(AutumnHedgehog, 2400, "autumn_hedgehog")                  \
    X(AutumnHedgehogBank, 2401, "autumn_hedgehog_bank")         \
    X(AutumnHedgehogMicrobe, 2402, "autumn_hedgehog_microb")    \
    X(AutumnRabbit, 2500, "autumn_rabbit")                      \
    X(AutumnRabbitBandage, 2501, "autumn_rabbit_bandage")       \
    X(AutumnRabbitBinjection, 2502, "autumn_rabbit_binjection") \
    X(AutumnRabbitHeart, 2503, "autumn_rabbit_heart")           \
    X(AutumnRabbitPatch, 2504, "autumn_rabbit_patch")           \
    X(AutumnRabbitThis, 2505, "autumn_rabbit_this")             \
    X(AutumnSquirrel, 2600, "autumn_squirrel")                  \
    X(AutumnSquirrelFind, 2601, "autumn_squirrel_find")         \
    X(AutumnSquirrelFlower, 2602, "autumn_squirrel_flower")     \
    X(AutumnSquirrelLand, 2603, "autumn_squirrel_land")         \
    X(AutumnSquirrelLeaves, 2604, "autumn_squirrel_leafs")      \
    X(AutumnSquirrelProblem, 2605, "")                          \
    X(AutumnSquirrelSeed, 2606, "autumn_squirrel_seed")         \
    X(AutumnSquirrelWater, 2607, "autumn_squirrel_water")       \
    X(AutumnWolf, 2700, "autumn_wolf")                          \
    X(AutumnWolfCaries, 2701, "autumn_wolf_caries")             \
    X(AutumnWolfPlomb, 2702, "autumn_wolf_plomb")               \
    X(AutumnWolfStone, 2703, "autumn_wolf_stone")               \
    X(AutumnWolfToothpaste, 2704, "autumn_wolf_toothpaste")     \
    X(AutumnWolfTweezers, 2705, "autumn_wolf_tweezers")         \
    X(SeaSea, 3000, "sea_sea")                                  \
    X(SeaFindFish, 3100, "sea_find_fish")                       \
    X(SeaFindJellyfish, 3101, "sea_find_jellyfish")             \
    X(SeaFindLemur, 3102, "sea_find_lemur")                     \
    X(SeaFindTurtle, 3103, "sea_find_turtle")                   \
    X(SeaProblemSea1, 3200, "sea_problem_sea_1")                \
    X(SeaProblemSea2, 3201, "sea_problem_sea_2")                \
    X(SeaProblemFish, 3210, "sea_problem_fish")                 \
    X(SeaProblemJellyfish, 3211, "sea_problem_jellyfish")       \
    X(SeaProblemLemur, 3212, "sea_problem_lemur")               \
    X(SeaProblemTurtle, 3213, "sea_problem_turtle")             \
    X(SeaHelpFish, 3300, "sea_help_fish")                       \
    X(SeaHelpJellyfish, 3301, "sea_help_jellyfish")             \
    X(SeaHelpLemur, 3302, "sea_help_lemur")                     \
    X(SeaHelpTurtle, 3303, "sea_help_turtle")                   \
    X(SeaFish, 3400, "sea_fish")                                \
    X(SeaFishBall, 3401, "sea_fish_ball")                       \
    X(SeaFishDrops, 3402, "sea_fish_drops")                     \
    X(SeaFishMixture, 3403, "sea_fish_mixture")                 \
    X(SeaFishSpray, 3404, "sea_fish_spray")                     \
    X(SeaJellyfish, 3500, "sea_jellyfish")                      \
    X(SeaJellyfishAlgae, 3501, "sea_jellyfish_algae")           \
    X(SeaJellyfishSea, 3502, "sea_jellyfish_sea")               \
    X(SeaJellyfishTablet, 3503, "sea_jellyfish_tablet")         \
    X(SeaLemur, 3600, "sea_lemur")                              \
    X(SeaLemurBye, 3601, "sea_lemur_bye")                       \
    X(SeaLemurShip, 3602, "sea_lemur_ship")                     \
    X(SeaTurtle, 3700, "sea_turtle")                            \
    X(SeaTurtleBucket, 3701, "sea_turtle_bucket")               \
    X(SeaTurtleEggs, 3702, "sea_turtle_eggs")                   \
    X(WinterWinter, 4000, "winter_winter")                      \
    X(WinterFindAnt, 4100, "winter_find_ant")                   \
    X(WinterFindBear, 4101, "winter_find_bear")                 \
    X(WinterFindFox, 4102, "winter_find_fox")                   \
    X(WinterFindYak, 4103, "winter_find_yak")                   \
    X(WinterProblemWinter1, 4200, "winter_problem_winter_1")    \
    X(WinterProblemWinter2, 4201, "winter_problem_winter_2")    \
    X(WinterProblemAnt, 4210, "winter_problem_ant")             \
    X(WinterProblemBear, 4211, "winter_problem_bear")           \
    X(WinterProblemFox, 4212, "winter_problem_fox")             \
    X(WinterProblemYak, 4213, "winter_problem_yak")             \
    X(WinterHelpAnt, 4300, "winter_help_ant")                   \
    X(WinterHelpBear, 4301, "winter_help_bear")                 \
    X(WinterHelpFox, 4302, "winter_help_fox")                   \
    X(WinterHelpYak, 4303, "winter_help_yak")                   \
    X(WinterAnt, 4400, "winter_ant")                            \
    X(WinterAntCastle, 4401, "winter_ant_castle")               \
    X(WinterAntSnow, 4402, "winter_ant_snow")                   \
    X(WinterBear, 4500, "winter_bear")                          \
    X(WinterBearDen, 4501, "winter_bear_den")                   \
    X(WinterBearLeafs, 4502, "winter_bear_leafs")               \
    X(WinterBearStones, 4503, "winter_bear_stones")             \
    X(WinterFox, 4600, "winter_fox")                            \
    X(WinterFoxCatch, 4601, "winter_fox_catch")                 \
    X(WinterFoxProducts, 4602, "winter_fox_products")           \
    X(WinterYak, 4700, "winter_yak")                            \
    X(WinterYakNails, 4701, "winter_yak_nails")                 \
    X(WinterYakStair, 4702, "winter_yak_stair")                 \
    X(WinterYakEat, 4703, "winter_yak_eat")                     \
    X(FigureRedCircle, 6000, "figure_red_circle")               \
    X(FigureRedHeart, 6001, "figure_red_heart")                 \
    X(FigureRedTriangle, 6002, "figure_red_triangle")           \
    X(FigureRedSquare, 6003, "figure_red_square")               \
    X(FigureRedStar, 6004, "figure_red_star")                   \
    X(FigureRedBean, 6005, "figure_red_bean")                   \
    X(FigureRedFlower, 6006, "figure_red_flower")               \
    X(FigureOrangeCircle, 6010, "figure_orange_circle")         \
    X(FigureOrangeHeart, 6011, "figure_orange_heart")           \
    X(FigureOrangeTriangle, 6012, "figure_orange_triangle")     \
    X(FigureOrangeSquare, 6013, "figure_orange_square")         \
    X(FigureOrangeStar, 6014, "figure_orange_star")             \
    X(FigureOrangeBean, 6015, "figure_orange_bean")             \
    X(FigureOrangeFlower, 6016, "figure_orange_flower")         \
    X(FigureYellowCircle, 6020, "figure_yellow_circle")         \
    X(FigureYellowHeart, 6021, "figure_yellow_heart")           \
    X(FigureYellowTriangle, 6022, "figure_yellow_triangle")     \
    X(FigureYellowSquare, 6023, "figure_yellow_square")         \
    X(FigureYellowStar, 6024, "figure_yellow_star")             \
    X(FigureYellowBean, 6025, "figure_yellow_bean")             \
    X(FigureYellowFlower, 6026, "figure_yellow_flower")         \
    X(FigureGreenCircle, 6030, "figure_green_circle")           \
    X(FigureGreenHeart, 6031, "figure_green_heart")             \
    X(FigureGreenTriangle, 6032, "figure_green_triangle")       \
    X(FigureGreenSquare, 6033, "figure_green_square")           \
    X(FigureGreenStar, 6034, "figure_green_star")               \
    X(FigureGreenBean, 6035, "figure_green_bean")               \
    X(FigureGreenFlower, 6036, "figure_green_flower")           \
    X(FigureBlueCircle, 6040, "figure_blue_circle")             \
    X(FigureBlueHeart, 6041, "figure_blue_heart")               \
    X(FigureBlueTriangle, 6042, "figure_blue_triangle")         \
    X(FigureBlueSquare, 6043, "figure_blue_square")             \
    X(FigureBlueStar, 6044, "figure_blue_star")                 \
    X(FigureBlueBean, 6045, "figure_blue_bean")                 \
    X(FigureBlueFlower, 6046, "figure_blue_flower")             \
    X(FigurePurpleCircle, 6050, "figure_purple_circle")         \
    X(FigurePurpleHeart, 6051, "figure_purple_heart")           \
    X(FigurePurpleTriangle, 6052, "figure_purple_triangle")     \
    X(FigurePurpleSquare, 6053, "figure_purple_square")         \
    X(FigurePurpleStar, 6054, "figure_purple_star")             \
    X(FigurePurpleBean, 6055, "figure_purple_bean")             \
    X(FigurePurpleFlower, 6056, "figure_purple_flower")         \
    X(FigurePinkCircle, 6060, "figure_pink_circle")             \
    X(FigurePinkHeart, 6061, "figure_pink_heart")               \
    X(FigurePinkTriangle, 6062, "figure_pink_triangle")         \
    X(FigurePinkSquare, 6063, "figure_pink_square")             \
    X(FigurePinkStar, 6064, "figure_pink_star")                 \
    X(FigurePinkBean, 6065, "figure_pink_bean")                 \
    X(FigurePinkFlower, 6066, "figure_pink_flower")             \
    X(All, 999999, "")

// Identifiers of the voice lines, each with a fixed number from the list. Because no value depends
// on its neighbours, an entry can be inserted without shifting the others. Values must stay
// unique: two names with one value would still compile, but the name lookup stops at the first
// match and the second recording would never be reached. None is the default of a SoundRequest,
// and All is a wildcard for SoundRequest::matches, where it accepts any request on the voice
// channel; neither names something to play. The fixed underlying type lets any 32-bit integer be
// cast to VoiceId, so code taking one must also cope with numbers that are not members.
enum class VoiceId : std::int32_t {
// Takes the name and the value and drops the recording text, so X(MenuHi, 1, "menu_hi") turns into
// "MenuHi = 1,". The text is picked up by another expansion of the same list in
// VoiceCatalogue.cpp, which is why entries carry three arguments although the enum needs two. The
// comma left after the last entry is allowed in an enum.
#define PJ_VOICE_ID_ENUMERATOR(name, value, text) name = value,
    // Expands the whole list in place. The helper macro is undefined right after, so it does not
    // leak into files that include this header, while PJ_VOICE_IDS has to stay defined for the
    // name table. Each entry of the list except the last needs its trailing backslash, or the
    // macro would end there and the rest would be read as ordinary code.
    PJ_VOICE_IDS(PJ_VOICE_ID_ENUMERATOR)
#undef PJ_VOICE_ID_ENUMERATOR
};

// Keeps the last variants of Right and Wrong, so that one catalogue serves one
// audio controller.
class VoiceCatalogue {
public:
    // The voice name with "-" and the language code ("menu_hi-ru", "Good_03-en");
    // "" for None, All, AutumnSquirrelProblem, values that are not members, and
    // when the language code is not a plain tag (logged). Right and Wrong never
    // repeat their previous variant while the language has more than one.
    std::string voiceName(VoiceId type, std::string_view languageCode);
    // "Sounds/Voice/<code>/<voice name>" from one fresh draw. A language code
    // that is not a plain tag never enters the path: both parts are then empty.
    std::string voicePath(VoiceId type, std::string_view languageCode);
    // The same full level, 1.0, for every line and language. It is static because it uses none of
    // the remembered variants, so a caller can ask without owning a catalogue.
    static float volume();

private:
    // Number of the last "Bad_" variant handed out, updated by voiceName and, through it, by
    // voicePath. It starts at -1, which no draw can equal because variants begin at 1, so the
    // first request may give any of them. With 3 variants, a request that gave "Bad_02" is
    // followed by 1 or 3. The memory moves when a name is requested, not when it is played, so
    // asking for a name and then for a path gives two different variants; keep the first result if
    // the same recording is needed again. It is a plain integer without a lock, so calls on one
    // catalogue must not overlap across threads.
    std::int32_t previousWrong_ = -1;
    // The same memory for Right, kept apart so that a wrong answer between two right ones does not
    // make the second forget the first. Only the number is stored, not the language: after variant
    // 7 in Russian, a French request draws from 1 to 6 and nothing is excluded, while after
    // variant 3 the French request avoids 3 as well. MenuYes uses the same "Good_" recordings but
    // neither reads nor writes this field, so a Right straight after a MenuYes can give the
    // recording just used. A language with one variant stores 1 each time and repeats it.
    std::int32_t previousRight_ = -1;
};

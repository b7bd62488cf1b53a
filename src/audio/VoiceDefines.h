/*
 * Gives voice lines fixed numeric identifiers and turns an identifier into a recording name or a
 * full sound path. One macro list holds each name with its value and is expanded below into the
 * enum, so a number is written in one place. The lookups are static but not pure: a request for a
 * numbered line draws a variant, and two private fields carry the last TRUE and FALSE variants
 * over to the next request. ResetForNewRun() clears them.
 */
#pragma once
// Voice lines by identifier: VOICE_TYPE to the name of a recording under
// "Sounds/Voice/<language>/", in the current language of ConfigMain. Numbered
// lines get a fresh random variant on every request; the number of recorded
// variants depends on the line's group and the language.

#include <cstdint>
#include <string>

// Every member with its value, in value order.
#define PJ_VOICE_TYPE_MEMBERS(X)      \
    X(NONE, 0)                        \
    X(MENU_HI, 1)                     \
    X(MENU_BAT, 2)                    \
    X(MENU_CHOOSE, 3)                 \
    X(MENU_FLY_AFRICA, 4)             \
    X(MENU_FLY_AUTUMN, 5)             \
    X(MENU_FLY_SEA, 6)                \
    X(MENU_FLY_WINTER, 7)             \
    X(MENU_YES, 8)                    \
    X(MENU_LETTERS, 9)                \
    X(TRUE, 100)                      \
    X(FALSE, 101)                     \
    X(FIND, 110)                      \
    X(HELP, 111)                      \
    X(TRAIN_1, 120)                   \
    X(TRAIN_2, 121)                   \
    X(BUCKET, 130)                    \
    X(OPEN_BOX, 140)                  \
    X(BAG, 150)                       \
    X(BAT, 160)                       \
    X(FIND_ITEM, 170)                 \
    X(TUTORIAL_HAND, 180)             \
    X(FOOD_APPLE, 300)                \
    X(FOOD_BANAN, 301)                \
    X(FOOD_BREAD, 302)                \
    X(FOOD_CARROT, 303)               \
    X(FOOD_CHIKEN, 304)               \
    X(FOOD_EGG, 305)                  \
    X(FOOD_FISH, 306)                 \
    X(FOOD_FLOWERS, 307)              \
    X(FOOD_GRASS, 308)                \
    X(FOOD_MEAT, 309)                 \
    X(FOOD_SAUSAGE, 310)              \
    X(FOOD_STRAWBERRY, 311)           \
    X(FOOD_CLOWER, 312)               \
    X(STAR_BAT_EAT, 500)              \
    X(STAR_FIND_STAR, 501)            \
    X(STAR_PAINT_CIRCLE, 502)         \
    X(STAR_PAINT_FISH, 503)           \
    X(STAR_PAINT_FORTRESS, 504)       \
    X(STAR_PAINT_HEART, 505)          \
    X(STAR_PAINT_LOOP, 506)           \
    X(STAR_PAINT_MOON, 507)           \
    X(STAR_PAINT_RHOMBUS, 508)        \
    X(STAR_PAINT_SCUARE, 509)         \
    X(STAR_PAINT_SPIRAL, 510)         \
    X(STAR_PAINT_TRIANGLE, 511)       \
    X(STAR_PAINT_UMBRELLA, 512)       \
    X(STAR_PAINT_ZIGZAG, 513)         \
    X(STAR_PAINT, 514)                \
    X(STAR_PLAY_STAR, 515)            \
    X(STAR_STAR, 516)                 \
    X(AFRICA, 1000)                   \
    X(AFRICA_FIND_ELEPHANT, 1100)     \
    X(AFRICA_FIND_GIRAFFE, 1101)      \
    X(AFRICA_FIND_MONKEY, 1102)       \
    X(AFRICA_FIND_ZEBRA, 1103)        \
    X(AFRICA_PROBLEM_AFRICA, 1200)    \
    X(AFRICA_PROBLEM_AFRICA_2, 1201)  \
    X(AFRICA_PROBLEM_ELEPHANT, 1210)  \
    X(AFRICA_PROBLEM_GIRAFFE, 1211)   \
    X(AFRICA_PROBLEM_MONKEY, 1212)    \
    X(AFRICA_PROBLEM_ZEBRA, 1213)     \
    X(AFRICA_HELP_ELEPHANT, 1300)     \
    X(AFRICA_HELP_GIRAFFE, 1301)      \
    X(AFRICA_HELP_MONKEY, 1302)       \
    X(AFRICA_HELP_ZEBRA, 1303)        \
    X(AFRICA_GIRAFFE, 1400)           \
    X(AFRICA_GIRAFFE_ICE, 1401)       \
    X(AFRICA_GIRAFFE_NOSE, 1402)      \
    X(AFRICA_GIRAFFE_SCARF, 1403)     \
    X(AFRICA_GIRAFFE_TABLET, 1404)    \
    X(AFRICA_GIRAFFE_TEMP, 1405)      \
    X(AFRICA_ELEPHANT, 1500)          \
    X(AFRICA_ELEPHANT_BOW, 1501)      \
    X(AFRICA_ELEPHANT_CLEAN, 1502)    \
    X(AFRICA_ELEPHANT_SCRATCH, 1503)  \
    X(AFRICA_ELEPHANT_SPOT, 1504)     \
    X(AFRICA_MONKEY, 1600)            \
    X(AFRICA_MONKEY_EAT, 1601)        \
    X(AFRICA_MONKEY_KEY, 1602)        \
    X(AFRICA_ZEBRA, 1700)             \
    X(AFRICA_ZEBRA_EAT, 1701)         \
    X(AFRICA_ZEBRA_PAINT, 1702)       \
    X(AFRICA_ZEBRA_STRIPS, 1703)      \
    X(AUTUMN_AUTUMN, 2000)            \
    X(AUTUMN_FIND_HEDGEHOG, 2100)     \
    X(AUTUMN_FIND_RABBIT, 2101)       \
    X(AUTUMN_FIND_SQUIRREL, 2102)     \
    X(AUTUMN_FIND_WOLF, 2103)         \
    X(AUTUMN_PROBLEM_AUTUMN, 2200)    \
    X(AUTUMN_PROBLEM_HEDGEHOG, 2210)  \
    X(AUTUMN_PROBLEM_RABBIT, 2211)    \
    X(AUTUMN_PROBLEM_SQUIRREL, 2212)  \
    X(AUTUMN_PROBLEM_WOLF, 2213)      \
    X(AUTUMN_HELP_HEDGEHOG, 2300)     \
    X(AUTUMN_HELP_RABBIT, 2301)       \
    X(AUTUMN_HELP_SQUIRREL, 2302)     \
    X(AUTUMN_HELP_WOLF, 2303)         \
    X(AUTUMN_HEDGEHOG, 2400)          \
    X(AUTUMN_HEDGEHOG_BANK, 2401)     \
    X(AUTUMN_HEDGEHOG_MICROB, 2402)   \
    X(AUTUMN_RABBIT, 2500)            \
    X(AUTUMN_RABBIT_BANDAGE, 2501)    \
    X(AUTUMN_RABBIT_BINJECTION, 2502) \
    X(AUTUMN_RABBIT_HEART, 2503)      \
    X(AUTUMN_RABBIT_PATCH, 2504)      \
    X(AUTUMN_RABBIT_THIS, 2505)       \
    X(AUTUMN_SQUIRREL, 2600)          \
    X(AUTUMN_SQUIRREL_FIND, 2601)     \
    X(AUTUMN_SQUIRREL_FLOWER, 2602)   \
    X(AUTUMN_SQUIRREL_LAND, 2603)     \
    X(AUTUMN_SQUIRREL_LEAFS, 2604)    \
    X(AUTUMN_SQUIRREL_PROBLEM, 2605)  \
    X(AUTUMN_SQUIRREL_SEED, 2606)     \
    X(AUTUMN_SQUIRREL_WATER, 2607)    \
    X(AUTUMN_WOLF, 2700)              \
    X(AUTUMN_WOLF_CARIES, 2701)       \
    X(AUTUMN_WOLF_PLOMB, 2702)        \
    X(AUTUMN_WOLF_STONE, 2703)        \
    X(AUTUMN_WOLF_TOOTHPASTE, 2704)   \
    X(AUTUMN_WOLF_TWEEZERS, 2705)     \
    X(SEA_SEA, 3000)                  \
    X(SEA_FIND_FISH, 3100)            \
    X(SEA_FIND_JELLYFISH, 3101)       \
    X(SEA_FIND_LEMUR, 3102)           \
    X(SEA_FIND_TURTLE, 3103)          \
    X(SEA_PROBLEM_SEA_1, 3200)        \
    X(SEA_PROBLEM_SEA_2, 3201)        \
    X(SEA_PROBLEM_FISH, 3210)         \
    X(SEA_PROBLEM_JELLYFISH, 3211)    \
    X(SEA_PROBLEM_LEMUR, 3212)        \
    X(SEA_PROBLEM_TURTLE, 3213)       \
    X(SEA_HELP_FISH, 3300)            \
    X(SEA_HELP_JELLYFISH, 3301)       \
    X(SEA_HELP_LEMUR, 3302)           \
    X(SEA_HELP_TURTLE, 3303)          \
    X(SEA_FISH, 3400)                 \
    X(SEA_FISH_BALL, 3401)            \
    X(SEA_FISH_DROPS, 3402)           \
    X(SEA_FISH_MIXTURE, 3403)         \
    X(SEA_FISH_SPRAY, 3404)           \
    X(SEA_JELLYFISH, 3500)            \
    X(SEA_JELLYFISH_ALGAE, 3501)      \
    X(SEA_JELLYFISH_SEA, 3502)        \
    X(SEA_JELLYFISH_TABLET, 3503)     \
    X(SEA_LEMUR, 3600)                \
    X(SEA_LEMUR_BYE, 3601)            \
    X(SEA_LEMUR_SHIP, 3602)           \
    X(SEA_TURTLE, 3700)               \
    X(SEA_TURTLE_BUCKET, 3701)        \
    X(SEA_TURTLE_EGGS, 3702)          \
    X(WINTER_WINTER, 4000)            \
    X(WINTER_FIND_ANT, 4100)          \
    X(WINTER_FIND_BEAR, 4101)         \
    X(WINTER_FIND_FOX, 4102)          \
    X(WINTER_FIND_YAK, 4103)          \
    X(WINTER_PROBLEM_WINTER_1, 4200)  \
    X(WINTER_PROBLEM_WINTER_2, 4201)  \
    X(WINTER_PROBLEM_ANT, 4210)       \
    X(WINTER_PROBLEM_BEAR, 4211)      \
    X(WINTER_PROBLEM_FOX, 4212)       \
    X(WINTER_PROBLEM_YAK, 4213)       \
    X(WINTER_HELP_ANT, 4300)          \
    X(WINTER_HELP_BEAR, 4301)         \
    X(WINTER_HELP_FOX, 4302)          \
    X(WINTER_HELP_YAK, 4303)          \
    X(WINTER_ANT, 4400)               \
    X(WINTER_ANT_CASTLE, 4401)        \
    X(WINTER_ANT_SNOW, 4402)          \
    X(WINTER_BEAR, 4500)              \
    X(WINTER_BEAR_DEN, 4501)          \
    X(WINTER_BEAR_LEAFS, 4502)        \
    X(WINTER_BEAR_STONES, 4503)       \
    X(WINTER_FOX, 4600)               \
    X(WINTER_FOX_CATCH, 4601)         \
    X(WINTER_FOX_PRODUCTS, 4602)      \
    X(WINTER_YAK, 4700)               \
    X(WINTER_YAK_NAILS, 4701)         \
    X(WINTER_YAK_STAIR, 4702)         \
    X(WINTER_YAK_EAT, 4703)           \
    X(ALL, 999999)

// Values are sparse and grouped. From 1000 on, the thousands digit is the world (1 AFRICA to 4
// WINTER) and the hundreds digit is FIND (1), PROBLEM (2), HELP (3) or one animal's own lines (4
// to 7). Across FIND, PROBLEM and HELP the last digit keeps the same animal: 1101, 1211 and 1301
// are the giraffe. The animal blocks can differ from that order: the giraffe has 1400 and the
// elephant 1500, so do not compute one from the other. The fixed 32-bit type can also hold values
// in the gaps, such as 10.
enum class VOICE_TYPE : std::int32_t {
// Turns one list entry into one enumerator: X(MENU_HI, 1) becomes MENU_HI = 1 and a comma. The
// comma left after ALL is legal in an enum. Only this helper is undefined afterwards; the list
// macro stays available for other expansions.
#define PJ_VOICE_TYPE_ENUMERATOR(name, value) name = value,
    // TRUE and FALSE must not be macros at this point. Windows headers, for example, define them
    // as 1 and 0, and the expansion would then yield 1 = 100 instead of TRUE = 100 and fail to
    // compile. A repeated name is an error too, but a repeated value is accepted and makes two
    // lines equal, so check new numbers by hand.
    PJ_VOICE_TYPE_MEMBERS(PJ_VOICE_TYPE_ENUMERATOR)
#undef PJ_VOICE_TYPE_ENUMERATOR
};

// Asking for the name and then for the path of a numbered line makes two draws, which may name
// different recordings; for TRUE and FALSE they must differ once there is more than one variant. A
// caller that needs both should request the path once and take the part after its last slash. The
// remembered variants are shared by the whole program without a lock, so keep the calls on one
// thread.
class VoiceDefines {
public:
    // The voice name with "-" and the language code ("menu_hi-ru", "Good_03-en");
    // "" for NONE, ALL, AUTUMN_SQUIRREL_PROBLEM, values that are not members, and
    // when the language code is not a plain tag (logged). TRUE and FALSE never
    // repeat their previous variant while the language has more than one.
    static std::string GetVoiceStrByType(VOICE_TYPE type);
    // "Sounds/Voice/<code>/<voice name>" from one fresh draw. A language code
    // that is not a plain tag never enters the path: both parts are then empty.
    static std::string GetVoicePath(VOICE_TYPE type);
    // Takes no VOICE_TYPE, so a caller cannot ask here for the level of one particular line.
    static float GetVolume();

    // Forgets the previous TRUE and FALSE variants (a new run, as in tests).
    static void ResetForNewRun();

private:
    // Variant of the last FALSE line; -1 stands for no previous one, which leaves the first draw
    // unrestricted. Being inline, it is a single variable however many sources include this
    // header, and its constant initial value is in place before any constructor of a global runs.
    static inline std::int32_t prevFalseId = -1;
    // Kept apart from prevFalseId so that the rule holds for each answer separately: in the
    // sequence TRUE, FALSE, TRUE the second TRUE must still differ from the first.
    static inline std::int32_t prevTrueId = -1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The voice table: one row per language. Adding a language is a row here, its
// code in audio/VoiceLanguages.h and in the voice runs of
// tools/soundgen/CMakeLists.txt.
//
// The voices are espeak-ng's, a little slower and higher than its defaults and
// with its female variant f3, livelier in pitch: a grown-up talking to a small
// child. Tonal Chinese keeps its pitch range near the default, where the tones
// stay clear. English has a recorded speaker's model in Festival, which a
// speech recogniser understands far better than espeak-ng's English; it too
// speaks a little slower and higher than its own.

#include <algorithm>
#include <iterator>

#include "VoiceLanguage.h"

namespace soundgen {
namespace {

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;
constexpr Gender N = Gender::Neuter;

// One form for every gender.
constexpr ColourForms same(std::string_view word) {
    return {word, word, word};
}

constexpr VoiceLanguage kLanguages[] = {
    {.code = "en",
     .voice = FestivalVoice{"cmu_us_slt_arctic_hts", 0.9, 2.0},
     .pattern = "{colour} {shape}!",
     .colours = {same("red"), same("orange"), same("yellow"), same("green"), same("blue"),
                 same("purple"), same("pink")},
     .shapes = {{{"circle", M},
                 {"heart", M},
                 {"triangle", M},
                 {"square", M},
                 {"star", M},
                 {"bean", M},
                 {"flower", M}}}},
    {.code = "ru",
     .voice = EspeakVoice{"ru+f3", 140, 68, 75},
     .pattern = "{colour} {shape}!",
     .colours = {{{"красный", "красная", "красное"},
                  {"оранжевый", "оранжевая", "оранжевое"},
                  {"жёлтый", "жёлтая", "жёлтое"},
                  {"зелёный", "зелёная", "зелёное"},
                  {"синий", "синяя", "синее"},
                  {"фиолетовый", "фиолетовая", "фиолетовое"},
                  {"розовый", "розовая", "розовое"}}},
     .shapes = {{{"круг", M},
                 {"сердечко", N},
                 {"треугольник", M},
                 {"квадрат", M},
                 {"звезда", F},
                 {"фасолька", F},
                 {"цветок", M}}}},
    // Without an article the adjective takes its strong ending: roter Stern, rote Blume,
    // rotes Herz. Rosa does not decline.
    {.code = "de",
     .voice = EspeakVoice{"de+f3", 145, 68, 75},
     .pattern = "{colour} {shape}!",
     .colours = {{{"roter", "rote", "rotes"},
                  {"oranger", "orange", "oranges"},
                  {"gelber", "gelbe", "gelbes"},
                  {"grüner", "grüne", "grünes"},
                  {"blauer", "blaue", "blaues"},
                  {"violetter", "violette", "violettes"},
                  same("rosa")}},
     .shapes = {{{"Kreis", M},
                 {"Herz", N},
                 {"Dreieck", N},
                 {"Quadrat", N},
                 {"Stern", M},
                 {"Bohne", F},
                 {"Blume", F}}}},
    {.code = "fr",
     .voice = EspeakVoice{"fr+f3", 145, 68, 75},
     .pattern = "{shape} {colour} !",
     .colours = {{same("rouge"),
                  same("orange"),
                  same("jaune"),
                  {"vert", "verte", "vert"},
                  {"bleu", "bleue", "bleu"},
                  {"violet", "violette", "violet"},
                  same("rose")}},
     .shapes = {{{"cercle", M},
                 {"cœur", M},
                 {"triangle", M},
                 {"carré", M},
                 {"étoile", F},
                 {"haricot", M},
                 {"fleur", F}}}},
    {.code = "es",
     .voice = EspeakVoice{"es+f3", 145, 68, 75},
     .pattern = "¡{shape} {colour}!",
     .colours = {{{"rojo", "roja", "rojo"},
                  same("naranja"),
                  {"amarillo", "amarilla", "amarillo"},
                  same("verde"),
                  same("azul"),
                  {"morado", "morada", "morado"},
                  same("rosa")}},
     .shapes = {{{"círculo", M},
                 {"corazón", M},
                 {"triángulo", M},
                 {"cuadrado", M},
                 {"estrella", F},
                 {"judía", F},
                 {"flor", F}}}},
    {.code = "it",
     .voice = EspeakVoice{"it+f3", 145, 68, 75},
     .pattern = "{shape} {colour}!",
     .colours = {{{"rosso", "rossa", "rosso"},
                  same("arancione"),
                  {"giallo", "gialla", "giallo"},
                  same("verde"),
                  same("blu"),
                  same("viola"),
                  same("rosa")}},
     .shapes = {{{"cerchio", M},
                 {"cuore", M},
                 {"triangolo", M},
                 {"quadrato", M},
                 {"stella", F},
                 {"fagiolo", M},
                 {"fiore", M}}}},
    {.code = "pt_BR",
     .voice = EspeakVoice{"pt-br+f3", 145, 68, 75},
     .pattern = "{shape} {colour}!",
     .colours = {{{"vermelho", "vermelha", "vermelho"},
                  same("laranja"),
                  {"amarelo", "amarela", "amarelo"},
                  same("verde"),
                  same("azul"),
                  {"roxo", "roxa", "roxo"},
                  same("rosa")}},
     .shapes = {{{"círculo", M},
                 {"coração", M},
                 {"triângulo", M},
                 {"quadrado", M},
                 {"estrela", F},
                 {"feijão", M},
                 {"flor", F}}}},
    // Colour, 的, then the noun, as one says it to a child; a bare naming takes no counter.
    // The voice reads characters through its pinyin dictionary (the plain cmn voice speaks
    // the tone digits in English).
    {.code = "zh_CN",
     .voice = EspeakVoice{"cmn-latn-pinyin+f3", 140, 68, 55},
     .pattern = "{colour}的{shape}！",
     .colours = {same("红色"), same("橙色"), same("黄色"), same("绿色"), same("蓝色"), same("紫色"),
                 same("粉色")},
     .shapes = {{{"圆圈", M},
                 {"爱心", M},
                 {"三角形", M},
                 {"正方形", M},
                 {"星星", M},
                 {"豆子", M},
                 {"花朵", M}}}},
    // In kana, which espeak-ng reads (it has no kanji readings). Adjectives in
    // -i stand before the noun as they are, colour nouns take の.
    {.code = "ja",
     .voice = EspeakVoice{"ja+f3", 140, 68, 70},
     .pattern = "{colour} {shape}！",
     .colours = {same("あかい"), same("オレンジの"), same("きいろい"), same("みどりの"),
                 same("あおい"), same("むらさきの"), same("ピンクの")},
     .shapes = {{{"まる", M},
                 {"ハート", M},
                 {"さんかく", M},
                 {"しかく", M},
                 {"ほし", M},
                 {"まめ", M},
                 {"はな", M}}}},
    {.code = "uk",
     .voice = EspeakVoice{"uk+f3", 140, 68, 75},
     .pattern = "{colour} {shape}!",
     .colours = {{{"червоний", "червона", "червоне"},
                  {"помаранчевий", "помаранчева", "помаранчеве"},
                  {"жовтий", "жовта", "жовте"},
                  {"зелений", "зелена", "зелене"},
                  {"синій", "синя", "синє"},
                  {"фіолетовий", "фіолетова", "фіолетове"},
                  {"рожевий", "рожева", "рожеве"}}},
     .shapes = {{{"коло", N},
                 {"сердечко", N},
                 {"трикутник", M},
                 {"квадрат", M},
                 {"зірка", F},
                 {"квасолька", F},
                 {"квітка", F}}}},
    {.code = "pl",
     .voice = EspeakVoice{"pl+f3", 140, 68, 75},
     .pattern = "{colour} {shape}!",
     .colours = {{{"czerwony", "czerwona", "czerwone"},
                  {"pomarańczowy", "pomarańczowa", "pomarańczowe"},
                  {"żółty", "żółta", "żółte"},
                  {"zielony", "zielona", "zielone"},
                  {"niebieski", "niebieska", "niebieskie"},
                  {"fioletowy", "fioletowa", "fioletowe"},
                  {"różowy", "różowa", "różowe"}}},
     .shapes = {{{"koło", N},
                 {"serduszko", N},
                 {"trójkąt", M},
                 {"kwadrat", M},
                 {"gwiazda", F},
                 {"fasolka", F},
                 {"kwiatek", M}}}},
    // The adjective follows the noun and agrees with it; vowelled, because
    // espeak-ng guesses the vowels of unvowelled words, in the pausal form one
    // says aloud.
    {.code = "ar",
     .voice = EspeakVoice{"ar+f3", 135, 68, 75},
     .pattern = "{shape} {colour}!",
     .colours = {{{"أَحْمَر", "حَمْرَاء", "أَحْمَر"},
                  {"بُرْتُقَالِيّ", "بُرْتُقَالِيَّة", "بُرْتُقَالِيّ"},
                  {"أَصْفَر", "صَفْرَاء", "أَصْفَر"},
                  {"أَخْضَر", "خَضْرَاء", "أَخْضَر"},
                  {"أَزْرَق", "زَرْقَاء", "أَزْرَق"},
                  {"بَنَفْسَجِيّ", "بَنَفْسَجِيَّة", "بَنَفْسَجِيّ"},
                  {"وَرْدِيّ", "وَرْدِيَّة", "وَرْدِيّ"}}},
     .shapes = {{{"دَائِرَة", F},
                 {"قَلْب", M},
                 {"مُثَلَّث", M},
                 {"مُرَبَّع", M},
                 {"نَجْمَة", F},
                 {"حَبَّة فُول", F},
                 {"زَهْرَة", F}}}},
};

void replace(std::string& text, std::string_view slot, std::string_view word) {
    const std::size_t at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), word);
}

}  // namespace

const VoiceLanguage* findVoiceLanguage(std::string_view code) {
    const auto* found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                     [code](const VoiceLanguage& l) { return l.code == code; });
    return found == std::end(kLanguages) ? nullptr : found;
}

std::string figureName(const VoiceLanguage& language, ColourWord colour, FigureType shape) {
    const ShapeNoun& noun = language.shapes[static_cast<std::size_t>(shape)];
    const ColourForms& forms = language.colours[static_cast<std::size_t>(colour)];
    std::string text(language.pattern);
    replace(text, "{colour}", forms[static_cast<std::size_t>(noun.gender)]);
    replace(text, "{shape}", noun.word);
    return text;
}

}  // namespace soundgen

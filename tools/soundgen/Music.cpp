// SPDX-License-Identifier: GPL-3.0-or-later
#include "Music.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include "Instruments.h"
#include "audio/MusicTracks.h"
#include "synth/Filter.h"
#include "synth/Loudness.h"
#include "synth/Noise.h"

namespace soundgen {
namespace {

enum class Lead { Marimba, Kalimba, Celesta, Flute };

// A track opens softly instead of at full strength in mid-phrase.
constexpr double kFadeInSeconds = 0.5;

// A chord as semitones above the key's tonic.
using Chord = std::array<int, 3>;
constexpr Chord I{0, 4, 7};
constexpr Chord ii{2, 5, 9};
constexpr Chord IV{5, 9, 12};
constexpr Chord V{7, 11, 14};
constexpr Chord vi{9, 12, 16};

struct Style {
    MusicId music;  // the track is this identifier's
    std::uint64_t seed;
    double bpm;
    int bars;                     // a multiple of 4; the loop's length
    int tonic;                    // MIDI note of the tonic in the melody's octave
    std::array<Chord, 4> chords;  // one per bar, repeated; the last leads back to the first
    Lead lead;
    float busyness;  // 0..1: how many of the melody's slots sound
    bool arpeggio = false;
    bool shaker = false;
    bool drum = false;
    bool waves = false;
};

const Style kStyles[] = {
    {.music = MusicId::Autumn,
     .seed = 2001,
     .bpm = 84,
     .bars = 16,
     .tonic = 74,
     .chords = {I, vi, IV, V},
     .lead = Lead::Marimba,
     .busyness = 0.55f},
    {.music = MusicId::AutumnQuest,
     .seed = 2002,
     .bpm = 100,
     .bars = 20,
     .tonic = 74,
     .chords = {I, IV, vi, V},
     .lead = Lead::Marimba,
     .busyness = 0.75f,
     .arpeggio = true,
     .shaker = true},
    {.music = MusicId::Africa,
     .seed = 1001,
     .bpm = 96,
     .bars = 16,
     .tonic = 77,
     .chords = {I, IV, I, V},
     .lead = Lead::Kalimba,
     .busyness = 0.6f,
     .shaker = true,
     .drum = true},
    {.music = MusicId::AfricaQuest,
     .seed = 1002,
     .bpm = 112,
     .bars = 20,
     .tonic = 77,
     .chords = {I, IV, ii, V},
     .lead = Lead::Kalimba,
     .busyness = 0.8f,
     .arpeggio = true,
     .shaker = true,
     .drum = true},
    {.music = MusicId::Sea,
     .seed = 3001,
     .bpm = 70,
     .bars = 12,
     .tonic = 72,
     .chords = {I, vi, ii, V},
     .lead = Lead::Flute,
     .busyness = 0.4f,
     .waves = true},
    {.music = MusicId::SeaQuest,
     .seed = 3002,
     .bpm = 90,
     .bars = 16,
     .tonic = 72,
     .chords = {I, IV, vi, V},
     .lead = Lead::Flute,
     .busyness = 0.6f,
     .arpeggio = true,
     .waves = true},
    {.music = MusicId::Winter,
     .seed = 4001,
     .bpm = 76,
     .bars = 12,
     .tonic = 79,
     .chords = {I, vi, IV, V},
     .lead = Lead::Celesta,
     .busyness = 0.5f},
    {.music = MusicId::WinterQuest,
     .seed = 4002,
     .bpm = 96,
     .bars = 16,
     .tonic = 79,
     .chords = {I, IV, ii, V},
     .lead = Lead::Celesta,
     .busyness = 0.7f,
     .arpeggio = true,
     .shaker = true},
};

// The major pentatonic scale over two octaves from the tonic: kind to any chord.
constexpr std::array<int, 11> kScale{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

struct Note {
    double beat;   // from the start of the phrase
    double beats;  // length
    int semitone;  // above the tonic
};

// Melody rhythms of one bar, in beats.
const std::vector<std::vector<double>> kRhythms{
    {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {1, 1, 2}, {0.5, 0.5, 1, 2}, {1, 0.5, 0.5, 2},
};

bool inChord(int semitone, const Chord& chord) {
    for (const int c : chord)
        if ((semitone - c) % 12 == 0) return true;
    return false;
}

// Four bars of melody: a walk along the scale in small steps that lands on a
// chord tone at each bar's start and rests on a long chord tone at the end.
std::vector<Note> composePhrase(const Style& style, Noise& random) {
    std::vector<Note> notes;
    int at = 4;  // index into kScale
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = style.chords[static_cast<std::size_t>(bar)];
        const bool last = bar == 3;
        const auto& rhythm = last ? std::vector<double>{1, 1, 2}
                                  : kRhythms[static_cast<std::size_t>(random.pick(6))];
        double beat = bar * 4.0;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            const bool strong = i == 0 || (last && i + 1 == rhythm.size());
            const int steps[] = {-2, -1, -1, 0, 1, 1, 2};
            at = std::clamp(at + steps[random.pick(7)], 0, static_cast<int>(kScale.size()) - 1);
            if (strong) {
                for (int d = 0; d < 3 && !inChord(kScale[static_cast<std::size_t>(at)], chord); ++d)
                    at = std::clamp(at + (d % 2 ? -d : d), 0, static_cast<int>(kScale.size()) - 1);
            }
            if (strong || random.unit() < style.busyness)
                notes.push_back({beat, rhythm[i], kScale[static_cast<std::size_t>(at)]});
            beat += rhythm[i];
        }
    }
    return notes;
}

// Notes come back bar after bar: each distinct one is rendered once.
class Notes {
public:
    const Sound& get(char instrument, double midi, double seconds,
                     const std::function<Sound()>& render) {
        const auto key = std::make_tuple(instrument, midi, std::lround(seconds * 1000));
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, render()).first;
        return it->second;
    }

    const Sound& lead(Lead lead, double midi, double seconds) {
        switch (lead) {
            case Lead::Marimba:
                return get('m', midi, 0, [=] { return marimba(midi); });
            case Lead::Kalimba:
                return get('k', midi, 0, [=] { return kalimba(midi); });
            case Lead::Celesta:
                return get('c', midi, 0, [=] { return celesta(midi); });
            case Lead::Flute:
                break;
        }
        const double held = std::max(0.3, seconds * 0.95);
        return get('f', midi, held, [=] { return flute(midi, held); });
    }

private:
    std::map<std::tuple<char, double, long>, Sound> cache_;
};

Sound compose(const Style& style) {
    const double beat = 60.0 / style.bpm;
    const double bar = 4 * beat;
    Sound loop = Sound::silence(kMusicRate, style.bars * bar);
    Noise random(style.seed);
    Notes notes;

    // Phrases A B A C …: the tune comes back every other phrase.
    const std::vector<Note> phrases[] = {composePhrase(style, random), composePhrase(style, random),
                                         composePhrase(style, random)};
    const float leadGain =
        style.lead == Lead::Flute ? 0.4f : 0.5f;  // a held flute sounds louder than a struck bar
    for (int p = 0; p < style.bars / 4; ++p) {
        const auto& phrase = phrases[p % 2 == 0 ? 0 : (p % 4 == 1 ? 1 : 2)];
        for (const Note& n : phrase) {
            const float accent = std::fmod(n.beat, 2.0) == 0 ? 1.0f : 0.85f;
            const float velocity = static_cast<float>(random.between(0.75, 1.0)) * accent;
            mixWrapped(loop, notes.lead(style.lead, style.tonic + n.semitone, n.beats * beat),
                       (p * 16 + n.beat) * beat, leadGain * velocity);
        }
    }

    for (int b = 0; b < style.bars; ++b) {
        const Chord& chord = style.chords[static_cast<std::size_t>(b % 4)];
        const double start = b * bar;
        // Pads overlap into the next bar so the chords hand over softly.
        for (const int c : chord) {
            const double midi = style.tonic - 12 + c;
            mixWrapped(loop, notes.get('p', midi, bar + 0.8, [=] { return pad(midi, bar + 0.8); }),
                       start, 0.12f);
        }

        const double root = style.tonic - 24 + chord[0] - (chord[0] > 6 ? 12 : 0);
        const Sound& low = notes.get('b', root, 1.6 * beat, [=] { return bass(root, 1.6 * beat); });
        mixWrapped(loop, low, start, 0.32f);
        mixWrapped(loop, low, start + 2 * beat, 0.26f);

        if (style.arpeggio) {
            // Up the chord and an octave, then back down, in eighths.
            const int up[] = {chord[0], chord[1], chord[2], chord[0] + 12,
                              chord[2], chord[1], chord[0], chord[1]};
            for (int e = 0; e < 8; ++e) {
                const double midi = style.tonic - 12 + up[e];
                mixWrapped(loop, notes.get('m', midi, 0, [=] { return marimba(midi); }),
                           start + e * beat / 2, 0.6f * 0.16f);
            }
        }
        if (style.shaker) {
            for (int e = 0; e < 8; ++e) {
                const float accent = e % 2 ? 1.0f : 0.55f;
                const std::uint64_t seed =
                    style.seed * 1000 + static_cast<std::uint64_t>(b * 8 + e);
                mixWrapped(loop, shaker(seed), start + e * beat / 2,
                           0.05f * accent * static_cast<float>(random.between(0.8, 1.0)));
            }
        }
        if (style.drum) {
            const double low = style.tonic - 24;
            const double fifth = style.tonic - 17;
            const Sound& deep = notes.get('d', low, 0, [=] { return logDrum(low); });
            mixWrapped(loop, deep, start, 0.22f);
            mixWrapped(loop, notes.get('d', fifth, 0, [=] { return logDrum(fifth); }),
                       start + 1.5 * beat, 0.7f * 0.22f);
            mixWrapped(loop, deep, start + 2.5 * beat, 0.8f * 0.22f);
        }
    }

    if (style.waves) {
        // A swell of soft noise every two bars, silent at each swell's edge.
        Noise noise(style.seed + 77);
        StateVariableFilter low(StateVariableFilter::Mode::Lowpass, 0.7);
        const double period = 2 * bar;
        for (std::size_t i = 0; i < loop.samples.size(); ++i) {
            const double t = static_cast<double>(i) / kMusicRate;
            const double swell = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / period);
            loop.samples[i] += 0.12f * static_cast<float>(swell * swell) *
                               low.process(noise.white(), 700, kMusicRate);
        }
    }

    OnePoleLowpass soften(4500, kMusicRate);
    Echo echo(0.75 * beat, 0.3f, 0.28f, kMusicRate);
    processLooped(loop, [&](float x) { return echo.process(soften.process(x)); });
    setGain(loop, kMusicLoudness - integratedLufs(loop));
    return withFadeIn(loop, kFadeInSeconds);
}

}  // namespace

std::vector<Recipe> musicRecipes() {
    std::vector<Recipe> out;
    for (const Style& style : kStyles)
        out.push_back({std::string(musicTrack(style.music)), [&style] { return compose(style); }});
    return out;
}

}  // namespace soundgen

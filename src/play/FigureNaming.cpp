// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/FigureNaming.h"

#include "audio/AudioController.h"
#include "audio/FigureLines.h"
#include "looks/FigurePaint.h"
#include "play/Figure.h"

void FigureNaming::name(AudioController& audio, const Figure& figure, float now) {
    if (now - lastNamed_ < kInterval || audio.isVoicePlaying() || !figure.paint) return;
    const FigurePaint& looks = *figure.paint;
    const auto index = static_cast<std::size_t>(looks.colorIndex());
    // A figure the pool made anew has its colour from its first frame on.
    if (looks.colorIndex() < 0 || index >= looks.colors.size()) return;
    const auto colour = colourWordOf(looks.colors[index].label);
    if (!colour) return;
    if (audio.playVoice(figureLine(*colour, figure.type)) > 0) lastNamed_ = now;
}

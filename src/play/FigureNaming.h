// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names figures aloud, as a grown-up playing beside the child would: a figure
// that has just appeared or changed is called by its colour and shape ("Red
// star!"), at most once every kInterval seconds and never over another voice
// line. The Voices switch and the language are the audio controller's.

class AudioController;
class Figure;

class FigureNaming {
public:
    // Seconds of the fixed-step clock from one name to the next, at the least.
    static constexpr float kInterval = 2;

    // Asks for the figure's name unless one was asked for less than kInterval
    // before `now` or a voice line is listed. A figure whose colour has no colour
    // word goes unnamed. Draws no random numbers, so that the play is the same
    // with the voices on and off.
    void name(AudioController& audio, const Figure& figure, float now);

private:
    float lastNamed_ = -kInterval;
};

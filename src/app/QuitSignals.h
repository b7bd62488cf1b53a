// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP ask the program to stop instead of killing it: the
// frame loop ends after the frame under way and the program exits as after any
// other quit (the window closes, the lock goes, the sound stops). A second such
// signal kills at once, for a program that no longer reaches its loop.
// SIGXFSZ is ignored: a write past the file-size limit fails instead.

class QuitSignals {
public:
    static void install();
    // True once one of the signals has come.
    static bool received();
};

/*
 * Turns a play mode into a string literal, which stays valid for the whole run. Some texts differ
 * from the enumerator: SplitAll gives total_disintegration and Swallow gives absorb.
 */
#include "play/PlayModeName.h"

const char* playModeName(PlayMode t) {
    switch (t) {
        case PlayMode::ChangeFigure:
            return "change_figure";
        case PlayMode::ChangePattern:
            return "change_pattern";
        case PlayMode::SplitAll:
            return "total_disintegration";
        case PlayMode::RemoveFigure:
            return "remove_figure";
        case PlayMode::AddFigure:
            return "add_figure";
        case PlayMode::Swallow:
            return "absorb";
        case PlayMode::Face:
            return "face";
        case PlayMode::FaceShake:
            return "face_shake";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "?";
}

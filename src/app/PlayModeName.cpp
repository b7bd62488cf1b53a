/*
 * Maps each play mode to a fixed string that the caller must not free.
 */
#include "app/PlayModeName.h"

const char* PlayModeName(GAME_TYPE t) {
    switch (t) {
        case GAME_TYPE::change_figure:
            return "change_figure";
        case GAME_TYPE::change_pattern:
            return "change_pattern";
        case GAME_TYPE::total_disintegration:
            return "total_disintegration";
        case GAME_TYPE::remove_figure:
            return "remove_figure";
        case GAME_TYPE::add_figure:
            return "add_figure";
        case GAME_TYPE::absorb:
            return "absorb";
        case GAME_TYPE::face:
            return "face";
        case GAME_TYPE::face_shake:
            return "face_shake";
        // Listed instead of a default, so compilers that check enum switches can still warn about
        // a mode without a name.
        case GAME_TYPE::COUNT:
            break;
    }
    return "?";
}

// kvrn_style_sets.h - skin constants that dialogs read as 16-bit numbers,
// taken from the skin once after it loads.
#pragma once

#include <cstdint>

// A constant the skin lacks (or gives as 0 or less) holds a usable value,
// so a dialog always has a size, a column and a box a column: the player
// filter dialog's the generator writes, the coach attribute dialog's those
// of the player attribute dialog (800 x 500, 4 columns of 15 boxes).
struct KVRN_STYLE_CONSTANTS {
    int16_t player_filter_dialog_width = 800;
    int16_t player_filter_dialog_height = 500;
    int16_t player_filter_dialog_number_of_rows = 10;
    int16_t attribute_player_filter_dialog_width = 800;
    int16_t attribute_player_filter_dialog_height = 500;
    int16_t attribute_coach_filter_dialog_number_of_columns = 4;
    int16_t attribute_coach_filter_dialog_number_of_rows = 15;
};

// Reads the constants from the current skin; load_or_build_skin calls it.
void load_kvrn_style_sets();
const KVRN_STYLE_CONSTANTS &kvrn_style_constants();

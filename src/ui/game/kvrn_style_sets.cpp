// kvrn_style_sets.cpp - the 16-bit skin constants of the dialogs.
#include "ui/game/kvrn_style_sets.h"

#include <limits>

#include "ui/game/skin_loader.h"

namespace {

// Keeps one program-wide copy of the dialogs' skin constants, narrowed to 16 bits.
// load_kvrn_style_sets fills it through get_style_constant, and kvrn_style_constants hands out the
// same object read-only, so a reader that comes before the first load sees the struct's defaults.
KVRN_STYLE_CONSTANTS &constants()
{
    static KVRN_STYLE_CONSTANTS state;
    return state;
}

// The range is checked before the cast, because a bare cast would wrap: 40000 would become -25536.
// 640 passes through, while 0, negatives and values above 32767 give the fallback.
int16_t short_style_constant_or(const char *name, int16_t fallback)
{
    const int32_t value = get_style_constant(name);
    if (value <= 0 || value > std::numeric_limits<int16_t>::max())
        return fallback;
    return static_cast<int16_t>(value);
}

}  // namespace

void load_kvrn_style_sets()
{
    // The defaults come from a fresh struct and not from the loaded state, so a reload whose skin
    // lacks a constant returns to the default instead of keeping the previous number.
    const KVRN_STYLE_CONSTANTS fallback;
    KVRN_STYLE_CONSTANTS &loaded = constants();
    loaded.player_filter_dialog_width =
        short_style_constant_or("PLAYER_FILTER_DIALOG_WIDTH", fallback.player_filter_dialog_width);
    loaded.player_filter_dialog_height =
        short_style_constant_or("PLAYER_FILTER_DIALOG_HEIGHT", fallback.player_filter_dialog_height);
    loaded.player_filter_dialog_number_of_rows = short_style_constant_or(
        "PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", fallback.player_filter_dialog_number_of_rows);
    loaded.attribute_player_filter_dialog_width = short_style_constant_or(
        "ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH", fallback.attribute_player_filter_dialog_width);
    loaded.attribute_player_filter_dialog_height = short_style_constant_or(
        "ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT", fallback.attribute_player_filter_dialog_height);
    loaded.attribute_coach_filter_dialog_number_of_columns =
        short_style_constant_or("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS",
                    fallback.attribute_coach_filter_dialog_number_of_columns);
    loaded.attribute_coach_filter_dialog_number_of_rows =
        short_style_constant_or("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS",
                    fallback.attribute_coach_filter_dialog_number_of_rows);
}

const KVRN_STYLE_CONSTANTS &kvrn_style_constants()
{
    return constants();
}

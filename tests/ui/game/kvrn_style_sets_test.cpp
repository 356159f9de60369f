// kvrn_style_sets_test.cpp - the dialogs' 16-bit skin constants: what the
// skin gives, and the generator's sizes for what it lacks or cannot hold.
#include "ui/game/kvrn_style_sets.h"

#include <gtest/gtest.h>

#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"

namespace {

// Loads the dialog constants three times (with a newly set up skin, with four constants added by
// hand, and after the skin is freed) and checks what kvrn_style_constants() then hands out. A
// change to the skin shows only after another load_kvrn_style_sets(), so each step ends with one.
// A default-constructed KVRN_STYLE_CONSTANTS supplies the sizes to fall back on.
TEST(KvrnStyleSets, TheSkinsConstantsOrTheGeneratorsSizes)
{
    init_current_skin();
    load_kvrn_style_sets();
    const KVRN_STYLE_CONSTANTS fallback;
    EXPECT_EQ(kvrn_style_constants().player_filter_dialog_width, 800);
    EXPECT_EQ(kvrn_style_constants().player_filter_dialog_number_of_rows, 10);

    // 70000 is above 65535 and 0 is refused as a row count, so both leave the fallback in place,
    // while 640 and 480 are taken.
    const struct {
        const char *name, *value;
    } constants[] = {{"PLAYER_FILTER_DIALOG_WIDTH", "640"},
                     {"PLAYER_FILTER_DIALOG_HEIGHT", "70000"},   // no 16-bit number
                     {"PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", "0"},
                     {"ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT", "480"}};
    for (const auto &constant : constants) {
        WM_DLX_CONSTANT_INFO *record = current_skin->add_constant();
        record->name = constant.name;
        record->value.set_from_text(PARAMETER_SLOT::VALUE, constant.value);
    }
    current_skin->sort_lists();
    load_kvrn_style_sets();
    const KVRN_STYLE_CONSTANTS &loaded = kvrn_style_constants();
    EXPECT_EQ(loaded.player_filter_dialog_width, 640);
    EXPECT_EQ(loaded.player_filter_dialog_height, fallback.player_filter_dialog_height);
    EXPECT_EQ(loaded.player_filter_dialog_number_of_rows, fallback.player_filter_dialog_number_of_rows);
    // No record was added for this width, so it keeps its fallback although the height beside it
    // was loaded.
    EXPECT_EQ(loaded.attribute_player_filter_dialog_width, fallback.attribute_player_filter_dialog_width);
    EXPECT_EQ(loaded.attribute_player_filter_dialog_height, 480);

    free_current_skin();
    load_kvrn_style_sets();
    EXPECT_EQ(kvrn_style_constants().player_filter_dialog_width, 800);
}

}  // namespace

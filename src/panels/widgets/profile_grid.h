// profile_grid.h - KVRN_PROFILE_PANEL_GRID, the framed box of a profile
// view: a title row over rows of a label and its value (graded by colour),
// a link or a small button, and the person's picture on the right.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class IMAGE;
class WM_BUTTON;
class WM_DLX_APP_INFO;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;

// add_entry's flags: 0x1 greys the label; the first value bit set picks
// the value's style.
constexpr uint32_t PROFILE_ENTRY_GREYED = 0x1, PROFILE_ENTRY_VERY_HIGH = 0x2, PROFILE_ENTRY_HIGH = 0x4,
                   PROFILE_ENTRY_MEDIUM = 0x8, PROFILE_ENTRY_LOW = 0x10, PROFILE_ENTRY_VERY_LOW = 0x20,
                   PROFILE_ENTRY_LONG_TEXT = 0x40, PROFILE_ENTRY_POSITIVE_CASH = 0x80,
                   PROFILE_ENTRY_NEGATIVE_CASH = 0x100;
// What a button entry hands the page with its value.
constexpr intptr_t PROFILE_BUTTON_COMMAND = 200;

class KVRN_PROFILE_PANEL_GRID : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent; row_count rows share the height, the
    // title in row 0; values start label_width pixels in.
    KVRN_PROFILE_PANEL_GRID(int left, int top, int right, int bottom, int16_t row_count, const char *title,
                            int16_t label_width);
    ~KVRN_PROFILE_PANEL_GRID() override;

    // Each replaces what the row held; null for a row below 1. Rows past
    // the count are made and scroll.
    WM_SCRIPT *add_entry(int row, const char *label, const char *value, uint32_t entry_flags);
    // A link to the global command callback_id with extra as its word.
    WM_BUTTON *add_link_entry(int row, const char *label, const char *value, intptr_t callback_id,
                              intptr_t link_extra);
    // A small button that hands the page PROFILE_BUTTON_COMMAND and value.
    WM_BUTTON *add_button_entry(int row, const char *caption, intptr_t value);
    // A title-styled text in row 0 to row_count - 1; others are ignored.
    void set_row_text(int row, const char *text);
    // A copy of the image at the right of the entry rows, outlined, scaled
    // down to their height less the margins when taller.
    void set_picture(const IMAGE *image);

    int16_t label_width = 0;
    WM_DLX_APP_INFO *style_list = nullptr;
    WM_GRID *grid = nullptr;
    int16_t row_count = 0;
    WM_IMAGE *picture = nullptr;

private:
    void add_label(WM_SCREEN_OBJECT *value, const char *label, bool greyed);
};

// rating_panel.h - RATING_PANEL, one rating (and its potential) in a grid
// cell or a profile row: a segmented bar with a number box, or coloured
// numbers under the preference "Player Rating Bars" ("Numbers Only").
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class RATING_PANEL : public WM_SCREEN_OBJECT {
public:
    // rating and potential are internal 0..200 values, scale the display
    // scale of rating (0 shows nothing); a potential of 0 or less is none.
    // The panel starts empty: the first resize builds it.
    RATING_PANEL(int32_t rating, int32_t scale, bool show_number, bool right_aligned,
                 int32_t potential);
    ~RATING_PANEL() override;

    // Builds again when the size changes, not otherwise.
    void resize(int new_width, int new_height, bool children_too) override;
    bool create_objects();
    // The value style of a rating on the panel's scale.
    WM_STYLE_SET *get_value_style(int32_t value) const;

    int32_t rating = 0;
    int32_t potential = 0;
    int32_t scale = 0;
    uint8_t show_number = 0;
    uint8_t right_aligned = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    WM_SCRIPT *background = nullptr;
    const WM_STYLE_SET *background_style = nullptr;

private:
    void build_bar(int width, int height);
    void build_numbers(int width, int height);
};

// The segments a rating fills on its display scale (0..20, a value above
// the 1-to-20 scale's top left as it is).
int rating_bar_segments(int32_t scale, int32_t internal_rating);
// The skin image of a series ("RATING_BAR_", "RATING_BAR_CURRENT_",
// "RATING_BAR_POTENTIAL_") for a segment count: empty for none, the 20th
// for 20 or more.
std::string rating_bar_image_name(const char *series, int segments);

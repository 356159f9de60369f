// progress_bar.h - WM_PROGRESS_BAR, a horizontal or vertical bar that shows
// a value between a minimum and a maximum, with its percentage (or a text
// of its own) written over it. It may follow a PARAMETER it is given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/parameter.h"
#include "ui/toolkit/screen_object.h"

class WM_STYLE_SET;

// Extended style flags of progress bars.
constexpr uint32_t SSEF_PB_ONLY_DRAW_BAR = 0x80000, SSEF_PB_VERTICAL = 0x100000,
                   SSEF_PB_NO_SHADING = 0x200000, SSEF_PB_POSITION_TEXT_ON_BAR = 0x400000,
                   SSEF_PB_DRAW_ALT_PERCENTAGE = 0x800000;

class WM_PROGRESS_BAR : public WM_SCREEN_OBJECT {
public:
    // With a source the bar reads value, minimum and maximum from it each
    // update; the source is not owned.
    WM_PROGRESS_BAR(const WM_STYLE_SET *style, int left, int top, int right, int bottom,
                    const PARAMETER *source = nullptr);
    ~WM_PROGRESS_BAR() override;

    int update(bool dialog_mode) override;
    void draw() override;

    void set_range(int32_t minimum, int32_t maximum);
    // Where the bar stands between minimum and maximum.
    void set_position(int32_t position);
    // Shown in place of the percentage; null or empty goes back to it.
    void set_text(const char *text);
    // 0 to 100.
    int percentage() const;
    int32_t get_position() const { return value; }

    uint32_t bar_flags = 0;   // the style's extended flags
    uint32_t background_colour = 0, bar_colour = 0, text_colour = 0xFF000000,
             gradient_end_colour = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;

private:
    // Reads the source; a change redraws.
    void refresh_state();

    const PARAMETER *source;
    int32_t minimum = 0, maximum = 100, value = 0;
    std::string text;
};

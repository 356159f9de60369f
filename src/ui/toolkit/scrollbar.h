// scrollbar.h - WM_SCROLLBAR, a scroll bar over a PARAMETER that another
// object owns: vertical, a larger value towards the top, or horizontal when
// wider than high, a larger value to the right (a slider). It steps by the
// wheel (while it is the wheel target), jumps a page on a click in the
// track and follows a dragged slider; a disabled bar only shows its value.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"

class PARAMETER;
class WM_SCROLLBAR;

// Step types of the step callback.
constexpr int SCROLL_LINE_UP = 1, SCROLL_LINE_DOWN = 2, SCROLL_PAGE_UP = 3,
              SCROLL_PAGE_DOWN = 4;
using WM_SCROLL_STEP_CALLBACK = int32_t (*)(WM_SCROLLBAR *bar, int step_type);

class WM_SCROLLBAR : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive; the value is not owned.
    WM_SCROLLBAR(const WM_STYLE_SET *style, int left, int top, int right, int bottom,
                 PARAMETER *value, int reserved);
    ~WM_SCROLLBAR() override;

    int monitor() override;
    void draw() override;

    // After the slider length or the value's range changed.
    void recompute();
    bool is_horizontal() const { return width > height; }
    int get_track_length() const { return is_horizontal() ? width : height; }
    // The slider's start along the track (its top, or its left edge when
    // horizontal), relative to the bar, as drawn.
    int slider_top() const;
    // Moves the value by a step of the given type (the callback's, else
    // the fixed step; a page is the track length).
    void apply_step(int step_type);

    int16_t step = 1;
    int16_t slider_length = 16;
    WM_SCROLL_STEP_CALLBACK step_callback = nullptr;
    PARAMETER *value = nullptr;
    // Called (bar, change_data, 0) once for each change the user makes;
    // never for a value code sets in the parameter.
    WM_CALLBACK change_callback = nullptr;
    intptr_t change_data = 0;
    bool enabled = true;

private:
    void set_value(int64_t new_value);

    WM_STYLE_SET style;
    bool dragging = false;
    int drag_offset = 0;   // pointer y minus slider top at the press
    bool was_down = false;
};

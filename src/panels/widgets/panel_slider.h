// panel_slider.h - PANEL_SLIDER, a horizontal slider bound to an integer
// setting of the game: every move writes the setting at once, within its
// bounds; a disabled slider only shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/screen_object.h"

class PARAMETER;
class WM_DLX_APP_INFO;
class WM_SCRIPT;
class WM_SCROLLBAR;

class PANEL_SLIDER : public WM_SCREEN_OBJECT {
public:
    // The setting stays the caller's and must outlive the slider; callers
    // place the slider in a grid cell, which sizes it.
    PANEL_SLIDER(int32_t *setting, int32_t minimum, int32_t maximum, bool is_enabled);
    ~PANEL_SLIDER() override;

    // (Re)builds the scroll bar over the slider rectangle; false on failure.
    bool create_objects();
    // A new size rebuilds the scroll bar at it; the same size keeps it.
    void resize(int new_width, int new_height, bool children_too) override;
    // The scroll bar's change: the setting takes the value, then the owner
    // hears of it (slider, changed_command, changed_extra). Always 0.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t slider, intptr_t unused);
    // Shows the setting again after code changed it (within the bounds).
    void show_value();

    WM_CALLBACK changed_callback = nullptr;
    intptr_t changed_command = 0, changed_extra = 0;

    std::unique_ptr<PARAMETER> value_parameter;
    WM_DLX_APP_INFO *style_list = nullptr;
    int16_t left = 0, top = 0, right = 250, bottom = 19;
    int32_t *value = nullptr;
    int32_t minimum = 0, maximum = 0;
    uint8_t enabled = 1;
    std::string style_prefix;
    WM_SCROLLBAR *scroll_bar = nullptr;
    WM_SCRIPT *background = nullptr;
};

// panel_slider.cpp - the slider's scroll bar and how it writes the setting.
#include "panels/widgets/panel_slider.h"

#include <algorithm>

#include "platform/parameter.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Keeps the caller's integer and a scroll bar in step through one PARAMETER. The constructor makes
// the parameter and the background first, because create_objects builds the bar on both. A real
// change of size runs create_objects again, which replaces the bar while the parameter keeps its
// value. A move of the bar reaches handle_callback, which copies the parameter to the setting
// before it tells the owner; show_value carries a value the other way.
PANEL_SLIDER::PANEL_SLIDER(int32_t *setting, int32_t lowest, int32_t highest, bool is_enabled)
    : WM_SCREEN_OBJECT(true), style_list(current_skin), value(setting), minimum(lowest), maximum(highest),
      enabled(is_enabled ? 1 : 0)
{
    WM_SCREEN_OBJECT::resize(right - left + 1, bottom - top + 1, false);
    // Without a setting the parameter starts at the lowest value, and moves are still reported to
    // the owner.
    value_parameter = std::make_unique<PARAMETER>(setting ? *setting : lowest, lowest, highest);
    background = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), left, top, right, bottom, "");
    if (!background)
        fatal_exit_with_message("PANEL_SLIDER::PANEL_SLIDER - unable to create background script");
    add_child(background, true);
    if (!create_objects())
        show_system_error_message("PANEL_SLIDER::PANEL_SLIDER - unable to create objects");
}

PANEL_SLIDER::~PANEL_SLIDER() = default;

bool PANEL_SLIDER::create_objects()
{
    // A prefix "X" picks the style "X_PANEL_SLIDER". It is still empty during construction, so one
    // set later shows at the next rebuild.
    const std::string name = style_prefix.empty() ? "PANEL_SLIDER" : style_prefix + "_PANEL_SLIDER";
    const WM_STYLE_SET *bar_style = get_style_set(nullptr, name.c_str());
    if (!background) {
        show_system_error_message("PANEL_SLIDER::create_objects - invalid background script");
        return false;
    }
    // Clearing first keeps a rebuild from stacking a second bar on the old one.
    remove_all_children(background, false, true);
    scroll_bar = new WM_SCROLLBAR(bar_style, 0, 0, right - left, bottom - top, value_parameter.get(), 0);
    scroll_bar->change_callback = handle_callback;
    scroll_bar->change_data = reinterpret_cast<intptr_t>(this);
    scroll_bar->enabled = enabled != 0;
    scroll_bar->recompute();
    if (!visible)
        scroll_bar->visible = 0;
    background->add_child(scroll_bar, true);
    return true;
}

void PANEL_SLIDER::resize(int new_width, int new_height, bool)
{
    // Corners are inclusive: 0 to 250 counts as 251 pixels.
    if (new_width == right - left + 1 && new_height == bottom - top + 1)
        return;
    right = static_cast<int16_t>(left + new_width - 1);
    bottom = static_cast<int16_t>(top + new_height - 1);
    create_objects();
}

int PANEL_SLIDER::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t)
{
    if (!source) {
        show_system_error_message("PANEL_SLIDER::handle_callback - invalid object");
        return 0;
    }
    auto *slider = reinterpret_cast<PANEL_SLIDER *>(data);
    if (!slider) {
        show_system_error_message("PANEL_SLIDER::handle_callback - invalid slider");
        return 0;
    }
    if (slider->value)
        *slider->value = slider->value_parameter->get_integer(PARAMETER_SLOT::VALUE);
    if (slider->changed_callback)
        slider->changed_callback(slider, slider->changed_command, slider->changed_extra);
    return 0;
}

void PANEL_SLIDER::show_value()
{
    if (!value)
        return;
    // Just the shown value is clamped: with bounds 0 to 10, a setting of 15 shows as 10 and stays
    // 15.
    value_parameter->set_integer(PARAMETER_SLOT::VALUE, std::clamp(*value, minimum, maximum));
    if (scroll_bar) {
        scroll_bar->recompute();
        if (scroll_bar->visible)
            scroll_bar->show(false);
    }
}

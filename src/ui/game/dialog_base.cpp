// dialog_base.cpp - DIALOG_BASE's button row, layout and keyboard.
#include "ui/game/dialog_base.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "platform/image.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "utilities/program_log.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

constexpr int MIN_BUTTON_WIDTH = 80;
constexpr int LEFT_ROW_INSET = 6;
constexpr int DEFAULT_GAP = 8;

// Game dialogs open and close at once.
const WM_DIALOG_SETTINGS *dialog_settings()
{
    static const WM_DIALOG_SETTINGS settings = [] {
        WM_DIALOG_SETTINGS made;
        made.animation_ms = 0;
        return made;
    }();
    return &settings;
}

int centred(int position, int size, bool horizontal)
{
    if (position != -1)
        return position;
    const IMAGE *screen = widget_target_image();
    if (!screen)
        return 0;
    const int room = horizontal ? screen->width : screen->height;
    return std::max(0, (room - size) / 2);
}

int resolved_width(int width) { return width < 0 ? DIALOG_DEFAULT_WIDTH : width; }
int resolved_height(int height) { return height < 0 ? DIALOG_DEFAULT_HEIGHT : height; }

const char *button_style_name(int kind)
{
    switch (kind) {
    case DIALOG_BUTTON_NEGATIVE:
    case DIALOG_BUTTON_SECOND_NEGATIVE: return "DIALOG_BUTTON_NEGATIVE_ACTION";
    case DIALOG_BUTTON_POSITIVE: return "DIALOG_BUTTON_POSITIVE_ACTION";
    default: return "DIALOG_BUTTON_OTHER_ACTION";
    }
}

bool closes_like_cancel(const char *caption)
{
    return strcasecmp(caption, "OK") == 0 || strcasecmp(caption, "Cancel") == 0
           || strcasecmp(caption, "Close") == 0;
}

int gap_or_default(int16_t spacing)
{
    return spacing >= 0 ? spacing : DEFAULT_GAP;
}

// How firmly a kind holds the close icon; 0 never.
int close_icon_rank(int kind)
{
    switch (kind) {
    case DIALOG_BUTTON_NEGATIVE: return 4;
    case DIALOG_BUTTON_SECOND_NEGATIVE: return 3;
    case DIALOG_BUTTON_POSITIVE: return 2;
    case DIALOG_BUTTON_OTHER: return 1;
    default: return 0;
    }
}

constexpr int TITLE_ICON_GAP = 2;

}  // namespace

DIALOG_BASE::DIALOG_BASE(int left, int top, int dialog_width, int dialog_height,
                         const char *title_text)
    : WM_TITLED_DIALOG(get_style_set(nullptr, "DIALOG_BACKGROUND"),
                       centred(left, resolved_width(dialog_width), true),
                       centred(top, resolved_height(dialog_height), false),
                       resolved_width(dialog_width), resolved_height(dialog_height),
                       title_text ? title_text : "", get_style_set(nullptr, "DIALOG_TITLE"),
                       get_style_set(nullptr, "DIALOG_BACKGROUND"), dialog_settings())
{
    create_help_icon();
}

DIALOG_BASE::DIALOG_BASE(int dialog_width, int dialog_height, const char *title_text)
    : DIALOG_BASE(-1, -1, dialog_width, dialog_height, title_text)
{
}

DIALOG_BASE::DIALOG_BASE(int left, int top, int dialog_width, int dialog_height,
                         const char *title_text, const char *title_style_name,
                         const char *background_style_name)
    : WM_TITLED_DIALOG(get_style_set(nullptr, background_style_name),
                       centred(left, resolved_width(dialog_width), true),
                       centred(top, resolved_height(dialog_height), false),
                       resolved_width(dialog_width), resolved_height(dialog_height),
                       title_text ? title_text : "", get_style_set(nullptr, title_style_name),
                       get_style_set(nullptr, background_style_name), dialog_settings())
{
    create_help_icon();
}

DIALOG_BASE::DIALOG_BASE(int left, int top, int dialog_width, int dialog_height,
                         const char *title_text, const DIALOG_BUTTON_SPEC &spec,
                         WM_CALLBACK callback)
    : DIALOG_BASE(left, top, dialog_width, dialog_height, title_text)
{
    add_buttons(&spec, &callback, 1);
}

DIALOG_BASE::DIALOG_BASE(int left, int top, int dialog_width, int dialog_height,
                         const char *title_text, const DIALOG_BUTTON_SPEC &first,
                         const DIALOG_BUTTON_SPEC &second, WM_CALLBACK callback)
    : DIALOG_BASE(left, top, dialog_width, dialog_height, title_text)
{
    const DIALOG_BUTTON_SPEC specs[] = {first, second};
    const WM_CALLBACK callbacks[] = {callback, callback};
    add_buttons(specs, callbacks, 2);
}

DIALOG_BASE::DIALOG_BASE(int dialog_width, int dialog_height, const char *title_text,
                         const DIALOG_BUTTON_SPEC &first, const DIALOG_BUTTON_SPEC &second,
                         const DIALOG_BUTTON_SPEC &third, WM_CALLBACK first_callback,
                         WM_CALLBACK second_callback, WM_CALLBACK third_callback)
    : DIALOG_BASE(-1, -1, dialog_width, dialog_height, title_text)
{
    const DIALOG_BUTTON_SPEC specs[] = {first, second, third};
    const WM_CALLBACK callbacks[] = {first_callback,
                                     second_callback ? second_callback : first_callback,
                                     third_callback ? third_callback : first_callback};
    add_buttons(specs, callbacks, 3);
}

void DIALOG_BASE::add_buttons(const DIALOG_BUTTON_SPEC *specs, const WM_CALLBACK *callbacks,
                              int count)
{
    for (int i = 0; i < count; ++i)
        add_button(specs[i], callbacks[i]);
    layout(0, 0);
}

void DIALOG_BASE::create_help_icon()
{
    help_icon_button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), help_icon_pressed, x, y,
                                     x + DIALOG_TITLE_ICON_SIZE - 1,
                                     y + DIALOG_TITLE_ICON_SIZE - 1,
                                     get_style_set(nullptr, "DIALOG_BUTTON_ICON_HELP"), "?",
                                     nullptr, 0);
    add_child(help_icon_button, false);
    place_title_icons();
}

void DIALOG_BASE::bind_close_icon(int slot)
{
    const int rank = close_icon_rank(kinds[slot]);
    if (rank == 0)
        return;
    // A later button of the same kind takes the icon over.
    if (close_icon_slot >= 0 && rank < close_icon_rank(kinds[close_icon_slot]))
        return;
    close_icon_slot = slot;
    if (close_icon_button == nullptr) {
        close_icon_button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), close_icon_pressed, x,
                                          y, x + DIALOG_TITLE_ICON_SIZE - 1,
                                          y + DIALOG_TITLE_ICON_SIZE - 1,
                                          get_style_set(nullptr, "DIALOG_BUTTON_ICON_CLOSE"), "x",
                                          nullptr, 0);
        add_child(close_icon_button, false);
        place_title_icons();
    }
}

WM_BUTTON *DIALOG_BASE::close_icon_target() const
{
    return close_icon_slot >= 0 ? buttons[close_icon_slot] : nullptr;
}

// The icons stand at the right end of the title line, the close icon
// rightmost; the title label ends before them so a press on an icon never
// starts a drag.
void DIALOG_BASE::place_title_icons()
{
    const int border = frame_style_width(frame_style);
    WM_SCRIPT *title = title_label();
    const int line_height = title ? title->height : DIALOG_TITLE_ICON_SIZE;
    const int top = y + border + std::max(0, (line_height - DIALOG_TITLE_ICON_SIZE) / 2);
    int right = x + width - border - TITLE_ICON_GAP;
    for (WM_BUTTON *icon : {close_icon_button, help_icon_button}) {
        if (icon == nullptr)
            continue;
        right -= DIALOG_TITLE_ICON_SIZE;
        icon->move_to(right, top);
        right -= TITLE_ICON_GAP;
    }
    if (title)
        title->resize(std::max(1, right - title->x), title->height, false);
}

int DIALOG_BASE::open_dialog_help()
{
    if (help_callback != nullptr)
        return help_callback(this, help_spec.user_data, help_spec.extra);
    open_help_page(this, 1, dialog_id);
    return PMC_HANDLED;
}

int DIALOG_BASE::help_icon_pressed(WM_SCREEN_OBJECT *, intptr_t dialog, intptr_t)
{
    return reinterpret_cast<DIALOG_BASE *>(dialog)->open_dialog_help();
}

int DIALOG_BASE::close_icon_pressed(WM_SCREEN_OBJECT *, intptr_t dialog, intptr_t)
{
    auto *self = reinterpret_cast<DIALOG_BASE *>(dialog);
    WM_BUTTON *target = self->close_icon_target();
    return target != nullptr && target->is_enabled() ? self->press(target) : PMC_HANDLED;
}

bool DIALOG_BASE::check_callback_arguments(const char *class_name,
                                           const WM_SCREEN_OBJECT *source, const void *dialog,
                                           const char *missing_dialog)
{
    if (source == nullptr) {
        char message[160];
        snprintf(message, sizeof message, "%s::handle_callback - invalid object", class_name);
        error_msgbox(message);
        return false;
    }
    if (dialog == nullptr) {
        char message[160];
        snprintf(message, sizeof message, "%s::handle_callback - %s", class_name,
                 missing_dialog ? missing_dialog : "no dialog");
        error_msgbox(message);
        return false;
    }
    return true;
}

DIALOG_BASE::~DIALOG_BASE()
{
    if (remembered_in != nullptr && *remembered_in == this)
        *remembered_in = nullptr;
}

void DIALOG_BASE::forget_holder(DIALOG_BASE *held)
{
    if (held != nullptr)
        held->remembered_in = nullptr;
}

void DIALOG_BASE::remember_in(DIALOG_BASE **reference)
{
    remembered_in = reference;
    if (reference != nullptr)
        *reference = this;
}

WM_BUTTON *DIALOG_BASE::add_button(const DIALOG_BUTTON_SPEC &spec, WM_CALLBACK callback)
{
    if (spec.kind == DIALOG_BUTTON_HELP) {
        help_spec = spec;
        help_callback = callback;
        return nullptr;
    }
    int slot = 0;
    while (slot < DIALOG_BUTTON_SLOTS && buttons[slot] != nullptr)
        ++slot;
    if (slot == DIALOG_BUTTON_SLOTS)
        return nullptr;
    const WM_STYLE_SET *style = get_style_set(nullptr, button_style_name(spec.kind));
    const char *caption = spec.caption ? spec.caption : "";
    int button_width = 0, button_height = 0;
    measure_text(style, caption, &button_width, &button_height);
    button_width = std::max(button_width, MIN_BUTTON_WIDTH);
    auto *button = new WM_BUTTON(spec.user_data, callback, x, y, x + button_width - 1,
                                 y + button_height - 1, style, caption, nullptr, spec.extra);
    add_child(button, false);
    buttons[slot] = button;
    kinds[slot] = spec.kind;
    bind_close_icon(slot);
    is_laid_out = false;
    if (visible)
        layout_buttons();
    return button;
}

int DIALOG_BASE::horizontal_gap() const
{
    return gap_or_default(get_style_set(nullptr, "DIALOG_BACKGROUND")->x_spacing);
}

int DIALOG_BASE::vertical_gap() const
{
    return gap_or_default(get_style_set(nullptr, "DIALOG_BACKGROUND")->y_spacing);
}

int DIALOG_BASE::row_top() const
{
    return y + height - frame_style_width(frame_style) - vertical_gap() - row_height();
}

int DIALOG_BASE::row_height() const
{
    for (WM_BUTTON *button : buttons)
        if (button != nullptr)
            return button->height;
    return 0;
}

void DIALOG_BASE::layout(int new_width, int new_height)
{
    if (new_width > 0 || new_height > 0)
        resize(new_width > 0 ? new_width : width, new_height > 0 ? new_height : height, false);
    // The title line spans the dialog at every width, up to the icons.
    place_title_icons();
    WM_MANAGER *holder = content();
    const int bottom = row_top() - (row_height() > 0 ? vertical_gap() : 0);
    holder->resize(width - 2 * frame_style_width(frame_style), std::max(0, bottom - holder->y),
                   false);
    layout_buttons();
}

void DIALOG_BASE::layout_buttons()
{
    const int border = frame_style_width(frame_style);
    const int gap = horizontal_gap();
    const int top = row_top();
    int left = x + border + LEFT_ROW_INSET;
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot) {
        if (buttons[slot] == nullptr || kinds[slot] != DIALOG_BUTTON_OTHER)
            continue;
        buttons[slot]->move_to(left, top);
        left += buttons[slot]->width + gap;
    }
    int right = x + width - border - gap;
    for (int slot = DIALOG_BUTTON_SLOTS - 1; slot >= 0; --slot) {
        if (buttons[slot] == nullptr || kinds[slot] == DIALOG_BUTTON_OTHER)
            continue;
        right -= buttons[slot]->width;
        buttons[slot]->move_to(right, top);
        right -= gap;
    }
    is_laid_out = true;
}

WM_BUTTON *DIALOG_BASE::button_in_slot(int slot) const
{
    return slot >= 0 && slot < DIALOG_BUTTON_SLOTS ? buttons[slot] : nullptr;
}

WM_BUTTON *DIALOG_BASE::button_of_kind(int kind) const
{
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (buttons[slot] != nullptr && kinds[slot] == kind)
            return buttons[slot];
    return nullptr;
}

void DIALOG_BASE::set_button_enabled(bool enabled, int kind)
{
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (buttons[slot] != nullptr && kinds[slot] == kind)
            buttons[slot]->set_enabled(enabled);
}

bool DIALOG_BASE::is_positive_button_enabled() const
{
    const WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_POSITIVE);
    return button != nullptr && button->is_enabled();
}

int DIALOG_BASE::press(WM_BUTTON *button)
{
    return fire_callback(button, true);
}

int DIALOG_BASE::trigger_button(int kind)
{
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (buttons[slot] != nullptr && kinds[slot] == kind && buttons[slot]->is_enabled())
            return press(buttons[slot]);
    return PMC_NOTHING;
}

// The first of kind 2, else of kind 4, else the first captioned "OK",
// "Cancel" or "Close" (kinds 7 and up excepted).
WM_BUTTON *DIALOG_BASE::escape_button() const
{
    if (WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_NEGATIVE))
        return button;
    if (WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_SECOND_NEGATIVE))
        return button;
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (buttons[slot] != nullptr && kinds[slot] < DIALOG_BUTTON_RIGHT_OTHER
            && closes_like_cancel(buttons[slot]->get_caption()))
            return buttons[slot];
    return nullptr;
}

int DIALOG_BASE::monitor()
{
    if (!has_run) {
        has_run = true;
        layout_buttons();
        if (WM_BUTTON *positive = button_of_kind(DIALOG_BUTTON_POSITIVE))
            positive->take_focus();
    } else if (!is_laid_out) {
        layout_buttons();
    }
    if (visible && last_key == VK_ESCAPE) {
        last_key = -1;
        WM_BUTTON *button = escape_button();
        return button != nullptr && button->is_enabled() ? press(button) : PMC_HANDLED;
    }
    if (visible && last_key == VK_RETURN && is_positive_button_enabled()) {
        last_key = -1;
        return trigger_button(DIALOG_BUTTON_POSITIVE);
    }
    if (visible && last_key == VK_F1) {
        last_key = -1;
        return open_dialog_help();
    }
    return WM_TITLED_DIALOG::monitor();
}

// enter_text_dialog.cpp - ENTER_TEXT_DIALOG: its layout, the field's
// keyboard and the positive button that follows the text.
#include "ui/game/enter_text_dialog.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// A message longer than one line is given the height of its wrapped lines;
// -1 (one line, sized to the text) otherwise.
int message_bottom(const WM_STYLE_SET *style, const char *message, int width)
{
    const WIDGET_FONT font = resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz);
    if (!font_loaded(font.id))
        return -1;
    // The static buffer keeps the line records off the stack. Each call overwrites it, and just
    // the line count is used afterwards.
    static TEXT_LINE laid_out[MAX_TEXT_BOX_LINES];
    const int lines = layout_text_box(message, font.id, font.size_x, font.size_y,
                                      std::max(1, width - get_style_horizontal_padding(style)),
                                      MAX_TEXT_BOX_LINES, laid_out);
    if (lines <= 1)
        return -1;
    // The bottom edge is inclusive, hence the -1: three lines of 16 pixels with 8 of padding give
    // 55, which with a top of 0 makes a label 56 pixels high.
    return lines * font.size_y + get_style_vertical_padding(style) - 1;
}

}   // namespace

// Builds the dialog in two passes. It starts at the default size, so that the content area has a
// width to wrap the message and size the field against. Once the heights of the parts are known it
// shrinks to them, centres itself again and places them.
ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(WM_DLX_APP_INFO *skin, const char *title,
                                     const char *message, const char *label,
                                     const char *default_text, int maximum_length,
                                     uint32_t dialog_options, const DIALOG_BUTTON_SPEC &first,
                                     const DIALOG_BUTTON_SPEC &second, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, -1, -1, title), options(dialog_options)
{
    add_button(first, callback);
    add_button(second, callback);
    // Zeros keep the size; the call is made to fit the content area, whose width is read below,
    // above the button row.
    layout(0, 0);
    WM_MANAGER *holder = content();
    const int gap_x = horizontal_gap(), gap_y = vertical_gap();
    if (message != nullptr && *message != '\0') {
        const WM_STYLE_SET *style = get_style_set(nullptr, "DIALOG_MESSAGE", skin);
        const int message_width = holder->width - 2 * gap_x;
        message_label = new WM_SCRIPT(style, 0, 0, message_width - 1, message_bottom(style, message, message_width),
                                      message);
        message_label->draw_background = false;
        holder->add_child(message_label, false);
    }
    field_label = new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", skin), 0, 0, -1, -1,
                                label ? label : "");
    field_label->draw_background = false;
    holder->add_child(field_label, false);
    const int field_left = gap_x + field_label->width + gap_x;
    // The field carries this dialog as its callback data, which field_changed casts back. A label
    // that takes the whole width still leaves the field one pixel, and the length limit is at
    // least one character.
    field = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), field_changed,
                             get_style_set(nullptr, "DIALOG_TEXT_EDIT", skin), 0, 0,
                             std::max(1, holder->width - field_left - gap_x),
                             std::max(1, maximum_length), default_text ? default_text : "");
    field->notify_on_change = true;
    holder->add_child(field, false);

    // The dialog shrinks to its parts: message, the field's line, buttons.
    const int message_height = message_label ? message_label->height + gap_y : 0;
    const int line_height = std::max<int>(field_label->height, field->height);
    // What lies under the content area, the button row included, is measured as a difference. With
    // the dialog at y 100 and 200 high, and the content at y 130 and 120 high, it is 300 - 250 =
    // 50. With gaps of 8, no message and a line of 24, the wanted height is 30 + 8 + 0 + 24 + 8 +
    // 50 = 120.
    const int below_content = y + height - (holder->y + holder->height);
    const int wanted = (holder->y - y) + gap_y + message_height + line_height + gap_y + below_content;
    layout(0, wanted);
    if (const IMAGE *screen = widget_target_image())
        move_to(std::max(0, (screen->width - width) / 2), std::max(0, (screen->height - height) / 2));
    // The parts are placed in the holder's coordinates as they stand after the resize and the
    // move, so this must follow both.
    int top = holder->y + gap_y;
    if (message_label) {
        message_label->move_to(holder->x + gap_x, top);
        top += message_label->height + gap_y;
    }
    // The lower of label and field is centred on the line: a label of 16 in a line of 24 starts 4
    // pixels down.
    field_label->move_to(holder->x + gap_x, top + (line_height - field_label->height) / 2);
    field->move_to(holder->x + field_left, top + (line_height - field->height) / 2);
    refresh_positive_button();
}

ENTER_TEXT_DIALOG::~ENTER_TEXT_DIALOG() = default;

const char *ENTER_TEXT_DIALOG::get_text() const
{
    return field->get_text();
}

void ENTER_TEXT_DIALOG::set_text(const char *text)
{
    field->set_text(text);
    refresh_positive_button();
}

// With ENTER_TEXT_ALLOW_EMPTY the button's state is left untouched. Both the constructor and
// set_text call this themselves, so that the button matches a text that was not typed.
void ENTER_TEXT_DIALOG::refresh_positive_button()
{
    if (!(options & ENTER_TEXT_ALLOW_EMPTY))
        set_button_enabled(field->get_length() > 0, DIALOG_BUTTON_POSITIVE);
}

int ENTER_TEXT_DIALOG::field_changed(WM_SCREEN_OBJECT *, intptr_t data, intptr_t)
{
    auto *dialog = reinterpret_cast<ENTER_TEXT_DIALOG *>(data);
    // The refresh comes before the Enter test, so the test sees the button's state for the current
    // text and Enter on an empty required field does nothing.
    dialog->refresh_positive_button();
    if (dialog->field->enter_pressed && dialog->is_positive_button_enabled())
        return dialog->trigger_button(DIALOG_BUTTON_POSITIVE);
    return PMC_NOTHING;
}

int ENTER_TEXT_DIALOG::monitor()
{
    // The field, not the positive button, has the keyboard first.
    const int code = DIALOG_BASE::monitor();
    // The base's first monitor gives out the focus, so the field takes it afterwards. The flag
    // limits this to one time; otherwise the user could not move the focus away.
    if (!has_focused_field) {
        has_focused_field = true;
        field->take_focus();
    }
    return code;
}

// colour_fields.cpp - cleaning, reading and applying the colour rows of the
// colour dialogs.
#include "dialogs/league_setup/colour_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "ui/game/select_colour.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/text_routines.h"

namespace {

// Turns what is typed in a colour row into a colour and shows that colour back in the row.
// add_colour_block builds the rows and gives each control a value from which colour_field_of_value
// recovers field and row; apply_colour_field then changes the colour and refreshes the other
// controls. Any control may be null when the grid refused its cell, and the functions here allow
// for that. The rest fits pictures into grid cells and keeps track of the picker and file chooser
// a colour dialog has open.
constexpr int HEX_LENGTH = 6, CHANNEL_LENGTH = 3;
constexpr int16_t COLOUR_FIELDS_COLUMN_WEIGHTS[] = {8, 5, 4, 3, 3, 3, 4};
constexpr const char *HEADERS[] = {"Color", "", "HTML code", "Red #", "Green #", "Blue #", "Preview"};

// "%hd": a text that does not begin with a number reads as 0.
int16_t scan_short(const char *text)
{
    short value = 0;
    if (!text || std::sscanf(text, "%hd", &value) != 1)
        return 0;
    return value;
}

// The patch takes the widget's present size, at least 1 by 1. Alpha is forced to 255, so the
// swatch is opaque whatever the colour's top byte holds.
void fill_swatch(WM_IMAGE *swatch, uint32_t colour)
{
    if (!swatch)
        return;
    IMAGE patch;
    patch.create(static_cast<int16_t>(std::max<int>(1, swatch->width)), static_cast<int16_t>(std::max<int>(1, swatch->height)));
    patch.fill(colour | 0xFF000000u, true);
    swatch->set_image(&patch);
}

}  // namespace

// The length stays the same: "12G4" becomes "12F4", and a leading "#" turns into "F" as well.
std::string cleaned_hex_colour_text(const char *text)
{
    std::string cleaned = text ? text : "";
    for (char &c : cleaned)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            c = 'F';
    return cleaned;
}

// Also normalises the number: "007" becomes "7", "12a" becomes "12", "-5" becomes "0" and "300"
// becomes "255".
std::string cleaned_colour_channel_text(const char *text)
{
    const std::string typed = text ? text : "";
    if (typed.empty())
        return "0";
    // Tested before the scan, so at most three characters are read and the number always fits a
    // short.
    if (typed.size() > CHANNEL_LENGTH)
        return "255";
    return std::to_string(std::clamp<int>(scan_short(typed.c_str()), 0, 255));
}

// Does not hold the value to a channel's range: 300 (0x12C) reads as 511 (0x1FF), and a negative
// number comes back as it is. apply_colour_field clamps the result to 0..255.
int16_t read_colour_channel_text(const char *text)
{
    const int16_t value = scan_short(text);
    return value > 255 ? static_cast<int16_t>(value | 0xFF) : value;
}

int clean_hex_colour_field(WM_TEXT_EDIT *field)
{
    if (!field)
        return 0;
    const std::string cleaned = cleaned_hex_colour_text(field->get_text());
    // The text is set just when cleaning changed it, so a field that is already clean is not
    // touched while the user types.
    if (cleaned != field->get_text())
        field->set_text(cleaned.c_str());
    return static_cast<int>(cleaned.size());
}

void clean_colour_channel_field(WM_TEXT_EDIT *field)
{
    if (!field)
        return;
    const std::string cleaned = cleaned_colour_channel_text(field->get_text());
    if (cleaned != field->get_text())
        field->set_text(cleaned.c_str());
}

int16_t read_colour_channel(const WM_TEXT_EDIT *field)
{
    return field ? read_colour_channel_text(field->get_text()) : 0;
}

// Tests the four ranges of 100 in turn: base + 203 is green in row 3, provided there are more than
// three rows. A "Select" value matches none of them and leaves *row unset. Blocks need at most 100
// rows, or the ranges would overlap.
int colour_field_of_value(intptr_t value, intptr_t base, int rows, int *row)
{
    for (int kind = COLOUR_HEX; kind <= COLOUR_BLUE; ++kind) {
        const intptr_t first = base + 100 * (kind - COLOUR_HEX);
        if (value >= first && value < first + rows) {
            if (row)
                *row = static_cast<int>(value - first);
            return kind;
        }
    }
    return COLOUR_REFRESH;
}

// controls must have room for as many entries as there are rows. The swatches get their colour
// later, when apply_colour_field is called for the row, with COLOUR_REFRESH if nothing was typed.
void add_colour_block(WM_GRID *grid, int header_row, const char *const *labels, int rows, intptr_t base,
                      WM_CALLBACK callback, intptr_t user_data, COLOUR_ROW_CONTROLS *controls)
{
    grid->set_column_widths(7, COLOUR_FIELDS_COLUMN_WEIGHTS);
    for (int column = 0; column < 7; ++column)
        grid->set_cell_text(column, header_row, HEADERS[column], dialog_style("GRID_ENTRY_LEFT"));
    for (int r = 0; r < rows; ++r) {
        const int row = header_row + 1 + r;
        grid->set_cell_text(0, row, labels[r], dialog_style("GRID_ENTRY_LEFT"));
        grid->set_cell_button(1, row, "Select", dialog_style("DIALOG_BUTTON"), callback, user_data,
                              base + COLOUR_ROW_SELECT_OFFSET + r, BUTTON_ON_RELEASE);
        // The order hex, red, green, blue has to match COLOUR_FIELD_KIND, because f also gives the
        // hundreds of the control's value.
        WM_TEXT_EDIT **fields[] = {&controls[r].hex, &controls[r].red, &controls[r].green, &controls[r].blue};
        for (int f = 0; f < 4; ++f) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grid->get_cell_rectangle(2 + f, row, &x1, &y1, &x2, &y2);
            auto *edit = new WM_TEXT_EDIT(user_data, callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0,
                                          std::max(1, x2 - x1 + 1), f == 0 ? HEX_LENGTH : CHANNEL_LENGTH, "",
                                          base + 100 * f + r);
            edit->notify_on_change = true;
            *fields[f] = grid->set_cell(2 + f, row, edit) ? edit : nullptr;
            // A refused edit belongs to nobody, so it is deleted here and its pointer stays null.
            if (!*fields[f])
                delete edit;
        }
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rectangle(6, row, &x1, &y1, &x2, &y2);
        IMAGE patch;
        patch.create(static_cast<int16_t>(std::max(1, x2 - x1 - 3)), static_cast<int16_t>(std::max(1, y2 - y1 - 3)));
        auto *swatch = new WM_IMAGE(user_data, nullptr, 0, 0, &patch);
        controls[r].swatch = grid->set_cell(6, row, swatch) ? swatch : nullptr;
        if (!controls[r].swatch)
            delete swatch;
    }
}

// COLOUR_REFRESH skips both branches and just shows the row from *colour.
bool apply_colour_field(COLOUR_ROW_CONTROLS &row, uint32_t *colour, int changed)
{
    if (changed == COLOUR_HEX) {
        const char *digits = row.hex ? row.hex->get_text() : "";
        // While fewer than six digits are typed the row is left alone, so the other fields do not
        // jump about halfway through a colour.
        if (std::string(digits).size() != HEX_LENGTH || !is_hex_string(digits))
            return false;
        if (!parse_colour(("#" + std::string(digits)).c_str(), colour))
            return false;
        *colour |= 0xFF000000u;
    } else if (changed >= COLOUR_RED && changed <= COLOUR_BLUE) {
        // The two other channels come from the colour, not from their fields: typing 255 for red
        // in 0xFF102030 gives red 255 with green 0x20 and blue 0x30 kept.
        uint8_t channels[3] = {static_cast<uint8_t>(colour_red(*colour)), static_cast<uint8_t>(colour_green(*colour)),
                               static_cast<uint8_t>(colour_blue(*colour))};
        WM_TEXT_EDIT *typed[3] = {row.red, row.green, row.blue};
        const int index = changed - COLOUR_RED;
        channels[index] = static_cast<uint8_t>(std::clamp<int>(read_colour_channel(typed[index]), 0, 255));
        make_colour(channels[0], channels[1], channels[2], colour);
    }
    if (row.hex) {
        char text[16];
        // The mask removes the alpha byte, which would make eight digits; text + 1 then skips the
        // "#".
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(*colour & 0xFFFFFFu));
        row.hex->set_text(text + 1);
    }
    const int values[3] = {colour_red(*colour), colour_green(*colour), colour_blue(*colour)};
    WM_TEXT_EDIT *fields[3] = {row.red, row.green, row.blue};
    // The channel being typed in keeps its text, since rewriting it would change what the user is
    // in the middle of entering.
    for (int i = 0; i < 3; ++i)
        if (fields[i] && changed != COLOUR_RED + i)
            fields[i]->set_text(std::to_string(values[i]).c_str());
    fill_swatch(row.swatch, *colour);
    return true;
}

// The widget starts hidden with a 1 by 1 image until show_fitted_picture gives it one. *widget is
// null when the cell is refused.
WM_SCRIPT *add_picture_cell(WM_GRID *grid, int column, int row, intptr_t user_data, WM_IMAGE **widget)
{
    *widget = nullptr;
    auto *panel = new WM_SCRIPT(dialog_style("GRID_ENTRY_LEFT"), 0, 0, 1, 1, "");
    if (!grid->set_cell(column, row, panel)) {
        delete panel;
        return nullptr;
    }
    IMAGE blank;
    blank.create(1, 1);
    *widget = new WM_IMAGE(user_data, nullptr, panel->x, panel->y, &blank);
    panel->add_child(*widget, false);
    (*widget)->hide(false, true);
    return panel;
}

// Works from the panel's present position and size, so the grid has to be laid out before the
// call.
void show_fitted_picture(WM_SCRIPT *panel, WM_IMAGE *widget, const IMAGE *picture)
{
    if (!panel || !widget)
        return;
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        widget->hide(false, true);
        return;
    }
    constexpr int MOST = 150;
    int w = picture->width, h = picture->height;
    // Width is limited first, then height: 200 by 400 becomes 150 by 300 and then 75 by 150. The
    // minimum of 1 keeps a very flat picture, such as 1000 by 2, from shrinking to no height.
    if (w > MOST) {
        h = std::max(1, h * MOST / w);
        w = MOST;
    }
    if (h > MOST) {
        w = std::max(1, w * MOST / h);
        h = MOST;
    }
    // Scaling is done on a copy, so the caller's picture keeps its size.
    IMAGE fitted;
    fitted.copy(picture);
    if (w != picture->width || h != picture->height)
        fitted.scale(static_cast<int16_t>(w), static_cast<int16_t>(h));
    widget->resize(w, h, false);
    widget->set_image(&fitted);
    widget->move_to(panel->x + std::max(0, panel->width - w) / 2, panel->y + std::max(0, panel->height - h) / 2);
    widget->show(true);
}

void mark_shown_page_changed()
{
    if (app_state.page_manager)
        app_state.page_manager->mark_area_changed(-1);
}

// Both dialogs were given the address of a member of this object through remember_in. That tie
// must be cut before the members are gone.
COLOUR_DIALOG::~COLOUR_DIALOG()
{
    forget_holder(picker);
    forget_holder(chooser);
}

// The cast holds because show_colour_picker is where the picker's pointer is handed out, and it
// does so for a SELECT_COLOUR. The result is null while none is open.
SELECT_COLOUR *COLOUR_DIALOG::open_picker() const
{
    return static_cast<SELECT_COLOUR *>(picker);
}

SELECT_FILE_DIALOG *COLOUR_DIALOG::open_chooser() const
{
    return static_cast<SELECT_FILE_DIALOG *>(chooser);
}

// All three buttons pass this dialog as user data, so callback tells them apart by ok, cancel and
// help. Colour and preview are set before the picker is shown, and picking_row tells the callback
// later which row the colour is for.
int COLOUR_DIALOG::show_colour_picker(int row, uint32_t colour, const IMAGE *preview, intptr_t ok, intptr_t cancel,
                                      intptr_t help, WM_CALLBACK callback)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *select = new SELECT_COLOUR(self, ok, self, cancel, self, help, callback);
    SELECT_COLOUR::set_colour(select, colour);
    if (preview)
        SELECT_COLOUR::set_preview_image(select, *preview);
    picking_row = row;
    select->remember_in(&picker);
    add_dialog_to_screen(select, this, false);
    select->show(true);
    return PMC_NOTHING;
}

int COLOUR_DIALOG::show_file_chooser(SELECT_FILE_DIALOG *select)
{
    select->remember_in(&chooser);
    add_dialog_to_screen(select, this, false);
    select->show(true);
    return PMC_NOTHING;
}

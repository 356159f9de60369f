// colour_fields.h - the colour rows the team and league colour dialogs share:
// a label, a "Select" button, a hex field, red, green and blue fields and a
// swatch, and the rules by which typing in them is cleaned and applied.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_IMAGE;
class WM_TEXT_EDIT;
class WM_SCREEN_OBJECT;
using WM_CALLBACK = int (*)(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);

// The texts a field shows once cleaned, and what a channel field reads.
// Hex: every character that is no hex digit becomes "F".
std::string cleaned_hex_colour_text(const char *text);
// Channel: empty is "0", more than three characters "255", otherwise the
// number held to 0..255; a text that does not begin with a number is 0.
std::string cleaned_colour_channel_text(const char *text);
int16_t read_colour_channel_text(const char *text);

// The same on the fields themselves; the hex one returns the length.
int clean_hex_colour_field(WM_TEXT_EDIT *field);
void clean_colour_channel_field(WM_TEXT_EDIT *field);
int16_t read_colour_channel(const WM_TEXT_EDIT *field);

// What a keystroke changed: 0 nothing (a refresh), 1 hex, 2 red, 3 green, 4 blue.
enum COLOUR_FIELD_KIND : int { COLOUR_REFRESH, COLOUR_HEX, COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE };

struct COLOUR_ROW_CONTROLS {
    WM_TEXT_EDIT *hex = nullptr, *red = nullptr, *green = nullptr, *blue = nullptr;
    WM_IMAGE *swatch = nullptr;
};

// The values of row r's controls: base + r for the hex field, + 100 red,
// + 200 green, + 300 blue, + 400 "Select".
constexpr intptr_t COLOUR_ROW_SELECT_OFFSET = 400;
// The field kind of a value of the block, and its row; COLOUR_REFRESH when
// the value is none of the block's fields.
int colour_field_of_value(intptr_t value, intptr_t base, int rows, int *row);

// The seven columns (8 : 5 : 4 : 3 : 3 : 3 : 4), the header row at
// header_row and one row per label below it.
void add_colour_block(WM_GRID *grid, int header_row, const char *const *labels, int rows, intptr_t base,
                      WM_CALLBACK callback, intptr_t user_data, COLOUR_ROW_CONTROLS *controls);

// The typed change applied to the colour (alpha 255), then the row shown
// from it: the hex field as six upper-case digits, the channel fields but
// the one typed in, the swatch. A hex field without six hex digits applies
// and shows nothing: false.
bool apply_colour_field(COLOUR_ROW_CONTROLS &row, uint32_t *colour, int changed);

class IMAGE;
class WM_SCRIPT;
// A picture cell: a panel the grid sizes, holding the picture widget the
// panel centres. The panel is the cell's object; null when the grid
// refuses the cell.
WM_SCRIPT *add_picture_cell(WM_GRID *grid, int column, int row, intptr_t user_data, WM_IMAGE **widget);
// Shows the picture in the panel's widget: scaled down to at most 150
// pixels each way keeping its shape, never enlarged, centred in the panel.
// No picture hides the widget.
void show_fitted_picture(WM_SCRIPT *panel, WM_IMAGE *widget, const IMAGE *picture);

// The page under the dialog is drawn anew (a logo or colour it shows changed).
void mark_shown_page_changed();

class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
// The team and league colour dialogs' common part: the colour picker and
// the file chooser each opens over itself, forgotten when it goes first.
class COLOUR_DIALOG : public DIALOG_BASE {
public:
    using DIALOG_BASE::DIALOG_BASE;
    ~COLOUR_DIALOG() override;

    SELECT_COLOUR *open_picker() const;
    SELECT_FILE_DIALOG *open_chooser() const;

protected:
    // The picker over the dialog for row's colour, the preview (when not
    // null) beside it; its OK, Cancel and Help give callback those values.
    int show_colour_picker(int row, uint32_t colour, const IMAGE *preview, intptr_t ok, intptr_t cancel,
                           intptr_t help, WM_CALLBACK callback);
    // The chooser, made by the dialog, shown over it.
    int show_file_chooser(SELECT_FILE_DIALOG *select);

    int picking_row = -1;   // the row the open picker is for

private:
    DIALOG_BASE *picker = nullptr;   // on the dialog stack while open
    DIALOG_BASE *chooser = nullptr;
};

// league_color_dialog.h - LEAGUE_COLOR_DIALOG ("League Colors & Logo"): the
// league colour, the league text colour and the league logo, each change
// written into the league at once. Its "Help" and "OK" call the opener's
// callback, which applies the edits on "OK".
#pragma once

#include <cstdint>

#include "dialogs/league_setup/colour_fields.h"
#include "ui/game/dialog_base.h"

class FOLDER;
class LEAGUE;
class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t LEAGUE_COLOR_DIALOG_ID = 1032;
constexpr int LEAGUE_COLOR_ROWS = 2;
// The opener's values and the dialog's own.
constexpr intptr_t LEAGUE_COLOR_HELP = 90100, LEAGUE_COLOR_OK = 90101, LEAGUE_COLOR_FIND = 90103,
                   LEAGUE_COLOR_LOAD = 90109, LEAGUE_COLOR_PICKER_OK = 90116,
                   LEAGUE_COLOR_PICKER_CANCEL = 90117, LEAGUE_COLOR_PICKER_HELP = 90118,
                   LEAGUE_COLOR_CHOOSER_LOAD = 90120, LEAGUE_COLOR_CHOOSER_CANCEL = 90121,
                   LEAGUE_COLOR_REGENERATE = 90122, LEAGUE_COLOR_YES = 90128, LEAGUE_COLOR_NO = 90129,
                   LEAGUE_COLOR_CHOOSER_HELP = 90133, LEAGUE_COLOR_FIELDS = 90200;

class LEAGUE_COLOR_DIALOG : public COLOUR_DIALOG {
public:
    LEAGUE_COLOR_DIALOG(int32_t league_id, intptr_t help_data, intptr_t ok_data, WM_CALLBACK opener_callback);

    bool setup();
    // With find: a supplied logo, else a generated one, its sized files,
    // and the colours the makers chose read back. Then the logo is shown.
    void update_logo_picture(bool find);
    // Row 0 the league colour, 1 its text colour; changed is a COLOUR_FIELD_KIND.
    bool apply_color_row(int row, int changed);
    // The chosen file imported as the league's logo with the colours its
    // name carries; a refused or broken file changes nothing.
    bool load_logo_file(const FOLDER &folder, const char *file_name);
    bool apply_color_edits();

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    LEAGUE *league = nullptr;
    uint32_t colours[LEAGUE_COLOR_ROWS] = {};

    const COLOUR_ROW_CONTROLS &row_controls(int row) const { return rows[row]; }
    WM_IMAGE *logo_control() const { return logo; }
    WM_GRID *layout_grid() const { return grid; }

private:
    int open_colour_picker(int row);
    int open_file_chooser();

    COLOUR_ROW_CONTROLS rows[LEAGUE_COLOR_ROWS];
    WM_GRID *grid = nullptr;   // a child of the content area
    WM_SCRIPT *logo_panel = nullptr;   // a cell of the grid
    WM_IMAGE *logo = nullptr;          // a child of the panel
    int logo_row = 0;
};

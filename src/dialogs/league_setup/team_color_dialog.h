// team_color_dialog.h - TEAM_COLOR_DIALOG ("Team Colors, Logos and Uniforms
// - ..."): the team colour, the team text colour, the five uniform colours
// and the team's logo, each change written into the team at once. The
// uniform rows, the cap and jersey pictures and the face preview need the
// face-picture system; without it they answer that the function is not
// available. Its "Help" and "OK" call the opener's callback, which applies
// the edits on "OK".
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/league_setup/colour_fields.h"
#include "ui/game/dialog_base.h"

class FOLDER;
class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t TEAM_COLOR_DIALOG_ID = 1011;
constexpr int TEAM_COLOR_ROWS = 7, TEAM_PICTURES = 6;
// The dialog's values; the colour rows take 200 + row onwards.
constexpr intptr_t TEAM_COLOR_FIND_LOGO = 103, TEAM_COLOR_FIND_LAST = 108, TEAM_COLOR_LOAD_LOGO = 109,
                   TEAM_COLOR_LOAD_LAST = 113, TEAM_COLOR_ZOOM = 114, TEAM_COLOR_PICKER_OK = 116,
                   TEAM_COLOR_PICKER_CANCEL = 117, TEAM_COLOR_PICKER_HELP = 118,
                   TEAM_COLOR_CHOOSER_LOAD = 120, TEAM_COLOR_CHOOSER_CANCEL = 121,
                   TEAM_COLOR_REGENERATE_LOGO = 122, TEAM_COLOR_REGENERATE_LAST = 126,
                   TEAM_COLOR_ANGLE = 127, TEAM_COLOR_YES = 128, TEAM_COLOR_NO = 129,
                   TEAM_COLOR_MEMBER_PICTURES = 130, TEAM_COLOR_JERSEY_STYLE = 131,
                   TEAM_COLOR_BOX_OK = 132, TEAM_COLOR_CHOOSER_HELP = 133, TEAM_COLOR_BEARDS = 134,
                   TEAM_COLOR_FIELDS = 200;
constexpr const char *TEAM_COLOR_NOT_AVAILABLE =
    "This function is not available right now. This is typically because either the face-picture system is "
    "disabled on your machine, or you have elected not to use fictional faces.";

class TEAM_COLOR_DIALOG : public COLOUR_DIALOG {
public:
    TEAM_COLOR_DIALOG(int32_t team_id, const char *title, intptr_t help_data, intptr_t help_value,
                      intptr_t ok_data, intptr_t ok_value, WM_CALLBACK opener_callback);

    bool setup();
    // Picture 0 the team logo; with find a supplied logo (with regenerate
    // always a new one), its sized files and the colours the makers chose
    // read back. The others need the face-picture system.
    void update_picture(int index, bool find, bool cascade, bool regenerate);
    // Row 0 .. 6; changed is a COLOUR_FIELD_KIND.
    bool apply_color_row(int row, int changed);
    // The chosen file imported for the Load button's picture with the
    // colours its name carries; a refused or broken file changes nothing.
    bool load_picture_file(intptr_t button, const FOLDER &folder, const char *file_name);
    // The jersey texture of the style the list shows, then the jersey and
    // the preview shown again; false without faces or a texture.
    bool change_jersey_style();
    // The face pictures of the team's players, coaches and managers made
    // anew, group by group; Escape ends a group (the next ones still run).
    // True when no group was ended early.
    bool update_member_pictures();
    // The colours into the team; after changed pictures, every member's
    // pictures marked for a new make.
    bool apply_color_edits();

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    TEAM *team = nullptr;
    uint32_t colours[TEAM_COLOR_ROWS] = {};
    bool can_use_faces = false;
    bool pictures_changed = false;

    const COLOUR_ROW_CONTROLS &row_controls(int row) const { return rows[row]; }
    WM_IMAGE *picture_control(int index) const { return pictures[index]; }
    WM_GRID *layout_grid() const { return grid; }
    WM_LIST_BOX *jersey_style_list() const { return style_list; }
    WM_CHECK_BOX *beards_check_box() const { return beards_box; }
    WM_BUTTON *member_pictures_button() const { return member_button; }
    // The made-up player the preview shows, kept for the whole run.
    static PLAYER *preview_player();

private:
    int open_colour_picker(int row);
    int open_file_chooser(intptr_t button);
    int ask_to_regenerate(intptr_t button);
    int not_available();
    void inform(const char *text);
    void read_team_colours(int first, int last);
    void add_uniform_row(int row);
    bool show_preview(bool find);
    bool delete_picture_file(intptr_t button);

    COLOUR_ROW_CONTROLS rows[TEAM_COLOR_ROWS];
    WM_GRID *grid = nullptr;                      // a child of the content area
    WM_SCRIPT *panels[TEAM_PICTURES] = {};        // cells of the grid
    WM_IMAGE *pictures[TEAM_PICTURES] = {};       // children of the panels
    WM_LIST_BOX *style_list = nullptr;
    WM_CHECK_BOX *beards_box = nullptr;
    WM_BUTTON *member_button = nullptr;
    int picture_rows[2] = {};
    intptr_t load_button = 0, regenerate_button = 0;
};

// league_color_dialog.cpp - the league's two colour rows, its logo and the
// picker, file chooser and question box they open.
#include "dialogs/league_setup/league_color_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "setup/world/team_logos.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/select_colour.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Edits a league's background colour, text colour and logo in one grid. The colours array is the
// working copy that typed fields, the picker and a loaded logo change; apply_color_row carries it
// to the row's controls and into the league, so an edit takes effect before OK is pressed. When
// the logo file is replaced, its sized copies and the league's cached images have to go before the
// picture is drawn again. The picker, the file chooser and the question box all answer through
// handle_callback, whose return value takes them off the dialog stack.
constexpr int LEAGUE_COLOR_WIDTH = 640, LEAGUE_COLOR_HEIGHT = 410, LEAGUE_COLOR_ROW_HEIGHT = 24, PICTURE_ROW_HEIGHT = 160;
constexpr int32_t PICKER_HELP_ID = 1012, CHOOSER_HELP_ID = 1026, DELETE_LOGO_HELP = 24000000;
// The order matches colours and rows: 0 is the background, 1 the text.
constexpr const char *LABELS[LEAGUE_COLOR_ROWS] = {"League color", "League text color"};
constexpr const char *FIND_TIP =
    "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find anything.";
constexpr const char *LOAD_TIP =
    "Select a file manually. It will automatically be copied to your database folder and renamed.";
constexpr const char *REGENERATE_TIP =
    "Deletes the currently used file from disk and generates a new default logo.";

}  // namespace

LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG(int32_t league_id, intptr_t help_data, intptr_t ok_data,
                                         WM_CALLBACK opener_callback)
    : COLOUR_DIALOG(-1, -1, LEAGUE_COLOR_WIDTH, LEAGUE_COLOR_HEIGHT, "League Colors & Logo",
                    DIALOG_BUTTON_SPEC{"Help", help_data, LEAGUE_COLOR_HELP, DIALOG_BUTTON_HELP},
                    DIALOG_BUTTON_SPEC{"OK", ok_data, LEAGUE_COLOR_OK, DIALOG_BUTTON_POSITIVE}, opener_callback)
{
    DATABASE *database = app_state.database;
    // Without a world or a league the constructor stops before setup and the grid is not built;
    // league stays unset, which the methods below test for.
    if (!database || !database->world) {
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid db object");
        return;
    }
    league = database->world->get_league(league_id);
    if (!league) {
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid league id");
        return;
    }
    // Has to come before setup, which applies the rows and thereby writes this working copy back
    // into the league.
    colours[0] = league->get_background_color();
    colours[1] = league->get_text_color();
    if (!setup())
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - unable to setup");
}

bool LEAGUE_COLOR_DIALOG::setup()
{
    set_usage_id(LEAGUE_COLOR_DIALOG_ID);
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The lower limits keep the grid at least one pixel wide and one row high in a very small
    // content area.
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), std::max(LEAGUE_COLOR_ROW_HEIGHT, holder->height - 2), LEAGUE_COLOR_ROW_HEIGHT,
                       7, nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    grid->set_cell_text(0, 0, "", dialog_style("GRID_ENTRY_LEFT"));
    add_colour_block(grid, 1, LABELS, LEAGUE_COLOR_ROWS, LEAGUE_COLOR_FIELDS, handle_callback, self, rows);
    // With two colour rows the buttons go to row 5, the blank row above them is 4 and the logo row
    // is 6. Another colour row moves all three down by one.
    const int buttons_row = 2 + LEAGUE_COLOR_ROWS + 1;
    grid->set_cell_text(0, buttons_row - 1, "", dialog_style("GRID_ENTRY_LEFT"));
    grid->set_column_widths(5, nullptr);
    const struct {
        const char *caption, *tip;
        intptr_t value;
    } actions[] = {{"Find", FIND_TIP, LEAGUE_COLOR_FIND},
                   {"Load", LOAD_TIP, LEAGUE_COLOR_LOAD},
                   {"Regenerate", REGENERATE_TIP, LEAGUE_COLOR_REGENERATE}};
    grid->set_cell_text(0, buttons_row, "", dialog_style("GRID_ENTRY_LEFT"));
    // The tooltip is set only when the grid hands back a button, as the call can give null.
    for (int i = 0; i < 3; ++i)
        if (WM_BUTTON *b = grid->set_cell_button(1 + i, buttons_row, actions[i].caption, dialog_style("DIALOG_BUTTON"),
                                                 handle_callback, self, actions[i].value, BUTTON_ON_RELEASE))
            b->set_tooltip(actions[i].tip);
    grid->set_column_widths(3, nullptr);
    // The taller height is meant for the logo row alone: it is set before that row's cells are
    // made and put back after them.
    grid->set_row_height(PICTURE_ROW_HEIGHT);
    logo_row = buttons_row + 1;
    grid->set_cell_text(0, logo_row, "", dialog_style("GRID_ENTRY_LEFT"));
    logo_panel = add_picture_cell(grid, 1, logo_row, self, &logo);
    grid->set_row_height(LEAGUE_COLOR_ROW_HEIGHT);
    holder->add_child(grid, true);
    // Fills the new controls from the working copy; COLOUR_REFRESH is passed where the change came
    // from no typed field.
    for (int r = 0; r < LEAGUE_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    update_logo_picture(false);
    return true;
}

// With find set, the league first gets a logo, found or newly made, which is written to the logos
// folder; without it the current logo is just drawn again.
void LEAGUE_COLOR_DIALOG::update_logo_picture(bool find)
{
    if (!league)
        return;
    DATABASE *database = app_state.database;
    if (find && database) {
        // A random logo is made only when the search finds none, so an existing file is not
        // replaced by this step.
        if (!find_league_logo(database, league))
            create_random_league_logo(database, league);
        if (database->league_logos_folder) {
            VOND_STRING name;
            league->make_logo_file_name(&name, true);
            write_logo_files(database, *database->league_logos_folder, name.c_str(),
                                                      league->get_logo_image(LOGO_SIZE, LOGO_SIZE),
                                                      &league->logo_images, false);
        }
        // Read back before the rows are applied: apply_color_row writes the working copy into the
        // league and would otherwise overwrite colours set there along with the logo.
        colours[0] = league->get_background_color();
        colours[1] = league->get_text_color();
        for (int r = 0; r < LEAGUE_COLOR_ROWS; ++r)
            apply_color_row(r, COLOUR_REFRESH);
    }
    show_fitted_picture(logo_panel, logo, league->get_logo_image(LOGO_SIZE, LOGO_SIZE));
}

// The last argument names the field that was edited, or COLOUR_REFRESH. A row out of range or a
// change that apply_colour_field turns down returns false and leaves the league as it was.
bool LEAGUE_COLOR_DIALOG::apply_color_row(int row, int changed)
{
    if (row < 0 || row >= LEAGUE_COLOR_ROWS || !apply_colour_field(rows[row], &colours[row], changed))
        return false;
    if (league) {
        // Both colours are stored whichever row changed; the other one is simply written again
        // with its current value.
        league->league_value_v16_a = colours[0];
        league->league_value_v16_b = colours[1];
    }
    return true;
}

bool LEAGUE_COLOR_DIALOG::load_logo_file(const FOLDER &folder, const char *file_name)
{
    DATABASE *database = app_state.database;
    if (!league || !database || !database->league_logos_folder)
        return true;
    VOND_STRING target;
    league->make_logo_file_name(&target, true);
    // The import works on copies, so a failed one leaves the shown colours alone. The third colour
    // it delivers is not used here.
    uint32_t background = colours[0], text = colours[1], dropped = colours[0];
    if (!import_logo_file(folder, file_name, *database->league_logos_folder, target.c_str(), &background, &text,
                          &dropped))
        return true;
    colours[0] = background;
    colours[1] = text;
    for (int r = 0; r < LEAGUE_COLOR_ROWS; ++r)
        apply_color_row(r, COLOUR_REFRESH);
    // The imported file is the league's logo now: the cached sizes and the
    // sized files are of the one it replaced.
    const FOLDER &logos = *database->league_logos_folder;
    delete_sized_logo_files(target.c_str(), logos);
    league->logo_images.clear();
    league->logo_file.set(target.c_str());
    // Made from the new file only after the name is set and the cache is empty; the redraw that
    // follows passes false because the logo is already in place and needs no search.
    league->create_logo(logos, false);
    update_logo_picture(false);
    return true;
}

// Stores the same two values as apply_color_row, so calling it after edits that were already
// applied changes nothing.
bool LEAGUE_COLOR_DIALOG::apply_color_edits()
{
    if (league) {
        league->league_value_v16_a = colours[0];
        league->league_value_v16_b = colours[1];
    }
    return true;
}

int LEAGUE_COLOR_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, LEAGUE_COLOR_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int LEAGUE_COLOR_DIALOG::open_colour_picker(int row)
{
    // Without a league the picker opens with no logo picture. The row goes along so that the
    // answer can be matched to it through picking_row.
    return show_colour_picker(row, colours[row], league ? league->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr,
                              LEAGUE_COLOR_PICKER_OK, LEAGUE_COLOR_PICKER_CANCEL, LEAGUE_COLOR_PICKER_HELP, handle_callback);
}

int LEAGUE_COLOR_DIALOG::open_file_chooser()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    build_standard_folders_list();
    FOLDER start;
    start.set_path("$MYCUSTDATA", false);
    auto *select = new SELECT_FILE_DIALOG("Select league logo file...", start, nullptr,
                                          SELECT_FILE_PICTURES | SELECT_FILE_RECENT, nullptr, "LEAGUELOGO", self,
                                          LEAGUE_COLOR_CHOOSER_HELP, "Load", self, LEAGUE_COLOR_CHOOSER_LOAD, self,
                                          LEAGUE_COLOR_CHOOSER_CANCEL, handle_callback);
    if (!select)
        fatal_exit_with_message("LEAGUE_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    return show_file_chooser(select);
}

// The values are tested in stages: colour fields, the rows' select buttons, help topics, then the
// single commands. A new command value must stay outside the first ranges, or it would not reach
// the switch.
int LEAGUE_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("LEAGUE_COLOR_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<LEAGUE_COLOR_DIALOG *>(dialog);
    int row = 0;
    // A result of 0 means that the value belongs to no colour field; otherwise it tells which
    // field of the row was edited.
    if (const int kind = colour_field_of_value(value, LEAGUE_COLOR_FIELDS, LEAGUE_COLOR_ROWS, &row)) {
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
        // The text is cleaned before the row is applied, with one cleaner for hex text and another
        // for a single channel.
        if (kind == COLOUR_HEX)
            clean_hex_colour_field(field);
        else
            clean_colour_channel_field(field);
        return self->apply_color_row(row, kind) ? PMC_REBUILD_PAGE : PMC_NOTHING;
    }
    // Select buttons are numbered by row: select_first + 1 opens the picker for row 1, the text
    // colour. The upper bound keeps the row a valid index into colours.
    const intptr_t select_first = LEAGUE_COLOR_FIELDS + COLOUR_ROW_SELECT_OFFSET;
    if (value >= select_first && value < select_first + LEAGUE_COLOR_ROWS)
        return self->open_colour_picker(static_cast<int>(value - select_first));
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
        return PMC_NOTHING;
    }
    switch (value) {
    case LEAGUE_COLOR_PICKER_OK:
        // Needs both a remembered row and an open picker, and reads the colour before the return
        // value removes the picker.
        if (self->picking_row >= 0 && self->open_picker()) {
            self->colours[self->picking_row] = SELECT_COLOUR::get_colour(self->open_picker());
            self->apply_color_row(self->picking_row, COLOUR_REFRESH);
        }
        self->picking_row = -1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_COLOR_PICKER_CANCEL: self->picking_row = -1; return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_COLOR_PICKER_HELP: show_help_page(PICKER_HELP_ID); return PMC_NOTHING;
    case LEAGUE_COLOR_FIND:
        self->update_logo_picture(true);
        mark_shown_page_changed();
        return PMC_NOTHING;
    case LEAGUE_COLOR_LOAD: return self->open_file_chooser();
    case LEAGUE_COLOR_CHOOSER_LOAD:
        // Folder and file name are read while the chooser is still open; the recent paths are
        // stored whether or not the import then succeeds.
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            self->load_logo_file(select->current_folder, select->get_selected_file());
        }
        mark_shown_page_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_COLOR_CHOOSER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_COLOR_CHOOSER_HELP: open_help_page(self, 1, CHOOSER_HELP_ID); return PMC_NOTHING;
    // Only asks. The answer arrives as a later call with LEAGUE_COLOR_YES or LEAGUE_COLOR_NO, so
    // nothing is deleted here.
    case LEAGUE_COLOR_REGENERATE: {
        const DIALOG_BUTTON_SPEC specs[3] = {{"Help", dialog, DELETE_LOGO_HELP, DIALOG_BUTTON_HELP},
                                             {"Yes", dialog, LEAGUE_COLOR_YES, DIALOG_BUTTON_POSITIVE},
                                             {"No", dialog, LEAGUE_COLOR_NO, DIALOG_BUTTON_NEGATIVE}};
        auto *box = new MESSAGE_BOX(
            "Question",
            "Do you really want to delete the current league logo and regenerate it using the current colors?",
            nullptr, specs, 3, handle_callback);
        add_dialog_to_screen(box, self, false);
        box->show(true);
        return PMC_NOTHING;
    }
    case LEAGUE_COLOR_YES: {
        DATABASE *database = app_state.database;
        if (self->league && database && database->league_logos_folder) {
            VOND_STRING name;
            self->league->make_logo_file_name(&name, true);
            const FOLDER &logos = *database->league_logos_folder;
            // A logo file that does not exist is no error; the message appears only when an
            // existing one cannot be deleted.
            if (logos.file_exists(name.c_str()) && !logos.delete_file(name.c_str()))
                error_msgbox(("Sorry, could not delete the file '" + std::string(name.c_str()) +
                              "'. Maybe it's write-protected or in use?")
                                 .c_str());
            // The sized copies and the cache are of the deleted logo.
            delete_sized_logo_files(name.c_str(), logos);
            self->league->logo_images.clear();
        }
        // Comes after the deletion because the search runs first and a new logo is made only when
        // it finds nothing.
        self->update_logo_picture(true);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case LEAGUE_COLOR_NO: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}

// almanac_options.cpp - the "Almanac Options" tab: its rows, its switches
// stored without a rebuild, the almanac's two standard selections and its
// settings dialog, and each dump's profile behind the commissioner gate.
#include "pages/options/almanac_options.h"

#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/online/almanac_profiles.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/help_box.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Draws the almanac tab from the world's values and connects its widget ids to the functions that
// act on them. almanac_view lays out the rows; the effects table in register_almanac_options leads
// a pressed id to a function that stores a switch in the world, loads a standard selection or
// works on the settings dialog. DUMP_ROWS serves both sides, so a dump's box and the flag it
// stores cannot drift apart. Opening and saving the settings share one dialog through
// open_ftp_upload_dialog.
constexpr int COMMISSIONER_PASSWORD_LENGTH = 32;

// A dump row: its check box id; the "Edit Profile" button sends id + 1 and
// the gate's "OK" id + 2.
struct DUMP_ROW {
    const char *label;
    int32_t box_id;
    // A pointer to a member, so one loop and one store function can read and write six different
    // fields of the world.
    uint8_t WORLD::*flag;
    const char *profile;
    int32_t format;   // 0 Access, 1 MySQL, 2 CSV
};

// The box ids are three apart because each row owns three ids: 4027 to 4029, then 4030 to 4032.
// The last row ends at 4044, directly below ALMANAC_ARCHIVE_SWITCH at 4045, so a further row needs
// another range.
const DUMP_ROW DUMP_ROWS[] = {
    {"Monthly data dump to CSV file", 4027, &WORLD::db_monthly_dump_csv, "db_monthly_dump_csv", 2},
    {"Monthly data dump to Access file", 4030, &WORLD::db_monthly_dump_access, "db_monthly_dump_access", 0},
    {"Monthly data dump to MySQL file", 4033, &WORLD::db_monthly_dump_mysql, "db_monthly_dump_mysql", 1},
    {"Yearly data dump to CSV file", 4036, &WORLD::db_yearly_dump_csv, "db_yearly_dump_csv", 2},
    {"Yearly data dump to Access file", 4039, &WORLD::db_yearly_dump_access, "db_yearly_dump_access", 0},
    {"Yearly data dump to MySQL file", 4042, &WORLD::db_yearly_dump_mysql, "db_yearly_dump_mysql", 1},
};


// Any of a row's three ids finds it: 4035 lies between 4033 and 4035 and gives the monthly MySQL
// row. An id outside the rows, such as 4045, gives null.
const DUMP_ROW *dump_row_of(int32_t id)
{
    for (const DUMP_ROW &row : DUMP_ROWS)
        if (id >= row.box_id && id <= row.box_id + 2)
            return &row;
    return nullptr;
}

// The button goes in column 1, so the row must have been taken with two cells.
WM_BUTTON *add_row_button(OPTION_GRID &grid, int row, const char *caption, int32_t command)
{
    return grid.grid()->set_cell_button(1, row, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                        command, 0, BUTTON_ON_RELEASE);
}

// The league is not used: the values shown belong to the world, and without a world the tab stays
// empty.
void almanac_view(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    grid.header("Almanac Options");
    int row = grid.take_row(2);
    grid.check_cell(0, row, "Archive HTML reports annually", ALMANAC_ARCHIVE_SWITCH,
                    world->archive_html_reports != 0);
    add_row_button(grid, row, "Edit Profile", ALMANAC_EDIT_PROFILE);
    grid.note("The almanac will be generated on December 31st.");
    grid.note("Alternately, you can start the almanac manually from the Game Menu.");
    grid.note("");
    for (const auto &[label, command] : {std::pair{"Standard profile 'complete almanac'", ALMANAC_LOAD_COMPLETE},
                                         std::pair{"Standard profile 'box scores & game logs only'",
                                                   ALMANAC_LOAD_BOX_SCORES}}) {
        row = grid.take_row(2);
        grid.grid()->set_cell_text(0, row, label, skin_style_set("GRID_ENTRY_LEFT"));
        add_row_button(grid, row, "Load Profile", command);
    }
    grid.note("");
    grid.header("Automatic Data Dump Options");
    for (const DUMP_ROW &dump : DUMP_ROWS) {
        // Puts a blank line between the monthly and yearly dumps. It relies on the first yearly
        // row being at index 3 of the table.
        if (&dump == &DUMP_ROWS[3])
            grid.note("");
        row = grid.take_row(2);
        grid.check_cell(0, row, dump.label, dump.box_id, world->*dump.flag != 0);
        add_row_button(grid, row, "Edit Profile", dump.box_id + 1);
    }
}

// ---- The commands.

void store_archive_switch(const SETUP_OPTION_CONTEXT &c)
{
    // An event without a value leaves the stored switch as it was.
    if (c.value)
        c.world->archive_html_reports = c.value->checked ? 1 : 0;
}

void store_dump_switch(const SETUP_OPTION_CONTEXT &c)
{
    // One function serves all six boxes; the id alone decides which flag is written.
    if (const DUMP_ROW *dump = dump_row_of(c.id); dump && c.value)
        c.world->*dump->flag = c.value->checked ? 1 : 0;
}

void load_standard_almanac(const SETUP_OPTION_CONTEXT &c)
{
    // Registered for ids 547 and 548 only, so whatever is not the complete almanac is the box
    // score selection.
    make_standard_almanac_selection(c.id == ALMANAC_LOAD_COMPLETE ? ALMANAC_SELECTION_COMPLETE
                                                                   : ALMANAC_SELECTION_BOX_SCORES);
}

void open_almanac_settings(const SETUP_OPTION_CONTEXT &c)
{
    // The buttons send ALMANAC_PROFILE_SAVE and ALMANAC_PROFILE_CANCEL as page commands, and both
    // have entries in the effects table.
    auto *dialog = new FTP_UPLOAD_DIALOG(page_owner_callback, ALMANAC_PROFILE_CANCEL,
                                         "Create Almanac Reports - Settings", ALMANAC_REPORT_SET, "Save settings",
                                         ALMANAC_PROFILE_SAVE, ALMANAC_PROFILE_SAVE, "Cancel", ALMANAC_PROFILE_CANCEL,
                                         FTP_UPLOAD_MODE_ALMANAC, false);
    // The save command arrives later with no pointer to the dialog, so save_almanac_settings finds
    // it here.
    open_ftp_upload_dialog = dialog;
    c.page->open_dialog(dialog, false);
    dialog->show(true);
}

void save_almanac_settings(const SETUP_OPTION_CONTEXT &)
{
    // The dialog's own button handling does the saving; the code in the effects table then removes
    // it from the stack.
    route_ftp_upload_dialog_button(open_ftp_upload_dialog, ALMANAC_PROFILE_SAVE);
}

}  // namespace

void register_almanac_options()
{
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_ALMANAC, almanac_view);
    // Static, so the table stays alive after this function returns. An entry starts with the first
    // and last id it covers: the load entry runs from 547 to 548, which is why the box score id
    // stands first.
    static const SETUP_OPTION_EFFECT EFFECTS[] = {
        {ALMANAC_ARCHIVE_SWITCH, ALMANAC_ARCHIVE_SWITCH, store_archive_switch, false, 0},
        {ALMANAC_EDIT_PROFILE, ALMANAC_EDIT_PROFILE, open_almanac_settings, false, 0},
        {ALMANAC_PROFILE_SAVE, ALMANAC_PROFILE_SAVE, save_almanac_settings, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ALMANAC_PROFILE_CANCEL, ALMANAC_PROFILE_CANCEL, nullptr, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ALMANAC_LOAD_BOX_SCORES, ALMANAC_LOAD_COMPLETE, load_standard_almanac, false, 0},
        {4027, 4027, store_dump_switch, false, 0},
        {4030, 4030, store_dump_switch, false, 0},
        {4033, 4033, store_dump_switch, false, 0},
        {4036, 4036, store_dump_switch, false, 0},
        {4039, 4039, store_dump_switch, false, 0},
        {4042, 4042, store_dump_switch, false, 0},
    };
    register_setup_option_effects(EFFECTS);
}

// ftp_upload_dialog_pages.cpp - the report upload dialog's two pages: the
// selection page with its leagues grid, and the upload page with a block of
// buttons per upload method, the copy folder and the upload date.
#include "dialogs/online/ftp_upload_dialog.h"

#include <algorithm>
#include <tuple>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "reports/engine/reports_set.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/number_text.h"

namespace {

// Bounds in this file are inclusive, hence the "- 1" on each bottom edge. With these values the
// header spans y 4 to 43, the leagues grid 50 to 335, and the lower grid of the selection page
// starts at 342.
constexpr int HEADER_TOP = 4, HEADER_HEIGHT = 40, LEAGUES_HEIGHT = 286, GAP = 6;
constexpr int SELECTION_ROW_HEIGHT = 24, UPLOAD_ROW_HEIGHT = 24, LEAGUE_ROW_HEIGHT = 20;
constexpr int DAYS_FIELD_LENGTH = 5;
// A caption's position is also the index into an entry's flags: column 1, "Teams", shows flags[1],
// and column 7, "History", shows flags[7]. Reordering the captions alone would label the boxes
// with the wrong report. The count has to stay in step with LEAGUE_WEIGHTS and the literal 8 in
// build_leagues_grid.
constexpr const char *LEAGUE_COLUMNS[] = {"League Name", "Teams", "Players", "Box Scores", "Game Logs",
                                          "News",        "Scores", "History"};
// The button column fits "Upload archive to MySQL database"; a description
// longer than the text column continues on the next row.
const int16_t PAGE_WEIGHTS[] = {1, 13, 30};
const int16_t LEAGUE_WEIGHTS[] = {3, 1, 1, 1, 1, 1, 1, 1};

} // namespace

// Cursor to the next free row of outer_grid. It goes by reference through add_row and
// add_method_block so that blocks stack without knowing their position; after add_row, the row
// just filled is row - 1.
struct FTP_UPLOAD_DIALOG::PAGE_ROWS {
    int row = 0;
};

// Linear search over the controls of the page now built. A code that belongs to the other page, or
// whose cell could not be set, gives null, so callers have to test the result.
WM_SCREEN_OBJECT *FTP_UPLOAD_DIALOG::control_of(intptr_t code) const
{
    for (const auto &[control_code, control] : controls)
        if (control_code == code)
            return control;
    return nullptr;
}

// Null also when the code exists but is not a button, as with FTP_UPLOAD_DAYS, which is registered
// with a text field.
WM_BUTTON *FTP_UPLOAD_DIALOG::button_of(intptr_t code) const { return dynamic_cast<WM_BUTTON *>(control_of(code)); }

// Takes the current page down so that setup can build another. Only the header and the two grids
// are removed from the content, since all other controls sit in grid cells.
void FTP_UPLOAD_DIALOG::clear_controls()
{
    WM_MANAGER *holder = content();
    for (WM_SCREEN_OBJECT **part : {&header, reinterpret_cast<WM_SCREEN_OBJECT **>(&outer_grid),
                                    reinterpret_cast<WM_SCREEN_OBJECT **>(&leagues_grid)})
        if (*part) {
            holder->remove_child(*part, true, false);
            *part = nullptr;
        }
    // These pointers and the list below refer to cells of the grids just removed. They must be
    // reset here, because each page fills in only its own controls and the rest have to read as
    // null.
    days_edit = nullptr;
    copy_images_box = update_pictures_box = nullptr;
    method_box = nullptr;
    report_level_label = copy_folder_label = one_by_one_label = status_label = nullptr;
    controls.clear();
}

// Builds the whole page again from the dialog's fields, so it can run after each page change. The
// old controls go first, then page selects the builder: 0 is the selection page, any other value
// the upload page.
bool FTP_UPLOAD_DIALOG::setup()
{
    set_usage_id(FTP_UPLOAD_DIALOG_ID);
    clear_controls();
    // These two modes have no upload page, so a page value left at 1 is put back to 0 before the
    // choice below.
    if (mode == FTP_UPLOAD_MODE_SETTINGS || mode == FTP_UPLOAD_MODE_ALMANAC)
        page = 0;
    if (page == 0)
        build_selection_page();
    else
        build_upload_page();
    enable_dialog_buttons();
    return true;
}

// Fills one row: button in column 1, description in column 2, column 0 left empty. If the button
// can't be placed, the description is still written and the cursor still advances, but the code
// isn't registered and null is returned.
WM_BUTTON *FTP_UPLOAD_DIALOG::add_row(PAGE_ROWS &rows, const char *description, const char *caption, intptr_t code)
{
    WM_BUTTON *button = outer_grid->set_cell_button(1, rows.row, caption, dialog_style("DIALOG_BUTTON"),
                                                    handle_callback, reinterpret_cast<intptr_t>(this), code,
                                                    BUTTON_ON_RELEASE);
    if (button)
        controls.emplace_back(code, button);
    outer_grid->set_cell_text(2, rows.row, description, dialog_style("GRID_TITLE_LEFT"));
    ++rows.row;
    return button;
}

// Row 0 holds the captions. With two or more leagues, rows 1 and 2 hold the All and None buttons
// and the leagues start at row 3; with a single league there are no such buttons and it sits in
// row 1.
void FTP_UPLOAD_DIALOG::build_leagues_grid(int top, int bottom)
{
    WM_MANAGER *holder = content();
    leagues_grid = new WM_GRID(0, top, holder->width - 1, bottom, LEAGUE_ROW_HEIGHT, 8, LEAGUE_WEIGHTS,
                               dialog_style("GRID_DEFAULT_FIXED_TOP"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(leagues_grid, true);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int column = 0; column < 8; ++column)
        leagues_grid->set_cell_text(column, 0, LEAGUE_COLUMNS[column], dialog_style("PANEL_PROFILE_TITLE"));
    int row = 1;
    if (league_entries.size() >= 2) {
        leagues_grid->set_cell_text(0, 1, "Select All", dialog_style("GRID_TITLE_LEFT"));
        leagues_grid->set_cell_text(0, 2, "Unselect All", dialog_style("GRID_TITLE_LEFT"));
        for (int column = 1; column < 8; ++column) {
            for (const auto &[line, caption, first] :
                 {std::tuple{1, "All", FTP_UPLOAD_ALL_FIRST}, std::tuple{2, "None", FTP_UPLOAD_NONE_FIRST}}) {
                // The code carries the column: "All" runs from 200 for column 1 to 206 for column
                // 7, "None" from 400 to 406.
                const intptr_t code = first + column - 1;
                if (WM_BUTTON *button = leagues_grid->set_cell_button(column, line, caption, dialog_style("DIALOG_BUTTON"),
                                                                      handle_callback, self, code, BUTTON_ON_RELEASE))
                    controls.emplace_back(code, button);
            }
        }
        row = 3;
    }
    for (size_t i = 0; i < league_entries.size(); ++i, ++row) {
        const REPORTS_SET_ITEM &entry = *league_entries[i];
        leagues_grid->set_cell_text(0, row, entry.name.c_str(), dialog_style("GRID_TITLE_LEFT"));
        for (int column = 1; column < 8; ++column) {
            // League index and column are packed into one code: the third league (i = 2) and
            // column 3 give 600 + 200 + 3 = 803. Columns stay below 100, so subtracting 600 and
            // dividing by 100 gives the index, with the column as remainder.
            const intptr_t code = FTP_UPLOAD_LEAGUE_BOX_FIRST + 100 * intptr_t(i) + column;
            auto *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"), "", code);
            box->set_checked(entry.flags[column] != 0);
            // The grid keeps the box only when set_cell succeeds. Otherwise it is deleted here and
            // never registered, so control_of can't return a dead pointer.
            if (!leagues_grid->set_cell(column, row, box)) {
                delete box;
                continue;
            }
            controls.emplace_back(code, box);
        }
    }
}

// Stacks the header, the leagues grid and a grid of option rows, with starting values read from
// the dialog's fields. The mode decides the rows: the almanac mode has no days field, the two
// settings modes may get the method list, and the others get the "Create Reports" button.
void FTP_UPLOAD_DIALOG::build_selection_page()
{
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Only these modes can move on to the upload page; in the others the button keeps the caption
    // it already has.
    if (mode == FTP_UPLOAD_MODE_INTERACTIVE || mode == FTP_UPLOAD_MODE_UNATTENDED)
        if (WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_POSITIVE))
            button->set_caption("Next page");
    header = new WM_SCRIPT(dialog_style("PANEL_PROFILE_LABEL"), 0, HEADER_TOP, holder->width - 1,
                           HEADER_TOP + HEADER_HEIGHT - 1,
                           "Select which reports you want for each league. If you select Box Scores or Game Logs, "
                           "you should select Scores, too.");
    holder->add_child(header, true);
    const int leagues_top = HEADER_TOP + HEADER_HEIGHT + GAP;
    build_leagues_grid(leagues_top, leagues_top + LEAGUES_HEIGHT - 1);

    const int top = leagues_top + LEAGUES_HEIGHT + GAP;
    // The max keeps the bottom edge below the top in a short dialog: with a content height of 300
    // the grid would otherwise end at 299, above its start at 342.
    outer_grid = new WM_GRID(0, top, holder->width - 1, std::max(top + 1, holder->height - 1), SELECTION_ROW_HEIGHT, 3,
                             PAGE_WEIGHTS, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(outer_grid, true);
    PAGE_ROWS rows;
    add_row(rows, "Click to select the reports on a per-report level.", "Select reports", FTP_UPLOAD_SELECT_REPORTS);
    add_row(rows, "", "Toggle Report Level", FTP_UPLOAD_TOGGLE_LEVEL);
    // Writes the level text into the description cell that add_row has just filled with an empty
    // string. add_row returns the button, so this second call is what yields the label pointer to
    // keep.
    report_level_label = outer_grid->set_cell_text(2, rows.row - 1, get_report_level_text(),
                                                   dialog_style("GRID_TITLE_LEFT"));
    // In the almanac mode days_edit stays null, as clear_controls left it, so code that reads the
    // field has to check it first.
    if (mode != FTP_UPLOAD_MODE_ALMANAC) {
        days_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                     DAYS_FIELD_LENGTH, long_to_text(day_count), FTP_UPLOAD_DAYS);
        days_edit->notify_on_change = true;
        if (outer_grid->set_cell(1, rows.row, days_edit))
            controls.emplace_back(FTP_UPLOAD_DAYS, days_edit);
        else {
            // The field was not taken by the grid, so it is freed and the member nulled. The
            // description below is written either way and the row is used up.
            delete days_edit;
            days_edit = nullptr;
        }
        outer_grid->set_cell_text(2, rows.row++, "Upload box scores, game logs and news from past X days (0=All)",
                                  dialog_style("GRID_TITLE_LEFT"));
    }
    // Each tuple holds the address of a member pointer, so assigning through box sets
    // update_pictures_box in the first round and copy_images_box in the second.
    for (auto [box, value, code, text] :
         {std::tuple{&update_pictures_box, update_pictures, FTP_UPLOAD_UPDATE_PICTURES,
                     "Update person pictures if needed (needs a lot of time!)"},
          std::tuple{&copy_images_box, copy_images, FTP_UPLOAD_COPY_IMAGES,
                     "Copy and upload new and changed images (optional)"}}) {
        *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"), "", code);
        (*box)->set_checked(value != 0);
        if (outer_grid->set_cell(1, rows.row, *box))
            controls.emplace_back(code, *box);
        else {
            delete *box;
            *box = nullptr;
        }
        outer_grid->set_cell_text(2, rows.row++, text, dialog_style("GRID_TITLE_LEFT"));
    }
    const bool is_settings_mode = mode == FTP_UPLOAD_MODE_SETTINGS || mode == FTP_UPLOAD_MODE_ALMANAC;
    if (is_settings_mode && show_method_list) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The cell is measured first because the list box takes its size in the constructor. The
        // max below gives at least 1 by 1 when the rectangle is empty.
        outer_grid->get_cell_rectangle(1, rows.row, &x1, &y1, &x2, &y2);
        method_box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                     dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(1, x2 - x1),
                                     std::max(1, y2 - y1), handle_callback, self, FTP_UPLOAD_METHOD_LIST,
                                     dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        // The item values are the method numbers that add_method_block switches on, and
        // upload_method is matched by value, not by position. Changing a number here means
        // changing it there too.
        method_box->append_item("Upload files one-by-one", 0);
        method_box->append_item("Upload archive, unpack manually", 1);
        method_box->append_item("Upload reports to MySQL database", 2);
        method_box->select_item_by_value(upload_method, true);
        if (outer_grid->set_cell(1, rows.row, method_box))
            controls.emplace_back(FTP_UPLOAD_METHOD_LIST, method_box);
        else {
            delete method_box;
            method_box = nullptr;
        }
        outer_grid->set_cell_text(2, rows.row++, "Determine the reports upload method", dialog_style("GRID_TITLE_LEFT"));
    }
    if (!is_settings_mode) {
        ++rows.row;
        add_row(rows, "Click to create all reports according to the settings above", "Create Reports",
                FTP_UPLOAD_CREATE_REPORTS);
    }
}

// Adds the buttons of one upload method. Any method other than 0 or 1 lands in the PHP/MySQL
// branch, so callers keep the number within 0 to 2. is_main changes only the texts, not the codes,
// so a method may appear just once per page for button_of to stay unambiguous.
void FTP_UPLOAD_DIALOG::add_method_block(PAGE_ROWS &rows, int32_t method, bool is_main)
{
    switch (method) {
    case 0:
        add_row(rows, "Upload files to server one by one", is_main ? "Upload report files now" : "Upload files now",
                FTP_UPLOAD_FILES);
        // add_row gives back the button, so the description label is fetched from its cell. Here
        // the row is passed before the column, while set_cell_text takes the column first.
        one_by_one_label = dynamic_cast<WM_SCRIPT *>(outer_grid->get_cell_object(rows.row - 1, 2));
        break;
    case 1:
        add_row(rows, "Use this button to create a tar.gz archive containing the report files", "Create archive",
                FTP_UPLOAD_CREATE_ARCHIVE);
        add_row(rows, "Use this button to upload the tar.gz archive", "Upload archive", FTP_UPLOAD_UPLOAD_ARCHIVE);
        break;
    default:
        add_row(rows,
                is_main ? "Use this button to archive the report files for the PHP/MySQL system"
                        : "Use this button to create a tar.gz archive containing the report files",
                "Create archive for PHP/MySQL", FTP_UPLOAD_CREATE_PHP_ARCHIVE);
        // Second half of the sentence above, which is too long for one row in this wording. It
        // takes a row of its own without a button.
        if (!is_main)
            outer_grid->set_cell_text(2, rows.row++, "for the PHP/MySQL system", dialog_style("GRID_TITLE_LEFT"));
        add_row(rows, "Use this button to upload the tar.gz archive to the MySQL database system",
                "Upload archive to MySQL database", FTP_UPLOAD_UPLOAD_MYSQL);
        break;
    }
}

// Places the world's own upload method at the top and the other two under "Optional:", followed by
// the copy folder, the upload date and the status line. Button states are set last, once the rows
// exist.
void FTP_UPLOAD_DIALOG::build_upload_page()
{
    WM_MANAGER *holder = content();
    if (WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_POSITIVE))
        button->set_caption("Previous page");
    outer_grid = new WM_GRID(0, HEADER_TOP, holder->width - 1, holder->height - 1, UPLOAD_ROW_HEIGHT, 3, PAGE_WEIGHTS,
                             dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(outer_grid, true);
    const DATABASE *database = app_state.database;
    // The method comes from the world, not from upload_method. Without a database or world it is
    // 0, and stray values are pulled into range: 5 becomes 2, -1 becomes 0.
    const int32_t world_method =
        database && database->world ? std::clamp(database->world->report_upload_mode, 0, 2) : 0;
    PAGE_ROWS rows;
    ++rows.row;
    add_method_block(rows, world_method, true);
    for (const char *text : {" ", "Optional:", " "})
        outer_grid->set_cell_text(1, rows.row++, text, dialog_style("PANEL_PROFILE_LABEL"));
    for (int32_t method = 0; method < 3; ++method) {
        // Already placed as the main block. With world_method 1 the loop adds methods 0 and 2.
        if (method == world_method)
            continue;
        add_method_block(rows, method, false);
        ++rows.row;
    }
    // The text is a temporary string that lives until this call returns, so its c_str() must not
    // be kept beyond it.
    add_row(rows, get_copy_folder_text().c_str(), "Select folder", FTP_UPLOAD_SELECT_FOLDER);
    copy_folder_label = dynamic_cast<WM_SCRIPT *>(outer_grid->get_cell_object(rows.row - 1, 2));
    add_row(rows, "Use this button to copy the report files into the folder shown above (optional)", "Copy files now",
            FTP_UPLOAD_COPY_FILES);
    ++rows.row;
    add_row(rows, "Click to log the current date & time. KVRN will need this information for further uploads.",
            "Log date & time", FTP_UPLOAD_LOG_DATE);
    add_row(rows, "Click to reset the date & time flag. KVRN will upload", "Reset date & time", FTP_UPLOAD_RESET_DATE);
    outer_grid->set_cell_text(2, rows.row++, "all files in the next upload, instead of just new files.",
                              dialog_style("GRID_TITLE_LEFT"));
    ++rows.row;
    // The cell starts with a single space so that status_label has an object whose text can be
    // replaced later.
    status_label = outer_grid->set_cell_text(2, rows.row, " ", dialog_style("PANEL_PROFILE_LABEL"));

    // The buttons are new after each setup, so their state is derived again from the dialog's
    // fields. These four work on the written report files and stay disabled until reports_created
    // is set.
    for (intptr_t code : {FTP_UPLOAD_FILES, FTP_UPLOAD_CREATE_ARCHIVE, FTP_UPLOAD_CREATE_PHP_ARCHIVE,
                          FTP_UPLOAD_COPY_FILES})
        if (WM_BUTTON *button = button_of(code))
            button->set_enabled(reports_created);
    // Each archive upload depends on its own kind of archive: creating the plain one does not
    // enable the MySQL upload, nor the other way round.
    if (WM_BUTTON *button = button_of(FTP_UPLOAD_UPLOAD_ARCHIVE))
        button->set_enabled(transfer.plain_archive_created);
    if (WM_BUTTON *button = button_of(FTP_UPLOAD_UPLOAD_MYSQL))
        button->set_enabled(transfer.php_archive_created);
}

// league_files_upload_dialog.cpp - the league files dialog's controls, its
// day filters and its settings file.
#include "dialogs/online/league_files_upload_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/settings/league_files_upload_settings.h"
#include "platform/input.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Builds the dialog's three stacked grids, keeps the user's choices in chosen, and loads and saves
// them as settings. The constructor sets the defaults and lists the leagues, then setup builds the
// grids from top to bottom and reads the settings into the finished controls. Controls that do not
// exist stay null and the setters test for that, so the same setters work before setup and in the
// shorter settings mode. monitor spreads the start of an upload over several calls through
// step_counter, which it shares with start_upload.
constexpr int LEAGUE_FILES_WIDTH = 700, LEAGUE_FILES_HEIGHT = 630, LEAGUE_FILES_ROW_HEIGHT = 20,
              LEAGUE_FILES_BUTTON_ROW_HEIGHT = 22, LEAGUE_FILES_LEAGUE_ROWS = 11, LEAGUE_FILES_GAP = 4,
              LEAGUE_FILES_BOTTOM_GAP = 2;
constexpr int16_t LEAGUE_FILES_OPTION_COLUMNS[] = {3, 1}, LEAGUE_FILES_COLUMNS[] = {3, 1, 1, 1}, LEAGUE_FILES_HALF_COLUMNS[] = {1, 1},
                  ONE_COLUMN[] = {1};

// Slots follow the columns of the leagues grid, where column 0 is the name. Any other slot gives
// null, which show_checked ignores. The same numbers index the saved entry_flags, so renumbering
// them would change what stored flags mean.
WM_CHECK_BOX *entry_box(const LEAGUE_FILES_UPLOAD_ENTRY &entry, int slot)
{
    switch (slot) {
    case 1: return entry.team_news_box;
    case 2: return entry.league_news_box;
    case 3: return entry.player_history_box;
    default: return nullptr;
    }
}

// A check box shows "X" checked and " " unchecked.
void show_checked(WM_CHECK_BOX *box, bool checked)
{
    if (box)
        box->set_checked(checked);
}

}  // namespace

// The order in the body matters: the limits are wired up before set_days writes through them, and
// the league entries exist before setup, which makes a row for each and matches saved flags to
// them by index.
LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG(intptr_t owner_data, WM_CALLBACK owner_callback,
                                                       const char *title, const char *first_caption,
                                                       intptr_t first_value, const char *second_caption,
                                                       intptr_t second_value, int32_t mode)
    : DIALOG_BASE(-1, -1, LEAGUE_FILES_WIDTH, LEAGUE_FILES_HEIGHT, title,
                  {first_caption, owner_data, first_value, DIALOG_BUTTON_POSITIVE},
                  {second_caption, owner_data, second_value, DIALOG_BUTTON_NEGATIVE}, owner_callback),
      mode(mode)
{
    box_scores.limit = &chosen.box_scores;
    game_logs.limit = &chosen.game_logs;
    messages.limit = &chosen.messages;
    replays.limit = &chosen.replays;
    const DATABASE *database = app_state.database;
    if (database && database->world)
        game_date = database->world->current_date;
    // refresh is false because the edits do not exist yet; build_options later fills them from
    // these counts.
    for (DAY_FILTER *filter : {&box_scores, &game_logs, &messages, &replays})
        set_days(filter, LEAGUE_FILES_DAYS_DEFAULT, false);
    set_destination_folder("");
    if (database && database->world)
        for (int32_t i = 0; i < database->world->leagues.count(); ++i)
            if (LEAGUE *league = database->world->leagues.get(i)) {
                // Null leagues are skipped, so an entry's index can differ from the league's index
                // in the world: with a gap at index 1, league 2 becomes entry 1.
                auto entry = std::make_unique<LEAGUE_FILES_UPLOAD_ENTRY>();
                entry->league = league;
                entry->name = league->name;
                chosen.entries.push_back(std::move(entry));
            }
    if (!setup())
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG - unable to setup");
}

// Closing the dialog saves the choices in the interactive and unattended modes. Settings mode
// saves only through LEAGUE_FILES_SAVE_SETTINGS, so that its Cancel can drop the changes.
LEAGUE_FILES_UPLOAD_DIALOG::~LEAGUE_FILES_UPLOAD_DIALOG()
{
    if (mode != LEAGUE_FILES_SETTINGS)
        save_settings();
    if (client)
        client->close();
}

// Changes the count and its cut-off date together. With a game date of 20 March and 7 days,
// first_date becomes 13 March. With 0 days it is the game date itself, so the "0=All" of the
// captions can only be told from the count.
void LEAGUE_FILES_UPLOAD_DIALOG::set_days(DAY_FILTER *filter, int16_t days, bool refresh)
{
    filter->limit->days = days;
    filter->limit->first_date = game_date;
    filter->limit->first_date.subtract_days(days);
    // refresh stays false while the count comes from the edit itself, since writing it back would
    // replace the text being typed.
    if (refresh && filter->edit)
        filter->edit->set_text(std::to_string(days).c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_box_score_days(int16_t days, bool refresh) { set_days(&box_scores, days, refresh); }
void LEAGUE_FILES_UPLOAD_DIALOG::set_game_log_days(int16_t days, bool refresh) { set_days(&game_logs, days, refresh); }
void LEAGUE_FILES_UPLOAD_DIALOG::set_message_days(int16_t days, bool refresh) { set_days(&messages, days, refresh); }
void LEAGUE_FILES_UPLOAD_DIALOG::set_replay_days(int16_t days, bool refresh) { set_days(&replays, days, refresh); }

// Null or empty text falls back to the import/export folder, so clearing the edit brings the
// default back. With no database the path stays empty, and create_archive_step refuses that.
void LEAGUE_FILES_UPLOAD_DIALOG::set_destination_folder(const char *text)
{
    const DATABASE *database = app_state.database;
    if (text && text[0])
        chosen.destination = text;
    else
        chosen.destination = database && database->import_export_folder ? database->import_export_folder->path() : "";
    if (destination_edit)
        destination_edit->set_text(chosen.destination.c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_status_text(const char *text)
{
    chosen.status_text = text ? text : "";
    if (status_line)
        status_line->set_text(chosen.status_text.c_str());
}

const char *LEAGUE_FILES_UPLOAD_DIALOG::status_text() const
{
    return chosen.status_text.c_str();
}

void LEAGUE_FILES_UPLOAD_DIALOG::update_files_count()
{
    if (files_label)
        files_label->set_text(std::to_string(chosen.listed_files).c_str());
}

// The dialog's address travels with the control as an integer, and the static handle_callback
// casts it back to reach this object. make_edit does the same.
WM_CHECK_BOX *LEAGUE_FILES_UPLOAD_DIALOG::make_box(bool checked, intptr_t code)
{
    auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                 dialog_style("DIALOG_CHECK_BOX"), "", code);
    box->set_checked(checked);
    return box;
}

// With notify set, changes of the text are reported as they happen, which keeps the day counts
// current. The destination leaves it off, because a half-typed path would otherwise be taken as
// the folder.
WM_TEXT_EDIT *LEAGUE_FILES_UPLOAD_DIALOG::make_edit(const char *text, int length, intptr_t code, bool notify)
{
    auto *edit = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback, dialog_style("DIALOG_TEXT_EDIT"),
                                  0, 0, 1, length, text, code);
    edit->notify_on_change = notify;
    return edit;
}

// The builders depend on this order: build_leagues needs the height of options, build_archive_rows
// needs the position and height of leagues, and read_settings writes into the controls of all
// three.
bool LEAGUE_FILES_UPLOAD_DIALOG::setup()
{
    set_usage_id(LEAGUE_FILES_UPLOAD_DIALOG_ID);
    build_options();
    build_leagues();
    build_archive_rows();
    read_settings();
    return true;
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_options()
{
    WM_MANAGER *holder = content();
    const int width = std::max(1, holder->width - 2);
    // Eight rows: one title, four day filters and three file boxes, ending at 8 * 20 + 4 = 164.
    // Another row needs the 8 raised.
    options = new WM_GRID(0, 0, width - 1, 8 * LEAGUE_FILES_ROW_HEIGHT + LEAGUE_FILES_GAP, LEAGUE_FILES_ROW_HEIGHT, 1,
                          ONE_COLUMN,
                          dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(options, true);
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    options->set_cell_text(0, 0, "Include", dialog_style("GRID_TITLE_LEFT"));
    options->set_column_widths(2, LEAGUE_FILES_OPTION_COLUMNS);
    struct DAY_ROW {
        const char *caption;
        DAY_FILTER *filter;
        intptr_t code;
    };
    const DAY_ROW day_rows[] = {{"Box scores from past X days (0=All):", &box_scores, LEAGUE_FILES_BOX_SCORE_DAYS},
                                {"Game logs from past X days (0=All):", &game_logs, LEAGUE_FILES_GAME_LOG_DAYS},
                                {"Replay files from past X days (0=All):", &replays, LEAGUE_FILES_REPLAY_DAYS},
                                {"Messages from past X days (0=All):", &messages, LEAGUE_FILES_MESSAGE_DAYS}};
    int row = 1;
    for (const DAY_ROW &day_row : day_rows) {
        options->set_cell_text(0, row, day_row.caption, label);
        WM_TEXT_EDIT *edit = make_edit(std::to_string(day_row.filter->limit->days).c_str(), 5, day_row.code, true);
        // A control the grid did not take is stored as null, and later code then treats it as
        // absent.
        day_row.filter->edit = place_in_grid(options, 1, row++, edit) ? edit : nullptr;
    }
    struct BOX_ROW {
        const char *caption;
        WM_CHECK_BOX **box;
        intptr_t code;
    };
    const BOX_ROW box_rows[] = {
        {"Include file \"names.dat\" (only necessary if changed or if 1st upload):", &names_box, LEAGUE_FILES_NAMES},
        {"Include file \"retired.dat\" (only necessary at the end of a season):", &retired_box, LEAGUE_FILES_RETIRED},
        {"Include new and changed images:", &images_box, LEAGUE_FILES_IMAGES}};
    for (const BOX_ROW &box_row : box_rows) {
        options->set_cell_text(0, row, box_row.caption, label);
        WM_CHECK_BOX *box = make_box(true, box_row.code);
        *box_row.box = place_in_grid(options, 1, row++, box) ? box : nullptr;
    }
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_leagues()
{
    WM_MANAGER *holder = content();
    const int width = std::max(1, holder->width - 2);
    const int top = options->height + LEAGUE_FILES_GAP;
    // Room for the header and 11 rows, 12 * 20 + 4 below top. With two or more leagues the two
    // bulk rows use some of it, which leaves nine rows for leagues.
    leagues = new WM_GRID(0, top, width - 1,
                          top + (LEAGUE_FILES_LEAGUE_ROWS + 1) * LEAGUE_FILES_ROW_HEIGHT + LEAGUE_FILES_GAP,
                          LEAGUE_FILES_ROW_HEIGHT, 4, LEAGUE_FILES_COLUMNS, dialog_style("GRID_DEFAULT_FIXED_TOP"),
                          dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(leagues, true);
    const WM_STYLE_SET *header = dialog_style("GRID_TITLE_LEFT"), *label = dialog_style("GRID_ENTRY_LEFT");
    const char *const columns[] = {"League Name", "Team News", "League News", "Player History"};
    for (int column = 0; column < 4; ++column)
        leagues->set_cell_text(column, 0, columns[column], header);
    int row = 1;
    // The bulk rows shift the entries down by two, so a grid row is not an entry index: entry 0
    // sits in row 3, or in row 1 when there is a single league.
    if (chosen.entries.size() >= 2) {
        leagues->set_cell_text(0, row, "Select All", label);
        for (int column = 1; column <= 3; ++column)
            leagues->set_cell_button(column, row, "All", dialog_style("DIALOG_BUTTON"), handle_callback,
                                     reinterpret_cast<intptr_t>(this), LEAGUE_FILES_ALL + column - 1,
                                     BUTTON_ON_RELEASE);
        ++row;
        leagues->set_cell_text(0, row, "Unselect All", label);
        for (int column = 1; column <= 3; ++column)
            leagues->set_cell_button(column, row, "None", dialog_style("DIALOG_BUTTON"), handle_callback,
                                     reinterpret_cast<intptr_t>(this), LEAGUE_FILES_NONE + column - 1,
                                     BUTTON_ON_RELEASE);
        ++row;
    }
    for (const std::unique_ptr<LEAGUE_FILES_UPLOAD_ENTRY> &entry : chosen.entries) {
        leagues->set_cell_text(0, row, entry->name.c_str(), label);
        // This order must match the headers above and the slots of entry_box, or a bulk button
        // would change another column than the one it stands in.
        WM_CHECK_BOX **boxes[] = {&entry->team_news_box, &entry->league_news_box, &entry->player_history_box};
        for (int column = 1; column <= 3; ++column) {
            WM_CHECK_BOX *box = make_box(true, 0);
            *boxes[column - 1] = place_in_grid(leagues, column, row, box) ? box : nullptr;
        }
        ++row;
    }
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_archive_rows()
{
    WM_MANAGER *holder = content();
    const int width = std::max(1, holder->width - 2);
    const int top = leagues->y - holder->y + leagues->height + LEAGUE_FILES_GAP;
    const int bottom = std::max(top + LEAGUE_FILES_BUTTON_ROW_HEIGHT, holder->height - LEAGUE_FILES_BOTTOM_GAP);
    archive = new WM_GRID(0, top, width - 1, bottom, LEAGUE_FILES_BUTTON_ROW_HEIGHT, 1, ONE_COLUMN, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(archive, true);
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    archive->set_cell_text(0, 0, "Destination folder for archive on local drive (press ENTER):", label);
    WM_TEXT_EDIT *edit = make_edit(chosen.destination.c_str(), 255, LEAGUE_FILES_DESTINATION, false);
    destination_edit = place_in_grid(archive, 0, 1, edit) ? edit : nullptr;
    // Settings mode ends here. The buttons, files_label and status_line stay null, which is why
    // the code that uses them tests them first.
    if (mode == LEAGUE_FILES_SETTINGS)
        return;
    archive->set_column_widths(2, LEAGUE_FILES_HALF_COLUMNS);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET *button = dialog_style("DIALOG_BUTTON");
    create_archive_button = archive->set_cell_button(0, 2, "Create archive", button, handle_callback, self,
                                                     LEAGUE_FILES_CREATE_ARCHIVE, BUTTON_ON_RELEASE);
    archive->set_cell_button(1, 2, "Open archive folder", button, handle_callback, self, LEAGUE_FILES_OPEN_FOLDER,
                             BUTTON_ON_RELEASE);
    upload_archive_button = archive->set_cell_button(0, 3, "Upload archive", button, handle_callback, self,
                                                     LEAGUE_FILES_UPLOAD, BUTTON_ON_RELEASE);
    archive->set_cell_button(1, 3, "Log date & time", button, handle_callback, self, LEAGUE_FILES_LOG_DATE,
                             BUTTON_ON_RELEASE);
    // The buttons open one after another: create_files_step enables the archive button, and a
    // successful create_archive_step enables the upload button.
    for (WM_BUTTON *disabled : {create_archive_button, upload_archive_button})
        if (disabled)
            disabled->set_enabled(false);
    archive->set_cell_text(0, 4, "Files created:", label);
    files_label = archive->set_cell_text(1, 4, "0", label);
    archive->set_column_widths(1, ONE_COLUMN);
    status_line = archive->set_cell_text(0, 5, "", label);
}

void LEAGUE_FILES_UPLOAD_DIALOG::read_settings()
{
    const DATABASE *database = app_state.database;
    LEAGUE_FILES_UPLOAD_SETTINGS settings;
    if (!database || !database->settings_folder
        || !settings.load(*database->settings_folder, int32_t(chosen.entries.size())))
        return;
    // Flags are matched to leagues by position, not by name, and the loop ends with the shorter
    // list. Entries beyond it keep the checked boxes they were built with.
    for (size_t i = 0; i < chosen.entries.size() && i < settings.entry_flags.size(); ++i)
        for (int slot = 1; slot <= 3; ++slot)
            show_checked(entry_box(*chosen.entries[i], slot), settings.entry_flags[i][size_t(slot)] == 1);
    set_box_score_days(settings.box_score_days, true);
    set_game_log_days(settings.game_log_days, true);
    set_message_days(settings.message_days, true);
    set_replay_days(settings.replay_days, true);
    show_checked(names_box, settings.include_names);
    show_checked(retired_box, settings.include_retired);
    show_checked(images_box, settings.include_images);
    if (!settings.destination.empty())
        set_destination_folder(settings.destination.c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::save_settings()
{
    const DATABASE *database = app_state.database;
    if (!database || !database->settings_folder)
        return;
    LEAGUE_FILES_UPLOAD_SETTINGS settings;
    for (const std::unique_ptr<LEAGUE_FILES_UPLOAD_ENTRY> &entry : chosen.entries) {
        std::array<uint8_t, LEAGUE_FILES_ENTRY_SLOTS> flags;
        // Slot 0 has no box and a missing box cannot be asked, so both are stored as 1, the state
        // in which the boxes start.
        flags.fill(1);
        for (int slot = 1; slot <= 3; ++slot)
            if (const WM_CHECK_BOX *box = entry_box(*entry, slot))
                flags[size_t(slot)] = box->is_checked() ? 1 : 0;
        settings.entry_flags.push_back(flags);
    }
    settings.box_score_days = int16_t(chosen.box_scores.days);
    settings.game_log_days = int16_t(chosen.game_logs.days);
    settings.message_days = int16_t(chosen.messages.days);
    settings.replay_days = int16_t(chosen.replays.days);
    settings.include_names = !names_box || names_box->is_checked();
    settings.include_retired = !retired_box || retired_box->is_checked();
    settings.include_images = !images_box || images_box->is_checked();
    // This is the last accepted destination, not the text in the edit: a path the edit has not yet
    // reported is not saved.
    settings.destination = chosen.destination.c_str();
    settings.save(*database->settings_folder);
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_column(int column, bool checked)
{
    for (const std::unique_ptr<LEAGUE_FILES_UPLOAD_ENTRY> &entry : chosen.entries)
        show_checked(entry_box(*entry, column), checked);
}

// Runs an interactive upload in steps. The click sets step 1, the next call shows the message, one
// more call passes, and the third connects and transfers. The pause gives the screen time to show
// the message before the connection holds the program up. DIALOG_BASE::monitor is not called while
// a step is active.
int LEAGUE_FILES_UPLOAD_DIALOG::monitor()
{
    switch (step_counter) {
    case 1:
        set_status_text("Please wait, connecting to server...");
        step_counter = 2;
        return PMC_NOTHING;
    case 2:
        step_counter = 3;
        return PMC_NOTHING;
    case 3:
        if (start_upload()) {
            step_counter = 0;
            finish_upload();
        }
        // A failed start has to leave step 3 as well, or the next call would try to connect again.
        step_counter = 0;
        return PMC_NOTHING;
    default:
        break;
    }
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, LEAGUE_FILES_UPLOAD_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

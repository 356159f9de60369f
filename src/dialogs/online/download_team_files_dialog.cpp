// download_team_files_dialog.cpp - the team-file dialogs' grid, start
// delay and one team per frame.
#include "dialogs/online/download_team_files_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/server/online_act_values.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int TEAM_FILES_DIALOG_WIDTH = 900, TEAM_FILES_DIALOG_HEIGHT = 500;
constexpr int TEAM_FILES_GRID_TOP = 16, TEAM_FILES_LINE_HEIGHT = 20;

// The two kinds differ in their codes, in the uploader column, and in the text for a team without
// a local file date: blank here, "N/A" for the service.
constexpr TEAM_FILES_DIALOG_KIND FTP_KIND = {DOWNLOAD_LEAGUE_FILES_DIALOG_ID, DOWNLOAD_LEAGUE_FILES_HELP,
                                             DOWNLOAD_LEAGUE_FILES_START, DOWNLOAD_LEAGUE_FILES_STOP, false, ""};
constexpr TEAM_FILES_DIALOG_KIND SERVICE_KIND = {ZEFT_DOWNLOAD_TEAM_FILES_DIALOG_ID, ZEFT_DOWNLOAD_TEAM_FILES_HELP,
                                                 ZEFT_DOWNLOAD_TEAM_FILES_START, ZEFT_DOWNLOAD_TEAM_FILES_STOP, true,
                                                 "N/A"};

// The team's own file date, red when the game's date has passed it.
void team_date_cell(const DATABASE *database, const TEAM &team, std::string *text, uint32_t *colour)
{
    // A team without a file date is coloured like an outdated one, and returns before the unset
    // date could be compared.
    if (!team.team_file_date.is_set()) {
        *text = "None";
        *colour = TEAM_DATE_OLD_COLOUR;
        return;
    }
    *text = get_date_text(2, team.team_file_date).c_str();
    // With no database or world there is no game date to compare with, and the team's date counts
    // as current.
    const bool is_old = database && database->world && database->world->current_date.is_after(team.team_file_date);
    *colour = is_old ? TEAM_DATE_OLD_COLOUR : TEAM_DATE_CURRENT_COLOUR;
}

}   // namespace

// Takes over the run and adds the buttons with the codes of the given kind. It does not call
// setup; each derived constructor does so once this part is built.
TEAM_FILES_DIALOG::TEAM_FILES_DIALOG(const char *title, const char *help_caption, const char *start_caption,
                                     const char *stop_caption, const TEAM_FILES_DIALOG_KIND &dialog_kind,
                                     std::unique_ptr<TEAM_FILE_RUN> team_file_run)
    : DIALOG_BASE(-1, -1, TEAM_FILES_DIALOG_WIDTH, TEAM_FILES_DIALOG_HEIGHT, title), kind(dialog_kind), run(std::move(team_file_run))
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({help_caption, self, kind.help_id, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({start_caption, self, kind.start_id, DIALOG_BUTTON_POSITIVE}, handle_callback);
    add_button({stop_caption, self, kind.stop_id, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    layout_buttons();
}

TEAM_FILES_DIALOG::~TEAM_FILES_DIALOG() = default;

// Builds the two text lines and the grid from the run's rows, and fails before creating anything
// if there is no run. It does not remove earlier controls, so it is to be called once per dialog.
bool TEAM_FILES_DIALOG::setup()
{
    set_usage_id(kind.dialog_id);
    if (!run)
        return false;
    layout(0, 0);   // the content area ends above the button row
    WM_MANAGER *holder = content();
    const int width = std::max(1, holder->width - 2);
    status_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, TEAM_FILES_GRID_TOP + TEAM_FILES_LINE_HEIGHT, width - 1,
                                 TEAM_FILES_GRID_TOP + 2 * TEAM_FILES_LINE_HEIGHT - 1, "");
    status_label->draw_background = false;
    holder->add_child(status_label, true);
    error_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, TEAM_FILES_GRID_TOP + 2 * TEAM_FILES_LINE_HEIGHT, width - 1,
                                TEAM_FILES_GRID_TOP + 3 * TEAM_FILES_LINE_HEIGHT - 1, "");
    error_label->draw_background = false;
    error_label->text_colour = TEAM_DATE_OLD_COLOUR;
    holder->add_child(error_label, true);

    // One weight per column, in the order of the headings and of the texts in fill_row. The
    // service's extra 3 at index 2 belongs to "Uploaded by"; a new column has to be added in all
    // three places.
    static constexpr int16_t FTP_WEIGHTS[] = {4, 1, 3, 2, 2, 2};
    static constexpr int16_t SERVICE_WEIGHTS[] = {4, 1, 3, 3, 2, 2, 2};
    const int columns = kind.shows_uploader ? 7 : 6;
    const int grid_top = TEAM_FILES_GRID_TOP + 3 * TEAM_FILES_LINE_HEIGHT;
    // The lower edge is kept at least one line below the top, at 96 or more, even when the content
    // area is too short.
    grid = new WM_GRID(0, grid_top, width, std::max(grid_top + TEAM_FILES_LINE_HEIGHT, holder->height - 1), TEAM_FILES_LINE_HEIGHT,
                       columns, kind.shows_uploader ? SERVICE_WEIGHTS : FTP_WEIGHTS,
                       dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT"), dialog_style("TABLE_SCROLLBAR"));
    grid->clear_rows(true);
    grid->set_row_height(TEAM_FILES_LINE_HEIGHT);
    std::vector<const char *> headings = {"Team", "ID"};
    if (kind.shows_uploader)
        headings.push_back("Uploaded by");
    for (const char *heading : {"Local file date/time", "Download", "Import", "Team date"})
        headings.push_back(heading);
    // The headings occupy grid row 0, which is why every run row is shown one row further down.
    for (int column = 0; column < columns; ++column)
        grid->set_cell_text(column, 0, headings[size_t(column)], dialog_style("GRID_TITLE_LEFT"));
    // fill_row writes through the grid member, so the grid has to be assigned before this loop.
    for (const std::unique_ptr<TEAM_FILE_ROW> &row : run->rows)
        fill_row(*row);
    holder->add_child(grid, true);
    return true;
}

// Rewrites every cell of one team's row from its present state. Setup uses it for all rows, and
// monitor for the one row that changed. The row's team must not be null.
void TEAM_FILES_DIALOG::fill_row(const TEAM_FILE_ROW &row)
{
    // Skips the heading row: a run row with grid_row 0 is drawn in grid row 1.
    const int grid_row = row.grid_row + 1;
    std::vector<std::string> texts = {row.name.c_str(), std::to_string(row.team_id)};
    if (kind.shows_uploader)
        texts.push_back(row.has_server_record ? row.server_record.gm_screenname.c_str() : "");
    // The text is copied into the vector within this statement, so it does not matter how long the
    // result of get_date_text lives.
    texts.push_back(row.local_date.is_set() ? get_date_text(0, row.local_date).c_str() : kind.unset_local_date);
    texts.push_back(team_file_download_text(row.download_status));
    texts.push_back(team_file_import_text(row.import_result));
    std::string team_date;
    uint32_t colour = 0;
    team_date_cell(run->league(), *row.team, &team_date, &colour);
    texts.push_back(team_date);
    const WM_STYLE_SET *style = dialog_style("DIALOG_LIST_ITEM");
    for (size_t column = 0; column < texts.size(); ++column) {
        WM_SCRIPT *cell = grid->set_cell_text(int(column), grid_row, texts[column].c_str(), style);
        // Only the last column, the team date, gets the colour: index 5 without the uploader
        // column, 6 with it.
        if (cell && column + 1 == texts.size())
            cell->text_colour = colour;   // a new label: drawn with it first
    }
}

// Called on each frame of a countdown or download, so a label is set only when its text differs.
// The std::string makes this a comparison of contents, not of pointers. The run must exist.
void TEAM_FILES_DIALOG::show_run_texts()
{
    if (status_label && std::string(status_label->get_text()) != run->status_text.c_str())
        status_label->set_text(run->status_text.c_str());
    if (error_label && std::string(error_label->get_text()) != run->error_line.c_str())
        error_label->set_text(run->error_line.c_str());
}

// Rows count from the heading row, so the first team is row 1. The grid is read with the row first
// but written by set_cell_text with the column first. A missing cell or grid gives an empty text.
const char *TEAM_FILES_DIALOG::cell_text(int row, int column) const
{
    const auto *cell = grid ? dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column)) : nullptr;
    return cell ? cell->get_text() : "";
}

// Zero is returned for a missing cell or grid, so it cannot be told apart from a label whose
// colour is 0.
uint32_t TEAM_FILES_DIALOG::cell_colour(int row, int column) const
{
    const auto *cell = grid ? dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column)) : nullptr;
    return cell ? cell->text_colour : 0;
}

// Does one step per frame: the countdown, else one file of the run, else the F1 key. The first two
// go on to the base class, so the dialog is still served between steps and Cancel can take effect.
int TEAM_FILES_DIALOG::monitor()
{
    if (run && run->start_delay > 0) {
        // The status line is drawn before the blocking connection starts.
        if (run->start_delay == 3 && grid)
            grid->scroll_to_row(0);
        run->step_start_delay();
        show_run_texts();
    } else if (run && run->running) {
        // The index is checked at both ends before the row is looked up. Scrolling happens only if
        // the row is out of view, which leaves the list still otherwise: a grid_row of 4 is sought
        // as grid row 5.
        if (grid && run->current >= 0 && run->current < int32_t(run->rows.size())
            && !grid->is_row_visible(run->rows[size_t(run->current)]->grid_row + 1))
            grid->scroll_to_row(run->rows[size_t(run->current)]->grid_row + 1);
        run->next_file();
        // May be null when the step changed no row; otherwise only that row is rewritten.
        if (run->changed_row)
            fill_row(*run->changed_row);
        show_run_texts();
    } else if (visible && last_key == VK_F1) {
        last_key = -1;
        open_dialog_help();
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// The codes are compared one by one because they come from the dialog's kind at run time and
// cannot be case labels. Without a run, every button is ignored.
int TEAM_FILES_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("TEAM_FILES_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<TEAM_FILES_DIALOG *>(dialog);
    if (!self->run)
        return PMC_NOTHING;
    if (value == self->kind.start_id) {
        // Only starts the run; monitor then steps through it frame by frame.
        self->run->start_download();
        return PMC_NOTHING;
    }
    if (value == self->kind.stop_id) {
        self->run->cancel_download();
        // Shown from here because monitor refreshes the texts only during a countdown or a running
        // download, and the dialog closes with this callback.
        self->run->set_status_text("Download canceled.");
        self->show_run_texts();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (value == self->kind.help_id)
        return self->open_dialog_help();
    return PMC_NOTHING;
}

// Creates its own FTP run over the loaded database. setup is called here because it needs the run
// and kind that the base constructor stores.
DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES(const char *title, const char *help_caption, const char *start_caption,
                                             const char *stop_caption, int32_t mode)
    : TEAM_FILES_DIALOG(title, help_caption, start_caption, stop_caption, FTP_KIND,
                        std::make_unique<FTP_TEAM_FILE_RUN>(online_acts::loaded_database(), mode))
{
    if (!setup())
        error_msgbox("DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES - unable to setup");
}

// Takes a run prepared by the caller instead of creating one. A null run makes setup fail, which
// is reported while the dialog itself remains.
DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES(std::unique_ptr<TEAM_FILE_RUN> team_file_run)
    : TEAM_FILES_DIALOG("FTP Download", "Help", "Start Download", "Cancel", FTP_KIND, std::move(team_file_run))
{
    if (!setup())
        error_msgbox("DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES - unable to setup");
}

// Same dialog with the service's run and kind, which bring in the uploader column.
ZEFT_DOWNLOAD_TEAM_FILES::ZEFT_DOWNLOAD_TEAM_FILES(int32_t mode)
    : TEAM_FILES_DIALOG("Download Team Files", "Help", "Start Download", "Close", SERVICE_KIND,
                        std::make_unique<SERVICE_TEAM_FILE_RUN>(online_acts::loaded_database(), mode))
{
    if (!setup())
        error_msgbox("ZEFT_DOWNLOAD_TEAM_FILES::ZEFT_DOWNLOAD_TEAM_FILES - unable to setup");
}

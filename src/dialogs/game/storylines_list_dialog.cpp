// storylines_list_dialog.cpp - the storylines of the loaded league, with
// the writer's tools.
#include "dialogs/game/storylines_list_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/day_step.h"
#include "model/world/database.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_tools.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Shows the loaded league's storylines in a sorted grid and lets a writer start, trace, import or
// delete them. Button callbacks change state and set refresh_requested; monitor() then calls
// refresh(), which replaces the whole grid, so a cell is not replaced while its own callback is
// running. current_row is an index into storylines, a vector of pointers borrowed from the engine.
// The engine is looked up through app_state.database for each operation and can be null. A start
// is passed to trigger_random_storyline through two engine fields that are set before the call and
// cleared after it.
constexpr int STORYLINES_LIST_WIDTH = 980, STORYLINES_LIST_HEIGHT = 600, STORYLINES_LIST_ROW_HEIGHT = 16, GRID_FROM_BOTTOM = 35;
constexpr const char *TRACE_TITLE = "Storyline trace";
constexpr const char *IMPORT_TITLE = "Importing storylines";

// A missing style or a negative spacing gives 8; a spacing of 0 is kept as it is.
int background_vertical_spacing()
{
    const WM_STYLE_SET *background = dialog_style("DIALOG_BACKGROUND");
    return background && background->y_spacing >= 0 ? background->y_spacing : 8;
}

// Zero becomes an empty cell, so that only storylines with something to count show a number: 3
// gives "3", 0 gives "".
std::string count_or_empty(uint32_t value)
{
    return value ? std::to_string(value) : std::string();
}

} // namespace

// Null without a database, and also when the database holds no engine or one of another type,
// since dynamic_cast then yields null. The database keeps ownership, so callers must not delete
// the result.
STORYLINE_ENGINE *loaded_storyline_engine()
{
    DATABASE *database = app_state.database;
    return database ? dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get()) : nullptr;
}

STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG() : DIALOG_BASE(STORYLINES_LIST_WIDTH, STORYLINES_LIST_HEIGHT, "Available Storylines")
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Help", self, STORYLINES_HELP, DIALOG_BUTTON_HELP}, handle_callback);
    // The pointers to this button and the next two are kept because refresh() enables or renames
    // them later.
    start_control = add_button({"Start SL", self, STORYLINES_START, DIALOG_BUTTON_OTHER}, handle_callback);
    start_ignoring_control = add_button(
        {"Start SL (ignore conditions)", self, STORYLINES_START_IGNORING, DIALOG_BUTTON_OTHER}, handle_callback);
    trace_control = add_button({is_storyline_trace_on() ? "Open trace" : "Start trace", self, STORYLINES_TRACE,
                                DIALOG_BUTTON_OTHER},
                               handle_callback);
    add_button({"Delete all SLs", self, STORYLINES_DELETE_ALL, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Import from clipboard", self, STORYLINES_IMPORT, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Close", self, STORYLINES_CLOSE, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    set_usage_id(STORYLINES_LIST_DIALOG_ID);
    if (!setup())
        error_msgbox("STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG - unable to setup");
}

// The engine belongs to the database and can outlive the dialog, so the bypass must not stay set
// on it after closing.
STORYLINES_LIST_DIALOG::~STORYLINES_LIST_DIALOG()
{
    if (STORYLINE_ENGINE *engine = loaded_storyline_engine())
        engine->forced_start_bypass = false;
}

bool STORYLINES_LIST_DIALOG::setup()
{
    // -1 means that no row is chosen; both start buttons stay disabled until one is.
    current_row = -1;
    const DATABASE *database = app_state.database;
    std::string text;
    // The warning is only put in front of the column notes; the dialog opens and works as usual.
    if (!database || !database->storylines_enabled)
        text = "Storylines are not enabled in this database! ";
    text += "The columns on the right show the date of last usage and the number of ongoing stories, required "
            "data objects and articles. ";
    intro = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, 4, -1, -1, text.c_str());
    content()->add_child(intro, true);
    // The grid starts below the intro, whose height depends on its text: an intro 32 high with a
    // spacing of 8 puts it at 4 + 32 + 8 = 44.
    grid_top = 4 + intro->height + background_vertical_spacing();
    // The grid is not built here; the first monitor() call does it.
    refresh_requested = true;
    return true;
}

bool STORYLINES_LIST_DIALOG::refresh()
{
    WM_MANAGER *holder = content();
    // The scroll position has to be read before the old grid is removed. -1 means there was
    // nothing to keep, and the new grid is then left at its starting position.
    int32_t scroll = -1;
    if (grid) {
        if (grid->get_row_count() > 0)
            scroll = grid->scroll_value();
        holder->remove_child(grid, true, true);
        grid = nullptr;
    }
    // One weight for each of the nine columns; the headings, the cells array and both column loops
    // below must keep the same count.
    const int16_t weights[] = {20, 4, 4, 3, 2, 2, 2, 2, 2};
    const WM_STYLE_SET *grid_style = dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT");
    const int row_height = list_row_height(STORYLINES_LIST_ROW_HEIGHT);
    // The two lower limits keep the grid at least one pixel wide and one row high in a small
    // content area.
    grid = new WM_GRID(0, grid_top, std::max(1, holder->width - 2), std::max(grid_top + row_height, holder->height - GRID_FROM_BOTTOM),
                       row_height, 9, weights, grid_style, dialog_style("TABLE_SCROLLBAR"));
    if (!grid)
        fatal_exit_with_message("STORYLINES_LIST_DIALOG::setup - unable to create grid");
    grid->clear_rows(true);
    grid->set_row_height(row_height);
    const char *headings[] = {"Storyline ID", "Trig", "Last", "Ongoing", "RD", "Art", "#", "Inj", "Cei"};
    // Row 0 holds the headings, so storyline i goes into grid row i + 1.
    for (int column = 0; column < 9; ++column)
        grid->set_cell_text(column, 0, headings[column], dialog_style("GRID_TITLE_LEFT"));

    // Collected afresh each time, because an import or a reset may have changed the engine's
    // storylines since the last refresh.
    storylines.clear();
    STORYLINE_ENGINE *engine = loaded_storyline_engine();
    if (engine)
        for (int32_t i = 0; i < engine->storylines.count(); ++i)
            if (STORYLINE *storyline = engine->storylines.get(i))
                storylines.push_back(storyline);
    // Compares bytes, so capitals sort before small letters: "Zoo" comes before "apple".
    // Storylines with equal ids keep the engine's order.
    std::stable_sort(storylines.begin(), storylines.end(), [](const STORYLINE *a, const STORYLINE *b) {
        return std::strcmp(a->id.c_str(), b->id.c_str()) < 0;
    });

    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (size_t i = 0; i < storylines.size(); ++i) {
        const STORYLINE &storyline = *storylines[i];
        const bool has_events = storyline.trigger_events && !storyline.trigger_events->empty();
        // engine needs no null test here: without one the vector is empty and the loop does not
        // run. A negative count is raised to 0 before the cast below, as -1 would otherwise show
        // as 4294967295.
        const int32_t ongoing = engine->count_running_stories(storyline.id.c_str());
        const std::string cells[] = {
            storyline.id.c_str(),
            has_events ? "X" : "",
            storyline.last_start_date.is_set() ? get_date_text(0, storyline.last_start_date).c_str() : "never",
            count_or_empty(uint32_t(std::max(0, ongoing))),
            std::to_string(storyline.data_objects.size()),
            std::to_string(storyline.articles.count()),
            count_or_empty(storyline.usage_count),
            count_or_empty(storyline.injury_count),
            count_or_empty(storyline.career_ending_injury_count)};
        const WM_STYLE_SET *cell_style
            = dialog_style(int(i) == current_row ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM");
        for (int column = 0; column < 9; ++column) {
            // Every cell is a button carrying its row index as the action, so a click in any
            // column chooses the storyline.
            auto *button = new WM_BUTTON(self, handle_callback, 0, 0, 9, 9, cell_style, cells[column].c_str(),
                                         nullptr, intptr_t(i));
            // On failure the button has not gone to the grid, so it is deleted here.
            if (!grid->set_cell(column, int(i) + 1, button)) {
                delete button;
                fatal_exit_with_message("STORYLINES_LIST_DIALOG::setup - unable to create button");
            }
        }
    }
    holder->add_child(grid, true);
    if (scroll >= 0)
        grid->set_parameter(scroll);
    // current_row can point past the end once the list has shrunk. After deleting everything, row
    // 3 of 0 storylines fails this test and both start buttons are disabled.
    const bool has_row = current_row >= 0 && current_row < int(storylines.size());
    start_control->set_enabled(has_row);
    start_ignoring_control->set_enabled(has_row);
    trace_control->set_caption(is_storyline_trace_on() ? "Open trace" : "Start trace");
    layout_buttons();
    return true;
}

int STORYLINES_LIST_DIALOG::monitor()
{
    if (refresh_requested) {
        // Cleared before the refresh, so that a failing one shows its message once instead of on
        // every monitor() call.
        refresh_requested = false;
        if (!refresh()) {
            error_msgbox("STORYLINES_LIST_DIALOG::monitor - unable to refresh");
            return PMC_NOTHING;
        }
    }
    if (visible && (last_key == VK_DOWN || last_key == VK_UP)) {
        const int step = last_key == VK_DOWN ? 1 : -1;
        // The key is used up even when no row is chosen or the end is reached.
        last_key = -1;
        if (current_row >= 0) {
            const int next = current_row + step;
            // The choice stops at both ends instead of wrapping: with 5 storylines, Down on row 4
            // gives 5 and is ignored.
            if (next >= 0 && next < int(storylines.size())) {
                current_row = next;
                // Called directly, since this runs from monitor() and not from a cell's callback.
                refresh();
            }
        }
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// Turns the switch on, fetches the stream and directs it to a file, in that order. The first step
// that fails shows its own message and returns false. closing_box affects only the last argument
// of the success message.
bool STORYLINES_LIST_DIALOG::activate_trace(bool closing_box)
{
    set_storyline_trace_switch(true);
    DEBUG_STREAM *stream = get_storyline_trace_stream();
    if (!stream) {
        msgbox(TRACE_TITLE, "Unable to create storyline trace object", MSGBOX_OK);
        return false;
    }
    if (!set_debug_stream_to_file(stream, true)) {
        msgbox(TRACE_TITLE, "Unable to activate storyline trace", MSGBOX_OK);
        return false;
    }
    msgbox(TRACE_TITLE, "Storyline trace activated", MSGBOX_OK, nullptr, nullptr, closing_box ? 1 : -1);
    return true;
}

void STORYLINES_LIST_DIALOG::open_trace()
{
    DEBUG_STREAM *stream = get_storyline_trace_stream();
    if (!stream) {
        msgbox(TRACE_TITLE, "Storyline object not loaded", MSGBOX_OK);
        return;
    }
    FOLDER debug;
    if (!debug.set_path("$MYUSERDATA", false) || !debug.enter_subfolder("debug", false)) {
        msgbox(TRACE_TITLE, "Could not open debug folder", MSGBOX_OK);
        return;
    }
    // The name must match the file that the trace stream writes: the stream's name plus ".txt",
    // looked for in the debug folder under $MYUSERDATA.
    const std::string file_name = std::string(stream->get_name()) + ".txt";
    // Only a file that is there goes to the desktop's opener.
    if (!debug.file_exists(file_name.c_str()) || !shell_open(&debug, file_name.c_str()))
        msgbox(TRACE_TITLE, "Could not find storyline trace file", MSGBOX_OK);
}

void STORYLINES_LIST_DIALOG::import()
{
    STORYLINE_ENGINE *engine = loaded_storyline_engine();
    // A missing engine and a failed import end in the same message.
    if (!engine || !import_from_clipboard(engine)) {
        msgbox(IMPORT_TITLE, "Importing storylines failed.", MSGBOX_OK);
        return;
    }
    std::string detail;
    // Adds one part to the summary and skips zero counts, with a comma before every part but the
    // first. Counts of 2 new storylines and 3 new articles give "added 2 new SLs, added 3 new
    // articles". The counts are fields of the engine, so they are read only after the import has
    // succeeded.
    auto add_count = [&detail](int32_t count, const char *before, const char *after) {
        if (count == 0)
            return;
        if (!detail.empty())
            detail += ", ";
        detail += before + std::to_string(count) + after;
    };
    add_count(engine->new_storylines, "added ", " new SLs");
    add_count(engine->replaced_storylines, " overwrote ", " SLs");
    add_count(engine->new_articles, "added ", " new articles");
    add_count(engine->replaced_articles, " overwrote ", " articles");
    msgbox(IMPORT_TITLE, "Successfully imported storyline data:", MSGBOX_OK, detail.c_str());
}

// The engine's forced start skips the conditions and, when the binding
// fails, binds again ignoring the data objects' conditions, all in one try.
void STORYLINES_LIST_DIALOG::start(bool ignore_conditions)
{
    DATABASE *database = app_state.database;
    STORYLINE_ENGINE *engine = loaded_storyline_engine();
    if (!database || !engine)
        return;
    LEAGUE *league = database->get_main_league();
    // Checked against the vector again, because the chosen row may no longer exist.
    STORYLINE *storyline = current_row >= 0 && current_row < int(storylines.size()) ? storylines[current_row] : nullptr;
    if (league && storyline) {
        // Tracing is turned on first so that this attempt can be traced. The result is ignored: a
        // trace that cannot be opened does not stop the start.
        if (!is_storyline_trace_on())
            activate_trace(false);
        // trigger_random_storyline takes no storyline argument, so both fields must be set before
        // the call.
        engine->forced_storyline = storyline;
        engine->forced_start_bypass = ignore_conditions;
        const bool started = trigger_random_storyline(league, database);
        // Cleared straight after the call, before any message box, so that later triggers check
        // their conditions again.
        engine->forced_start_bypass = false;
        if (started)
            msgbox("Success", "Successfully started storyline.", MSGBOX_OK);
        else if (ignore_conditions)
            msgbox("Failure", "Could not start storyline, even after ignoring all conditions.", MSGBOX_OK);
        else
            msgbox("Failure", "Could not start storyline. Probably the conditions did not match.", MSGBOX_OK);
    }
    // Outside the block above, so it is also cleared when there is no league or no chosen row, and
    // a later trigger finds no leftover storyline.
    engine->forced_storyline = nullptr;
}

int STORYLINES_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("STORYLINES_LIST_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<STORYLINES_LIST_DIALOG *>(dialog);
    // Actions 0 to 999 are row indexes. The dialog's own action codes must lie outside this range,
    // or their cases below would never be reached.
    if (action >= 0 && action <= 999) {
        self->current_row = int(action);
        self->refresh_requested = true;
        return PMC_NOTHING;
    }
    switch (action) {
    case STORYLINES_HELP: open_help_page(self, 1, STORYLINES_LIST_DIALOG_ID); return PMC_NOTHING;
    case STORYLINES_CLOSE: return PMC_REMOVE_FROM_DIALOG_STACK;
    case STORYLINES_TRACE:
        // The refresh updates the button's caption. One button has two jobs: it starts the trace
        // while that is off and opens the trace file once it is on.
        self->refresh_requested = true;
        if (!is_storyline_trace_on()) {
            self->activate_trace(true);
            return PMC_REBUILD_PAGE;
        }
        self->open_trace();
        return PMC_NOTHING;
    case STORYLINES_DELETE_ALL:
        if (STORYLINE_ENGINE *engine = loaded_storyline_engine())
            engine->reset();
        // Requested even without an engine; the list then simply comes out empty.
        self->refresh_requested = true;
        return PMC_NOTHING;
    case STORYLINES_IMPORT:
        self->import();
        self->refresh_requested = true;
        return PMC_NOTHING;
    case STORYLINES_START:
    case STORYLINES_START_IGNORING:
        self->start(action == STORYLINES_START_IGNORING);
        self->refresh_requested = true;
        return PMC_NOTHING;
    default:
        // Codes that match no case are tried as help topics before they are ignored.
        if (is_help_topic_code(action))
            show_help_page(int32_t(action));
        return PMC_NOTHING;
    }
}

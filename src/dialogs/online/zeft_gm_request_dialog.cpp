// zeft_gm_request_dialog.cpp - a pending GM request with the open teams,
// the commissioner's answers, and the top bar's poll.
#include "dialogs/online/zeft_gm_request_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/server/online_act_values.h"
#include "online/server/online_league_interface.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/page_base.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "utilities/program_log.h"

namespace {

// Asks the league server for a player's pending request to manage a team and shows it beside a
// grid of teams. poll_online_gm_request() fetches the request into the shared online interface and
// only then opens the dialog, whose fill() reads it from there. A press of "Assign" or "Reject
// Request" reaches handle_callback(), which sends the answer and sets a flag; monitor() finds the
// flag and calls fill() to fetch the next request or to close. The poll's state lives for the
// whole run and holds the poll back while its dialog is open.
constexpr int REQUEST_WIDTH = 900, REQUEST_HEIGHT = 500, REQUEST_ROW_HEIGHT = 20;

struct POLL_STATE {
    // Needed beside last_ask_ms, because 0 there would count as a real time: with the clock at
    // 50000, 50000 - 0 is below 120000 and the first poll would be put off.
    bool has_asked = false;
    uint64_t last_ask_ms = 0;
    DIALOG_BASE *open_dialog = nullptr;   // the one the poll opened, while open
};

POLL_STATE &poll_state()
{
    static POLL_STATE state;
    return state;
}

}  // namespace

bool is_registered_online_league(const DATABASE *database)
{
    return database && database->initialized && database->world && database->world->online_league
           && database->world->online_world_id > 0;
}

// With a null callback "Help" and "Close" carry this as their data, because own_close() casts it
// back to the dialog; otherwise they carry the caller's user_data. "Reject Request" goes to
// handle_callback() in both cases.
ZEFT_GM_REQUEST_DIALOG::ZEFT_GM_REQUEST_DIALOG(intptr_t user_data, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, REQUEST_WIDTH, REQUEST_HEIGHT, "GM Request Dialog",
                  {"Help", callback ? user_data : reinterpret_cast<intptr_t>(this), ZEFT_GM_REQUEST_HELP,
                   DIALOG_BUTTON_HELP},
                  {"Close", callback ? user_data : reinterpret_cast<intptr_t>(this), ZEFT_GM_REQUEST_CLOSE,
                   DIALOG_BUTTON_NEGATIVE},
                  callback ? callback : own_close)
{
    set_usage_id(ZEFT_GM_REQUEST_DIALOG_ID);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    reject = add_button({"Reject Request", self, ZEFT_GM_REQUEST_REJECT, DIALOG_BUTTON_OTHER}, handle_callback);
    layout_buttons();
    WM_MANAGER *holder = content();
    // The text starts at x = 4 and ends just short of width / 2, where fill() puts the grid. max()
    // keeps both sizes at 1 or more in a very small content area.
    text = new HYPER_TEXT("BLACK", std::max(1, holder->width / 2 - 12), std::max(1, holder->height - 8));
    text->move_to(4, 4);
    holder->add_child(text, true);
    if (!fill())
        error_msgbox("ZEFT_GM_REQUEST_DIALOG::ZEFT_GM_REQUEST_DIALOG - unable to setup");
}

ZEFT_GM_REQUEST_DIALOG::~ZEFT_GM_REQUEST_DIALOG()
{
    teams.clear();
    buttons.clear();
}

int ZEFT_GM_REQUEST_DIALOG::own_close(WM_SCREEN_OBJECT *, intptr_t dialog, intptr_t id)
{
    if (id == ZEFT_GM_REQUEST_HELP) {
        open_help_page(reinterpret_cast<ZEFT_GM_REQUEST_DIALOG *>(dialog), 1, ZEFT_GM_REQUEST_DIALOG_ID);
        return PMC_NOTHING;
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

bool ZEFT_GM_REQUEST_DIALOG::fill()
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // The first fill comes from the constructor, when the request is already in the interface, so
    // it must not ask again. Later fills follow an answer and have to fetch the next request.
    if (is_first_fill) {
        is_first_fill = false;
    } else if (online && is_registered_online_league(app_state.database) && online->is_logged_in()) {
        online->get_gm_request();
        // User id 0 means no request is left. The old text and grid stay as they are, since
        // monitor() closes the dialog on the next frame.
        if (online->user_id == 0) {
            close_requested = true;
            return true;
        }
    }
    shown = "You have a GM request for a team in this league!\n\n";
    if (online) {
        shown += online->user_info.c_str();
        if (!online->gm_message.is_empty())
            shown += std::string("\nIt contains the following message:\n") + online->gm_message.c_str();
    }
    text->set_text(shown.c_str());

    WM_MANAGER *holder = content();
    if (grid)
        holder->remove_child(grid, true, false);
    // These point at cells of the grid just removed, so they are dropped with it and collected
    // again from the new one.
    buttons.clear();
    const int left = holder->width / 2;
    grid = new WM_GRID(left, 4, holder->width - 5, holder->height - 5, REQUEST_ROW_HEIGHT, 2, nullptr,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    const int16_t weights[] = {3, 1};
    grid->set_column_widths(2, weights);
    holder->add_child(grid, true);
    teams.clear();
    if (const DATABASE *database = online_acts::loaded_database())
        database->get_online_teams(&teams, true);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // One index ties teams[n], grid row n and the button id together: id 2003 is row 3 and
    // teams[3]. Reordering teams without rebuilding the grid would assign the request to another
    // team than the one shown.
    for (size_t n = 0; n < teams.size(); ++n) {
        grid->set_cell_text(0, int(n), teams[n]->get_name_copy(true).c_str(), dialog_style("GRID_ENTRY_LEFT"));
        if (WM_BUTTON *button = grid->set_cell_button(1, int(n), "Assign", dialog_style("GRID_ENTRY_BUTTON"),
                                                      handle_callback, self, ZEFT_GM_REQUEST_ASSIGN + intptr_t(n),
                                                      BUTTON_ON_RELEASE))
            buttons.push_back(button);
    }
    // In the constructor the dialog is not visible yet and is shown later by its opener; a refill
    // of an open dialog has to show the new grid itself.
    if (visible)
        grid->show(true);
    return true;
}

int ZEFT_GM_REQUEST_DIALOG::monitor()
{
    if (close_requested) {
        // Cleared before the button is triggered, so the close is asked for once.
        close_requested = false;
        return trigger_button(DIALOG_BUTTON_NEGATIVE);
    }
    if (refresh_requested) {
        refresh_requested = false;
        fill();
        if (close_requested)
            return PMC_NOTHING;   // closed on the next frame, as a press of "Close"
    }
    if (visible && get_top_visible_dialog() == this && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, ZEFT_GM_REQUEST_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int ZEFT_GM_REQUEST_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("ZEFT_GM_REQUEST_DIALOG", source, reinterpret_cast<const void *>(dialog),
                                  "invalid dialog"))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ZEFT_GM_REQUEST_DIALOG *>(dialog);
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (id == ZEFT_GM_REQUEST_REJECT) {
        if (!online || !online->reject_gm_request(online->gm_request_id)) {
            msgbox("Error", "Could not reject gm request.", MSGBOX_OK);
            return PMC_NOTHING;
        }
        msgbox("Success", "GM request rejected.", MSGBOX_OK);
        self->refresh_requested = true;
        return PMC_NOTHING;
    }
    if (id >= ZEFT_GM_REQUEST_ASSIGN && id < ZEFT_GM_REQUEST_ASSIGN + 100000) {
        const size_t n = size_t(id - ZEFT_GM_REQUEST_ASSIGN);
        // The index is checked against the current list, so an id beyond its end gives the error
        // message and not a read past the vector.
        TEAM *team = n < self->teams.size() ? self->teams[n] : nullptr;
        if (!team) {
            msgbox("Error", "Wrong team index, could not load team to assign the GM.", MSGBOX_OK);
            return PMC_NOTHING;
        }
        if (!online || !online->assign_gm(team, online->gm_request_id, -1)) {
            msgbox("Error", "Could not assign user to team.", MSGBOX_OK);
            return PMC_NOTHING;
        }
        msgbox("Success", "GM assigned to team.", MSGBOX_OK);
        // The refill is left to monitor(), because fill() removes the grid that holds the button
        // whose callback is still running. After a failed answer the flag stays unset and the same
        // request remains on screen.
        self->refresh_requested = true;
    }
    return PMC_NOTHING;
}

bool poll_online_gm_request(WM_PAGE_BASE *bar)
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    POLL_STATE &state = poll_state();
    if (!bar || !online || state.open_dialog || !online->is_logged_in()
        || !is_registered_online_league(app_state.database))
        return false;
    const uint64_t now = get_tick_count_ms();
    if (state.has_asked && now - state.last_ask_ms < ZEFT_GM_REQUEST_POLL_MS)
        return false;
    state.has_asked = true;
    // Noted before the ask, so that a failed one also waits the full interval and is not repeated
    // every frame.
    state.last_ask_ms = now;
    if (!online->get_gm_request() || online->user_id == 0)
        return true;
    auto *dialog = new ZEFT_GM_REQUEST_DIALOG();
    // The address belongs to the static poll state, so it stays valid however long the dialog
    // lives.
    dialog->remember_in(&state.open_dialog);
    bar->open_dialog(dialog, false);
    dialog->show(true);
    return true;
}

void send_online_world_data()
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online || !online->is_logged_in() || !is_registered_online_league(app_state.database))
        return;
    open_progress_bar_dialog("KVRN Online League", "Updating ZEFT database...");
    // A failure is logged and the function runs on, so the progress dialog is closed either way.
    if (!online->send_world_data())
        add_to_log_file("send_online_world_data", "the league server did not take the world data", true);
    close_progress_bar_dialog();
}

// Leaves open_dialog alone: a dialog that is still open goes on holding back the poll.
void reset_online_gm_request_poll()
{
    POLL_STATE &state = poll_state();
    state.has_asked = false;
    state.last_ask_ms = 0;
}

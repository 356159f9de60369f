// select_manager_dialog.cpp - choosing the active human manager, with the
// manager's password when his record has one.
#include "dialogs/league_setup/select_manager_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "dialogs/links/pages.h"
#include "dialogs/online/zeft_gm_request_dialog.h"
#include "model/people/human_manager.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Lists the human managers and makes the chosen one active, asking for a password when his record
// needs one. Clicks and keys set a row, and refresh() turns that row into the database's selected
// manager, which choose() and the password check then read. Work is passed on through flags that
// monitor() handles frame by frame, so the refresh has to run before a deferred choice. Both ways
// of being accepted end in after_choice(), which loads the manager's data, stores his id and opens
// his home page.
constexpr int SELECT_MANAGER_WIDTH = 440, SELECT_MANAGER_HEIGHT = 600, SELECT_MANAGER_ROW_HEIGHT = 22, TITLE_HEIGHT = 24;

// May return null, so callers test it unless an earlier step has proved that a database is there.
DATABASE *select_manager_database()
{
    return app_state.database;
}

} // namespace

SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG(bool loaded)
    : DIALOG_BASE(SELECT_MANAGER_WIDTH, SELECT_MANAGER_HEIGHT, "Select Manager"), just_loaded(loaded)
{
    DATABASE *league = select_manager_database();
    // Opened here only if nothing else has done so and the settings folder is known.
    if (league && !league->settings_file && league->settings_folder) {
        league->settings_file = std::make_unique<CONFIG_FILE>(*league->settings_folder,
                                                              LEAGUE_SETTINGS_FILE_NAME, true);
        if (!league->settings_file)
            error_msgbox("KVRN could not open or create the database settings folder.");
    }
    // The id stored by the last choice preselects a row on the first refresh; -1 means that none
    // was stored.
    if (league && league->settings_file
        && !league->settings_file->read_int(CURRENT_MANAGER_SETTING, &remembered_manager_id))
        remembered_manager_id = -1;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Select Manager", self, SELECT_MANAGER_CHOOSE, DIALOG_BUTTON_POSITIVE}, handle_callback);
    // Cancel has two codes because giving up right after a load also clears the loaded database.
    add_button({"Cancel", self, just_loaded ? SELECT_MANAGER_CANCEL_LOADED : SELECT_MANAGER_CANCEL,
                DIALOG_BUTTON_NEGATIVE},
               handle_callback);
    // Only collects and sorts the records; the rows themselves are made by the first refresh.
    build_record_list();
    if (!setup())
        error_msgbox("SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG - unable to setup");
}

SELECT_MANAGER_DIALOG::~SELECT_MANAGER_DIALOG()
{
    // The prompt was handed the address of this member by remember_in(), and that link has to end
    // before the member goes away.
    forget_holder(prompt);
}

// Last names byte-wise, equal ones by record id.
void SELECT_MANAGER_DIALOG::build_record_list()
{
    // Built once by the constructor. Row numbers in the grid, selected_row and the callback values
    // are all indexes into this list, so reordering it later would move the selection to another
    // manager.
    record_list.clear();
    if (!select_manager_database())
        return;
    // Deleted records remain in the database and are passed over here.
    for (int32_t i = 0; i < select_manager_database()->human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = select_manager_database()->human_managers.get(i); manager && !manager->deleted)
            record_list.push_back(manager);
    std::stable_sort(record_list.begin(), record_list.end(), [](const HUMAN_MANAGER *a, const HUMAN_MANAGER *b) {
        // Capitals come before small letters, so "Zell" stands ahead of "adams".
        const int order = std::strcmp(a->get_last_name(), b->get_last_name());
        return order != 0 ? order < 0 : a->player_id < b->player_id;
    });
}

bool SELECT_MANAGER_DIALOG::setup()
{
    set_usage_id(SELECT_MANAGER_DIALOG_ID);
    // The lower bounds on the sizes below keep the label at least one pixel wide and leave the
    // grid room for one row, however small the content area is.
    WM_MANAGER *holder = content();
    title_label = new WM_SCRIPT(dialog_style("PANEL_PROFILE_TITLE"), 0, 0, std::max(1, holder->width - 2),
                                TITLE_HEIGHT - 1, "Active Managers");
    holder->add_child(title_label, true);
    // A narrow column for the commissioner's star, then name and team at equal width.
    const int16_t weights[] = {1, 8, 8};
    grid = new WM_GRID(0, TITLE_HEIGHT, std::max(1, holder->width - 2),
                       std::max(TITLE_HEIGHT + SELECT_MANAGER_ROW_HEIGHT, holder->height - 2), SELECT_MANAGER_ROW_HEIGHT, 3,
                       weights, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    // Leaves the grid empty until monitor() runs, which fills it on its first pass.
    refresh_requested = true;
    return true;
}

bool SELECT_MANAGER_DIALOG::refresh()
{
    if (!grid) {
        error_msgbox("SELECT_MANAGER_DIALOG::refresh - invalid grid");
        return false;
    }
    // Read before the rows are cleared, so the list can be put back where the user had scrolled
    // it.
    const int32_t scrolled = grid->scroll_value();
    grid->clear_rows(true);
    DATABASE *league = select_manager_database();
    // Set again below if a row is selected. Otherwise it stays null, and choose() does nothing.
    if (league)
        league->selected_human_manager = nullptr;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int row = 0; row < int(record_list.size()); ++row) {
        HUMAN_MANAGER *manager = record_list[size_t(row)];
        bool is_selected = selected_row >= 0 && selected_row == row;
        // The remembered id counts only while no row is selected. It is dropped once matched, so
        // it cannot override a later click.
        if (selected_row < 0 && manager->player_id == remembered_manager_id) {
            is_selected = true;
            remembered_manager_id = -1;
        }
        if (is_selected) {
            selected_row = row;
            if (league)
                league->selected_human_manager = manager;
        }
        const WM_STYLE_SET *row_style = dialog_style(is_selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM");
        // Copied into a string of its own because the caption array below holds only pointers.
        const std::string team = manager->team_id > 0 && league
                                     ? league->get_team_name(manager->team_id, true).c_str()
                                     : "---";
        const char *captions[] = {manager->is_commissioner() ? "*" : " ",
                                  manager->get_full_name(false).c_str(), team.c_str()};
        // Each cell of a row sends the row number, so a click in any column selects the manager.
        for (int column = 0; column < 3; ++column)
            if (!grid->set_cell_button(column, row, captions[column], row_style, handle_callback, self,
                                       row, BUTTON_ON_RELEASE))
                error_msgbox("SELECT_MANAGER_DIALOG::setup - unable to create button");
    }
    // The old scroll position is restored first, then moved if needed to bring the selected row
    // into view.
    grid->set_parameter(scrolled);
    if (selected_row >= 0)
        grid->scroll_to_row(selected_row);
    // Without a selected row the "Select Manager" button is disabled.
    set_button_enabled(selected_row >= 0, DIALOG_BUTTON_POSITIVE);
    return true;
}

ENTER_TEXT_DIALOG *SELECT_MANAGER_DIALOG::password_prompt() const
{
    // Null when no prompt is open, which callers have to allow for.
    return dynamic_cast<ENTER_TEXT_DIALOG *>(prompt);
}

void SELECT_MANAGER_DIALOG::move_selection(int step)
{
    // The ends do not wrap: from row 0 a step of -1 gives -1 and is ignored. The keys also do
    // nothing until a row has been selected.
    const int target = selected_row + step;
    if (selected_row < 0 || target < 0 || target >= int(record_list.size()))
        return;
    selected_row = target;
    // Runs at once and not through the flag, so the selected manager already matches the new row
    // when this returns.
    refresh();
}

int SELECT_MANAGER_DIALOG::monitor()
{
    // The time of a click is taken here, after the callback has compared it with the previous one.
    // Stamping it in the callback before that test would make every second click on a row a double
    // click.
    if (stamp_time) {
        stamp_time = false;
        last_click_ms = get_tick_count_ms();
    }
    // Must stay ahead of the deferred choice: after a double click, choose() reads the manager
    // that this refresh selects.
    if (refresh_requested) {
        refresh_requested = false;
        if (!refresh()) {
            error_msgbox("SELECT_MANAGER_DIALOG::monitor - unable to refresh");
            return PMC_NOTHING;
        }
    }
    if (positive_deferred) {
        positive_deferred = false;
        return trigger_button(DIALOG_BUTTON_POSITIVE);
    }
    // Keys count only while this dialog is on top, so typing in the password prompt does not move
    // the list.
    if (visible && get_top_visible_dialog() == this) {
        switch (last_key) {
        // Return is deferred like a double click and acts on the next pass. Each handled key is
        // reset to -1 so that it is not acted on again.
        case VK_RETURN: last_key = -1; positive_deferred = true; return PMC_NOTHING;
        case VK_UP: last_key = -1; move_selection(-1); return PMC_NOTHING;
        case VK_DOWN: last_key = -1; move_selection(1); return PMC_NOTHING;
        case VK_F1: last_key = -1; open_help_page(this, 1, SELECT_MANAGER_DIALOG_ID); return PMC_NOTHING;
        default: break;
        }
    }
    return DIALOG_BASE::monitor();
}

int SELECT_MANAGER_DIALOG::choose()
{
    DATABASE *league = select_manager_database();
    HUMAN_MANAGER *pending = league ? league->selected_human_manager : nullptr;
    // Nothing is selected, so the dialog simply stays open.
    if (!pending)
        return PMC_NOTHING;
    // A record marked for a password but with an empty one is let in without a prompt.
    if (!pending->use_password || pending->password.is_empty()) {
        // The active manager has to be set before after_choice(), which works from it.
        league->active_human_manager = pending;
        manager_login().commissioner_entry_remembered = false;
        league->selected_human_manager = nullptr;
        return after_choice(pending);
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const std::string title = std::string("Enter Password of ") + pending->get_full_name(false).c_str();
    // The prompt's buttons call back into this dialog with codes of their own, and
    // handle_callback() leads them to the check or the cancel.
    auto *entry = new ENTER_TEXT_DIALOG(nullptr, title.c_str(), nullptr, "Enter Password", "",
                                        SELECT_MANAGER_PASSWORD_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
                                        {"OK", self, SELECT_MANAGER_PASSWORD_OK, DIALOG_BUTTON_POSITIVE},
                                        {"Cancel", self, SELECT_MANAGER_PASSWORD_CANCEL, DIALOG_BUTTON_NEGATIVE},
                                        handle_callback);
    entry->text_field()->edit_flags |= EDIT_PASSWORD;   // stars, never the text
    // Lets the later callback find the prompt through password_prompt() and read its text.
    entry->remember_in(&prompt);
    add_dialog_to_screen(entry, this, false);
    entry->show(true);
    return PMC_NOTHING;
}

// The typed text is checked and wiped at once; only the accepted record's
// id and stored hash are remembered.
int SELECT_MANAGER_DIALOG::check_typed_password()
{
    DATABASE *league = select_manager_database();
    HUMAN_MANAGER *pending = league ? league->selected_human_manager : nullptr;
    ENTER_TEXT_DIALOG *entry = password_prompt();
    // Without a selected manager or a prompt there is nothing to compare, so the check ends like a
    // cancel.
    if (!pending || !entry)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    const bool accepted = pending->verify_login(entry->get_text(), league->world.get());
    // Done before the result is looked at, so the field is emptied whether the password was right
    // or wrong.
    wipe_typed_text(entry->text_field());
    // The active manager is left alone and the selected one stays set, so pressing "Select
    // Manager" again asks for the same record.
    if (!accepted) {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        const DIALOG_BUTTON_SPEC specs[] = {
            {"Help", self, WRONG_PASSWORD_HELP_ID, DIALOG_BUTTON_HELP},
            {"OK", self, SELECT_MANAGER_WRONG_PASSWORD_OK, DIALOG_BUTTON_POSITIVE}};
        auto *box = new MESSAGE_BOX("Error!", "You have entered the wrong password.", nullptr, specs, 2,
                                    handle_callback);
        add_dialog_to_screen(box, this, false);
        box->show(true);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    remember_accepted_manager(*pending);
    league->active_human_manager = pending;
    // True only for a commissioner who has just entered a password; the way without a password
    // sets it to false.
    manager_login().commissioner_entry_remembered = pending->is_commissioner();
    league->selected_human_manager = nullptr;
    // Every page is built again for him, and the prompt goes with this
    // dialog, as after a choice without password.
    return after_choice(pending);
}

// Expects a database and an active manager already set by the caller. The league and team are
// chosen before the account data is loaded.
int SELECT_MANAGER_DIALOG::after_choice(HUMAN_MANAGER *chosen)
{
    DATABASE *league = select_manager_database();
    league->select_current_league_and_team();
    load_accounts_data(league);
    // This is the id the constructor reads to preselect the manager next time.
    if (league->settings_file)
        league->settings_file->write_int(CURRENT_MANAGER_SETTING, chosen->player_id);
    // Looked at again after the steps above; with no active manager there is no home page to open.
    if (!league->active_human_manager)
        return PMC_REBUILD_ALL_DELETE_DIALOGS;
    link_online_account();
    // The chosen manager is shown his own home, not the page the last one
    // left; the bars are built anew for him as it is installed.
    if (dialogs_pages_link.open_manager_home_page(1) != PMC_INSTALL_PAGES)
        return PMC_REBUILD_ALL_DELETE_DIALOGS;
    // Marked after the home page has been opened, so the other pages are built again for the new
    // manager too.
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    // Both leave the stack once they have closed.
    if (prompt)
        prompt->close(1);
    close(1);
    return PMC_INSTALL_PAGES;
}

void SELECT_MANAGER_DIALOG::link_online_account()
{
    DATABASE *league = select_manager_database();
    HUMAN_MANAGER *active = league ? league->active_human_manager : nullptr;
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // Links only a commissioner of a registered online league who has no online id yet; an id of 1
    // or more is kept. The user data is asked for last, so the request is skipped when an earlier
    // test already rules the link out.
    if (!active || !is_registered_online_league(league) || !active->is_commissioner() || active->online_user_id >= 1
        || !online || !online->get_user_data())
        return;
    // Read only after get_user_data() has succeeded.
    active->online_user_id = online->user_id;
    active->online_user_name.set(online->user_name.c_str());
}

int SELECT_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!source) {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<SELECT_MANAGER_DIALOG *>(dialog);
    if (!self) {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid dialog");
        return PMC_NOTHING;
    }
    // 0 to 999 are row numbers as refresh() gave them to the cells, so button codes must lie
    // outside that range.
    if (value >= 0 && value < 1000) {
        self->selected_row = int(value);
        self->refresh_requested = true;
        // A double click is a second click on the same row within the time limit. A click on
        // another row only starts a new count.
        if (self->last_clicked_row == int(value)
            && get_tick_count_ms() < self->last_click_ms + SELECT_MANAGER_DOUBLE_CLICK_MS)
            self->positive_deferred = true;
        else
            self->last_clicked_row = int(value);
        self->stamp_time = true;
        return PMC_NOTHING;
    }
    switch (value) {
    case SELECT_MANAGER_CHOOSE: return self->choose();
    case SELECT_MANAGER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case SELECT_MANAGER_CANCEL_LOADED:
        // The database was loaded just before this dialog, so cancelling empties it, and the pages
        // that showed it have to be built again.
        if (select_manager_database())
            select_manager_database()->clear_database();
        if (app_state.page_manager)
            app_state.page_manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case SELECT_MANAGER_PASSWORD_OK: return self->check_typed_password();
    case SELECT_MANAGER_PASSWORD_CANCEL:
        // A cancelled entry is wiped as well; with no prompt open the call gets null.
        wipe_typed_text(self->password_prompt() ? self->password_prompt()->text_field() : nullptr);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case SELECT_MANAGER_WRONG_PASSWORD_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    case SELECT_MANAGER_HELP: open_help_page(self, 1, SELECT_MANAGER_DIALOG_ID); return PMC_NOTHING;
    default:
        // Help buttons send their topic as the code, as the one in the wrong password box does, so
        // they need no case of their own.
        if (is_help_topic_code(value))
            show_help_page(int32_t(value));
        return PMC_NOTHING;
    }
}

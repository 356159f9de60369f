// add_manager_dialog.cpp - the manager dialog's records: opening, the list,
// adding, deleting, teams, the callbacks and the opener's commit.
#include "dialogs/league_setup/add_manager_dialog.h"

#include <algorithm>
#include <string>

#include "ai/staff/hiring.h"
#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "dialogs/online/zeft_gm_request_dialog.h"
#include "model/links/faces.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "platform/input.h"
#include "ui/game/date_selector.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

namespace {

// Edits the human managers of a database and the teams they hold. Most controls write to the
// selected record at once through handle_callback(), while typed names and passwords wait in the
// dialog: names until another record is selected or added or the opener commits, passwords until
// the commit. In a database being made for a new game a team is only noted on the record, and
// commit_manager_changes() hands it over; in a loaded league assign_team() does so directly, after
// the server agrees where the league is registered. new_ids lists the records made since the last
// commit, which are the ones the commit completes.
constexpr int ADD_MANAGER_WIDTH = 840, ADD_MANAGER_HEIGHT = 500, ADD_MANAGER_ROW_HEIGHT = 20;

} // namespace

ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG(bool is_new_game, DATABASE *edited, const char *title,
                                       const char *positive_caption, intptr_t positive_data,
                                       intptr_t positive_value, const char *negative_caption,
                                       intptr_t negative_data, intptr_t negative_value,
                                       WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, ADD_MANAGER_WIDTH, ADD_MANAGER_HEIGHT, title,
                  {positive_caption, positive_data, positive_value, DIALOG_BUTTON_POSITIVE},
                  {negative_caption, negative_data, negative_value, DIALOG_BUTTON_NEGATIVE}, callback),
      database(edited),
      new_game(is_new_game)
{
    // The record is chosen before setup(), because the form and the list are built around the
    // selection. Opening the first record may also create one, so this happens only when a new
    // game is being made.
    if (database && (is_new_game_database() || new_game))
        open_first_record();
    if (!setup())
        error_msgbox("ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG - unable to setup");
    // A new game needs a manager, so the way back is closed.
    if (new_game)
        set_button_enabled(false, DIALOG_BUTTON_NEGATIVE);
}

ADD_MANAGER_DIALOG::~ADD_MANAGER_DIALOG()
{
    // Both prompts were tied to these members through remember_in, so the ties are dropped before
    // the members go away.
    forget_holder(prompt);
    forget_holder(user_prompt);
    wipe_logins();
}

// The database being made for a new game is any but the loaded league's.
bool ADD_MANAGER_DIALOG::is_new_game_database() const
{
    return database && database != app_state.database;
}

// Looks the record up by id each time instead of keeping a pointer. Null without a database, with
// no selection (id 0), or when the record has been marked deleted, so callers check the result.
HUMAN_MANAGER *ADD_MANAGER_DIALOG::selected_manager() const
{
    HUMAN_MANAGER *manager = database && selected_id > 0 ? database->get_human_manager(selected_id) : nullptr;
    return manager && !manager->deleted ? manager : nullptr;
}

// True from create_record() until the next commit, which empties new_ids. Such a record takes
// typed passwords and needs no commissioner's password.
bool ADD_MANAGER_DIALOG::is_new(const HUMAN_MANAGER *manager) const
{
    return manager && std::find(new_ids.begin(), new_ids.end(), manager->player_id) != new_ids.end();
}

bool ADD_MANAGER_DIALOG::is_current_manager_commissioner() const
{
    return database && database->active_human_manager && database->active_human_manager->is_commissioner();
}

// Gives an empty string for a manager without typed text, and unlike login_of() adds no entry for
// him.
std::string ADD_MANAGER_DIALOG::typed_password(int32_t manager_id, bool confirmation) const
{
    for (const TYPED_LOGIN &login : logins)
        if (login.manager_id == manager_id)
            return confirmation ? login.confirmation.c_str() : login.password.c_str();
    return "";
}

// Finds the entry or adds an empty one, so there is at most one per manager. The reference points
// into the vector and holds only until the next entry is added or the logins are wiped.
ADD_MANAGER_DIALOG::TYPED_LOGIN &ADD_MANAGER_DIALOG::login_of(int32_t manager_id)
{
    for (TYPED_LOGIN &login : logins)
        if (login.manager_id == manager_id)
            return login;
    logins.push_back(TYPED_LOGIN());
    logins.back().manager_id = manager_id;
    return logins.back();
}

void ADD_MANAGER_DIALOG::wipe_logins()
{
    // Each text is overwritten before clear(), which by itself would only release the entries. The
    // two edit fields hold the same text and are wiped as well.
    for (TYPED_LOGIN &login : logins) {
        wipe_typed_text(&login.password);
        wipe_typed_text(&login.confirmation);
    }
    logins.clear();
    wipe_typed_text(password_edit);
    wipe_typed_text(confirm_edit);
}

// A record from the local user's defaults, in the dialog's own names table.
HUMAN_MANAGER *ADD_MANAGER_DIALOG::create_record()
{
    const LOCAL_USER &user = app_state.local_user;
    auto made = std::make_unique<HUMAN_MANAGER>();
    const WORLD *world = database->world.get();
    // The user's own nation is taken if this world has it, otherwise the USA. Without a world
    // nothing can be looked up, and the user's id is kept as it is.
    made->nation_id = world && world->get_nation(user.nation_id) ? user.nation_id
                      : world                                     ? world->get_usa_nation_id()
                                                                  : user.nation_id;
    made->use_password = 0;
    made->date_of_birth = user.birth_date;
    // An age needs the league's current date, so without a world it is left unset here.
    if (world)
        made->age = int16_t(years_between(user.birth_date, world->current_date));
    made->new_key();
    // The plain pointer is taken before the record is moved into the database, since the unique
    // pointer is empty afterwards.
    HUMAN_MANAGER *kept = made.get();
    database->add_human_manager(std::move(made));
    kept->set_first_name(database, user.first_name.c_str());
    kept->set_last_name(database, user.last_name.c_str());
    new_ids.push_back(kept->player_id);
    // The dialog's typed names must match the new selection, or the next write_names_into() would
    // put the former manager's names into this record.
    first_name.set(user.first_name.c_str());
    last_name.set(user.last_name.c_str());
    selected_id = kept->player_id;
    return kept;
}

// Selects the first record that is not deleted and creates one if there is none, so the dialog
// opens with a selection. With three records of which the first is deleted, it selects the second.
void ADD_MANAGER_DIALOG::open_first_record()
{
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (manager && !manager->deleted) {
            select_record(database->human_managers.get(i));
            return;
        }
    }
    create_record();
}

// Brings the typed names into a record. It must run before the selection moves on, because
// select_record() overwrites the typed names. Null is ignored.
void ADD_MANAGER_DIALOG::write_names_into(HUMAN_MANAGER *manager)
{
    if (!manager)
        return;
    manager->set_first_name(database, first_name.c_str());
    manager->set_last_name(database, last_name.c_str());
}

// Changes the selection and loads its names, but neither saves the former names nor redraws;
// callers do both as needed. Null clears the selection to id 0 with empty names.
void ADD_MANAGER_DIALOG::select_record(HUMAN_MANAGER *manager)
{
    selected_id = manager ? manager->player_id : 0;
    first_name.set(manager ? manager->get_first_name() : "");
    last_name.set(manager ? manager->get_last_name() : "");
}

// Unlike open_first_record() it creates nothing: with no record left the selection ends up empty.
void ADD_MANAGER_DIALOG::select_first_remaining()
{
    HUMAN_MANAGER *next = nullptr;
    for (int32_t i = 0; i < database->human_managers.count() && !next; ++i)
        if (HUMAN_MANAGER *manager = database->human_managers.get(i); manager && !manager->deleted)
            next = manager;
    select_record(next);
}

// May run more than once: the two buttons are added only the first time, while the form and the
// list are built anew on each call.
bool ADD_MANAGER_DIALOG::setup()
{
    set_usage_id(ADD_MANAGER_DIALOG_ID);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    if (!add_control) {
        add_control = add_button({"Add another Manager", self, MANAGER_ADD, DIALOG_BUTTON_OTHER}, handle_callback);
        delete_control = add_button({"Delete selected Manager", self, MANAGER_DELETE, DIALOG_BUTTON_OTHER},
                                    handle_callback);
        layout_buttons();
    }
    build_manager_form();
    build_manager_list();
    return true;
}

// The add and delete buttons ask the commissioner's password unless the
// game is being made, the record is new, or the password is known.
void ADD_MANAGER_DIALOG::refresh_buttons()
{
    if (!add_control || !delete_control || !database)
        return;
    // The value stored in extra is what the button sends to handle_callback(), so one button leads
    // to different steps as the situation changes. Delete acts at once in a new game's database,
    // asks yes or no for a new record or a known password, and otherwise asks for the password.
    // build_manager_list() ends with this call, so a changed selection is taken into account.
    const HUMAN_MANAGER *manager = selected_manager();
    const bool free_pass = commissioner_check_passes(*database);
    add_control->extra = is_new_game_database() || is_new(manager) || free_pass ? MANAGER_ADD : MANAGER_ADD_ASK;
    delete_control->extra = is_new_game_database()                  ? MANAGER_DELETE
                            : is_new(manager) || free_pass           ? MANAGER_DELETE_ASK
                                                                     : MANAGER_DELETE_ASK_PASSWORD;
    int remaining = 0;
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (const HUMAN_MANAGER *record = database->human_managers.get(i); record && !record->deleted)
            ++remaining;
    // At least one manager must remain, and the active one cannot be removed. With two records
    // left, the one that is not active can still be deleted; with one left, the button is off.
    const bool can_delete = manager && remaining >= 2 && manager != database->active_human_manager;
    delete_control->set_enabled(can_delete);
}

// Replaces the whole list, including the buttons in its cells. A callback that comes from one of
// those buttons must therefore set list_refresh_requested instead of calling this.
void ADD_MANAGER_DIALOG::build_manager_list()
{
    WM_MANAGER *holder = content();
    if (list)
        holder->remove_child(list, true, false);
    // The form takes the left three fifths: with a content width of 800 the list starts at 488.
    const int left = holder->width * 3 / 5 + 8;
    list = new WM_GRID(left, 0, std::max(left + 1, holder->width - 2), std::max(ADD_MANAGER_ROW_HEIGHT, holder->height - 2),
                       ADD_MANAGER_ROW_HEIGHT, 1, nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    list->set_cell_text(0, 0, "List of active Human Managers:", dialog_style("PANEL_PROFILE_TITLE"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int row = 1;
    for (int32_t i = 0; database && i < database->human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (!manager || manager->deleted)
            continue;
        // The caption is put together in steps and closed at the end, giving for example "Name (no
        // team, Commissioner)".
        std::string caption = std::string(manager->get_full_name(false).c_str()) + " ("
                              + (manager->team_id > 0 ? database->get_team_name(manager->team_id, true).c_str()
                                                      : "no team");
        if (manager->is_commissioner())
            caption += ", Commissioner";
        caption += ")";
        // The row advances only for listed records, so deleted ones leave no gaps. The record's id
        // travels in the button's value, which lets the callback find the manager without knowing
        // his row.
        list->set_cell_button(0, row++, caption.c_str(),
                              dialog_style(manager->player_id == selected_id ? "DIALOG_LIST_ITEM_HIGHLIGHTED"
                                                                      : "DIALOG_LIST_ITEM"),
                              handle_callback, self, MANAGER_FIRST_RECORD + manager->player_id,
                              BUTTON_ON_RELEASE);
    }
    holder->add_child(list, true);
    // A list rebuilt while the dialog is on screen has to be shown separately; before that it
    // appears together with the dialog.
    if (visible)
        list->show(true);
    refresh_buttons();
}

int ADD_MANAGER_DIALOG::monitor()
{
    // The list follows the typed names; the form is still served this
    // frame, so the name field keeps the focus.
    if (list_refresh_requested) {
        // Several requests made since the last pass end in a single rebuild.
        list_refresh_requested = false;
        build_manager_list();
    }
    // Only the top dialog takes these keys. Otherwise F1 or Enter pressed in a prompt or message
    // box above would be swallowed here.
    if (visible && get_top_visible_dialog() == this) {
        if (last_key == VK_F1) {
            last_key = -1;
            open_help_page(this, 1, ADD_MANAGER_DIALOG_ID);
            return PMC_NOTHING;
        }
        if (last_key == VK_RETURN) {
            last_key = -1;   // Enter never commits: the opener's button does
            return PMC_NOTHING;
        }
    }
    return DIALOG_BASE::monitor();
}

// Stores the current manager's typed names, then makes and selects a new record. With as_default
// the names also become the user's defaults, which create_record() reads right afterwards, so the
// new manager starts with the same names.
int ADD_MANAGER_DIALOG::add_manager(bool as_default)
{
    if (HUMAN_MANAGER *current = selected_manager()) {
        write_names_into(current);
        if (as_default) {
            app_state.local_user.first_name.set(first_name.c_str());
            app_state.local_user.last_name.set(last_name.c_str());
        }
    }
    HUMAN_MANAGER *made = create_record();
    // While a game is being made, the manager added last becomes the active one. In a loaded
    // league the active manager stays as he is.
    if (is_new_game_database())
        database->active_human_manager = made;
    records_changed = true;
    build_manager_form();
    build_manager_list();
    return PMC_NOTHING;
}

// The team goes back to the computer: the manager is a free agent and the
// job he held is to be filled.
bool ADD_MANAGER_DIALOG::release_team(HUMAN_MANAGER *manager)
{
    // The team is fetched first, while the manager's record still names it. A manager without a
    // team has nothing to release, which counts as success.
    TEAM *team = manager && manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    if (!team)
        return true;
    // The server is asked before anything changes, so a refusal leaves both the manager and the
    // team as they were.
    if (!online_release_allowed(team))
        return false;
    manager->make_free_agent();
    // A team noted on a record but not yet handed over is not in human hands, and its general
    // manager stays.
    if (team->human_team) {
        team->human_team = 0;
        team->human_id = 0;
        team->fire_general_manager();
    }
    return true;
}

// Marks the selected manager deleted and frees his team. The answer is handed back on every path,
// so a caller in a message box can have the box closed whether or not the deletion went through.
int ADD_MANAGER_DIALOG::delete_selected(int answer)
{
    HUMAN_MANAGER *manager = selected_manager();
    // The delete button is already off in this case; the check also covers a selection or active
    // manager that changed while a prompt was open.
    if (!manager || manager == database->active_human_manager)
        return answer;
    TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    if (team && !online_release_allowed(team))
        return answer;
    // The record stays in the database with a mark, and the loops here skip it. An id still in
    // new_ids does no harm, because the commit passes over deleted records.
    manager->set_deleted(true);
    manager->free_picture();
    manager->make_free_agent();
    if (team) {
        team->human_team = 0;
        team->human_id = 0;
        team->fire_general_manager();
    }
    records_changed = true;
    // Comes after the mark, or the search could pick the same manager again.
    select_first_remaining();
    build_manager_form();
    build_manager_list();
    return answer;
}

// Carries out the confirmed question. Each path returns the code that removes the question box,
// including those where nothing was assigned.
int ADD_MANAGER_DIALOG::assign_team(int32_t team_id)
{
    HUMAN_MANAGER *manager = selected_manager();
    TEAM *team = database->get_team(team_id);
    if (!manager || !team)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    if (is_new_game_database() || new_game) {
        manager->team_id = team_id;
        // The team is handed over at the opener's commit.
    } else {
        // The release reads the old team from the record, so the new id is written only after it.
        if (!release_team(manager))
            return PMC_REMOVE_FROM_DIALOG_STACK;
        manager->team_id = team_id;
        // The server hears of a linked user's new team before it is his.
        if (is_registered_league() && manager->online_user_id > 0 && !manager->online_user_name.is_empty()) {
            ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
            // Without a connection, or when the server declines, the method leaves before
            // assign_human_manager(), and the form and list are rebuilt to show the record's
            // present state.
            if (!online || !online->is_logged_in() || !online->assign_gm(team, -1, manager->online_user_id)) {
                build_manager_form();
                build_manager_list();
                return PMC_REMOVE_FROM_DIALOG_STACK;
            }
        }
        assign_human_manager(team, manager);
        // The program's current league and team follow the active manager, so they are chosen
        // again when his team changes.
        if (manager == database->active_human_manager)
            database->select_current_league_and_team();
    }
    records_changed = true;
    build_manager_form();
    build_manager_list();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// A database still being made for a new game does not count as registered, so none of the server
// steps apply to it.
bool ADD_MANAGER_DIALOG::is_registered_league() const
{
    return !is_new_game_database() && is_registered_online_league(database);
}

// Despite the question in its name this also performs the release on the server for a registered
// league, so it is called only when the team is really being given up. Other leagues pass without
// contact, and a missing or logged-out connection means no.
bool ADD_MANAGER_DIALOG::online_release_allowed(TEAM *team) const
{
    if (!is_registered_league())
        return true;
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    return online && online->is_logged_in() && online->release_team_gm(team);
}

// The value is what the box's OK button sends to handle_callback(), so it decides how the box
// closes.
void ADD_MANAGER_DIALOG::show_box(const char *title, const char *text, intptr_t value)
{
    const DIALOG_BUTTON_SPEC ok = {"OK", reinterpret_cast<intptr_t>(this), value, DIALOG_BUTTON_POSITIVE};
    auto *box = new MESSAGE_BOX(title, text, nullptr, &ok, 1, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

void ADD_MANAGER_DIALOG::open_online_user_prompt(int32_t manager_id)
{
    // The record may be gone by the time the button is used; then no prompt opens.
    if (!database->get_human_manager(manager_id))
        return;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The manager's id is part of the OK value: for id 7 it is MANAGER_LINK_ONLINE_USER_OK + 7.
    // The answer thus reaches the right record without relying on the selection.
    auto *entry = new ENTER_TEXT_DIALOG(
        nullptr, "Enter ZEFT User Name",
        "Enter the ZEFT user name of the user which you want to make the GM of this team. Note that the user first "
        "needs to start a GM request for this league in the league browser!",
        "Enter user name:", "", ADD_MANAGER_ONLINE_USER_LENGTH, 0,
        {"OK", self, MANAGER_LINK_ONLINE_USER_OK + manager_id, DIALOG_BUTTON_POSITIVE},
        {"Cancel", self, MANAGER_CLOSE_BOX_SINGLE, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    // link_online_user() reads the typed name through this member later on.
    entry->remember_in(&user_prompt);
    add_dialog_to_screen(entry, this, false);
    entry->show(true);
}

// The server finds the user's request for this league and answers with
// his id (act 131); the record then holds the user and the team is his.
// The answer's box goes above the prompt, which the returned code closes.
int ADD_MANAGER_DIALOG::link_online_user(int32_t manager_id)
{
    HUMAN_MANAGER *manager = database->get_human_manager(manager_id);
    if (!manager) {
        show_box("Failure", "Manager record not found!", MANAGER_CLOSE_BOX_SINGLE);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    if (!team) {
        show_box("Failure", "You need to select a team for this manager!", MANAGER_CLOSE_BOX_SINGLE);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    auto *entry = dynamic_cast<ENTER_TEXT_DIALOG *>(user_prompt);
    // If the prompt is no longer there the name is empty, and the request goes out with that.
    VOND_STRING name(entry ? entry->get_text() : "");
    name.trim();
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    const std::string team_name = team->get_name_copy(true).c_str();
    if (online && online->assign_gm_by_user_name(manager, name.c_str())) {
        show_box("Success", (std::string(name.c_str()) + " is now the general manager of " + team_name).c_str(),
                 MANAGER_CLOSE_BOX_SINGLE);
        records_changed = true;
        build_manager_form();
        // The form is rebuilt now, the list on the next pass of monitor().
        list_refresh_requested = true;
    } else {
        // Without a connection the text ends with "Error 0: " and no explanation.
        const std::string text = "Could not assign ZEFT user to the " + team_name + ".\nError "
                                 + std::to_string(online ? online->reply_code : 0) + ": "
                                 + (online ? online->reply_text.c_str() : "");
        show_box("Failure", text.c_str(), MANAGER_CLOSE_BOX_SINGLE);
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The caller passes the codes for OK and Cancel, which lets adding and deleting share this prompt.
// An empty entry is allowed through, so the world's check decides about it and not the prompt.
void ADD_MANAGER_DIALOG::open_commissioner_prompt(intptr_t ok_value, intptr_t cancel_value)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *entry = new ENTER_TEXT_DIALOG(nullptr, "Enter Commish Password", nullptr, "Enter Password:", "",
                                        ADD_MANAGER_PASSWORD_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
                                        {"OK", self, ok_value, DIALOG_BUTTON_POSITIVE},
                                        {"Cancel", self, cancel_value, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    // The flag is set before the prompt goes on screen, so the typing is treated as a password
    // from the first character.
    entry->text_field()->edit_flags |= EDIT_PASSWORD;
    entry->remember_in(&prompt);
    add_dialog_to_screen(entry, this, false);
    entry->show(true);
}

// The typed commissioner password is checked and wiped; a pass is
// remembered for the rest of the run.
bool ADD_MANAGER_DIALOG::typed_commissioner_password_passes()
{
    auto *entry = dynamic_cast<ENTER_TEXT_DIALOG *>(prompt);
    // With no prompt or no world there is nothing to check against, and the answer is no without a
    // message box.
    if (!entry || !database->world)
        return false;
    const bool passes = database->world->check_password(entry->get_text());
    // The field is wiped whatever the result, and before the message box opens, so the password
    // does not wait in it.
    wipe_typed_text(entry->text_field());
    if (passes)
        manager_login().commissioner_entry_remembered = true;
    else
        show_wrong_password();
    return passes;
}

void ADD_MANAGER_DIALOG::show_wrong_password()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, MANAGER_WRONG_PASSWORD_HELP, DIALOG_BUTTON_HELP},
                                        {"OK", self, MANAGER_CLOSE_BOX, DIALOG_BUTTON_POSITIVE}};
    auto *box = new MESSAGE_BOX("Error!", "You have entered the wrong password.", nullptr, specs, 2, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

// Completes the edits that were held back. Records that existed before already received most
// changes from the callbacks, so apart from the selected manager's names and picture only the new
// ones are worked through. A second call finds new_ids empty and does not repeat that part.
void ADD_MANAGER_DIALOG::commit_manager_changes()
{
    if (!database)
        return;
    // The names of managers selected earlier were written when the selection moved on; the one
    // still selected is missing until now.
    if (HUMAN_MANAGER *edited = selected_manager()) {
        write_names_into(edited);
        faces_picture_link.load_person_picture(edited);
    }
    for (int32_t id : new_ids) {
        HUMAN_MANAGER *manager = database->get_human_manager(id);
        if (!manager || manager->deleted)
            continue;
        // This is where a team noted during the making of a game really becomes the manager's. Id
        // 0 means no team and is skipped.
        if (TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr)
            assign_human_manager(team, manager);
        const TYPED_LOGIN *login = nullptr;
        for (const TYPED_LOGIN &typed : logins)
            if (typed.manager_id == id)
                login = &typed;
        // A password is stored only if the box is checked, something was typed and both entries
        // agree. The error message is for the store itself failing, not for entries that differ.
        if (manager->use_password && login && !login->password.is_empty()
            && login->password.equals(login->confirmation) && !manager->set_password(login->password.c_str()))
            error_msgbox("ADD_MANAGER_DIALOG - the password could not be stored");
        manager->refresh_age_and_status();
    }
    // From here on is_new() is false for these managers. The logins are wiped last, because the
    // loop above reads them.
    new_ids.clear();
    wipe_logins();
}

// Serves the form, the list, the buttons and the boxes above the dialog. Values that carry an id
// are tested as ranges before the single codes in the switch. PMC_NOTHING leaves the calling
// dialog open, while PMC_REMOVE_FROM_DIALOG_STACK closes the prompt or box whose button was
// pressed.
int ADD_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("ADD_MANAGER_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ADD_MANAGER_DIALOG *>(dialog);
    // Everything below may use the database without testing it again.
    if (!self->database)
        return PMC_NOTHING;
    HUMAN_MANAGER *manager = self->selected_manager();
    LOCAL_USER &user = app_state.local_user;
    // The casts give null when the source is another kind of control, so each case tests its
    // pointer before reading from it.
    auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
    auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
    if (value > MANAGER_FIRST_RECORD && value < MANAGER_FIRST_RECORD + 1000) {
        // The typed names go to the manager being left before the new one's names replace them.
        self->write_names_into(manager);
        self->select_record(self->database->get_human_manager(int32_t(value - MANAGER_FIRST_RECORD)));
        self->build_manager_form();
        // The click came from a button inside the list, so rebuilding it here would remove the
        // caller.
        self->list_refresh_requested = true;
        return PMC_NOTHING;
    }
    // MANAGER_UNEMPLOYED itself means no team and is left to the switch; a value above it names a
    // team. For team 12 the value is MANAGER_UNEMPLOYED + 12, and the question's OK then sends
    // MANAGER_ASSIGN_TEAM + 12.
    if (value > MANAGER_UNEMPLOYED && value < MANAGER_ASSIGN_TEAM) {
        const int32_t team_id = int32_t(value - MANAGER_UNEMPLOYED);
        const TEAM *team = self->database->get_team(team_id);
        if (!manager || !team)
            return PMC_NOTHING;
        // Tested before the question, so the user does not confirm an assignment that the server
        // cannot be asked about.
        if (self->is_registered_league() && !(online_league_interface() && online_league_interface()->is_logged_in())) {
            self->show_box("KVRN online league",
                           "This league is an official KVRN online league. You need to log in to assign GMs to teams.",
                           MANAGER_CLOSE_QUESTION);
            return PMC_NOTHING;
        }
        const intptr_t data = dialog;
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", data, MANAGER_ASSIGN_TEAM + team_id, DIALOG_BUTTON_POSITIVE},
                                            {"Cancel", data, MANAGER_CLOSE_QUESTION, DIALOG_BUTTON_NEGATIVE}};
        const std::string question = std::string("Do you really want to assign the manager to ")
                                     + team->get_name(false).c_str() + "?";
        auto *ask = new MESSAGE_BOX("Assign to team", question.c_str(), nullptr, specs, 2, handle_callback);
        add_dialog_to_screen(ask, self, false);
        ask->show(true);
        return PMC_NOTHING;
    }
    if (value > MANAGER_ASSIGN_TEAM && value < MANAGER_ASSIGN_TEAM + 100000)
        return self->assign_team(int32_t(value - MANAGER_ASSIGN_TEAM));
    if (value > MANAGER_LINK_ONLINE_USER && value < MANAGER_LINK_ONLINE_USER + 100000) {
        self->open_online_user_prompt(int32_t(value - MANAGER_LINK_ONLINE_USER));
        return PMC_NOTHING;
    }
    if (value > MANAGER_LINK_ONLINE_USER_OK && value < MANAGER_LINK_ONLINE_USER_OK + 100000)
        return self->link_online_user(int32_t(value - MANAGER_LINK_ONLINE_USER_OK));
    switch (value) {
    // The text goes to the dialog and to the user's defaults, not yet to the record;
    // write_names_into() carries it over later.
    case MANAGER_FIRST_NAME:
    case MANAGER_LAST_NAME:
        if (field) {
            (value == MANAGER_FIRST_NAME ? self->first_name : self->last_name).set(field->get_text());
            (value == MANAGER_FIRST_NAME ? user.first_name : user.last_name).set(field->get_text());
            self->list_refresh_requested = true;
        }
        return PMC_NOTHING;
    case MANAGER_EMAIL:
        if (field && manager)
            manager->email_address.set(field->get_text());
        return PMC_NOTHING;
    case MANAGER_USE_PASSWORD:
        if (box && manager)
            manager->use_password = box->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    case MANAGER_PASSWORD:
    case MANAGER_CONFIRMATION:
        // The typed text stays in the dialog until the commit, never in the record.
        if (field && manager && self->is_new(manager)) {
            // For a manager who is not new the typing is ignored here.
            TYPED_LOGIN &login = self->login_of(manager->player_id);
            VOND_STRING &kept = value == MANAGER_PASSWORD ? login.password : login.confirmation;
            // The text kept from the previous change is wiped before the new one is stored, as
            // this runs anew while the user types.
            wipe_typed_text(&kept);
            kept.set(field->get_text());
        }
        return PMC_NOTHING;
    case MANAGER_COMMISSIONER:
        if (box && manager)
            manager->set_rights_code(box->is_checked());
        // The list's captions name the commissioner, so they have to follow the box.
        self->list_refresh_requested = true;
        return PMC_NOTHING;
    case MANAGER_CANNOT_BE_FIRED:
        if (box && manager)
            manager->cannot_be_fired = box->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    case MANAGER_GM_ONLY:
        if (box && manager) {
            const uint8_t on = box->is_checked() ? 1 : 0;
            manager->act_as_gm_only = on;
            // All single controls take the value of the box, so any mixture set before is lost in
            // both directions.
            std::fill(std::begin(manager->team_controls), std::end(manager->team_controls), on);
        }
        return PMC_NOTHING;
    case MANAGER_NATION:
        if (auto *nation = dynamic_cast<WM_LIST_BOX *>(source); nation && manager) {
            manager->nation_id = int32_t(nation->get_selected_value());
            // The choice also becomes the default that create_record() gives to the next manager,
            // as does the birth date below.
            user.nation_id = manager->nation_id;
        }
        return PMC_NOTHING;
    case MANAGER_DATE:
        if (auto *picker = dynamic_cast<DATE_SELECTOR *>(source); picker && manager) {
            manager->date_of_birth = picker->get_date();
            // The age is stored beside the birth date and has to be worked out again when the date
            // changes.
            if (self->database->world)
                manager->age = int16_t(years_between(manager->date_of_birth, self->database->world->current_date));
            user.birth_date = manager->date_of_birth;
        }
        return PMC_NOTHING;
    case MANAGER_UNEMPLOYED:
        if (manager) {
            // In a loaded league the team must be released first, and a refusal by the server
            // leaves the manager where he is. In a new game's database clearing the id is enough,
            // as the team has not been handed over.
            if (!self->is_new_game_database() && !self->release_team(manager))
                return PMC_NOTHING;
            manager->team_id = 0;
            self->build_manager_form();
            self->list_refresh_requested = true;
        }
        return PMC_NOTHING;
    case MANAGER_ADD: return self->add_manager(true);
    case MANAGER_ADD_ASK: self->open_commissioner_prompt(MANAGER_ADD_PASSWORD_OK, MANAGER_CLOSE_PROMPT); return PMC_NOTHING;
    case MANAGER_ADD_PASSWORD_OK:
        // A wrong password adds nothing, and the prompt closes either way. The user's default
        // names stay as they are on this path.
        if (self->typed_commissioner_password_passes())
            self->add_manager(false);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case MANAGER_DELETE: return self->delete_selected(PMC_NOTHING);
    case MANAGER_DELETE_ASK: {
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", dialog, MANAGER_DELETE_HELP, DIALOG_BUTTON_HELP},
                                            {"Yes", dialog, MANAGER_DELETE_YES, DIALOG_BUTTON_POSITIVE},
                                            {"No", dialog, MANAGER_CLOSE_BOX, DIALOG_BUTTON_NEGATIVE}};
        auto *ask = new MESSAGE_BOX("Question", "Do you really want to delete that manager?", nullptr, specs, 3,
                                    handle_callback);
        add_dialog_to_screen(ask, self, false);
        ask->show(true);
        return PMC_NOTHING;
    }
    case MANAGER_DELETE_YES: return self->delete_selected(PMC_REMOVE_FROM_DIALOG_STACK);
    case MANAGER_DELETE_ASK_PASSWORD:
        // The password takes the place of the yes or no question: once it passes, the manager is
        // deleted without another one.
        self->open_commissioner_prompt(MANAGER_DELETE_PASSWORD_OK, MANAGER_CLOSE_BOX);
        return PMC_NOTHING;
    case MANAGER_DELETE_PASSWORD_OK:
        // The result of the deletion is not needed, since the prompt closes in any case.
        if (self->typed_commissioner_password_passes())
            self->delete_selected(PMC_NOTHING);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case MANAGER_CLOSE_PROMPT:
    case MANAGER_CLOSE_BOX:
        // A password typed before cancelling is wiped as well. When no prompt is left the cast
        // gives null and only the box closes.
        if (auto *entry = dynamic_cast<ENTER_TEXT_DIALOG *>(self->prompt))
            wipe_typed_text(entry->text_field());
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // These boxes do not belong to the password prompt, so its text is left alone.
    case MANAGER_CLOSE_QUESTION:
    case MANAGER_CLOSE_BOX_SINGLE: return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // The help buttons send their topic as the value; any other unknown value is ignored.
        if (is_help_topic_code(value))
            show_help_page(int32_t(value));
        return PMC_NOTHING;
    }
}

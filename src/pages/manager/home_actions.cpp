// home_actions.cpp - what the manager home page does with its commands: the
// tab switch, the options view's settings, the two password flows, the
// commissioner mode, notes, vacation, resignation and the day step.
#include <new>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/manager_login.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/news_page.h"
#include "pages/people/person_picture_actions.h"
#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Sent back by the resignation question when it is confirmed, and handled in handle_page. It must
// differ from every other code that function tests before it.
constexpr int32_t HOME_RESIGN_CONFIRMED = 2201;
constexpr int HOME_PASSWORD_LENGTH = 32;
constexpr int HOME_UPPER_AREA = 0;

// The open prompt of each password chain; read only when its own "OK"
// arrives.
DIALOG_BASE *home_new_password_prompt = nullptr;
// Both pointers serve several chains: the manager's own password, the commissioner password and,
// for the new one, the mode switch. The "OK" code that arrives tells which chain is meant.
DIALOG_BASE *home_old_password_prompt = nullptr;
// Set by MO_RESIGN and cleared by take_manager_resignation_request, so one click leads to one
// question.
bool home_resignation_requested = false;
bool home_manual_day_step = false;

HUMAN_MANAGER *home_current_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

WORLD *home_current_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// The kind's number is the index into both team_controls and vacation_controls.
int home_control(CONTROL_KIND kind)
{
    return static_cast<int>(kind);
}

// The typed text of a prompt, wiped in its field once read.
VOND_STRING home_take_typed_text(DIALOG_BASE *dialog)
{
    // A null dialog or one of another type gives an empty text. The text is read before the field
    // is wiped, and each caller wipes the returned string as well once it has used it.
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(dialog);
    VOND_STRING text(prompt ? prompt->get_text() : "");
    if (prompt)
        wipe_typed_text(prompt->text_field());
    return text;
}

// Opens the prompt and returns without waiting. The answer comes back to the page later as the ok
// or cancel command, which is why the prompt is remembered in the given reference.
void home_ask_password(WM_PAGE_BASE *page, DIALOG_BASE **reference, const char *title, const char *label, int32_t ok,
                  int32_t cancel)
{
    // Empty text is allowed, so each "OK" handler has to decide for itself what an empty entry
    // means.
    auto *prompt = new (std::nothrow)
        ENTER_TEXT_DIALOG(nullptr, title, nullptr, label, "", HOME_PASSWORD_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
                          {"Cancel", cancel, 0, DIALOG_BUTTON_NEGATIVE}, {"OK", ok, 0, DIALOG_BUTTON_POSITIVE},
                          page_owner_callback);
    if (!prompt)
        fatal_exit_with_message("MANAGER_HOME_PAGE::handle_page - unable to create a password prompt");
    // Stars only: the typed text never shows.
    prompt->text_field()->edit_flags |= EDIT_PASSWORD;
    // The "OK" handler finds the prompt only through this reference; were it null, the typed text
    // would read as empty.
    prompt->remember_in(reference);
    page->open_dialog(prompt, false);
    prompt->show(true);
}

// Passes without a commissioner password, once it was entered in this
// loaded world, or when the text matches (which unlocks it).
bool home_commish_check_passes(const WORLD &world, const char *text)
{
    // The order matters: the text is tested only when a password exists and has not been accepted
    // yet.
    return !world.has_password() || world.pass_accepted || world.check_password(text);
}

// Deleted managers do not count. The commissioner switch uses this to keep an online league from
// losing its last commissioner.
int home_count_commissioners(const DATABASE &database)
{
    int count = 0;
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (const HUMAN_MANAGER *each = database.human_managers.get(i); each && !each->deleted
                                                                         && each->is_commissioner())
            ++count;
    return count;
}

// With several teams under one person, the first in database order wins. Null means he runs none.
TEAM *home_first_team_managed_by(const DATABASE &database, int32_t person_id)
{
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i); team && !team->deleted && team->human_id == person_id)
            return team;
    return nullptr;
}

// Names the commands whose value is a tick. handle_page reads them with a fallback of 0 instead of
// extra.
bool home_is_check_box_code(int32_t command)
{
    switch (command) {
    case MO_STOP_ON_INJURY:
    case MO_STOP_ON_DTD_INJURY:
    case MO_STOP_ON_DL_ELIGIBLE:
    case MO_STOP_ON_MINOR_INJURIES:
    case MO_STOP_ON_PERSONAL_MESSAGE:
    case MO_STOP_ON_TRADE_PROPOSAL:
    case MO_NEWS_SHORTLISTED:
    case MO_CANNOT_BE_FIRED:
    case MO_ACT_AS_GM_ONLY:
    case MO_USE_PASSWORD:
    case MO_COMMISSIONER_MODE:
        return true;
    default:
        // The news categories take one code each, from the first category up to but not including
        // first plus MANAGER_NEWS_SUBSCRIPTIONS.
        return command >= MO_NEWS_FIRST_CATEGORY && command < MO_NEWS_FIRST_CATEGORY + MANAGER_NEWS_SUBSCRIPTIONS;
    }
}

// The widget's value: a list's selected value, a check box's state.
intptr_t home_widget_value(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
        return box->is_checked() ? 1 : 0;
    if (auto *list = dynamic_cast<WM_LIST_BOX *>(source))
        return list->get_selected_value();
    return extra;
}

}  // namespace

// Returns true when the command is a setting, even if the manager lacked the right to change it,
// so that handle_page stops there. False leaves the command to the later handlers. The rebuild
// flag is raised for settings after which the view has to be built again. The manager must not be
// null.
bool store_manager_setting(HUMAN_MANAGER *manager, int32_t command, intptr_t value, bool *rebuild)
{
    // Only the low eight bits survive here, so 257 would be stored as 1. Thresholds, news scope
    // and time zone use the whole number instead.
    const auto byte = static_cast<uint8_t>(value & 0xff);
    const auto whole = static_cast<int32_t>(value);
    const bool online = home_current_world() && home_current_world()->online_league;
    // The modes were offered only offline or to the commissioner.
    const bool full_rights = !online || manager->is_commissioner();
    *rebuild = false;
    uint8_t *team = manager->team_controls;
    uint8_t *away = manager->vacation_controls;
    switch (command) {
    // The team's own controls raise rebuild, while the vacation controls further down do not.
    case MO_CONTROL_ROSTER_MOVES: team[home_control(CONTROL_KIND::ROSTER_MOVES)] = byte; *rebuild = true; return true;
    case MO_CONTROL_LINEUPS: team[home_control(CONTROL_KIND::LINEUPS)] = byte; *rebuild = true; return true;
    case MO_CONTROL_MINOR_SIGNINGS:
        team[home_control(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS)] = byte;
        *rebuild = true;
        return true;
    case MO_CONTROL_MINOR_MOVES:
        team[home_control(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS)] = byte;
        *rebuild = true;
        return true;
    case MO_CONTROL_MINOR_LINEUPS:
        team[home_control(CONTROL_KIND::MINOR_LEAGUE_LINEUPS)] = byte;
        *rebuild = true;
        return true;
    case MO_CONTROL_TRANSACTIONS: team[home_control(CONTROL_KIND::TRANSACTIONS)] = byte; *rebuild = true; return true;
    case MO_CONTROL_TRADES: team[home_control(CONTROL_KIND::TRADES)] = byte; *rebuild = true; return true;
    case MO_VACATION_ROSTER_MOVES: away[home_control(CONTROL_KIND::ROSTER_MOVES)] = byte; return true;
    case MO_VACATION_LINEUPS: away[home_control(CONTROL_KIND::LINEUPS)] = byte; return true;
    case MO_VACATION_MINOR_LINEUPS: away[home_control(CONTROL_KIND::MINOR_LEAGUE_LINEUPS)] = byte; return true;
    case MO_VACATION_MINOR_SIGNINGS: away[home_control(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS)] = byte; return true;
    case MO_VACATION_MINOR_MOVES: away[home_control(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS)] = byte; return true;
    case MO_VACATION_TRANSACTIONS: away[home_control(CONTROL_KIND::TRANSACTIONS)] = byte; return true;
    case MO_VACATION_TRADES: away[home_control(CONTROL_KIND::TRADES)] = byte; return true;
    case MO_STOP_ON_INJURY: manager->stop_on_injury = byte; *rebuild = true; return true;
    // Stored whole, so a threshold above 255 is kept.
    case MO_INJURY_DAYS: manager->injury_threshold = whole; return true;
    case MO_STOP_ON_DTD_INJURY: manager->stop_on_dtd_injury = byte; *rebuild = true; return true;
    case MO_DTD_DROP: manager->dtd_threshold = whole; return true;
    case MO_STOP_ON_DL_ELIGIBLE: manager->stop_on_dl_eligible = byte; return true;
    case MO_STOP_ON_MINOR_INJURIES: manager->stop_on_minor_injuries = byte; return true;
    case MO_STOP_ON_PERSONAL_MESSAGE: manager->stop_on_personal_message = byte; return true;
    case MO_STOP_ON_TRADE_PROPOSAL: manager->stop_on_trade_proposal = byte; return true;
    case MO_NEWS_SCOPE: manager->news_scope = whole; *rebuild = true; return true;
    // The field is a float, but the value comes from a whole number and never has a fraction.
    case MO_TIME_ZONE: manager->time_zone = static_cast<float>(whole); *rebuild = true; return true;
    case MO_NEWS_SHORTLISTED: manager->news_shortlisted = byte; return true;
    // Without full rights the old value stays, yet the command still counts as dealt with.
    case MO_CANNOT_BE_FIRED:
        if (full_rights)
            manager->cannot_be_fired = byte;
        return true;
    case MO_ACT_AS_GM_ONLY:
        if (!full_rights)
            return true;
        // Every lineup follows the flag: the computer's, or all his own.
        manager->act_as_gm_only = byte;
        // One flag overwrites four entries: major and minor lineups, both at work and on vacation.
        // Switching it off writes 0 to all four and does not bring back what was chosen separately
        // before.
        away[home_control(CONTROL_KIND::MINOR_LEAGUE_LINEUPS)] = byte;
        away[home_control(CONTROL_KIND::LINEUPS)] = byte;
        team[home_control(CONTROL_KIND::MINOR_LEAGUE_LINEUPS)] = byte;
        team[home_control(CONTROL_KIND::LINEUPS)] = byte;
        *rebuild = true;
        return true;
    default:
        break;
    }
    if (command >= MO_NEWS_FIRST_CATEGORY && command < MO_NEWS_FIRST_CATEGORY + MANAGER_NEWS_SUBSCRIPTIONS) {
        // The first category lands in slot 0 and the code three above it in slot 3. The range test
        // above keeps the index inside the subscriptions.
        manager->news_subscriptions[command - MO_NEWS_FIRST_CATEGORY] = byte;
        return true;
    }
    return false;
}

// Frees the manager and, if the team was his, empties the post on it. Nothing happens without a
// database, a manager or a team.
void leave_manager_team(HUMAN_MANAGER *manager)
{
    DATABASE *database = app_state.database;
    // The team is looked up before make_free_agent, while the manager's team_id still names it.
    TEAM *team = database && manager && manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (!team)
        return;
    manager->make_free_agent();
    // Only a team he ran himself: another human's team keeps its staff.
    if (team->human_id != manager->player_id)
        return;
    // With human_id cleared, home_first_team_managed_by no longer finds this team for him.
    team->human_team = 0;
    team->human_id = 0;
    // On an affiliate the human held the manager's post, on a parent club the general manager's.
    // Only that post is emptied and marked as fired; the other keeps its holder.
    if (team->parent_team_id != 0) {
        team->manager_fired = 1;
        team->manager = 0;
    } else {
        team->general_manager_fired = 1;
        team->general_manager = 0;
    }
}

void resign_manager_from_team()
{
    leave_manager_team(home_current_manager());
}

// Every command enters here, and all but the new note go on to handle_page.
int MANAGER_HOME_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // A new note opens the mailbox's notes view on it.
    if (command == MANAGER_CREATE_NOTE_COMMAND)
        return open_notes_on_new_note();
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// The order of the stages decides who gets a code: the tab switch, the commissioner view, the
// stored settings, this page's own commands, pictures, passwords, commissioner mode, and finally
// the commissioner handler for whatever is left.
int MANAGER_HOME_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    if (frame && source == frame && command == MANAGER_TAB_COMMAND) {
        // A tab change does not alter this page. A new one is built for the selected view and
        // takes its place.
        auto *page = new (std::nothrow) MANAGER_HOME_PAGE(manager, frame->get_selected_item_id());
        if (!page)
            fatal_exit_with_message("MANAGER_HOME_PAGE::handle_page - unable to create MANAGER_HOME_PAGE page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    HUMAN_MANAGER *human = home_current_manager();
    // The password and mode handlers use the current manager without a test of their own and rely
    // on this one.
    if (!human)
        return PMC_NOTHING;
    // The panel's codes share their numbers with the options view's picture
    // menu; the view shown tells them apart.
    if (view_id == MANAGER_VIEW_COMMISSIONER && is_commissioner_panel_command(command))
        return handle_commissioner_command(source, command, extra);
    // For a tick the fallback is 0, so a source that is neither box nor list reads as off instead
    // of passing extra along as a state. Other settings fall back to extra.
    const intptr_t value = home_is_check_box_code(command) ? home_widget_value(source, 0) : home_widget_value(source, extra);
    bool rebuild = false;
    if (store_manager_setting(human, command, value, &rebuild)) {
        if (rebuild) {
            // The scroll positions are kept before the area is marked, so that they come from the
            // grids still on show. A missing grid is noted as -1.
            kept_options_scroll[0] = left_grid ? left_grid->scroll_value() : -1;
            kept_options_scroll[1] = right_grid ? right_grid->scroll_value() : -1;
            mark_area_changed();
        }
        return PMC_NOTHING;
    }
    switch (command) {
    case MO_EMAIL:
        if (auto *field = dynamic_cast<WM_TEXT_EDIT *>(source))
            human->email_address = field->get_text();
        return PMC_NOTHING;
    case MO_VACATION:
        human->on_vacation = human->on_vacation ? 0 : 1;
        mark_area_changed();
        return PMC_NOTHING;
    case MO_RESIGN: {
        const WORLD *world = home_current_world();
        // Only a request is noted here; the question itself is asked through
        // ask_about_manager_resignation. In an online league only a commissioner may resign this
        // way, and a manager without a team has nothing to resign from.
        if (human->team_id != 0 && (!(world && world->online_league) || human->is_commissioner()))
            home_resignation_requested = true;
        return PMC_NOTHING;
    }
    case HOME_RESIGN_CONFIRMED:
        resign_manager_from_team();
        // Leaving a team reaches beyond this page, so all pages are marked, not just its own area.
        if (manager)
            manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PAGE_BOX_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case MANAGER_NEWS_LINK_COMMAND:
        news_link_message_id = static_cast<int32_t>(extra);
        return open_manager_news_on_message(news_link_message_id);
    case MANAGER_DAY_STEP_COMMAND:
        home_manual_day_step = true;
        advance_world(home_current_world(), false);
        home_manual_day_step = false;
        return PMC_REBUILD_ALL_PAGES;
    default:
        break;
    }
    if (is_person_picture_command(command)) {
        bool reset = false;
        const int code = handle_person_picture_command(this, human, MANAGER_PICTURE_PAGE, command, extra, &reset);
        // Forgets which picture is shown.
        if (reset)
            shown_picture_id = -1;
        return code;
    }
    if (command == MO_USE_PASSWORD || (command >= MO_SET_PASSWORD && command <= MO_SET_COMMISH_PASSWORD))
        return handle_password_command(command == MO_USE_PASSWORD && value == 0 ? -MO_USE_PASSWORD : command);
    if (command >= MO_COMMISSIONER_MODE && command <= MO_MODE_PASSWORD_CANCEL)
        return handle_commissioner_mode(source, command);
    return handle_commissioner_command(source, command, extra);
}

// Code 19 arrives as -19 when the box was cleared.
int MANAGER_HOME_PAGE::handle_password_command(int32_t command)
{
    // Each chain runs over several commands: with a password stored, the old one is asked first
    // and only a match opens the prompt for the new one; without one, the new prompt opens at
    // once. The caller has already made sure there is a manager.
    HUMAN_MANAGER *human = home_current_manager();
    WORLD *world = home_current_world();
    switch (command) {
    case -MO_USE_PASSWORD:
        human->use_password = 0;
        // With the stored password emptied, ticking the box again goes straight to the prompt for
        // a new one.
        human->password = "";
        show_help_box(0, area_index, "Information", "Password has been reset.");
        mark_area_changed();
        return PMC_NOTHING;
    case MO_USE_PASSWORD:
        // The flag has to be set before falling through, because the next case returns at once
        // while it is 0.
        human->use_password = 1;
        [[fallthrough]];
    case MO_SET_PASSWORD:
        if (!human->use_password)
            return PMC_NOTHING;
        if (!human->password.is_empty())
            home_ask_password(this, &home_old_password_prompt, "Enter old Password or Commish Password", "Password:",
                         MO_OLD_PASSWORD_OK, MO_PASSWORD_CANCEL);
        else
            home_ask_password(this, &home_new_password_prompt, "Enter new Password", "New Password:", MO_NEW_PASSWORD_OK,
                         MO_PASSWORD_CANCEL);
        return PMC_NOTHING;
    case MO_OLD_PASSWORD_OK: {
        VOND_STRING typed = home_take_typed_text(home_old_password_prompt);
        const bool passes = human->verify_login(typed.c_str(), world);
        // Wiped before the result is looked at, so both outcomes leave no typed text behind.
        wipe_typed_text(&typed);
        if (passes)
            home_ask_password(this, &home_new_password_prompt, "Enter new Password", "Enter Password:", MO_NEW_PASSWORD_OK,
                         MO_PASSWORD_CANCEL);
        else
            show_help_box(0, area_index, "Error.", "Wrong Password entered.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case MO_NEW_PASSWORD_OK: {
        VOND_STRING typed = home_take_typed_text(home_new_password_prompt);
        // An empty entry keeps the stored password.
        if (!typed.is_empty())
            human->set_password(typed.c_str());
        wipe_typed_text(&typed);
        // Reached after an empty entry too, although the password has not changed then.
        manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case MO_PASSWORD_CANCEL:
    case MO_COMMISH_PASSWORD_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case MO_SET_COMMISH_PASSWORD:
        if (!world || !human->is_commissioner())
            return PMC_NOTHING;
        if (world->has_password())
            home_ask_password(this, &home_old_password_prompt, "Enter old Commish Password", "Old Password:",
                         MO_OLD_COMMISH_PASSWORD_OK, MO_COMMISH_PASSWORD_CANCEL);
        else
            home_ask_password(this, &home_new_password_prompt, "Enter new Commish Password", "New Password:",
                         MO_NEW_COMMISH_PASSWORD_OK, MO_COMMISH_PASSWORD_CANCEL);
        return PMC_NOTHING;
    case MO_OLD_COMMISH_PASSWORD_OK: {
        VOND_STRING typed = home_take_typed_text(home_old_password_prompt);
        // The world and the rights are looked at again when the answer arrives, and the typed text
        // is wiped on this way out as well.
        if (!world || !human->is_commissioner()) {
            wipe_typed_text(&typed);
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        // An earlier acceptance would make the check pass without looking at the typed text.
        // Clearing it first means the old password must really match before a new one can be set.
        world->pass_accepted = false;
        const bool passes = home_commish_check_passes(*world, typed.c_str());
        wipe_typed_text(&typed);
        if (passes)
            home_ask_password(this, &home_new_password_prompt, "Enter new Commish Password", "New Password:",
                         MO_NEW_COMMISH_PASSWORD_OK, MO_COMMISH_PASSWORD_CANCEL);
        else
            show_help_box(0, area_index, "Error.", "Wrong Commish Password entered.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case MO_NEW_COMMISH_PASSWORD_OK: {
        VOND_STRING typed = home_take_typed_text(home_new_password_prompt);
        // An empty entry leaves the old commissioner password in force.
        if (world && human->is_commissioner() && !typed.is_empty())
            world->set_password(typed.c_str());
        wipe_typed_text(&typed);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    default:
        return PMC_NOTHING;
    }
}

// Switches the commissioner rights on or off. MO_COMMISSIONER_MODE does it at once when the
// password check passes; otherwise a prompt opens and MO_MODE_PASSWORD_OK finishes the switch.
int MANAGER_HOME_PAGE::handle_commissioner_mode(WM_SCREEN_OBJECT *source, int32_t command)
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *human = home_current_manager();
    WORLD *world = home_current_world();
    if (!database || !world)
        return PMC_NOTHING;
    const bool online = world->online_league != 0;
    // Reads the rights at the moment of the call, so it has to be asked before set_rights_code.
    // Online with two commissioners it is false and one may step down; with one it is true.
    const auto only_commish = [&] {
        return human->is_commissioner() && online && home_count_commissioners(*database) == 1;
    };
    const auto rebuild_upper = [&] {
        if (manager)
            manager->mark_area_changed(HOME_UPPER_AREA);
    };
    switch (command) {
    case MO_COMMISSIONER_MODE: {
        if (online && !human->is_commissioner())
            return PMC_NOTHING;   // the box was shown disabled
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        // Without a check box as source, the wanted state is the opposite of the present one.
        const bool checked = box ? box->is_checked() : !human->is_commissioner();
        // Nothing has been typed yet at this point. A world without a password, or with one
        // already accepted, goes straight on; a failed check opens the prompt.
        if (!home_commish_check_passes(*world, " ")) {
            home_ask_password(this, &home_new_password_prompt, "Enter Commish Password", "Password:", MO_MODE_PASSWORD_OK,
                         MO_MODE_PASSWORD_CANCEL);
            return PMC_NOTHING;
        }
        // Only giving up the rights is held back; taking them on needs no count.
        if (!checked && only_commish()) {
            show_help_box(0, area_index, "Error.", "You are the only commish in online league mode.");
            return PMC_NOTHING;
        }
        human->set_rights_code(checked);
        // Back as an ordinary manager, he is tied to the first team he runs, or becomes a free
        // agent if there is none.
        if (!human->is_commissioner()) {
            if (const TEAM *team = home_first_team_managed_by(*database, human->player_id)) {
                human->team_id = team->team_id;
                // An affiliate whose parent is team 5 gives organisation 5; a club numbered 12
                // without a parent is its own organisation, 12.
                human->organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
                human->league_id = team->league_id;
            } else {
                human->make_free_agent();
            }
        }
        load_accounts_data(database);
        rebuild_upper();
        mark_area_changed();
        return PMC_NOTHING;
    }
    case MO_MODE_PASSWORD_OK: {
        VOND_STRING typed = home_take_typed_text(home_new_password_prompt);
        // A match also marks the password as accepted, so the next switch in this loaded world
        // does not ask again.
        const bool passes = home_commish_check_passes(*world, typed.c_str());
        wipe_typed_text(&typed);
        if (!passes) {
            show_help_box(0, area_index, "Error.", "Wrong Commish Password entered.");
            mark_area_changed();
            rebuild_upper();
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        if (only_commish()) {
            show_help_box(0, area_index, "Error.", "You are the only commish in online league mode.");
            return PMC_NOTHING;
        }
        // The source is no longer the check box, so the wanted state is taken as the opposite of
        // the present rights.
        human->set_rights_code(!human->is_commissioner());
        if (!human->is_commissioner())
            if (const TEAM *team = home_first_team_managed_by(*database, human->player_id)) {
                human->team_id = team->team_id;
                human->league_id = team->league_id;
            }
        rebuild_upper();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case MO_MODE_PASSWORD_CANCEL:
        // The rights were not touched. Marking the area has the view built again from them.
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}

// Reads and clears in one step: a second call returns false until MO_RESIGN sets the request
// again.
bool take_manager_resignation_request()
{
    const bool requested = home_resignation_requested;
    home_resignation_requested = false;
    return requested;
}

// Asks for confirmation and changes nothing itself. The page given must pass HOME_RESIGN_CONFIRMED
// and PAGE_BOX_CANCEL on to handle_page, which resigns him or just closes the box.
void ask_about_manager_resignation(WM_PAGE_BASE *page)
{
    const HUMAN_MANAGER *human = home_current_manager();
    const TEAM *team = human && app_state.database && human->team_id != 0
                           ? app_state.database->get_team(human->team_id)
                           : nullptr;
    // The team is looked up afresh here, so without one no question appears.
    if (!team)
        return;
    VOND_STRING title("Quit");
    VOND_STRING text(("Are you sure you want to quit as the manager of " + std::string(team->get_name(true).c_str())
                      + "?")
                         .c_str());
    show_ok_cancel_box(page, HOME_RESIGN_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
}

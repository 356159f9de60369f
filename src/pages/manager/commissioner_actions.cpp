// commissioner_actions.cpp - what the manager home page does with the
// commissioner panel's codes and the task list's team file buttons: the
// view switch, the Automator form's settings, the league and team pages the
// links open, the result e-mails' date dialog, releases, and single-team
// imports and exports.
#include <cctype>
#include <cstdint>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/usage_events.h"
#include "dialogs/game/select_date_dialog.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_file.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/ftp/ftp_transfers.h"
#include "online/server/online_league_interface.h"
#include "pages/info/database_info_page.h"
#include "pages/league/history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/options/league_options_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/folder.h"
#include "reports/sim_email/sim_emails.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/text_box_base.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Carries out the commands of the commissioner panel and the task list's team file buttons.
// Commands enter through handle_commissioner_command(), which serves the task list first, then
// checks the commissioner's rights, then tries fixed codes, form settings and finally codes that
// carry a team id. Settings are written straight into the world, while views and pages are changed
// through the returned page-manager code. The date dialog spans several commands: one opens it and
// a later one reads the date from the shared pointer. Imports and exports report their outcome in
// help boxes.
constexpr int COMMISH_LOGIN_HELP = 30000083, COMMISH_IMPORTED_HELP = 30000082;

// The open date dialog of the result e-mails; cleared when it closes.
SELECT_DATE_DIALOG *commish_date_dialog = nullptr;

// Takes the tab number to show; the panel uses 1 for a team's home link, 5 for transactions and 8
// for the DFA link. The team id is passed on without a lookup.
int commish_open_team_page(PAGE_MANAGER *manager, int32_t team_id, int32_t tab)
{
    auto *page = new (std::nothrow) TEAM_PAGE(manager, team_id, tab, 0);
    if (!page)
        fatal_exit_with_message("MANAGER_HOME_PAGE::handle_page - unable to create team page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

bool commish_in_range(int32_t command, int32_t first)
{
    // A team's code is the first code of its range plus the team id, so with a first code of 1000
    // team 12 is 1012. The end is exclusive, and team ids must stay below the span or they would
    // run out of the range.
    return command >= first && command < first + COMMISH_TEAM_CODE_SPAN;
}

}  // namespace

// Reads a whole number from the start of a text: blanks, an optional sign, then digits up to the
// first other character. "12 days" gives 12, " -3" gives -3, and null or a text without digits
// gives 0.
int32_t parse_day_count(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    // The comparison uses the sign character and the increment then steps past it, so a plus is
    // skipped and leaves the number positive.
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    // The cast matters because isdigit() is undefined for negative char values.
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        if (value < INT32_MAX)
            value = value * 10 + (*text - '0');
    if (value > INT32_MAX)
        value = INT32_MAX;
    // The largest magnitude is INT32_MAX, so the negated value fits as well.
    return static_cast<int32_t>(negative ? -value : value);
}

bool is_commissioner_panel_command(int32_t command)
{
    // The middle test depends on the order of the code values: a new panel code must lie between
    // CC_LEAGUE_REPORT and CC_OPEN_TRANSACTIONS, or be added here, to be recognised.
    return command == CC_MAKE_TRADE || (command >= CC_LEAGUE_REPORT && command <= CC_OPEN_TRANSACTIONS)
        || commish_in_range(command, CC_TEAM_HOME_FIRST) || commish_in_range(command, CC_IMPORT_TEAM_FIRST)
        || commish_in_range(command, CC_TEAM_DFA_FIRST);
}

bool MANAGER_HOME_PAGE::is_acting_commissioner() const
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    // All conditions must hold together: an active manager, a loaded world, an online league and
    // commissioner rights. The order guards the pointers, since a manager is found only when there
    // is a database.
    return human && database->world && database->world->online_league && human->is_commissioner();
}

void MANAGER_HOME_PAGE::show_automator_log(MANAGER_HOME_PAGE *page, const char *text)
{
    // The text is kept even when no page or box can show it; create_automator_form() fills a new
    // box from it, so the log survives a rebuild.
    automator_log = text ? text : "";
    if (!page || !page->run_log_box)
        return;
    page->run_log_box->set_text(automator_log.c_str());
    page->run_log_box->show(true);
}

int MANAGER_HOME_PAGE::store_automator_setting(WM_SCREEN_OBJECT *source, int32_t command)
{
    // Read without tests because handle_commissioner_command() has already made sure of the
    // database and the world.
    WORLD *world = app_state.database->world.get();
    // Translates a check box's command into its index in automator_boxes and automator_options; -1
    // means the command belongs to the list or a number field.
    const auto box_option = [command]() -> int {
        switch (command) {
        case CC_BACKUP: return AUTOMATOR_BACKUP;
        case CC_RELEASE_DFA: return AUTOMATOR_RELEASE_DFA;
        case CC_RETRIEVE_SERVER: return AUTOMATOR_RETRIEVE_SERVER;
        case CC_RETRIEVE_PC: return AUTOMATOR_RETRIEVE_PC;
        case CC_BREAK_IF_MISSING: return AUTOMATOR_BREAK_IF_MISSING;
        case CC_AUTOPLAY: return AUTOMATOR_AUTOPLAY;
        case CC_LEAGUE_FILE: return AUTOMATOR_LEAGUE_FILE;
        case CC_REPORTS: return AUTOMATOR_REPORTS;
        case CC_STATUS_REPORT: return AUTOMATOR_STATUS_REPORT;
        case CC_SEND_EMAILS: return AUTOMATOR_SEND_EMAILS;
        default: return -1;
        }
    };
    if (const int option = box_option(); option >= 0) {
        // The state is read from the stored box, not from the source of the command, and a box
        // that the form did not create leaves its option as it was.
        if (WM_CHECK_BOX *box = automator_boxes[option])
            world->automator_options[option] = box->is_checked() ? 1 : 0;
        return PMC_NOTHING;
    }
    if (command == CC_FILE_HANDLING) {
        if (file_handling_list) {
            world->team_files_after_import = static_cast<int32_t>(file_handling_list->get_selected_value());
            // The choice is stored in the world and also handed to the application's own setting.
            APP_FRAMEWORK::set_handle_team_files_after_import(world->team_files_after_import);
        }
        return PMC_NOTHING;
    }
    // What remains are the two number fields. A null source or another kind of object gives null
    // here and changes nothing.
    auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
    if (!field)
        return PMC_NOTHING;
    int32_t value = parse_day_count(field->get_text());
    if (value < 0)
        value = 0;
    // Any command but CC_DFA_DAYS counts as the auto-play field, so the caller must let only those
    // two through.
    world->automator_numbers[command == CC_DFA_DAYS ? AUTOMATOR_DFA_DAYS : AUTOMATOR_AUTOPLAY_DAYS] = value;
    // Writes back what was understood: "7 days" turns into "7" and "-3" into "0".
    field->set_text(std::to_string(value).c_str());
    return PMC_NOTHING;
}

int MANAGER_HOME_PAGE::handle_commissioner_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return PMC_NOTHING;
    // The task list's buttons are a general manager's.
    if (command == MANAGER_EXPORT_TEAM_COMMAND || command == MANAGER_EXPORT_TEAM_FTP_COMMAND)
        return export_team(command == MANAGER_EXPORT_TEAM_FTP_COMMAND);
    // The top bar is an area page of its own kind, not a content page.
    if (command == MANAGER_CHECK_LEAGUE_FILES_COMMAND) {
        WM_PAGE_BASE *bar = manager ? area_page(manager, AREA_TOP_BAR) : nullptr;
        return bar ? bar->handle(source, TOP_BAR_LOAD_LEAGUE_FILES, 0) : PMC_NOTHING;
    }
    // Every panel code re-checks the rights the panel was shown for.
    if (!is_acting_commissioner())
        return PMC_NOTHING;
    WORLD *world = database->world.get();
    // The view commands only record the choice. The rebuild they ask for runs
    // create_commissioner_panel(), which draws the chosen view.
    switch (command) {
    case CC_VIEW_AUTOMATOR: commish_panel_view = COMMISH_VIEW_AUTOMATOR; return PMC_REBUILD_PAGE;
    case CC_VIEW_DFA: commish_panel_view = COMMISH_VIEW_DFA; return PMC_REBUILD_PAGE;
    case CC_VIEW_EXPORTS:
    // Reload shares the exports view's code because rebuilding the page reads the team file dates
    // again.
    case CC_RELOAD_EXPORTS: commish_panel_view = COMMISH_VIEW_EXPORTS; return PMC_REBUILD_PAGE;
    case CC_VIEW_VIOLATIONS: commish_panel_view = COMMISH_VIEW_VIOLATIONS; return PMC_REBUILD_PAGE;
    case CC_MAKE_TRADE: return open_transactions_page(8, 0, 0);
    case CC_LEAGUE_REPORT:
        // The link's extra value picks the report, 501 for Standings for example, and is stored
        // before the page opens.
        league_report_id = static_cast<int32_t>(extra);
        return open_league_news_page(5, 0);
    case CC_LEAGUE_LEADERS: return open_league_stats_page(1);
    case CC_NEWS_STORIES: return open_league_news_page(2, 0);
    case CC_LEAGUE_HISTORY: return open_league_history_page(1);
    case CC_SQL_DUMP: return open_database_info_page();
    case CC_GAME_SETUP: return open_league_options_page(12);
    case CC_WRITE_NEWS: return open_league_news_page(3, 0);
    case CC_SIM_EMAILS: {
        auto *dialog = new (std::nothrow)
            SELECT_DATE_DIALOG({"OK", CC_SIM_EMAILS_OK, 0, DIALOG_BUTTON_POSITIVE}, {"Cancel", CC_SIM_EMAILS_CANCEL, 0, 0},
                               page_owner_callback, world->last_sim_email_date);
        if (!dialog)
            fatal_exit_with_message("MANAGER_HOME_PAGE::handle_page - unable to create select_date_dialog");
        dialog->remember_in(reinterpret_cast<DIALOG_BASE **>(&commish_date_dialog));
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case CC_SIM_EMAILS_OK:
        // The pointer is null once the dialog has closed, and an unset date sends nothing; either
        // way the dialog is taken off the stack.
        if (commish_date_dialog && commish_date_dialog->selected_date().is_set()) {
            int32_t sent = 0, failed = 0;
            make_sim_emails(*world, true, true, commish_date_dialog->selected_date(), &sent, &failed);
            // Becomes the league's current date, not the date picked, and is the start value of
            // the next dialog. It moves on whatever the counts of sent and failed mails are.
            world->last_sim_email_date = world->current_date;
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case CC_SIM_EMAILS_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case CC_OPEN_TRANSACTIONS: return commish_open_team_page(manager, static_cast<int32_t>(extra), 5);
    case CC_RELEASE_PLAYER: {
        PLAYER *player = database->get_player(static_cast<int32_t>(extra));
        // An unknown player or one without a team leads to no release, but the area is still
        // marked as changed.
        TEAM *team = player ? database->get_team(player->team_id) : nullptr;
        if (team)
            team->release_from_organization(player, true);
        mark_area_changed();
        return PMC_NOTHING;
    }
    case CC_EXECUTE: {
        // Takes both fields as they read now, so a number typed just before pressing Execute
        // counts even if its own command has not come through. A field is null when the form was
        // not built.
        if (autoplay_days_field) {
            world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS] = parse_day_count(autoplay_days_field->get_text());
            autoplay_days_field->set_text(std::to_string(world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS]).c_str());
        }
        if (dfa_days_field) {
            world->automator_numbers[AUTOMATOR_DFA_DAYS] = parse_day_count(dfa_days_field->get_text());
            dfa_days_field->set_text(std::to_string(world->automator_numbers[AUTOMATOR_DFA_DAYS]).c_str());
        }
        // Empties the old log before the new run starts.
        show_automator_log(this, "");
        execute();
        // Set before the rebuild of all pages that the return value asks for.
        open_commissioner_home_next = true;
        return PMC_REBUILD_ALL_PAGES;
    }
    default: break;
    }
    switch (command) {
    case CC_BACKUP: case CC_RELEASE_DFA: case CC_RETRIEVE_SERVER: case CC_RETRIEVE_PC: case CC_BREAK_IF_MISSING:
    case CC_AUTOPLAY: case CC_LEAGUE_FILE: case CC_REPORTS: case CC_STATUS_REPORT: case CC_SEND_EMAILS:
    case CC_FILE_HANDLING: case CC_DFA_DAYS: case CC_AUTOPLAY_DAYS:
        return store_automator_setting(source, command);
    default: break;
    }
    // The ranges come last, so a fixed code wins over a range; subtracting the range's first code
    // gives back the team id.
    if (commish_in_range(command, CC_TEAM_HOME_FIRST))
        return commish_open_team_page(manager, command - CC_TEAM_HOME_FIRST, 1);
    if (commish_in_range(command, CC_IMPORT_TEAM_FIRST))
        return import_one_team(command - CC_IMPORT_TEAM_FIRST);
    if (commish_in_range(command, CC_TEAM_DFA_FIRST))
        return commish_open_team_page(manager, command - CC_TEAM_DFA_FIRST, 8);
    return PMC_NOTHING;
}

int MANAGER_HOME_PAGE::import_one_team(int32_t team_id)
{
    TEAM *team = app_state.database->get_team(team_id);
    if (!team)
        return PMC_REBUILD_PAGE;
    // Outside an official online league the team file comes by FTP and the work ends here; the
    // rest of the method uses the league server.
    if (!official_online_league) {
        if (app_state.usage_tracking)
            count_usage_event(4, 3);
        import_team_file_from_ftp(team);
        return PMC_REBUILD_PAGE;
    }
    if (app_state.usage_tracking)
        count_usage_event(5, 3);
    ONLINE_LEAGUE_INTERFACE *service = online_league_interface();
    if (service && service->is_logged_in()) {
        // Zero means success. Any other code stops before the import, so an older file is not read
        // as if it had just been downloaded.
        if (const int32_t code = service->download_team_data(team); code != 0) {
            const std::string text = "Could not download team data. Error " + std::to_string(code) + ": "
                                     + service->reply_text.c_str();
            show_help_box(0, area_index, "Error.", text.c_str());
            return PMC_REBUILD_PAGE;
        }
    } else {
        show_help_box(COMMISH_LOGIN_HELP, area_index, "Error.", "You need to login at the online league server first");
    }
    // Again zero is success, and an error returns before the file is deleted or marked, so it
    // stays available.
    if (const int16_t result = team->import_team_file(); result != 0) {
        const std::string text = "Could not import team. The error code is " + std::to_string(result) + ": "
                                 + get_team_file_import_message(result).c_str();
        show_help_box(COMMISH_LOGIN_HELP, area_index, "Error.", text.c_str());
        return PMC_REBUILD_PAGE;
    }
    const int32_t handling = app_state.config.get_int(HANDLE_TEAM_FILES_SETTING);
    // 1 deletes the file and 2 marks it as imported, matching the values in the Automator's file
    // list; any other value leaves it alone.
    if (handling == 1)
        team->delete_team_file();
    else if (handling == 2)
        team->mark_team_file_imported();
    show_help_box(COMMISH_IMPORTED_HELP, area_index, "Done.", "Team imported successfully.");
    return PMC_REBUILD_PAGE;
}

int MANAGER_HOME_PAGE::export_team(bool via_ftp)
{
    if (app_state.usage_tracking)
        count_usage_event(via_ftp ? 1 : 2, 3);
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    // Only the team he manages himself leaves by his hand.
    TEAM *team = human && human->team_id != 0 ? database->get_team(human->team_id) : nullptr;
    // Controlling the team is not enough: its human_id must be this manager. human is not null
    // here, since a team was found through him.
    if (team && team->human_id != human->player_id)
        team = nullptr;
    // The file is written before either way of uploading. Without a team or a written file nothing
    // is sent.
    if (!team || !team->export_team_file()) {
        show_help_box(0, area_index, "Error.", "Could not export team.");
        return PMC_NOTHING;
    }
    if (!via_ftp) {
        open_progress_bar_dialog("Please wait...", "Uploading team data to server...", 2);
        step_progress_bar_dialog();
        ONLINE_LEAGUE_INTERFACE *service = online_league_interface();
        // -1 stands for no service at all; the error text below then leaves out the server's
        // reply.
        const int32_t code = service ? service->upload_team_data(team) : -1;
        // Closed before the result is shown, on success and failure alike.
        close_progress_bar_dialog();
        if (code == 0) {
            show_help_box(0, area_index, "Success", "The team data has been uploaded.");
        } else {
            const std::string text = "Could not upload team data. Error " + std::to_string(code) + ": "
                                     + (service ? service->reply_text.c_str() : "");
            show_help_box(0, area_index, "Error.", text.c_str());
        }
        return PMC_NOTHING;
    }
    // Kept as a string of its own because the name is needed both for the progress text and for
    // the upload.
    const std::string file_name = team->get_team_file_name().c_str();
    open_progress_bar_dialog("Please wait...", ("Uploading file " + file_name + " to server...").c_str(), 2);
    step_progress_bar_dialog();
    const FTP_SETTINGS &account = database->world->team_file_transfer;
    const FOLDER *folder = database->import_export_folder.get();
    // The account comes from the world and the file from the import/export folder. With no folder
    // the wrong-path code is used instead, so it reaches the same error message as a failed
    // upload.
    const int16_t code = folder ? ftp_upload_file(account.host.c_str(), account.password.c_str(), *folder,
                                                  file_name.c_str(), account.remote_path.c_str(),
                                                  account.user_name.c_str(), static_cast<uint16_t>(account.port),
                                                  get_effective_ftp_mode(database, account.mode),
                                                  account.use_secure_connection)
                                : FTP_UPLOAD_WRONG_PATH;
    close_progress_bar_dialog();
    if (code == 0) {
        show_help_box(0, area_index, "Success", "The file has been uploaded.");
    } else {
        const std::string text = "Could not upload file. Error " + std::to_string(code) + ": "
                                 + get_ftp_error_text(code).c_str();
        show_help_box(0, area_index, "Error.", text.c_str());
    }
    return PMC_NOTHING;
}

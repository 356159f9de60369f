// automator.cpp - the Automator: the commissioner's routine of one league
// day in one go (save, backup, team files in, the current check, DFA
// releases, auto-play, league file, reports, status report, result e-mails),
// every step logged to the run log, the program log and a file.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/ftp/ftp_transfers.h"
#include "pages/manager/automator.h"
#include "pages/manager/commissioner_teams.h"
#include "pages/manager/manager_home_page.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "ui/toolkit/check_box.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Runs the ticked tasks of the commissioner's form in a fixed order and collects a log that is
// shown as it grows and written to a file at the end. A flag named ok links the steps: once it is
// false the remaining tasks are skipped, but the log is still finished. A second flag, changed,
// marks data that differs from the last save, so that an upload is preceded by a save only when
// needed. Auto-play is handed to simulate_days, which reads its numbers and the release box again
// for itself.
constexpr const char *AUTOMATOR_LOG_TAG = "execute";
constexpr const char *AUTOMATOR_LOG_FILE = "online_league_status.txt";

// One run's log, shown on the form after every step.
class AUTOMATOR_RUN_LOG {
public:
    explicit AUTOMATOR_RUN_LOG(MANAGER_HOME_PAGE *page) : page(page) {}
    // To the program log as well.
    void log(const std::string &message)
    {
        add_to_log_file(AUTOMATOR_LOG_TAG, message.c_str());
        append(message);
    }
    // Reaches the run's own text only, not the program log. It serves the date lines, the account
    // errors and the lines returned by the team file download.
    void append(const std::string &line) { text += line + "\n"; }
    void show() const { MANAGER_HOME_PAGE::show_automator_log(page, text.c_str()); }
    const std::string &get_text() const { return text; }

private:
    MANAGER_HOME_PAGE *page;
    std::string text;
};

// The first missing piece of an account, as the step's error line.
const char *automator_account_problem(const FTP_SETTINGS &account, bool is_download)
{
    // Checks host, user name and port in that order and names only the first gap; a port of 0 or
    // less counts as missing. Null means that the account is complete enough to try, and
    // is_download just picks the wording.
    if (account.host.is_empty())
        return is_download ? "Error: Tried to retrieve teams from server, but cannot start FTP Download. Please enter a "
                             "host name. You'll find the FTP options in the Game Setup screen."
                           : "Error: Tried to upload the online league status report, but cannot start FTP upload. "
                             "Please enter a host name. You'll find the FTP options in the Game Setup screen.";
    if (account.user_name.is_empty())
        return is_download ? "Error: Tried to retrieve teams from server, but cannot start FTP Download. Please enter "
                             "the FTP user name first. You'll find the FTP options in the Game Setup screen."
                           : "Error: Tried to upload the online league status report, but cannot start FTP upload. "
                             "Please enter the FTP user name first. You'll find the FTP options in the Game Setup "
                             "screen.";
    if (account.port < 1)
        return is_download ? "Error: Tried to retrieve teams from server, but cannot start FTP Download. Please enter "
                             "a valid FTP port first. You'll find the FTP options in the Game Setup screen."
                           : "Error: Tried to upload the online league status report, but cannot start FTP upload. "
                             "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup "
                             "screen.";
    return nullptr;
}

bool automator_box(const MANAGER_HOME_PAGE &page, AUTOMATOR_OPTION option)
{
    // A box that doesn't exist on the form counts as not ticked, so its step is skipped.
    const WM_CHECK_BOX *box = page.automator_boxes[option];
    return box && box->is_checked();
}

std::string automator_date_time()
{
    return std::string("Date/time: ") + get_current_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR).c_str();
}

}  // namespace

void MANAGER_HOME_PAGE::execute()
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world || !is_acting_commissioner())
        return;
    const AUTOMATOR_SERVICES &services = automator_services();
    AUTOMATOR_RUN_LOG run(this);
    const int32_t dfa_days = world->automator_numbers[AUTOMATOR_DFA_DAYS];
    const int32_t autoplay_days = world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS];
    const bool dfa_box = automator_box(*this, AUTOMATOR_RELEASE_DFA);
    const bool autoplay_box = automator_box(*this, AUTOMATOR_AUTOPLAY);
    // Both numbers are checked before anything is saved or changed, so a missing entry ends the
    // run with the data as it was. 0 days is a valid entry for the releases, while auto-play needs
    // at least 1.
    if (dfa_box && dfa_days < 0) {
        run.log("Please enter the number of days for \"Demote/Release players on DFA\" first.");
        run.show();
        return;
    }
    if (autoplay_box && autoplay_days < 1) {
        run.log("Please enter the number of days for \"Auto-play\" first.");
        run.show();
        return;
    }
    bool ok = true;
    bool changed = false;
    run.append(automator_date_time());
    run.show();
    // Shared by the first save and by those before the uploads, so each of them is logged the same
    // way.
    const auto save = [&] {
        run.log("Saving the database...");
        services.save_database(database);
        run.log("Database has been saved");
    };
    // Comes before all other steps, so the backup is made after the current state has been saved
    // and before team files, releases or played days alter it.
    save();
    run.show();

    if (automator_box(*this, AUTOMATOR_BACKUP)) {
        run.log("Starting backup...");
        // A failed backup clears ok, which keeps all the later steps from changing a league that
        // has no fresh copy.
        ok = services.make_backup(database);
        run.log(ok ? "Finished backup successfully" : "Finished backup with ERROR");
    }
    run.show();

    if (automator_box(*this, AUTOMATOR_RETRIEVE_SERVER) && ok) {
        changed = true;
        run.log("Starting to retrieve team files from server...");
        // The account is checked only for leagues that use their own server; an official online
        // league goes to the download without it.
        const char *problem = official_online_league ? nullptr
                                                     : automator_account_problem(world->team_file_transfer, true);
        if (problem) {
            ok = false;
            run.append(problem);
        } else {
            std::vector<std::string> lines;
            ok = services.retrieve_team_files(database, official_online_league, &lines);
            for (const std::string &line : lines)
                run.append(line);
        }
        run.log("Finished retrieving teams from server");
    }
    run.show();

    if (!official_online_league && automator_box(*this, AUTOMATOR_RETRIEVE_PC) && ok) {
        changed = true;
        run.log("Starting to retrieve team files from PC...");
        std::vector<TEAM *> teams = commissioner_organizations(*database);
        const int32_t handling = world->team_files_after_import;
        // One team's failure doesn't stop the run: it is logged, ok stays true and the next team
        // follows. Its file is neither deleted nor marked, because the handling below is reached
        // only after an import that returned 0. A handling value other than 1 or 2 leaves imported
        // files as they are.
        for (auto team = teams.rbegin(); team != teams.rend(); ++team) {
            const std::string name = (*team)->get_name(true).c_str();
            if (services.import_team_file((*team)->team_id) != 0) {
                run.log("Error: Could not import team " + name + " from PC");
                continue;
            }
            if (handling == 1)
                (*team)->delete_team_file();
            else if (handling == 2)
                (*team)->mark_team_file_imported();
            run.log("Successfully imported team " + name + " from PC");
        }
        run.log("Finished retrieving teams from PC");
    }
    run.show();

    if (automator_box(*this, AUTOMATOR_BREAK_IF_MISSING) && ok) {
        run.log("Check for missing team files...");
        bool all_current = true;
        for (const TEAM *team : commissioner_organizations(*database)) {
            // The result is taken before it is combined with the others, so each team is checked
            // and logged even after the first one that isn't current. The commissioner then sees
            // the full list and not just one name.
            const bool current = is_team_file_current(*team, *world);
            all_current = all_current && current;
            run.log(std::string("Team ") + team->get_name(true).c_str() + (current ? " is current" : " is NOT current"));
        }
        if (!all_current) {
            run.log("One or more teams are NOT current. The automator will be stopped.");
            ok = false;
        } else {
            run.log("All teams are current.");
        }
    }
    run.show();

    if (dfa_box && ok) {
        changed = true;
        run.log("Starting to release players from DFA..." + std::to_string(dfa_days) + " days");
        // The service may be unset, hence the test before the call. This pass uses the full number
        // of days and comes before auto-play, where simulate_days makes a further pass after each
        // day.
        if (services.release_dfa)
            services.release_dfa(dfa_days);
        run.log("Finished release_dfa successfully");
    }
    run.show();

    if (autoplay_box && ok) {
        // Set before the days are played, so the uploads that follow know that the last save is
        // out of date.
        changed = true;
        run.log("Starting simulate_days: " + std::to_string(autoplay_days) + " days");
        ok = simulate_days();
        run.log(ok ? "Finished simulate_days successfully" : "Finished simulate_days with ERROR");
    }
    run.show();

    // The old date is kept because both mail calls need it after the world has moved on to the
    // current date. Moving it here, ahead of the uploads, lets a save made for them include the
    // new date.
    const CALENDAR_DATE old_email_date = world->last_sim_email_date;
    world->last_sim_email_date = world->current_date;
    int32_t sent = 0, failed = 0;
    std::string errors;
    const bool emails_box = automator_box(*this, AUTOMATOR_SEND_EMAILS);
    if (emails_box && ok)
        services.make_sim_emails(*world, true, false, old_email_date, &sent, &failed, &errors);
    run.show();

    if (automator_box(*this, AUTOMATOR_LEAGUE_FILE) && ok) {
        // Clearing the flag after the save spares the reports step a second one: after auto-play
        // with both boxes ticked, the database is saved here once and not again below.
        if (changed) {
            save();
            changed = false;
        }
        run.log("Starting creation and uploading of the league file...");
        std::vector<std::string> messages;
        ok = services.upload_league_file(official_online_league, &messages);
        for (const std::string &message : messages)
            run.log(message);
        run.log(ok ? "Finished creation and uploading of the league file successfully"
                   : "Finished creation and uploading of the league file with ERROR");
    }
    run.show();

    if (automator_box(*this, AUTOMATOR_REPORTS) && ok) {
        if (changed) {
            save();
            changed = false;
        }
        run.log("Starting creation and uploading of the reports...");
        std::string status;
        ok = services.upload_reports(world->report_upload_mode, &status);
        if (ok && world->report_upload_mode == 2) {
            std::string address = world->report_upload.url.c_str();
            // The slash is added only when it is missing, so "reports" and "reports/" both become
            // "reports/unpackreports.php". An empty address gets one too, and back() isn't called
            // on it.
            if (address.empty() || address.back() != '/')
                address += "/";
            address += "unpackreports.php";
            services.open_url(address.c_str());
            run.log("Opened external browser to run the script to unpack the reports");
            // The full address goes to the program log alone, so it doesn't appear in the run log
            // that is shown, uploaded and written to the file.
            add_to_log_file(AUTOMATOR_LOG_TAG, address.c_str());
        }
        if (ok) {
            // The upload can return true and still report a broken or cancelled transfer in its
            // status text. The comparison is exact, so these two strings must match what the
            // service returns, or such a run would be logged as a success.
            if (status == "Lost connection") {
                run.log("Finished creation and uploading of the reports with ERRORS (lost connection)");
                ok = false;
            } else if (status == "Upload cancelled") {
                run.log("Finished creation of reports, but upload was CANCELLED by user");
                ok = false;
            } else {
                run.log("Finished creation and uploading of the reports successfully");
            }
        } else {
            run.log("Finished creation and uploading of the reports with ERROR");
            if (!status.empty())
                run.log("Last error during FTP upload: " + status);
        }
    }
    run.show();

    if (automator_box(*this, AUTOMATOR_STATUS_REPORT) && ok) {
        run.log("Starting to upload the online league status report...");
        const FTP_SETTINGS &account = world->report_upload;
        if (const char *problem = automator_account_problem(account, false)) {
            ok = false;
            run.append(problem);
        } else {
            // The report is the log as it stands now, so the uploaded copy ends before its own
            // result and the mail step. A failed upload is logged but leaves ok true, and the
            // mails still go out; only an incomplete account stops them.
            const int16_t code = services.upload_status_report(run.get_text().c_str(), account);
            // The account's folder only: no password enters a log line.
            if (code == 0)
                run.log(std::string("Successfully uploaded the online league status report to ")
                        + account.remote_path.c_str());
            else
                run.log(std::string("Error: could not upload the online league status report to ")
                        + account.remote_path.c_str() + ". " + get_ftp_error_text(code).c_str());
        }
    }
    run.show();

    if (emails_box && ok) {
        // Clears what the first mail call may have left, so that the messages logged below belong
        // to this call. The two flags are the reverse of the first call's, and both calls get the
        // same old date.
        errors.clear();
        services.make_sim_emails(*world, false, true, old_email_date, &sent, &failed, &errors);
        run.log("Sent sim emails to GMs. Successfully sent: " + std::to_string(sent)
                + ". Sending failed: " + std::to_string(failed) + ". ");
        run.show();
        run.log(errors.empty() ? "No error messages." : "Error messages:\n" + errors);
    }
    run.show();

    const FOLDER *folder = database->import_export_folder.get();
    run.append(std::string("Writing log into file ") + (folder ? folder->file_path(AUTOMATOR_LOG_FILE) : AUTOMATOR_LOG_FILE)
               + "...");
    // The closing lines are added before the file is opened, so the written copy is complete and
    // ends with its own end mark.
    run.append(automator_date_time());
    run.append("(End of file)");
    run.show();
    // Without an import and export folder there is nowhere to write, and the log remains on the
    // form only.
    if (!folder)
        return;
    std::unique_ptr<TEXT_FILE> file = open_text_file(*folder, AUTOMATOR_LOG_FILE, TEXT_FILE_WRITE);
    if (file)
        file->write_text(run.get_text().c_str());
}

// Plays the set number of days one by one with the manager's stop settings switched off, and puts
// them back on both ways out. Returns false without touching anything when there is no world or
// active manager.
bool MANAGER_HOME_PAGE::simulate_days()
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    if (!world || !human)
        return false;
    const AUTOMATOR_SERVICES &services = automator_services();
    // The days run unattended: no stop condition of his may end them.
    struct STOPS {
        uint8_t injury, dtd, dl_eligible, minor_injuries, personal_message, trade_proposal;
        int32_t injury_threshold, dtd_threshold;
    };
    // The values are matched to the fields of STOPS by position, so the order here must follow the
    // struct. A stop condition added later has to be entered in four places: the struct, this
    // list, the clearing and restore.
    const STOPS kept = {human->stop_on_injury,           human->stop_on_dtd_injury,      human->stop_on_dl_eligible,
                        human->stop_on_minor_injuries,   human->stop_on_personal_message, human->stop_on_trade_proposal,
                        human->injury_threshold,         human->dtd_threshold};
    human->stop_on_injury = human->stop_on_dtd_injury = human->stop_on_dl_eligible = 0;
    human->stop_on_minor_injuries = human->stop_on_personal_message = human->stop_on_trade_proposal = 0;
    human->injury_threshold = human->dtd_threshold = 0;
    const auto restore = [&] {
        human->stop_on_injury = kept.injury;
        human->stop_on_dtd_injury = kept.dtd;
        human->stop_on_dl_eligible = kept.dl_eligible;
        human->stop_on_minor_injuries = kept.minor_injuries;
        human->stop_on_personal_message = kept.personal_message;
        human->stop_on_trade_proposal = kept.trade_proposal;
        human->injury_threshold = kept.injury_threshold;
        human->dtd_threshold = kept.dtd_threshold;
    };
    const bool release = automator_box(*this, AUTOMATOR_RELEASE_DFA);
    const int32_t days = world->automator_numbers[AUTOMATOR_AUTOPLAY_DAYS];
    const int32_t dfa_days = world->automator_numbers[AUTOMATOR_DFA_DAYS];
    for (int32_t day = 0; day < days; ++day) {
        // A day that fails ends the loop, but the days before it stay played. The settings must be
        // restored before this return too, or the manager would lose his stop conditions for good.
        if (!services.advance_day(world)) {
            restore();
            return false;
        }
        // The limit shrinks by one with each day played and stays at 0 once it gets there: with 2
        // DFA days and 4 days of auto-play the calls get 2, 1, 0 and 0.
        if (release && services.release_dfa)
            services.release_dfa(dfa_days - day < 0 ? 0 : dfa_days - day);
    }
    restore();
    return true;
}

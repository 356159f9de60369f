// sim_emails.cpp - the reports and mails of a simulated stretch.
#include "reports/sim_email/sim_emails.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/composers/staff_messages.h"
#include "news/mail/message_composer.h"
#include "platform/ptr_array.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/links/mail_sender.h"
#include "reports/sim_email/team_sim_email.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *SUBJECT_TEMPLATE = "email_sim_subject_html.tpl";
constexpr const char *BODY_TEMPLATE = "email_sim_msg_html.tpl";

// Returns the template from the cache, or null after a message box that names the file. Callers
// only have to stop on null, since the user has already been told.
TEMPLATES_ENGINE *load_mail_template(const char *name)
{
    TEMPLATES_ENGINE *engine = get_template(name);
    if (engine && engine->is_loaded())
        return engine;
    error_msgbox((std::string("WORLD::make_sim_emails - could not load ") + name).c_str());
    return nullptr;
}

// A subject is one header line: its line ends become blanks, and the white
// space the template leaves at either end goes.
std::string one_line(const char *text)
{
    // A null text counts as an empty one. Blanks inside the line are kept one for one, so a
    // carriage return and line feed between two words leave two blanks.
    std::string line = text ? text : "";
    for (char &c : line)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    const size_t first = line.find_first_not_of(' ');
    // Text of nothing but blanks ends here; going on would call substr with npos as its start,
    // which throws.
    if (first == std::string::npos)
        return "";
    // For two blanks, Hi and two more blanks, first is 2 and the last non-blank is 3, so 3 - 2 + 1
    // = 2 characters are kept.
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// One run over all human-run teams, made twice on the same object: first to count, then to work.
// The game list is gathered once in the constructor and shared by every team's report, so the
// world's schedule and date must not change between construction and the end of the second pass.
class SIM_MAIL_PASS {
public:
    SIM_MAIL_PASS(WORLD &world, bool build_reports, bool send_mails, const CALENDAR_DATE &from_date)
        : world(world), build_reports(build_reports), send_mails(send_mails), from_date(from_date),
          games(sim_stretch_games(world, from_date))
    {
    }

    // pass 0 counts the teams that take part; pass 1 does the work. False
    // when a report could not be built.
    bool run(int pass, int32_t *sent, int32_t *failed);
    // Added to by pass 0 and never reset, so pass 0 is run once per object, before anything reads
    // the count.
    int32_t taking_part = 0;

private:
    // Null means the team gets no mail: the database, the manager, his e-mail address or the
    // world's SMTP server is missing. Both passes ask here, so the teams counted and the teams
    // mailed follow one rule.
    HUMAN_MANAGER *mail_recipient(const TEAM &team) const
    {
        HUMAN_MANAGER *manager =
            world.database ? get_team_human_manager(*world.database, team, false) : nullptr;
        return manager && !manager->email_address.is_empty() && !world.smtp_server.is_empty() ? manager : nullptr;
    }
    bool mail(const HUMAN_MANAGER &manager, const std::string &report, int32_t *sent, int32_t *failed);

    WORLD &world;
    const bool build_reports;
    const bool send_mails;
    const CALENDAR_DATE from_date;
    const std::vector<const SCHEDULED_GAME *> games;
};

bool SIM_MAIL_PASS::run(int pass, int32_t *sent, int32_t *failed)
{
    PTRARRAY teams;
    for (int32_t l = 0; l < world.leagues.count(); ++l) {
        const LEAGUE *league = world.leagues.get(l);
        if (!league)
            continue;
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            if (!team || !team->human_team || team->deleted)
                continue;
            HUMAN_MANAGER *recipient = mail_recipient(*team);
            if (pass == 0) {
                taking_part += recipient ? 1 : 0;
                continue;
            }
            // The mail's report comes first, so that its news does not list
            // the in-game report posted next.
            std::string mail_report;
            // A team without a recipient can still get its in-game report below; only the mail
            // part is skipped.
            const bool mailing = recipient && send_mails;
            if (mailing) {
                if (!make_team_sim_email(*team, games, true, from_date, false))
                    return false;
                // The HTML text is copied out because the game-text report below is written to the
                // same field, team.sim_mail_text, which make_team_sim_email clears first.
                mail_report = team->sim_mail_text.c_str();
            }
            if (build_reports) {
                if (!make_team_sim_email(*team, games, false, from_date, false))
                    return false;
                // Posted straight after the game-text report is built, while team.sim_mail_text
                // holds that version and not the HTML one.
                send_sim_results_email(team, from_date);
            }
            // False here means a mail template could not be loaded, and the remaining teams are
            // skipped. A mail that the sender could not deliver only raises the failed count, and
            // the loop goes on.
            if (mailing && !mail(*recipient, mail_report, sent, failed))
                return false;
        }
    }
    return true;
}

// Fills the subject and body templates for one manager and hands the result to the mail sender
// link. Both sent and failed are written through without a check, so they must not be null;
// make_sim_emails sees to that.
bool SIM_MAIL_PASS::mail(const HUMAN_MANAGER &manager, const std::string &report, int32_t *sent,
                         int32_t *failed)
{
    TEMPLATES_ENGINE *subject = load_mail_template(SUBJECT_TEMPLATE);
    TEMPLATES_ENGINE *body = subject ? load_mail_template(BODY_TEMPLATE) : nullptr;
    if (!body)
        return false;
    const CALENDAR_DATE today = world.current_date;
    const std::string league_name = sim_email_league_name();
    // The pairs are std::string copies, so the temporary texts behind the c_str() calls may go
    // once the table is built. One table serves both templates, which therefore know the same
    // token names.
    const std::string values[][2] = {
        {"LEAGUE_NAME", league_name},
        {"FROM_DAY_STRING", get_weekday_name(from_date, true).c_str()},
        {"FROM_DATE", get_date_text(2, from_date).c_str()},
        {"FROM_LONG_DATE", get_date_text(8, from_date).c_str()},
        {"TO_DAY_STRING", get_weekday_name(today, true).c_str()},
        {"TO_DATE", get_date_text(2, today).c_str()},
        {"TO_LONG_DATE", get_date_text(8, today).c_str()},
        {"HM_FIRST_NAME", manager.get_first_name()},
        {"HM_LAST_NAME", manager.get_last_name()},
        {"HM_NAME_WITH_NICK", manager.get_full_name(true).c_str()},
        {"HM_NAME", manager.get_full_name(false).c_str()},
    };
    // The template objects come from the cache and are used again for each manager, so the
    // previous mail's values are cleared first.
    subject->clear_token_values();
    body->clear_token_values();
    for (const auto &[name, value] : values) {
        subject->set_token(name.c_str(), value.c_str());   // a header is plain text
        body->set_text_token(name.c_str(), value.c_str());
    }
    // The report is already finished HTML with its names escaped, so it goes in through set_token
    // and not through set_text_token like the typed values above.
    body->set_token("CONTENT", report.c_str());
    const std::string subject_line = one_line(subject->get_template_text());
    const std::string recipient = manager.get_full_name(false).c_str();
    update_progress_bar_dialog(("Sending to " + recipient).c_str());
    // One step for each mail tried, delivered or not; the dialog's length is the number of teams
    // with a recipient.
    step_progress_bar_dialog();
    const bool delivered = mail_sender_link.send_email(world, recipient.c_str(), manager.email_address.c_str(),
                                                       world.sender_name.c_str(),
                                                       world.sender_email_address.c_str(), subject_line.c_str(),
                                                       body->get_template_text());
    *(delivered ? sent : failed) += 1;
    return true;
}

} // namespace

std::vector<const SCHEDULED_GAME *> sim_stretch_games(const WORLD &world, const CALENDAR_DATE &from_date)
{
    std::vector<const SCHEDULED_GAME *> games;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        // The result holds pointers into the world's schedule and owns nothing, so it is good only
        // as long as those games are.
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game || !game->played || game->deleted)
            continue;
        const CALENDAR_DATE date = game->get_date();
        // The limit comes first and the tested date second in CALENDAR_DATE_is_not_before. With
        // from_date May 3 and the world at May 9, games of both May 3 and May 9 are taken and one
        // of May 2 is not.
        if (CALENDAR_DATE_is_not_before(from_date, date) && date.is_before_or_same_day(world.current_date))
            games.push_back(game);
    }
    return games;
}

void make_sim_emails(WORLD &world, bool build_reports, bool send_mails, const CALENDAR_DATE &from_date,
                     int32_t *sent, int32_t *failed)
{
    int32_t sent_count = 0;
    int32_t failed_count = 0;
    // A caller that does not want a count may pass null; a local stands in, so the code further
    // down can write without checking.
    if (!sent)
        sent = &sent_count;
    if (!failed)
        failed = &failed_count;
    *sent = 0;
    *failed = 0;
    // Both templates are there before anything is built or sent.
    if (!load_mail_template(SUBJECT_TEMPLATE) || !load_mail_template(BODY_TEMPLATE))
        return;
    SIM_MAIL_PASS pass(world, build_reports, send_mails, from_date);
    // The counting pass has to come first, because its total is the length of the progress bar
    // opened next.
    pass.run(0, sent, failed);
    open_progress_bar_dialog(build_reports && !send_mails ? "Creating emails for GMs" : "Sending emails to GMs",
                             "", pass.taking_part);
    // The result is not looked at: after a stop halfway the dialog must still be closed and the
    // templates released, and the counts show the mails tried so far.
    pass.run(1, sent, failed);
    close_progress_bar_dialog();
    // The teams' reports were built with free_templates false, so the pieces stayed cached from
    // one team to the next; this is the one place in the run that lets them go.
    if (!app_state.keep_report_templates)
        clear_templates();
}

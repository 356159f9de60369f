// reports.cpp - the defaults of the report engine link.
#include "model/links/reports.h"
#include "model/links/link_choice.h"

namespace {

// Serves both the image and the script member. It returns true although nothing is copied, so a
// missing report engine does not look like a failed copy.
bool no_files_copied(bool, const FOLDER &, const char *)
{
    return true;
}

constexpr REPORT_FILES_LINK DEFAULT_REPORT_FILES_LINK = {no_files_copied, no_files_copied};

} // namespace

REPORT_FILES_LINK report_files_link = DEFAULT_REPORT_FILES_LINK;

void install_report_files_link(const REPORT_FILES_LINK *link)
{
    // The null case must return here, since the lines below read through link.
    if (!link) {
        reset_report_files_link();
        return;
    }
    // The fallback handed over is the default and not the current function, so a partly filled
    // link does not keep members of an earlier install.
    report_files_link.copy_report_images =
        installed_or(link->copy_report_images, DEFAULT_REPORT_FILES_LINK.copy_report_images);
    report_files_link.copy_report_scripts =
        installed_or(link->copy_report_scripts, DEFAULT_REPORT_FILES_LINK.copy_report_scripts);
}

void reset_report_files_link()
{
    // The whole struct is assigned, so a member added later is reset without a change here, while
    // the install function needs a new line for it.
    report_files_link = DEFAULT_REPORT_FILES_LINK;
}

namespace {

void no_templates_cleared() {}
// Having no templates counts as a successful load, so the answer is true.
bool no_templates_loaded() { return true; }

constexpr REPORT_TEMPLATES_LINK DEFAULT_REPORT_TEMPLATES_LINK = {no_templates_cleared,
                                                                 no_templates_loaded};

} // namespace

REPORT_TEMPLATES_LINK report_templates_link = DEFAULT_REPORT_TEMPLATES_LINK;

void install_report_templates_link(const REPORT_TEMPLATES_LINK *link)
{
    if (!link) {
        reset_report_templates_link();
        return;
    }
    // The members are chosen one by one, so a link may bring a loader without a clearing function,
    // or the other way round.
    report_templates_link.clear_templates =
        installed_or(link->clear_templates, DEFAULT_REPORT_TEMPLATES_LINK.clear_templates);
    report_templates_link.load_templates =
        installed_or(link->load_templates, DEFAULT_REPORT_TEMPLATES_LINK.load_templates);
}

void reset_report_templates_link()
{
    report_templates_link = DEFAULT_REPORT_TEMPLATES_LINK;
}

// ---- The real-time broadcast's pages.
namespace {

// Unlike the template loader, the page makers answer false: no page was made. The string passed in
// is left as it was.
bool no_real_time_page(bool, VOND_STRING *) { return false; }
bool no_game_log_page(int32_t) { return false; }

constexpr REAL_TIME_REPORTS_LINK DEFAULT_REAL_TIME_LINK = {no_real_time_page, no_game_log_page};

} // namespace

REAL_TIME_REPORTS_LINK real_time_reports_link = DEFAULT_REAL_TIME_LINK;

void install_real_time_reports_link(const REAL_TIME_REPORTS_LINK *link)
{
    // An empty link stands in for a null one, so the member tests below also cover that case and
    // no early return is needed.
    const REAL_TIME_REPORTS_LINK given = link ? *link : REAL_TIME_REPORTS_LINK{};
    real_time_reports_link.make_real_time_sim_page = given.make_real_time_sim_page
        ? given.make_real_time_sim_page : DEFAULT_REAL_TIME_LINK.make_real_time_sim_page;
    real_time_reports_link.make_game_log_page = given.make_game_log_page
        ? given.make_game_log_page : DEFAULT_REAL_TIME_LINK.make_game_log_page;
}
// ---- end of the real-time pages block

namespace {

// The list is left untouched, so whatever scores its entries hold stay as they are. A caller
// cannot take the call as proof that scores were computed.
void no_prospect_scores(PTRARRAY *, int32_t, int) {}
void no_top_player_scores(PTRARRAY *, int32_t, int) {}

// Both members have the same signature, so the compiler would not notice if the two stubs were
// swapped. The order has to follow the struct.
constexpr PLAYER_SCORES_LINK DEFAULT_PLAYER_SCORES_LINK = {no_prospect_scores, no_top_player_scores};

} // namespace

PLAYER_SCORES_LINK player_scores_link = DEFAULT_PLAYER_SCORES_LINK;

void install_player_scores_link(const PLAYER_SCORES_LINK *link)
{
    if (!link) {
        reset_player_scores_link();
        return;
    }
    // Reached with a non-null link only. Each scorer is picked separately, so one can be installed
    // while the other stays a stub.
    player_scores_link.compute_prospect_scores =
        installed_or(link->compute_prospect_scores, DEFAULT_PLAYER_SCORES_LINK.compute_prospect_scores);
    player_scores_link.compute_top_player_scores =
        installed_or(link->compute_top_player_scores, DEFAULT_PLAYER_SCORES_LINK.compute_top_player_scores);
}

void reset_player_scores_link()
{
    player_scores_link = DEFAULT_PLAYER_SCORES_LINK;
}

// ---- The yearly report work.
namespace {

// The argument is ignored and there is no result, so a caller gets no sign that the almanac was
// not written.
void no_almanac_written(int32_t) {}

constexpr REPORTS_YEAR_LINK DEFAULT_REPORTS_YEAR_LINK = {no_almanac_written};

} // namespace

REPORTS_YEAR_LINK reports_year_link = DEFAULT_REPORTS_YEAR_LINK;

void install_reports_year_link(const REPORTS_YEAR_LINK *link)
{
    // A null link means a full reset, and the return keeps the member read below from going
    // through null.
    if (!link) {
        reset_reports_year_link();
        return;
    }
    reports_year_link.generate_almanac_reports =
        installed_or(link->generate_almanac_reports, DEFAULT_REPORTS_YEAR_LINK.generate_almanac_reports);
}

void reset_reports_year_link()
{
    reports_year_link = DEFAULT_REPORTS_YEAR_LINK;
}

// ---- The weekly report work.
namespace {

void no_power_rankings_page(int32_t, bool) {}

void no_preseason_prediction(int32_t, bool) {}

// Both stubs take (int32_t, bool), so a wrong order here would still compile. Rankings come first,
// then the prediction.
constexpr REPORTS_DAY_LINK DEFAULT_REPORTS_DAY_LINK = {no_power_rankings_page, no_preseason_prediction};

} // namespace

REPORTS_DAY_LINK reports_day_link = DEFAULT_REPORTS_DAY_LINK;

void install_reports_day_link(const REPORTS_DAY_LINK *link)
{
    if (!link) {
        reset_reports_day_link();
        return;
    }
    // Installing replaces both members. To change just one and keep the other, a caller has to
    // fill in the current function for the other.
    reports_day_link.make_team_power_rankings_page =
        installed_or(link->make_team_power_rankings_page, DEFAULT_REPORTS_DAY_LINK.make_team_power_rankings_page);
    reports_day_link.make_preseason_prediction_report = installed_or(
        link->make_preseason_prediction_report, DEFAULT_REPORTS_DAY_LINK.make_preseason_prediction_report);
}

void reset_reports_day_link()
{
    reports_day_link = DEFAULT_REPORTS_DAY_LINK;
}

// ---- The simulation reports and their mails.
namespace {

// The counters are outputs, so they are set even though no mail goes out. Otherwise a caller that
// left them uninitialized would read garbage.
void no_sim_emails(WORLD &, bool, bool, const CALENDAR_DATE &, int32_t *sent, int32_t *failed)
{
    // Either counter may be null when the caller does not want it, and each is tested on its own.
    if (sent)
        *sent = 0;
    if (failed)
        *failed = 0;
}

// True although no mail is sent, so a team's skipped mail does not count as a failure.
bool no_team_sim_email(TEAM &, const std::vector<const SCHEDULED_GAME *> &, bool, const CALENDAR_DATE &, bool)
{
    return true;
}

constexpr SIM_EMAIL_LINK DEFAULT_SIM_EMAIL_LINK = {no_sim_emails, no_team_sim_email};

} // namespace

SIM_EMAIL_LINK sim_email_link = DEFAULT_SIM_EMAIL_LINK;

void install_sim_email_link(const SIM_EMAIL_LINK *link)
{
    // The local copy turns a null link into an empty one, and both members then pass through the
    // same choice as those of a partly filled link.
    const SIM_EMAIL_LINK given = link ? *link : SIM_EMAIL_LINK{};
    sim_email_link.make_sim_emails = installed_or(given.make_sim_emails, DEFAULT_SIM_EMAIL_LINK.make_sim_emails);
    sim_email_link.make_team_sim_email =
        installed_or(given.make_team_sim_email, DEFAULT_SIM_EMAIL_LINK.make_team_sim_email);
}

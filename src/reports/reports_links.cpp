// reports_links.cpp - installing the report engine's link members.
#include "reports/reports_links.h"

#include <vector>

#include "engine/links/reports.h"
#include "model/links/reports.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "reports/engine/almanac.h"
#include "reports/engine/box_score_page.h"
#include "reports/engine/game_log_page.h"
#include "reports/engine/real_time_page.h"
#include "reports/engine/template_cache.h"
#include "reports/league/player_scores.h"
#include "reports/league/power_rankings_page.h"
#include "reports/league/preseason_prediction_page.h"
#include "reports/sim_email/sim_emails.h"
#include "reports/sim_email/team_sim_email.h"

namespace {

// The real-time page's highlights are the engine's scoring updates of the
// day, read afresh each time the page is written.
const std::vector<REAL_TIME_HIGHLIGHT> *scoring_plays_of_the_day()
{
    // The vector is static so that the returned pointer stays valid after the call. It is one
    // shared list: the next call clears it and refills it, so a caller that keeps the pointer sees
    // the new contents, and references to old entries no longer hold.
    static std::vector<REAL_TIME_HIGHLIGHT> highlights;
    highlights.clear();
    const WORLD *world = get_loaded_world();
    // With no world loaded the caller still gets a list, an empty one, so the result is never
    // null.
    if (!world)
        return &highlights;
    for (int32_t i = 0; i < world->score_updates.count(); ++i) {
        const SCORE_UPDATE *update = world->score_updates.get(i);
        // An update whose flag is 0 stays off the page, as does an empty slot of the list.
        if (!update || update->flag == 0)
            continue;
        REAL_TIME_HIGHLIGHT highlight;
        highlight.league_id = update->league_id;
        // Index 0 is the first team in both team_ids and runs, index 1 the second, so the pairs
        // must be filled in the same order. A missing team is written as id 0 while its runs are
        // still copied: first team 12 with 3 runs and no second team gives ids 12 and 0.
        highlight.team_ids[0] = update->first_team ? update->first_team->team_id : 0;
        highlight.team_ids[1] = update->second_team ? update->second_team->team_id : 0;
        highlight.runs[0] = update->first_team_runs;
        highlight.runs[1] = update->second_team_runs;
        highlight.scoring_side = update->scoring_side;
        highlight.inning = update->game_type;   // the engine keeps the inning there
        highlight.text = update->text.c_str();
        highlights.push_back(std::move(highlight));
    }
    return &highlights;
}

}   // namespace

// Each link struct starts from empty braces, so a member that is not assigned here holds its
// initial value instead of stack garbage. The members are set to plain functions and lambdas
// without captures, so nothing local to this call is needed when they are called later.
void install_reports_links()
{
    REPORT_TEMPLATES_LINK templates{};
    templates.clear_templates = clear_templates;
    templates.load_templates = load_templates;
    install_report_templates_link(&templates);

    ENGINE_REPORTS_LINK engine{};
    engine.write_boxscores = write_boxscores;
    set_engine_reports_link(engine);

    REAL_TIME_REPORTS_LINK real_time{};
    real_time.make_real_time_sim_page = make_real_time_sim_page_for_upload;
    real_time.make_game_log_page = make_game_log_page_for_upload;
    install_real_time_reports_link(&real_time);

    REPORT_FILES_LINK files{};
    files.copy_report_images = copy_installed_report_images;
    files.copy_report_scripts = copy_installed_report_scripts;
    install_report_files_link(&files);

    REPORTS_YEAR_LINK year{};
    year.generate_almanac_reports = generate_almanac_reports;
    install_reports_year_link(&year);
    REPORTS_DAY_LINK day{};
    // The lambda gives the link a function of exactly two parameters and no result; whatever the
    // page function might return is dropped here. The preseason member below is wrapped the same
    // way.
    day.make_team_power_rankings_page = [](int32_t league_id, bool weekly) {
        make_team_power_rankings_page(league_id, weekly);
    };
    day.make_preseason_prediction_report = [](int32_t league_id, bool force) {
        make_preseason_prediction_report(league_id, force);
    };
    install_reports_day_link(&day);
    install_player_scores();
    SIM_EMAIL_LINK sim_email{};
    sim_email.make_sim_emails = make_sim_emails;
    sim_email.make_team_sim_email = make_team_sim_email;
    install_sim_email_link(&sim_email);
    set_real_time_highlight_source(scoring_plays_of_the_day);
}

void install_reports()
{
    install_reports_links();
}

// team_leaders_page.cpp - the team leaders page: a section of category
// boxes for batting, then one for pitching.
#include "reports/teams/team_leaders_page.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_stat_figures.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"

namespace {

constexpr int TEAM_LEADER_BOXES_PER_ROW = 4;
constexpr int LEADERS_PER_BOX = 5;
constexpr int LEADERS_RUNS_CREATED_CODE = 529;
constexpr int LEADERS_PITCHING_VORP_CODE = 651;

// The league statistics page's categories, with the team page's two
// differences: Runs Created in the place of the batters' WAR, and the
// pitchers' VORP shown whole as their last category, without WAR.
std::vector<STATS_LEADER_CATEGORY> team_categories(bool pitching)
{
    const std::span<const STATS_LEADER_CATEGORY> league =
        pitching ? pitching_leader_categories() : batting_leader_categories();
    std::vector<STATS_LEADER_CATEGORY> categories;
    for (const STATS_LEADER_CATEGORY &category : league) {
        if (category.code == PITCHING_WAR_CODE)
            continue;
        categories.push_back(category);
        if (category.code == BATTING_WAR_CODE)
            categories.back() = {"Runs Created", LEADERS_RUNS_CREATED_CODE, STAT_VALUE_TEXT::ONE_DECIMAL,
                                 [](const PLAYER &p) -> double { return p.batting_totals.rc; }};
        if (category.code == LEADERS_PITCHING_VORP_CODE)
            categories.back().text = STAT_VALUE_TEXT::WHOLE;
    }
    return categories;
}

struct LEADERS_SECTION {
    const char *title;
    const std::vector<STATS_LEADER_CATEGORY> &categories;
};

// The abbreviation, in the season, of the team the player's totals name;
// a blank for an id that names no team.
std::string totals_team_text(const PLAYER &player, bool pitching, int32_t year)
{
    const int32_t team_id = pitching ? player.pitching_totals.team_id : player.batting_totals.team_id;
    const TEAM *team = app_state.database ? report_team(*app_state.database, team_id) : nullptr;
    return team ? team->get_abbr_in_year(year).c_str() : " ";
}

// The league's leader box, with the team page's full names and its
// upper-case title.
void fill_box(TEAM_PAGE_RUN &run, TEMPLATES_ENGINE &box, const STATS_LEADER_CATEGORY &category, int32_t year)
{
    PTRARRAY leaders;
    run.team.build_leader_list(&leaders, category.code, 0, 0, year);
    box.clear_token_values();
    fill_leader_box(box, leaders, category, totals_team_text, year);
    box.set_token("TITLE_UPPER", report_upper_case(category.label).c_str());
    for (int32_t row = 0; row < std::min<int32_t>(leaders.count(), LEADERS_PER_BOX); ++row)
        box.set_text_token(("Player_Name" + std::to_string(row + 1)).c_str(),
                           leaders.get_as<PLAYER>(row)->get_full_name(false).c_str());
}

void append_section(TEAM_PAGE_RUN &run, const LEADERS_SECTION &section, int32_t year, std::string *body)
{
    TEMPLATES_ENGINE &start = team_page_template("team_stats_leaders_table_start.tpl");
    TEMPLATES_ENGINE &row = team_page_template("team_stats_leaders_line.tpl");
    TEMPLATES_ENGINE &box = team_page_template("team_stats_leaders_box.tpl");
    TEMPLATES_ENGINE &end = team_page_template("team_stats_leaders_table_end.tpl");
    start.set_token("Title", section.title);
    *body += start.get_template_text();
    int slot = 0;
    for (const STATS_LEADER_CATEGORY &category : section.categories) {
        if (slot == 0)
            row.clear_token_values();
        fill_box(run, box, category, year);
        // A box of fewer leaders than rows links no player from its empty rows.
        std::string text = box.get_template_text();
        drop_links_to(&text, "../players/player_.html");
        row.set_token(("Box" + std::to_string(++slot)).c_str(), text.c_str());
        if (slot == TEAM_LEADER_BOXES_PER_ROW) {
            *body += row.get_template_text();
            slot = 0;
        }
    }
    if (slot > 0)
        *body += row.get_template_text();
    *body += end.get_template_text();
}

}   // namespace

bool write_team_stats_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_stats.html");
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = "team_stats_report_page.tpl";
    page.title = "Team Leaders";
    page.header_title = "Team Leaders";
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        static const std::vector<STATS_LEADER_CATEGORY> batting = team_categories(false);
        static const std::vector<STATS_LEADER_CATEGORY> pitching = team_categories(true);
        const int32_t year = run.league.season_year;
        std::string body;
        append_section(run, {"TEAM BATTING LEADERBOARDS", batting}, year, &body);
        append_section(run, {"TEAM PITCHING LEADERBOARDS", pitching}, year, &body);
        run.page.set_token("CONTENT", body.c_str());
    });
}

void make_team_stats_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_stats_page(file_name, team_id);
}

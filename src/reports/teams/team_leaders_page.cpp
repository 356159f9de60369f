// team_leaders_page.cpp - the team leaders page: a section of category
// boxes for batting, then one for pitching.
#include "reports/teams/team_leaders_page.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_stat_figures.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/number_text.h"

namespace {

constexpr int BOXES_PER_ROW = 4;
constexpr int LEADERS_PER_BOX = 5;

#define BATTING(field) [](const PLAYER &p) -> double { return p.batting_totals.field; }
#define PITCHING(field) [](const PLAYER &p) -> double { return p.pitching_totals.field; }

const STATS_LEADER_CATEGORY BATTING_CATEGORIES[] = {
    {"Batting AVG", 526, STAT_VALUE_TEXT::RATE_3, BATTING(avg)},
    {"On-Base PCT", 527, STAT_VALUE_TEXT::RATE_3, BATTING(obp)},
    {"Slugging PCT", 528, STAT_VALUE_TEXT::RATE_3, BATTING(slg)},
    {"On-Base + Slugging", 533, STAT_VALUE_TEXT::RATE_3, BATTING(ops)},
    {"VORP", 536, STAT_VALUE_TEXT::ONE_DECIMAL, BATTING(vorp)},
    {"Runs Created", 529, STAT_VALUE_TEXT::ONE_DECIMAL, BATTING(rc)},
    {"Runs Created / 27 outs", 530, STAT_VALUE_TEXT::RATE_2, BATTING(rc27)},
    {"Isolated Power", 531, STAT_VALUE_TEXT::RATE_3, BATTING(iso)},
    {"Games", 501, STAT_VALUE_TEXT::WHOLE, BATTING(g)},
    {"At-Bats", 504, STAT_VALUE_TEXT::WHOLE, BATTING(ab)},
    {"Runs", 515, STAT_VALUE_TEXT::WHOLE, BATTING(r)},
    {"Hits", 505, STAT_VALUE_TEXT::WHOLE, BATTING(h)},
    {"Total Bases", 507, STAT_VALUE_TEXT::WHOLE, BATTING(tb)},
    {"Singles", 508, STAT_VALUE_TEXT::WHOLE, BATTING(s)},
    {"Doubles", 509, STAT_VALUE_TEXT::WHOLE, BATTING(d)},
    {"Triples", 510, STAT_VALUE_TEXT::WHOLE, BATTING(t)},
    {"Home Runs", 511, STAT_VALUE_TEXT::WHOLE, BATTING(hr)},
    {"Runs Batted In", 514, STAT_VALUE_TEXT::WHOLE, BATTING(rbi)},
    {"Stolen Bases", 512, STAT_VALUE_TEXT::WHOLE, BATTING(sb)},
    {"Bases-On-Balls", 516, STAT_VALUE_TEXT::WHOLE, BATTING(bb)},
    {"Intentional Walks", 517, STAT_VALUE_TEXT::WHOLE, BATTING(ibb)},
    {"Hit-By-Pitch", 518, STAT_VALUE_TEXT::WHOLE, BATTING(hp)},
    {"Strikeouts", 506, STAT_VALUE_TEXT::WHOLE, BATTING(k)},
    {"Sacrifice Hits", 519, STAT_VALUE_TEXT::WHOLE, BATTING(sh)},
    {"Sacrifice Flies", 520, STAT_VALUE_TEXT::WHOLE, BATTING(sf)},
};

const STATS_LEADER_CATEGORY PITCHING_CATEGORIES[] = {
    {"ERA", 634, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(era)},
    {"Wins", 603, STAT_VALUE_TEXT::WHOLE, PITCHING(w)},
    {"Losses", 604, STAT_VALUE_TEXT::WHOLE, PITCHING(l)},
    {"Winning PCT", 605, STAT_VALUE_TEXT::RATE_3, PITCHING(winp)},
    {"Saves", 607, STAT_VALUE_TEXT::WHOLE, PITCHING(s)},
    {"Games Pitched", 601, STAT_VALUE_TEXT::WHOLE, PITCHING(g)},
    {"Games Started", 602, STAT_VALUE_TEXT::WHOLE, PITCHING(gs)},
    {"Complete Games", 657, STAT_VALUE_TEXT::WHOLE, PITCHING(cg)},
    {"Shutouts", 659, STAT_VALUE_TEXT::WHOLE, PITCHING(sho)},
    {"Innings Pitched", 612, STAT_VALUE_TEXT::INNINGS, PITCHING(ip)},
    {"Hits Allowed", 615, STAT_VALUE_TEXT::WHOLE, PITCHING(ha)},
    {"Home Runs Allowed", 619, STAT_VALUE_TEXT::WHOLE, PITCHING(hra)},
    {"Walks Allowed", 624, STAT_VALUE_TEXT::WHOLE, PITCHING(bb)},
    {"Walks per 9 IP", 647, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(bb9)},
    {"Strikeouts", 625, STAT_VALUE_TEXT::WHOLE, PITCHING(k)},
    {"Strikeouts per 9 IP", 648, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(k9)},
    {"K/BB", 643, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(kbb)},
    {"WHIP", 642, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(whip)},
    {"Hits per 9 IP", 646, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(h9)},
    {"Opponents AVG", 637, STAT_VALUE_TEXT::RATE_3, PITCHING(avg)},
    {"Opponents OBP", 638, STAT_VALUE_TEXT::RATE_3, PITCHING(obp)},
    {"Opponents SLG", 639, STAT_VALUE_TEXT::RATE_3, PITCHING(slg)},
    {"Opponents OPS", 640, STAT_VALUE_TEXT::RATE_3, PITCHING(ops)},
    {"BABIP", 641, STAT_VALUE_TEXT::RATE_3, PITCHING(babip)},
    // The pitchers' VORP is shown whole, the batters' with a decimal.
    {"VORP", 651, STAT_VALUE_TEXT::WHOLE, PITCHING(vorp)},
};

#undef BATTING
#undef PITCHING

struct LEADERS_SECTION {
    const char *title;
    std::span<const STATS_LEADER_CATEGORY> categories;
};

// The abbreviation, in the season, of the team the player's totals name.
std::string totals_team_text(const DATABASE &database, const PLAYER &player, bool pitching, int32_t year)
{
    const int32_t team_id = pitching ? player.pitching_totals.team_id : player.batting_totals.team_id;
    const TEAM *team = report_team(database, team_id);
    return team ? team->get_abbr_in_year(year).c_str() : " ";
}

void fill_box(TEAM_PAGE_RUN &run, TEMPLATES_ENGINE &box, const STATS_LEADER_CATEGORY &category, int32_t year)
{
    PTRARRAY leaders;
    run.team.build_leader_list(&leaders, category.code, 0, 0, year);
    box.clear_token_values();
    box.set_token("Title", category.label);
    box.set_token("TITLE_UPPER", report_upper_case(category.label).c_str());
    const bool pitching = category.code >= 601;
    int rank = 0;
    std::string last_text;
    for (int32_t row = 0; row < std::min<int32_t>(leaders.count(), LEADERS_PER_BOX); ++row) {
        const PLAYER &player = *leaders.get_as<PLAYER>(row);
        const std::string text = leader_value_text(category, player);
        // Values that print the same share a rank.
        if (rank == 0 || text != last_text) {
            ++rank;
            last_text = text;
        }
        const std::string n = std::to_string(row + 1);
        box.set_token(("Player_ID" + n).c_str(), long_to_text(player.player_id));
        box.set_text_token(("Player_Name" + n).c_str(), player.get_full_name(false).c_str());
        box.set_text_token(("Team_Name" + n).c_str(), totals_team_text(run.database, player, pitching, year).c_str());
        if (rank == 1) {
            box.set_token(("CLASS" + n).c_str(), "bold");
            box.set_token(("LINKCLASS" + n).c_str(), "bold");
        } else {
            box.set_token(("LINKCLASS" + n).c_str(), "a1");
        }
        box.set_token(("Value" + n).c_str(), text.c_str());
    }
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
        row.set_token(("Box" + std::to_string(++slot)).c_str(), box.get_template_text());
        if (slot == BOXES_PER_ROW) {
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
    TEAM_PAGE page;
    page.file_name = team_page_file_name(team_id, "_stats.html");
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = "team_stats_report_page.tpl";
    page.title = "Team Leaders";
    page.header_title = "Team Leaders";
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        const int32_t year = run.league.season_year;
        std::string body;
        append_section(run, {"TEAM BATTING LEADERBOARDS", BATTING_CATEGORIES}, year, &body);
        append_section(run, {"TEAM PITCHING LEADERBOARDS", PITCHING_CATEGORIES}, year, &body);
        run.page.set_token("CONTENT", body.c_str());
    });
}

void make_team_stats_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_stats_page(file_name, team_id);
}

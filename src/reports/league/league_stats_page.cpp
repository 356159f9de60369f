// league_stats_page.cpp - the league leaders and team tables of every sub
// league.
#include "reports/league/league_stats_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/league_stat_figures.h"
#include "utilities/number_text.h"

namespace {

// The line template is filled through Box1 to Box4, so this number and the template's places must
// change together.
constexpr int BOXES_PER_LINE = 4;

// Has the signature fill_leader_box expects of its team_text; the pitching flag and the year go
// unused because the team is the player's present one.
std::string current_team_abbr(const PLAYER &player, bool, int32_t)
{
    // A team_id of 0 or below means no lookup at all, and a lookup may also find nothing; both
    // cases end in the single blank below.
    const TEAM *team = player.team_id > 0 ? app_state.database->get_team(player.team_id) : nullptr;
    return team ? team->abbr.c_str() : " ";
}

// One category's box: the first five of its list, the rows of the best
// value text in bold.
std::string leader_box(LEAGUE &league, int32_t sub_league, const STATS_LEADER_CATEGORY &category)
{
    PTRARRAY list;
    // The order of the players is settled here; fill_leader_box takes the first rows as they come
    // and does not sort.
    league.build_leader_list(&list, category.code, sub_league, 0, 0, 0, false, SPLIT_OVERALL);
    TEMPLATES_ENGINE &box = league_page_template("league_leaders_box.tpl");
    fill_leader_box(box, list, category, current_team_abbr, 0);
    std::string text;
    append_filled_piece(&box, &text);
    return text;
}

// Joins head, rows of boxes and end into one text, each piece appended as soon as it is filled.
// The order of the categories is the order on the page, left to right and then down.
std::string leaderboards(LEAGUE &league, int32_t sub_league, const std::string &title,
                         std::span<const STATS_LEADER_CATEGORY> categories)
{
    std::string out;
    TEMPLATES_ENGINE &head = league_page_template("league_leaders_table_start.tpl");
    head.set_text_token("Title", title.c_str());
    head.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    append_filled_piece(&head, &out);
    TEMPLATES_ENGINE &line = league_page_template("league_leaders_line.tpl");
    int box_number = 0;
    for (const STATS_LEADER_CATEGORY &category : categories) {
        // Each row starts without old tokens, so a short last row can't repeat boxes of the row
        // above. The 25 batting categories make six full rows and one with a single box, whose
        // Box2 to Box4 must stay unset.
        if (box_number == 0)
            line.clear_token_values();
        ++box_number;
        line.set_token(("Box" + std::to_string(box_number)).c_str(),
                       leader_box(league, sub_league, category).c_str());
        if (box_number == BOXES_PER_LINE) {
            append_filled_piece(&line, &out);
            box_number = 0;
        }
    }
    // Writes the unfinished last row, such as the 2 boxes left over from 26 pitching categories.
    // With a multiple of four the counter is back at 0 and no empty row is added.
    if (box_number > 0)
        append_filled_piece(&line, &out);
    append_filled_piece(&league_page_template("league_leaders_table_end.tpl"), &out);
    return out;
}

// index is the place after sorting, not a team number, so the shading alternates down the page;
// the first row, index 0, is a shaded one with class "g".
void set_team_identity(TEMPLATES_ENGINE &line, const TEAM &team, size_t index)
{
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_text_token("Team_Name", team.name.c_str());
    line.set_token("CLASS", index % 2 == 0 ? "g" : "");
}

std::string table_head(const char *template_name, const std::string &title)
{
    TEMPLATES_ENGINE &head = league_page_template(template_name);
    head.set_text_token("Title", title.c_str());
    head.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    std::string out;
    append_filled_piece(&head, &out);
    return out;
}

// One of the two team tables: its templates, its line of the team's
// season, its figures and the counts averaged per team.
template <typename STATS>
struct TEAM_TABLE {
    // Also part of the template file names: "batting" leads to league_batting_stats_line.tpl, so
    // it must match the files exactly.
    const char *kind;   // "batting" or "pitching"
    const char *title;
    // A pointer to a member of TEAM_STAT_SET, through which the same code reads either the batting
    // or the pitching line of a team.
    STATS TEAM_STAT_SET::*line;
    // Sets the direction of the sort: true puts the highest runs on top, false the lowest.
    bool most_runs_first;
    void (*set_figures)(TEMPLATES_ENGINE &piece, const STATS &line, const std::string &prefix);
    void (*set_averages)(TEMPLATES_ENGINE &piece, const STATS &totals, size_t teams);
};

// The teams by runs (equal runs keep their order), the league totals and
// the averages per team.
template <typename STATS>
std::string team_table(const TEAM_TABLE<STATS> &table, std::vector<TEAM *> teams, const std::string &sub_league_name)
{
    // teams is this function's own copy, so sorting it leaves the caller's list as it was for the
    // other table. Its pointers are followed without a check and must not be null.
    const std::string kind = table.kind;
    std::string out = table_head(("league_" + kind + "_stats_table_start.tpl").c_str(), sub_league_name + table.title);
    // Both directions compare strictly, so equal runs give false either way, as the sort requires;
    // that is also what lets the stable sort keep tied teams in their incoming order.
    std::stable_sort(teams.begin(), teams.end(), [&table](const TEAM *a, const TEAM *b) {
        const int32_t runs_a = (a->season_stats.*table.line).r;
        const int32_t runs_b = (b->season_stats.*table.line).r;
        return table.most_runs_first ? runs_a > runs_b : runs_a < runs_b;
    });
    STATS totals;
    TEMPLATES_ENGINE &line = league_page_template(("league_" + kind + "_stats_line.tpl").c_str());
    for (size_t i = 0; i < teams.size(); ++i) {
        const STATS &stats = teams[i]->season_stats.*table.line;
        set_team_identity(line, *teams[i], i);
        table.set_figures(line, stats, "");
        append_filled_piece(&line, &out);
        // The totals grow in the same loop that writes the rows, so the foot can be filled only
        // after it has ended.
        totals.add_stats(stats);
    }
    TEMPLATES_ENGINE &foot = league_page_template(("league_" + kind + "_stats_table_end.tpl").c_str());
    table.set_figures(foot, totals, "Total");
    // Gets the sums, not the rows, and divides by the number of teams listed; with an empty list
    // the averages read "0".
    table.set_averages(foot, totals, teams.size());
    append_filled_piece(&foot, &out);
    return out;
}

// The title starts with a blank because it is joined straight onto the name of the sub league.
// More runs are better for batters, hence true.
const TEAM_TABLE<BATTING_STATS> BATTING_TABLE = {"batting", " League Batting Stats", &TEAM_STAT_SET::batting, true,
                                                 set_batting_figures, set_batting_averages};

// Runs here are runs allowed, so the table starts with the team that gave up the fewest.
const TEAM_TABLE<PITCHING_STATS> PITCHING_TABLE = {"pitching", " League Pitching Stats", &TEAM_STAT_SET::pitching,
                                                   false, set_pitching_figures, set_pitching_averages};

// Handed to write_league_page as the callback that fills the page. For each sub league it builds
// leaders and team tables into one block, then stores the block's text under a numbered token of
// the page.
void fill_stats_page(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    const std::string title = std::string("League Stats Page for ") + league.name.c_str();
    page.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    for (int32_t index = 0; index < league.sub_league_count(); ++index) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(index);
        // A gap in the structure is passed over, and its numbered token is not set.
        if (!sub_league)
            continue;
        const std::string name = sub_league->name.c_str();
        TEMPLATES_ENGINE &block = league_page_template("league_stats_sub_league.tpl");
        block.set_token("BATTING_LEADERS",
                        leaderboards(league, index, name + " League Batting Leaderboards", batting_leader_categories())
                            .c_str());
        block.set_token(
            "PITCHING_LEADERS",
            leaderboards(league, index, name + " League Pitching Leaderboards", pitching_leader_categories()).c_str());
        PTRARRAY list;
        league.get_sub_league_teams(&list, index);
        std::vector<TEAM *> teams;
        // Moves the list into a vector without its null entries, which team_table relies on both
        // for following the pointers and for the number of teams it averages over.
        for (int32_t i = 0; i < list.count(); ++i)
            if (TEAM *team = list.get_as<TEAM>(i))
                teams.push_back(team);
        block.set_token("BATTING_STATS", team_table(BATTING_TABLE, teams, name).c_str());
        block.set_token("PITCHING_STATS", team_table(PITCHING_TABLE, teams, name).c_str());
        std::string text;
        append_filled_piece(&block, &text);
        // The number is the sub league's index, not a count of blocks written, so a skipped one
        // does not shift the blocks after it.
        page.set_token(("SUB_LEAGUE_" + std::to_string(index)).c_str(), text.c_str());
    }
}

}   // namespace

std::string make_league_stats_page(int32_t league_id)
{
    const DATABASE *database = app_state.database;
    // Without a database or a matching league the pointer is null and the title below ends after
    // "for "; the id is still passed on to write_league_page.
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_stats.html"), "league_stats_page.tpl",
                           std::string("League Stats Page for ") + (league ? league->name.c_str() : "")};
    return write_league_page(league_id, page, fill_stats_page);
}

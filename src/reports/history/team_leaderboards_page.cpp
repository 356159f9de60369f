// team_leaderboards_page.cpp - a sub league's best and worst team seasons.
#include "reports/history/team_leaderboards_page.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/leaderboard_stats.h"
#include "reports/history/leaderboards_page.h"
#include "reports/league/league_page_frame.h"
#include "utilities/number_text.h"

namespace {

// The number of ranks shown at each end. Each rank has its own numbered tokens in the line
// template, so raising this also needs places for them there.
constexpr int SHOWN_SEASONS = 3;

// One block of the page: a title for each end and a range of statistic codes. Both ends of the
// range are included.
struct TEAM_LEADERS_TABLE {
    const char *best_title;
    const char *worst_title;
    int16_t first_stat;
    int16_t last_stat;
};

// Every code between first and last gets a line, so the three ranges give 4, 12 and 12 lines. A
// code added inside a range also needs a fitting case in team_value_text.
constexpr TEAM_LEADERS_TABLE TEAM_LEADERS_TABLES[] = {
    {"Best Team Stats", "Worst Team Stats", 401, 404},
    {"Best Batting Stats", "Worst Batting Stats", 501, 512},
    {"Best Pitching Stats", "Worst Pitching Stats", 601, 612},
};

// Cuts the fraction off toward zero instead of rounding: 89.7 becomes 89 and -0.5 becomes 0.
std::string team_whole_text(double value)
{
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

// Chooses the text form by statistic code. A code without a case of its own is shown as a whole
// number, its fraction dropped.
std::string team_value_text(int16_t stat, double value)
{
    switch (stat) {
    case 403:
    case 501:
    case 502:
    case 503: return rate_to_text_3(value);
    case 404: return get_number_with_commas(static_cast<int32_t>(value)).c_str();
    case 601:
    case 608:
    case 609:
    case 610: return double_to_text_2(value);
    case 611: return double_to_text_3(value);
    default: return team_whole_text(value);
    }
}

// Ranks 1 to 3 of one end; a rank without a season, or whose team is gone,
// keeps its tokens empty.
template <typename LIST>
void set_ranks(TEMPLATES_ENGINE &line, const char *prefix, int16_t stat, const LIST &seasons)
{
    // The list may hold owning or plain pointers, since both are indexed and followed in the same
    // way; hence the template.
    for (int n = 1; n <= SHOWN_SEASONS; ++n) {
        // Ranks are filled in order, so the first one past the end of the list means the later
        // ones are missing too.
        if (static_cast<size_t>(n) > seasons.size())
            return;
        const TEAM_SEASON_ENTRY &season = *seasons[n - 1];
        const TEAM *team = app_state.database->get_team(season.team_id);
        // A missing team leaves a gap at its rank, and the others do not move up. If the team of
        // rank 1 is gone, the second season still stands under 2.
        if (!team)
            continue;
        const std::string suffix = std::to_string(n);
        const std::string start = prefix;
        line.set_token((start + "_TEAM_ID_" + suffix).c_str(), std::to_string(season.team_id).c_str());
        // Uses the name the team bore in that season, which may differ from its present one.
        line.set_text_token((start + "_TEAM_NAME_" + suffix).c_str(), team->get_name_in_year(season.year, true).c_str());
        line.set_token((start + "_YEAR_" + suffix).c_str(), std::to_string(season.year).c_str());
        line.set_token((start + "_VALUE_" + suffix).c_str(), team_value_text(stat, season.value).c_str());
    }
}

void write_team_table(const LEAGUE &league, const TEAM_LEADERS_TABLE &table, bool has_sub_league, int32_t sub_league_index,
                      DATA_FILE *file)
{
    TEMPLATES_ENGINE &start = league_page_template("history_leaderboard_teams_table_start.tpl");
    set_text_and_upper_tokens(start, "TITLE1", "TITLE1_UPPER", table.best_title);
    set_text_and_upper_tokens(start, "TITLE2", "TITLE2_UPPER", table.worst_title);
    start.write_template(file);
    // The first list owns its entries and the second holds bare pointers. Both are emptied
    // together before each statistic, and their contents must not be used after that.
    std::vector<std::unique_ptr<TEAM_SEASON_ENTRY>> best;
    std::vector<const TEAM_SEASON_ENTRY *> worst;
    for (int16_t stat = table.first_stat; stat <= table.last_stat; ++stat) {
        TEMPLATES_ENGINE &line = league_page_template("history_leaderboard_teams_table_line.tpl");
        // Stolen bases have a line here but no label among the statistic texts.
        line.set_text_token("STATNAME", stat == 512 ? "SB" : get_stat_abbreviation(stat).c_str());
        // The class alternates between 1 and 2 and begins again at 1 in each table, because it is
        // counted from the table's first code.
        line.set_token("CLASS", (stat - table.first_stat) % 2 == 0 ? "1" : "2");
        best.clear();
        worst.clear();
        // Without a sub league both lists stay empty and set_ranks sets nothing, yet each
        // statistic still gets its labelled line.
        if (has_sub_league)
            league.build_team_season_lists(&best, &worst, stat, sub_league_index);
        set_ranks(line, "BEST", stat, best);
        set_ranks(line, "WORST", stat, worst);
        line.write_template(file);
    }
    league_page_template("history_leaderboard_teams_table_end.tpl").write_template(file);
}

}   // namespace

bool write_history_team_leaderboards(DATA_FILE *file, int32_t league_id, int32_t sub_league_index)
{
    if (!file)
        return false;
    report_piece_buffer().clear();
    const LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!league)
        return false;
    // A negative index is turned away here and never reaches the lookup. The result, null or not,
    // decides about both the sub menu and the team seasons.
    const SUB_LEAGUE *sub_league = sub_league_index >= 0 ? league->get_sub_league(sub_league_index) : nullptr;
    if (sub_league)
        add_leaderboard_sub_menu(file, league, sub_league, sub_league_index, LEADERBOARD_TEAMS_GROUP);
    for (const TEAM_LEADERS_TABLE &table : TEAM_LEADERS_TABLES)
        write_team_table(*league, table, sub_league != nullptr, sub_league_index, file);
    return true;
}

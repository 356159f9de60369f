// leaderboards_page.cpp - the leaderboards page of a group and the top 100
// of one statistic.
#include "reports/history/leaderboards_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/page_progress.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/leaderboard_lists.h"
#include "reports/history/leaderboard_stats.h"
#include "reports/history/team_leaderboards_page.h"
#include "reports/league/league_page_frame.h"

namespace {

// An upper limit; a shorter list is written in full.
constexpr int ONE_STAT_LINES = 100;

// Null when there is no database or no such league. Both page functions stop on null, and the name
// helpers below rely on that when they use the database without a check of their own.
LEAGUE *leaderboards_league(int32_t league_id)
{
    return app_state.database ? app_state.database->get_league(league_id) : nullptr;
}

// Groups 2 to 9 are the position codes.
int leaderboard_position_filter(int16_t group)
{
    // 0 stands for no position filter, so groups 0 and 1 are not narrowed.
    return group >= 2 && group <= 9 ? group : 0;
}

// Divides by ten, rounding halves up, for counts of zero or more. It keeps a factor of 3.1 in
// whole numbers: 31 * 162 = 5022 becomes 502.
int32_t rounded_tenths(int32_t tenths_times)
{
    return (tenths_times + 5) / 10;
}

// One table of the leaderboards page: its statistics and the texts of its
// playing-time minimums.
struct PLAYER_LEADERS_TABLE {
    // Both halves of the table share one range of codes; only the titles, minimums and texts
    // differ between season and career.
    const char *season_title;
    const char *career_title;
    int16_t first_stat;
    // Inclusive: the line for this code is written too.
    int16_t last_stat;
    // The minimums are only printed as captions by write_leaders_table. leaderboard_list is called
    // without them, so a change here alters the wording on the page and not who is listed.
    int32_t season_minimum;
    int32_t career_minimum;
    // Starts with a space because the number is joined directly in front of it.
    const char *season_text;
    const char *career_text;
};

// G games per team, Y seasons including the running one; the career
// minimums grow with a quarter of the league's games.
std::vector<PLAYER_LEADERS_TABLE> leaders_tables(const LEAGUE &league, int16_t group)
{
    const int32_t games = league.rules_schedule_games_per_team;
    // The running season has no history entry yet, so it is added; this also keeps the count at
    // one or more for a new league.
    const int32_t seasons = league.histories.count() + 1;
    // Whole-number division after the multiplication, so little is lost: 5 seasons of 162 games
    // give 810 / 4 = 202.
    const int32_t quarter = seasons * games / 4;
    // With 162 games this is 502 plate appearances.
    const int32_t season_pa = rounded_tenths(31 * games);
    std::vector<PLAYER_LEADERS_TABLE> tables;
    // The career minimum is capped at 3000 but is not allowed below the season's. At 162 games,
    // one season gives 124 and is raised to 502, five seasons give 626, and thirty give 3767, cut
    // to 3000.
    tables.push_back({"Single Season Batting", "Career Batting", FIRST_BATTING_STAT, LAST_BATTING_STAT, season_pa,
                      std::max(std::min(rounded_tenths(31 * quarter), 3000), season_pa),
                      " PA required for season rate statistics.", " PA required for career rate statistics."});
    // Batting comes first for every group; the second table is pitching for all players and
    // fielding for a position group. Pitching follows the same cap and floor, so thirty seasons of
    // 162 games give 1215, cut to 1000 innings.
    if (group == 0)
        tables.push_back({"Single Season Pitching", "Career Pitching", FIRST_PITCHING_STAT, LAST_PITCHING_STAT, games,
                          std::max(std::min(quarter, 1000), games), " IP required for season rate statistics.",
                          " IP required for career rate statistics."});
    else
        tables.push_back({"Single Season Fielding", "Career Fielding", FIRST_FIELDING_STAT, LAST_FIELDING_STAT,
                          4 * games, std::min(seasons * 4 * games, 4000),
                          " innings played required for season rate statistics.",
                          " innings played for career rate statistics."});
    // For fielding, 162 games ask 648 innings of a season, and careers reach the 4000 cap in the
    // seventh season (7 * 648 = 4536).
    return tables;
}

std::string leaderboard_player_name(int32_t player_id)
{
    return app_state.database->get_player_name(player_id, false).c_str();
}

// type is only written into the line, while position is what selects the lists. The caller passes
// them separately because they differ: group 0 and position 0 agree, but a position filter can be
// 0 for other groups.
void write_leaders_line(LEAGUE &league, int16_t stat, int16_t type, int position, int line_index, DATA_FILE *file)
{
    const int list_code = leaderboard_list_code(stat);
    TEMPLATES_ENGINE &line = league_page_template("history_leaderboard_leaders_table_line.tpl");
    line.set_text_token("STAT", get_stat_title(stat).c_str());
    line.set_token("STAT_ID", std::to_string(stat).c_str());
    line.set_token("TYPE", std::to_string(type).c_str());
    line.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
    line.set_token("CLASS", line_index % 2 == 0 ? "g" : "");
    const std::vector<LEADERBOARD_ENTRY> &seasons = leaderboard_list(league, list_code, position, true);
    // With an empty list the season half of the line gets no tokens, and the line is still written
    // so that each statistic keeps its row.
    if (!seasons.empty()) {
        // The front entry is taken as the best, so the page depends on the list arriving best
        // first.
        const LEADERBOARD_ENTRY &best = seasons.front();
        line.set_token("PLAYER_ID1", std::to_string(best.player_id).c_str());
        line.set_text_token("PLAYER_NAME1", leaderboard_player_name(best.player_id).c_str());
        line.set_token("YEAR", std::to_string(best.year).c_str());
        line.set_token("VALUE1", leaderboard_value_text(stat, best.value, true, true).c_str());
    }
    // The same list code with the last argument false gives careers. The season list is finished
    // with before this second request.
    const std::vector<LEADERBOARD_ENTRY> &careers = leaderboard_list(league, list_code, position, false);
    if (!careers.empty()) {
        const LEADERBOARD_ENTRY &best = careers.front();
        line.set_token("PLAYER_ID2", std::to_string(best.player_id).c_str());
        line.set_text_token("PLAYER_NAME2", leaderboard_player_name(best.player_id).c_str());
        // single_season is false here, which matters for innings: the text comes from the innings
        // and outs counts instead of the value.
        line.set_token("VALUE2", leaderboard_value_text(stat, best.value, false, true).c_str());
    }
    line.write_template(file);
}

void write_leaders_table(LEAGUE &league, const PLAYER_LEADERS_TABLE &table, int16_t group, DATA_FILE *file)
{
    TEMPLATES_ENGINE &start = league_page_template("history_leaderboard_leaders_table_start.tpl");
    set_text_and_upper_tokens(start, "TITLE1", "TITLE1_UPPER", table.season_title);
    set_text_and_upper_tokens(start, "TITLE2", "TITLE2_UPPER", table.career_title);
    start.set_token("Text1", (std::to_string(table.season_minimum) + table.season_text).c_str());
    start.set_token("Text2", (std::to_string(table.career_minimum) + table.career_text).c_str());
    start.write_template(file);
    // The pitching table is every player's, whatever the group.
    const bool is_pitching = table.first_stat == FIRST_PITCHING_STAT;
    const int position = is_pitching ? 0 : leaderboard_position_filter(group);
    // Runs over plain numbers rather than table rows, which is why the codes of a block must be
    // consecutive. The offset from the first code starts the shading anew in each table.
    for (int16_t stat = table.first_stat; stat <= table.last_stat; ++stat)
        write_leaders_line(league, stat, is_pitching ? 0 : group, position, stat - table.first_stat, file);
    league_page_template("history_leaderboard_leaders_table_end.tpl").write_template(file);
}

// The player's name with "*" for a Hall of Famer and "#" while he plays.
std::string marked_name(int32_t player_id)
{
    std::string name = leaderboard_player_name(player_id);
    // A player who is no longer found keeps his bare name. The two marks are independent tests, so
    // one name can carry both.
    if (const PLAYER *player = app_state.database->get_player(player_id)) {
        if (player->hall_of_fame)
            name += "*";
        if (!player->retired)
            name += "#";
    }
    return name;
}

void write_stat_lines(LEAGUE &league, int16_t stat, int position, bool single_season, DATA_FILE *file)
{
    const int list_code = leaderboard_list_code(stat);
    // No list belongs to a team code or an unknown code, so the table stays without lines.
    if (list_code == 0)
        return;
    const std::vector<LEADERBOARD_ENTRY> &entries = leaderboard_list(league, list_code, position, single_season);
    // The size is made an int before the comparison, to match the loop counter and the limit.
    const int count = std::min<int>(static_cast<int>(entries.size()), ONE_STAT_LINES);
    std::string previous_text;
    int shown_rank = 0;
    for (int i = 0; i < count; ++i) {
        const LEADERBOARD_ENTRY &entry = entries[i];
        // Ranks compare this text and not the number, so values that differ only in digits not
        // shown count as equal. Texts .350, .340, .340, .330 get ranks 1, 2, 2, 4.
        const std::string text = leaderboard_value_text(stat, entry.value, single_season, false);
        // Equal texts share a rank; the next value takes its place number.
        if (i == 0 || text != previous_text)
            shown_rank = i + 1;
        previous_text = text;
        TEMPLATES_ENGINE &line = league_page_template("history_leaderboard_table_line.tpl");
        line.set_token("RANK", std::to_string(shown_rank).c_str());
        line.set_token("PLAYER_ID", std::to_string(entry.player_id).c_str());
        line.set_text_token("PLAYER_NAME", marked_name(entry.player_id).c_str());
        line.set_token("VALUE", text.c_str());
        line.set_token("PA", "");
        // A career shows its span, such as 2001-2015; a season shows its one year.
        const std::string years = single_season ? std::to_string(entry.year)
                                                : std::to_string(entry.year) + "-" + std::to_string(entry.last_year);
        line.set_token("YEAR", years.c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        line.write_template(file);
    }
}

}   // namespace

bool write_history_leaderboards(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int16_t group)
{
    if (!file)
        return false;
    report_piece_buffer().clear();
    LEAGUE *league = leaderboards_league(league_id);
    // Only the upper bound is tested here, since a negative index is allowed and means the whole
    // league.
    if (!league || sub_league_index >= league->sub_league_count())
        return false;
    const SUB_LEAGUE *sub_league = nullptr;
    // The lookup runs only for an index of zero or more and leaves sub_league null for the whole
    // league.
    if (sub_league_index >= 0 && !(sub_league = league->get_sub_league(sub_league_index)))
        return false;
    PAGE_PROGRESS progress(0, "Building Report");
    // Has to come before the menu is added, so that a refused call leaves the file untouched.
    if (group == LEADERBOARD_TEAMS_GROUP && !sub_league)
        return false;
    // Replaced before the menu and the tables see it, so both work with the same group.
    if (group < 1 || group > 9)
        group = 0;
    add_leaderboard_sub_menu(file, league, sub_league, sub_league_index, group);
    // For teams the sub menu is the whole output, and that counts as success.
    if (group == LEADERBOARD_TEAMS_GROUP)
        return true;
    // The vector is returned by value, and the range-for keeps it alive until the last table is
    // written.
    for (const PLAYER_LEADERS_TABLE &table : leaders_tables(*league, group))
        write_leaders_table(*league, table, group, file);
    return true;
}

bool write_history_stat_leaderboard(DATA_FILE *file, int32_t league_id, int16_t group, int16_t stat,
                                    bool single_season, int32_t sub_league_index)
{
    // Handed over before any check here, so the file and league are left to that function.
    // sub_league_index has no other use in this one.
    if (group == LEADERBOARD_TEAMS_GROUP)
        return write_history_team_leaderboards(file, league_id, sub_league_index);
    if (!file)
        return false;
    report_piece_buffer().clear();
    LEAGUE *league = leaderboards_league(league_id);
    if (!league)
        return false;
    // Group 1 has already left above, so what remains is 0 and the positions 2 to 9.
    if (group < 0 || group > 9)
        group = 0;
    add_history_hint(file, "* Indicates Hall of Fame, # indicates active Player");
    TEMPLATES_ENGINE &start = league_page_template("history_leaderboard_table_start.tpl");
    start.set_text_token("STATSTEXT", get_stat_abbreviation(stat).c_str());
    start.set_token("LEAGUE_ID", std::to_string(league_id).c_str());
    // The start names the other list, which its link leads to.
    start.set_token("SEASONLOWER", single_season ? "career" : "season");
    start.set_token("SEASONUPPER", single_season ? "Career" : "Season");
    start.set_token("TYPE", std::to_string(group).c_str());
    start.set_token("STATS", std::to_string(stat).c_str());
    start.write_template(file);
    // A statistic without a list code still gets the table's start and end, and the page reports
    // success.
    write_stat_lines(*league, stat, leaderboard_position_filter(group), single_season, file);
    league_page_template("history_leaderboard_table_end.tpl").write_template(file);
    return true;
}

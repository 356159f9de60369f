// history_index_pages.cpp - the history index and the league index.
#include "reports/history/history_index_pages.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/player_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the two entry tables of the history section by filling templates and appending them to an
// open page in reading order. The index of leagues walks the world's list and fills a line through
// write_league_line; the index of one league walks its seasons and passes the sub leagues of a
// season to set_sub_league_season. A table's line template is fetched once and refilled, so its
// token values are cleared before a new line. Fixed pieces go through emptied, which drops values
// left from an earlier use.
TEMPLATES_ENGINE &emptied(const char *name)
{
    TEMPLATES_ENGINE &piece = league_page_template(name);
    piece.clear_token_values();
    return piece;
}

// Takes the first record for the oldest, so the histories must stay in ascending order of year.
// Without records the current season is the first, and the season loop of the league index then
// runs once.
int32_t first_history_season(const LEAGUE &league)
{
    const LEAGUE_HISTORY *first = league.histories.get(0);
    return first ? first->year : league.season_year;
}

// Fills the tokens and leaves the writing to the caller. A first record of 1990 and a current
// season of 2005 give FromTo "1990-2005"; without records it is "2005-2005".
void write_league_line(TEMPLATES_ENGINE &line, const LEAGUE &league, const DATABASE &database, bool shaded)
{
    line.clear_token_values();
    line.set_token("ID", std::to_string(league.league_id).c_str());
    line.set_text_token("Name", league.name.c_str());
    line.set_text_token("Level", get_league_level_name(league.league_level, true).c_str());
    line.set_token("FromTo", (std::to_string(first_history_season(league)) + "-" + std::to_string(league.season_year)).c_str());
    // Parent id 0 leaves both parent tokens unset; an id that finds no league still sets the id,
    // with an empty name.
    if (league.parent_league_id != 0) {
        line.set_token("ParentLeagueID", std::to_string(league.parent_league_id).c_str());
        const LEAGUE *parent = database.get_league(league.parent_league_id);
        line.set_text_token("ParentLeagueName", parent ? parent->name.c_str() : "");
    }
    if (shaded)
        line.set_token("CLASS", "g");
}

// The sub league's part of a season line, numbered 1 or 2.
void set_sub_league_season(TEMPLATES_ENGINE &line, LEAGUE &league, int32_t season, int32_t index,
                           int32_t league_champion)
{
    SUB_LEAGUE *sub_league = league.get_sub_league(index);
    // Token names count from 1, ids and look-ups from 0: index 1 fills Lg2_Abbr and sets Lg2_ID to
    // "1".
    const std::string n = std::to_string(index + 1);
    // Must run before the averages are read, which come from the league's work stats. Both sub
    // leagues use those same fields, so one is read out before the other is computed.
    league.compute_sub_league_totals(season, index);
    // This changes the model, not just the page: the sub league keeps the league's abbreviation
    // afterwards.
    if (sub_league && sub_league->abbr.is_empty())
        sub_league->abbr.set(league.abbr.c_str());
    line.set_text_token(("Lg" + n + "_Abbr").c_str(), sub_league ? sub_league->abbr.c_str() : league.abbr.c_str());
    line.set_token(("Lg" + n + "_ID").c_str(), std::to_string(index).c_str());
    line.set_token(("LgAvg" + n).c_str(), rate_to_text_3(league.work_batting_stats.avg));
    line.set_token(("LgERA" + n).c_str(), decimals_text(2, league.work_pitching_stats[0].era).c_str());
    const int32_t champion_id = league.get_sub_league_champion(season, index);
    const TEAM *champion = champion_id > 0 && app_state.database ? app_state.database->get_team(champion_id) : nullptr;
    line.set_token(("Champion" + n + "_ID").c_str(), std::to_string(champion_id).c_str());
    line.set_text_token(("Champion" + n + "_Name").c_str(),
                        champion ? champion->get_name_in_year(season, true).c_str() : " ");
    // The sub league champion who also won the league is bold, the meaning that the hint under the
    // table explains.
    line.set_token(("LINKCLASS" + n).c_str(), champion_id == league_champion ? "bold" : "a1");
}

// A season had two sub leagues by its record's structure, or (without a
// record) by the present one.
bool season_has_two_sub_leagues(const LEAGUE &league, int32_t season)
{
    // The present structure must have a second sub league too, whatever the record says, because
    // the totals and the name are taken from it.
    if (league.sub_league_count() < 2 || !league.get_sub_league(1))
        return false;
    const LEAGUE_HISTORY *record = league.find_league_history(season);
    return record ? record->sub_leagues.count() > 1 : true;
}

std::string last_round_hint(const LEAGUE &league)
{
    std::string round;
    // max_round counts from 1, so 3 reads round_names[2]. The range check keeps the index inside
    // the array; a value outside it, or a blank name, falls through to the fixed text.
    if (league.max_round >= 1 && league.max_round <= LEAGUE_PLAYOFF_ROUNDS)
        round = league.round_names[league.max_round - 1].c_str();
    if (round.empty())
        round = "World Championship";
    return "Bold indicates " + round + " Champion";
}

}   // namespace

bool write_history_index(DATA_FILE *file)
{
    if (!file)
        return false;
    report_piece_buffer().clear();
    emptied("history_index_table_start.tpl").write_template(file);
    emptied("history_index_headline.tpl").write_template(file);
    TEMPLATES_ENGINE &line = league_page_template("history_index_dataline.tpl");
    const DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    int32_t shown = 0;
    // Without a database or world the loop does not start, and the page gets an empty table with
    // its start, headline and end.
    for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
        const LEAGUE *league = world->leagues.get(i);
        // A deleted league is listed while its seasons are on record.
        if (!league || (league->league_inactive && league->histories.count() == 0))
            continue;
        // Shading follows the lines shown rather than i, so skipped leagues do not break the
        // alternation.
        write_league_line(line, *league, *database, shown % 2 == 0);
        line.write_template(file);
        ++shown;
    }
    emptied("history_index_table_end.tpl").write_template(file);
    return true;
}

bool write_history_league_index(DATA_FILE *file, int32_t league_id)
{
    report_piece_buffer().clear();
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!file || !league)
        return false;
    // No current team and year 0: the menu links all teams, to their index report.
    add_team_menu(file, league, nullptr, TEAM_PAGE_INDEX, 0);
    add_player_menu(file, league, LETTER_PAGE_PLAYERS, "");
    TEMPLATES_ENGINE &start = league_page_template("history_league_index_table_start.tpl");
    set_history_title_tokens(start);
    start.write_template(file);
    // Header and data line are chosen by the same flag so that their columns match.
    const bool two = league->sub_league_count() >= 2;
    emptied(two ? "history_league_index_header2.tpl" : "history_league_index_header1.tpl").write_template(file);
    TEMPLATES_ENGINE &line =
        league_page_template(two ? "history_league_index_dataline2.tpl" : "history_league_index_dataline1.tpl");
    int32_t shown = 0;
    for (int32_t season = first_history_season(*league); season <= league->season_year; ++season, ++shown) {
        line.clear_token_values();
        line.set_token("Year", std::to_string(season).c_str());
        line.set_token("League_ID", std::to_string(league->league_id).c_str());
        const int32_t champion = league->get_champion(season);
        // A league without sub leagues has the year and league alone.
        if (league->get_sub_league(0))
            set_sub_league_season(line, *league, season, 0, champion);
        // A season with one sub league in a two-column table leaves the second set of tokens
        // cleared.
        if (two && season_has_two_sub_leagues(*league, season))
            set_sub_league_season(line, *league, season, 1, champion);
        if (shown % 2 == 0)
            line.set_token("CLASS", "g");
        line.write_template(file);
    }
    emptied("history_league_index_table_end.tpl").write_template(file);
    add_history_hint(file, last_round_hint(*league));
    return true;
}

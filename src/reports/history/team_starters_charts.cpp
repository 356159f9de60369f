// team_starters_charts.cpp - the positional chart and the pitching staff
// chart of a team.
#include "reports/history/team_starters_charts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/history_report.h"
#include "reports/history/team_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"

namespace {

// Writes two charts of a team with one row per season: the starters at eight positions, and the
// pitchers ranked by starts, saves and games. Both entry points look up the team, let
// chart_write_chart_head write the menus and column head, and loop over the season range it
// returns. Within a row, cached totals of players and team are recalculated for the year and read
// or copied at once, before another calculation replaces them. A small cell template is filled for
// each player shown, and its text becomes a token of the row. The positional chart carries its
// starters and their shading from season to season, while the pitchers are gathered afresh for
// each year.
constexpr int32_t CHART_POSITION_SLOTS = 8;   // catcher (code 2) to right field (code 9)
// Added to a slot number to get the position code, so slot 0 is code 2 and slot 7 is code 9. The
// template tokens P0 to P7 use the slot number, not the code.
constexpr int16_t CHART_FIRST_SLOT_POSITION = 2;
// Players with this position are left out of the positional chart.
constexpr uint8_t CHART_PITCHER_POSITION = 1;
constexpr size_t CHART_STARTERS_SHOWN = 5;
constexpr size_t CHART_RELIEVERS_SHOWN = 3;
// A non-breaking space, so that a cell without a player still has content.
constexpr const char *CHART_EMPTY_CELL = "&#160;";

bool chart_before_in_name_order(const PLAYER *a, const PLAYER *b)
{
    // Strictly below zero, since std::sort needs a comparison that is false for equal names in
    // both directions.
    return compare_persons_in_name_order(a, b, 0) < 0;
}

// Menus, then the table start and its column head; the season range.
TEAM_SEASON_RANGE chart_write_chart_head(DATA_FILE *file, LEAGUE *league, TEAM &team, int16_t page_code,
                                   const char *start_name, const char *headline_name)
{
    // Read first because the sub menu needs the first year for its suffix, and returned so that
    // the caller's loop covers the same seasons.
    const TEAM_SEASON_RANGE range = team_season_range(team);
    add_team_menu(file, league, &team, page_code, 0);
    add_team_sub_menu(file, &team, page_code, false, "_" + std::to_string(range.first));
    TEMPLATES_ENGINE &start = league_page_template(start_name);
    start.clear_token_values();
    set_history_title_tokens(start);
    start.write_template(file);
    write_register_piece(league_page_template(headline_name), file);
    return range;
}

// CLASS, Year, Team_ID and the season's record of a chart line.
void chart_set_season_tokens(TEMPLATES_ENGINE &line, TEAM &team, int32_t year, bool shaded)
{
    // Must run before all_time_record is read below, which then holds this year's wins and losses.
    // The tokens are only added here; the caller has to clear the line beforehand.
    team.compute_season_totals(year);
    line.set_token("CLASS", shaded ? "g" : "");
    line.set_token("Year", std::to_string(year).c_str());
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_token("Text", won_lost_text(team.all_time_record.w, team.all_time_record.l).c_str());
}

// What one position remembers across the seasons. It outlives the yearly loop, because the shading
// depends on the season before and the closing piece counts the starters of all seasons.
struct CHART_POSITION_SLOT {
    // Null until the first season that has a player to choose from.
    const PLAYER *current = nullptr;
    // The starter of the last row written; a difference from current marks a change.
    const PLAYER *previous = nullptr;
    bool shaded = false;
    std::vector<const PLAYER *> starters;   // each different starter once
};

// The games are a working value for one position at a time and are filled in anew for each slot.
struct CHART_FIELDER_GAMES {
    PLAYER *player;
    int32_t games;
};

// The starter of the position among the season's players: most games
// there, equal games in name order; the first player also when nobody
// played there.
PLAYER *chart_position_starter(std::vector<CHART_FIELDER_GAMES> &fielders, const TEAM &team, int32_t year, int16_t position)
{
    // Every entry gets its games for this position before the sort, so the same list can be passed
    // again for the next slot, in whatever order the last one left it.
    for (CHART_FIELDER_GAMES &fielder : fielders) {
        fielder.player->calc_fielding_stats_for_year(year, 0, team.team_id, position, ANY_SUB_LEAGUE);
        fielder.games = fielder.player->fielding_totals.g;
    }
    std::sort(fielders.begin(), fielders.end(), [](const CHART_FIELDER_GAMES &a, const CHART_FIELDER_GAMES &b) {
        // More games come first: 90 games rank before 72, while two players with 81 each are put
        // in name order, which keeps the choice the same from run to run.
        return a.games != b.games ? a.games > b.games : chart_before_in_name_order(a.player, b.player);
    });
    return fielders.empty() ? nullptr : fielders.front().player;
}

}   // namespace

// For each season picks a starter for each slot, then writes the row from the slots. Choosing and
// writing are separate steps, so a season without players can still write a row from what the
// slots hold.
bool write_history_team_starters_positional(DATA_FILE *file, int32_t team_id)
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const TEAM_SEASON_RANGE range
        = chart_write_chart_head(file, league, *team, TEAM_PAGE_STARTERS_POSITIONAL,
                           "history_team_starters_positional_table_start.tpl",
                           "history_team_starters_positional_headline.tpl");
    TEMPLATES_ENGINE &line = league_page_template("history_team_starters_positional_line.tpl");
    TEMPLATES_ENGINE &cell = league_page_template("history_team_starters_positional_player.tpl");
    // Loaded with the others though no cell uses it.
    league_page_template("history_team_starters_positional_player_max.tpl");
    // Declared outside the loop since the starters, the shading and the lists must last over all
    // seasons.
    std::array<CHART_POSITION_SLOT, CHART_POSITION_SLOTS> slots;
    bool shaded_row = true;
    for (int32_t year = range.first; year <= range.last; ++year) {
        std::vector<CHART_FIELDER_GAMES> fielders;
        for (PLAYER *player : team_year_players(*team, year))
            if (player->position != CHART_PITCHER_POSITION)
                fielders.push_back({player, 0});
        // A season without players keeps the starters of the one before.
        if (!fielders.empty())
            for (int32_t slot = 0; slot < CHART_POSITION_SLOTS; ++slot) {
                CHART_POSITION_SLOT &at = slots[slot];
                at.current = chart_position_starter(fielders, *team, year, static_cast<int16_t>(CHART_FIRST_SLOT_POSITION + slot));
                // A starter who loses the position and wins it back later is found here and
                // counted once, so the list size is the number of different players.
                if (std::find(at.starters.begin(), at.starters.end(), at.current) == at.starters.end())
                    at.starters.push_back(at.current);
            }
        line.clear_token_values();
        chart_set_season_tokens(line, *team, year, shaded_row);
        for (int32_t slot = 0; slot < CHART_POSITION_SLOTS; ++slot) {
            CHART_POSITION_SLOT &at = slots[slot];
            // A new starter switches his position's shading.
            if (at.current != at.previous) {
                // Starters A, A, B, A over four seasons give shaded, shaded, plain, shaded: the
                // first starter already differs from null and turns the shading on.
                at.previous = at.current;
                at.shaded = !at.shaded;
            }
            const std::string number = std::to_string(slot);
            // Happens only in seasons before the first one with a player to choose from; the cell
            // then gets no shading class either.
            if (!at.current) {
                line.set_token(("P" + number).c_str(), CHART_EMPTY_CELL);
                continue;
            }
            // The cell template is shared by all slots, so it is cleared and filled for each
            // player and its text handed to the row before the next slot uses it.
            cell.clear_token_values();
            cell.set_token("Player_ID", std::to_string(at.current->player_id).c_str());
            cell.set_text_token("Player_Name", at.current->get_last_name());
            line.set_token(("P" + number).c_str(), cell.get_template_text());
            // Set only when shaded. A plain cell relies on the row having been cleared above, or
            // the class of the season before would remain.
            if (at.shaded)
                line.set_token(("CLASS" + number).c_str(), " grey");
        }
        line.write_template(file);
        shaded_row = !shaded_row;
    }
    TEMPLATES_ENGINE &end = league_page_template("history_team_starters_positional_table_end.tpl");
    end.clear_token_values();
    // Both ends count, so 1990 to 1999 gives "10 years".
    end.set_token("Years", (std::to_string(range.last - range.first + 1) + " years").c_str());
    for (int32_t slot = 0; slot < CHART_POSITION_SLOTS; ++slot)
        end.set_token(("NP" + std::to_string(slot)).c_str(),
                      (std::to_string(slots[slot].starters.size()) + " players").c_str());
    end.write_template(file);
    return true;
}

namespace {

// Holds a copy of the season's line, because the player's cached totals are overwritten when the
// next year is calculated.
struct CHART_PITCHER_SEASON {
    PLAYER *player;
    PITCHING_STATS totals;
};

// The pitchers ranked by one count, most first, equal counts in name order.
void chart_rank_pitchers(std::vector<CHART_PITCHER_SEASON> &pitchers, int32_t PITCHING_STATS::*count)
{
    std::sort(pitchers.begin(), pitchers.end(), [count](const CHART_PITCHER_SEASON &a, const CHART_PITCHER_SEASON &b) {
        return a.totals.*count != b.totals.*count ? a.totals.*count > b.totals.*count
                                                  : chart_before_in_name_order(a.player, b.player);
    });
}

std::string chart_era_text(const PITCHING_STATS &totals)
{
    return decimals_text(2, totals.era);
}

// The first `shown` pitchers into the line's tokens prefix1, prefix2 ...
// (one token without a number when shown is 1).
template <typename DATA>
void chart_set_pitcher_cells(TEMPLATES_ENGINE &line, TEMPLATES_ENGINE &cell, const std::vector<CHART_PITCHER_SEASON> &pitchers,
                       size_t shown, const std::string &prefix, bool shaded, DATA data)
{
    // With fewer pitchers than places, the remaining tokens are not touched and keep what the
    // caller has set or cleared.
    for (size_t i = 0; i < std::min(shown, pitchers.size()); ++i) {
        const CHART_PITCHER_SEASON &pitcher = pitchers[i];
        cell.clear_token_values();
        cell.set_token("CLASS", shaded ? "g" : "");
        cell.set_token("Player_ID", std::to_string(pitcher.player->player_id).c_str());
        cell.set_text_token("Player_Name", pitcher.player->get_last_name());
        // The caller's function turns the season's line into the text beside the name, which is
        // the only part that differs between the three groups.
        cell.set_token("Data", data(pitcher.totals).c_str());
        // Five places with the prefix "SP" give SP1 to SP5; a single place with the prefix "C"
        // gives just C.
        const std::string token = shown == 1 ? prefix : prefix + std::to_string(i + 1);
        line.set_token(token.c_str(), cell.get_template_text());
    }
}

}   // namespace

// Collects the season's pitchers once and ranks that one list three times. A pitcher can therefore
// appear in more than one group of the same row.
bool write_history_team_starters_pitchers(DATA_FILE *file, int32_t team_id)
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const TEAM_SEASON_RANGE range
        = chart_write_chart_head(file, league, *team, TEAM_PAGE_STARTERS_PITCHERS,
                           "history_team_starters_pitchers_table_start.tpl",
                           "history_team_starters_pitchers_headline.tpl");
    TEMPLATES_ENGINE &line = league_page_template("history_team_starters_pitchers_line.tpl");
    TEMPLATES_ENGINE &cell = league_page_template("history_team_starters_pitchers_player.tpl");
    bool shaded_row = true;
    for (int32_t year = range.first; year <= range.last; ++year) {
        std::vector<CHART_PITCHER_SEASON> pitchers;
        for (PLAYER *player : team_year_players(*team, year)) {
            player->calc_pitching_stats_for_year(year, 0, team->team_id, ANY_SUB_LEAGUE, 0);
            // Decided by games pitched in the year and not by position, so a fielder who pitched
            // is listed too.
            if (player->pitching_totals.g > 0)
                pitchers.push_back({player, player->pitching_totals});
        }
        line.clear_token_values();
        for (int32_t data = 0; data <= 10; ++data)
            line.set_token(("Data" + std::to_string(data)).c_str(), CHART_EMPTY_CELL);
        chart_set_season_tokens(line, *team, year, shaded_row);
        // Each ranking reorders the same list, so the cells of a group must be filled before the
        // next ranking. No minimum applies: if only four pitchers started a game, the fifth place
        // goes to one with no starts, chosen by name.
        chart_rank_pitchers(pitchers, &PITCHING_STATS::gs);
        chart_set_pitcher_cells(line, cell, pitchers, CHART_STARTERS_SHOWN, "SP", shaded_row, [](const PITCHING_STATS &p) {
            return won_lost_text(p.w, p.l) + ", " + chart_era_text(p);
        });
        chart_rank_pitchers(pitchers, &PITCHING_STATS::s);
        chart_set_pitcher_cells(line, cell, pitchers, 1, "C", shaded_row, [](const PITCHING_STATS &p) {
            return std::to_string(p.s) + " SV, " + chart_era_text(p);
        });
        chart_rank_pitchers(pitchers, &PITCHING_STATS::g);
        chart_set_pitcher_cells(line, cell, pitchers, CHART_RELIEVERS_SHOWN, "BP", shaded_row, [](const PITCHING_STATS &p) {
            return std::to_string(p.g) + " G, " + chart_era_text(p);
        });
        const TEAM_HISTORY *season = team->find_team_history(year);
        // A year without a history entry is treated like one without playoffs. BOLD is set only in
        // a playoff year and otherwise stays cleared.
        if (season && season->made_playoffs) {
            line.set_token("LINKCLASS", "bold");
            line.set_token("BOLD", " bold");
        } else {
            line.set_token("LINKCLASS", "a1");
        }
        line.write_template(file);
        shaded_row = !shaded_row;
    }
    write_register_piece(league_page_template("history_team_starters_pitchers_table_end.tpl"), file);
    // The text repeats the sizes 5 and 3 of the constants above and the single place for saves, so
    // it has to change with them.
    add_history_hint(file, "Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games");
    return true;
}

// team_draft_history.cpp - the team draft history page.
#include "reports/history/team_draft_history.h"

#include <map>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/team_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"

namespace {

constexpr int32_t CELLS_PER_ROW = 6;   // the year box (or an empty cell) and five players

// Turns the round into a sort key that leaves 2 free for supplemental picks. Rounds 0 and 1 keep
// their number and later ones move up by one, so round 2 gives 3 and round 3 gives 4. A
// supplemental pick gets 2 whatever round is stored with it.
int32_t draft_round_key(const PLAYER &player)
{
    if (player.draft_supplemental)
        return 2;
    return player.draft_round <= 1 ? player.draft_round : player.draft_round + 1;
}

// Every cell begins as a non-breaking space, so a row that runs out of players still has something
// in all six. The same template serves row after row, and clearing it first keeps the last row's
// players out of the new one.
void start_row(TEMPLATES_ENGINE &line, bool shaded)
{
    line.clear_token_values();
    if (shaded)
        line.set_token("CLASS", "g");
    for (int32_t cell = 0; cell < CELLS_PER_ROW; ++cell)
        line.set_token(("Data" + std::to_string(cell)).c_str(), "&#160;");
}

// The variable cell drives the layout: -1 before the year's first player, 0 when a full row has
// just gone out, otherwise the next free cell. With seven players, the first five fill cells 1 to
// 5 and the row is written. The sixth opens a second row, and the seventh leaves cell at 3, so the
// closing check writes that row.
void write_year(DATA_FILE *file, TEAM &team, int32_t year, PTRARRAY &drafted, bool shaded)
{
    TEMPLATES_ENGINE &line = league_page_template("history_team_draft_line.tpl");
    TEMPLATES_ENGINE &year_box = league_page_template("history_team_draft_year.tpl");
    TEMPLATES_ENGINE &player_box = league_page_template("history_team_draft_player.tpl");
    // The year box below takes its wins and losses from all_time_record, so the season has to be
    // computed into the team first. This changes the team object, not just the page.
    team.compute_season_totals(year);
    drafted.sort(compare_players_in_draft_order, 0);
    int32_t cell = -1;
    for (int32_t i = 0; i < drafted.count(); ++i) {
        const PLAYER &player = *drafted.get_as<PLAYER>(i);
        if (cell < 1) {
            start_row(line, shaded);
            // Only the first row of a year carries the year box. Later rows keep the blank that
            // start_row put in cell 0.
            if (cell == -1) {
                year_box.clear_token_values();
                year_box.set_token("Year", std::to_string(year).c_str());
                year_box.set_token("Team_ID", std::to_string(team.team_id).c_str());
                year_box.set_token("Text", won_lost_text(team.all_time_record.w, team.all_time_record.l).c_str());
                line.set_token("Data0", year_box.get_template_text());
            }
            cell = 1;
        }
        player_box.clear_token_values();
        player_box.set_token("Player_ID", std::to_string(player.player_id).c_str());
        player_box.set_text_token("Player_Name", player.get_initial_and_last_name(true).c_str());
        player_box.set_token("Pick", std::to_string(player.draft_round).c_str());
        line.set_token(("Data" + std::to_string(cell)).c_str(), player_box.get_template_text());
        if (++cell >= CELLS_PER_ROW) {
            line.write_template(file);
            cell = 0;
        }
    }
    // Writes a last row that is only partly filled. After exactly five or ten players cell is 0
    // and nothing is pending, so no blank row follows.
    if (cell > 0)
        line.write_template(file);
}

}   // namespace

// The pointers are the PLAYER objects themselves, not pointers to array slots.
int16_t compare_players_in_draft_order(const void *player_a, const void *player_b, intptr_t)
{
    const PLAYER &a = *static_cast<const PLAYER *>(player_a);
    const PLAYER &b = *static_cast<const PLAYER *>(player_b);
    if (draft_round_key(a) != draft_round_key(b))
        return draft_round_key(a) < draft_round_key(b) ? -1 : 1;
    if (a.draft_pick != b.draft_pick)
        return a.draft_pick < b.draft_pick ? -1 : 1;
    // The arguments are swapped, b before a, and that is what turns the name order round to run
    // from Z to A.
    if (const int names = compare_person_names(b, a); names != 0)
        return names < 0 ? -1 : 1;
    // The id settles what is left, so 0 comes back only for equal ids and the order does not
    // depend on how the list was filled.
    return a.player_id > b.player_id ? -1 : (a.player_id < b.player_id ? 1 : 0);
}

bool write_history_team_draft_history(DATA_FILE *file, int32_t team_id)
{
    LEAGUE *league = nullptr;
    // Once this returns a team, the file, the database and the league are all known to exist, so
    // the code below uses them unchecked.
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const DATABASE *database = app_state.database;
    const LEAGUE_HISTORY *league_first = league->histories.get(0);
    const int32_t first = league_first ? league_first->year : league->season_year;
    const int32_t last = league->season_year;
    add_team_menu(file, league, team, TEAM_PAGE_DRAFT_HISTORY, 0);
    add_team_sub_menu(file, team, TEAM_PAGE_DRAFT_HISTORY, false, "_" + std::to_string(last));
    TEMPLATES_ENGINE &start = league_page_template("history_team_draft_table_start.tpl");
    set_history_title_tokens(start);
    start.write_template(file);
    league_page_template("history_team_draft_headline.tpl").write_template(file);
    // One walk of the player table, the team's picks by year.
    std::map<int32_t, PTRARRAY> by_year;
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        // The year limits match the loop below. A pick outside them would make by_year non-empty
        // without any row being written, and the page would then lack its "No players drafted"
        // row.
        if (player && player->draft_team_id == team_id && player->draft_year >= first && player->draft_year <= last)
            by_year[player->draft_year].add(player);
    }
    bool shaded = true;
    // Shading flips for every year, including those without picks. If the league starts in 2000
    // and the team drafted in 2000 and 2002 only, both blocks are shaded, because 2001 used up the
    // unshaded turn.
    for (int32_t year = first; year <= last; ++year, shaded = !shaded)
        if (auto found = by_year.find(year); found != by_year.end())
            write_year(file, *team, year, found->second, shaded);
    // A team that has drafted nobody yet says so in a row of its own: a
    // table of headings alone is no table.
    if (by_year.empty()) {
        // The message goes in the first player cell, and the year cell beside it stays blank.
        TEMPLATES_ENGINE &line = league_page_template("history_team_draft_line.tpl");
        start_row(line, true);
        line.set_token("Data1", "No players drafted");
        line.write_template(file);
    }
    league_page_template("history_team_draft_table_end.tpl").write_template(file);
    return true;
}

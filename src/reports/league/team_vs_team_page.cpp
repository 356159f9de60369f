// team_vs_team_page.cpp - the team versus team page of a league.
#include "reports/league/team_vs_team_page.h"

#include <map>
#include <string>
#include <utility>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"

namespace {

// Also the number of BOX tokens used in the row template, BOX1 to BOX3. A different value needs a
// row template to match.
constexpr int TEAM_VS_TEAM_BOXES_PER_ROW = 3;
// The rows grow by many filled pieces; reserving spares their regrowth.
constexpr size_t TEAM_VS_TEAM_RESERVE = 32768;

// Counted from the side of the first team in the table's key, so the same games appear mirrored
// under the reversed pair.
struct HEAD_TO_HEAD {
    int wins = 0;
    int losses = 0;
};
using HEAD_TO_HEAD_TABLE = std::map<std::pair<int32_t, int32_t>, HEAD_TO_HEAD>;

// Each team's record against each opponent over the played regular-season
// games of its own league, in one pass over the schedule: what a split
// record of all games against the one opponent counts, for every pair.
HEAD_TO_HEAD_TABLE count_head_to_head(const WORLD &world)
{
    // Keyed by team, then opponent. A game can add to two entries, one for each side, and a pair
    // that has not met gets no entry at all.
    HEAD_TO_HEAD_TABLE table;
    // The database must exist here; the caller has already reached the world through it.
    const DATABASE &database = *app_state.database;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        // Empty schedule slots, games still to be played, deleted games and everything but the
        // regular season are left out before any team is looked up.
        if (!game || !game->played || game->deleted || game->game_type != GT_REGULAR)
            continue;
        // Each side with its run margin, where runs1 belongs to the home team and runs0 to the
        // away team. A home win by 7 to 3 gives the home team 4 and the away team -4, hence one
        // win and one loss.
        const std::pair<int32_t, int> sides[] = {{game->home_team, game->runs1 - game->runs0},
                                                 {game->away_team, game->runs0 - game->runs1}};
        for (const auto &[team_id, margin] : sides) {
            const TEAM *team = database.get_team(team_id);
            // Tested for each side on its own: if only one of the two teams belongs to the game's
            // league, that team's record still counts the game and the other's does not.
            if (!team || team->league_id != game->league_id)
                continue;
            const int32_t opponent = team_id == game->home_team ? game->away_team : game->home_team;
            // The first game of a pair creates its entry at 0-0 before the count goes up.
            HEAD_TO_HEAD &record = table[{team_id, opponent}];
            // A tie counts as a loss, as in every split record.
            ++(margin > 0 ? record.wins : record.losses);
        }
    }
    return table;
}

// Builds the page from the inside out: lines into a box, boxes into a row, rows into the page.
// Looking up each pair in the finished table spares a pass over the schedule for every pair of
// teams.
void fill_team_vs_team_rows(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    teams.sort(compare_teams_by_name, 1);
    // Without a world the table is empty; the boxes are still written, but with no lines in them.
    const HEAD_TO_HEAD_TABLE records =
        app_state.database->world ? count_head_to_head(*app_state.database->world) : HEAD_TO_HEAD_TABLE();

    TEMPLATES_ENGINE &row = league_page_template("league_team_vs_team_line.tpl");
    TEMPLATES_ENGINE &box = league_page_template("league_team_vs_team_box.tpl");
    TEMPLATES_ENGINE &box_line = league_page_template("league_team_vs_team_box_line.tpl");
    std::string rows;
    rows.reserve(TEAM_VS_TEAM_RESERVE);
    std::string lines;
    lines.reserve(TEAM_VS_TEAM_RESERVE);
    // Boxes placed in the current row so far, from 0 to 3; back to 0 once the row is written.
    int place = 0;
    int line_number = 0;   // runs on from box to box
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        // One string serves all teams, so it is emptied before each box; otherwise a box would
        // repeat the lines of the teams before it.
        lines.clear();
        for (int32_t j = 0; j < teams.count(); ++j) {
            const TEAM &opponent = *teams.get_as<TEAM>(j);
            const auto found = records.find({team.team_id, opponent.team_id});
            // Leaves out the team itself and every opponent it has no counted game against, so no
            // 0-0 lines appear.
            if (j == i || found == records.end())
                continue;
            box_line.set_token("Team_ID", std::to_string(opponent.team_id).c_str());
            box_line.set_text_token("Team_Name", opponent.get_name_copy(true).c_str());
            box_line.set_token("RECORD", won_lost_text(found->second.wins, found->second.losses).c_str());
            // Only written lines move the counter. After a first box of five lines, ending on "1",
            // the second box opens with "2".
            box_line.set_token("LINE", line_number++ % 2 == 0 ? "1" : "2");
            append_filled_piece(&box_line, &lines);
        }
        box.set_token("Team_ID", std::to_string(team.team_id).c_str());
        box.set_text_token("Team_Name", team.get_name_copy(true).c_str());
        box.set_token("LINES", lines.c_str());
        std::string filled_box;
        append_filled_piece(&box, &filled_box);
        // Raised before use, so the first box of a row goes to BOX1 and not BOX0.
        row.set_token(("BOX" + std::to_string(++place)).c_str(), filled_box.c_str());
        if (place == TEAM_VS_TEAM_BOXES_PER_ROW) {
            append_filled_piece(&row, &rows);
            place = 0;
        }
    }
    // Writes the last row when it is not full: 14 teams make four full rows and a fifth with two
    // boxes. With 12 teams place is back at 0 and no extra row follows.
    if (place > 0)
        append_filled_piece(&row, &rows);
    page.set_token("LINES", rows.c_str());
}

}   // namespace

std::string make_team_vs_team_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_team_vs_team.html"), "league_team_vs_team_page.tpl",
                           "Team vs Team Standings"};
    return write_league_page(league_id, page, fill_team_vs_team_rows);
}

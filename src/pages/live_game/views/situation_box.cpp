// situation_box.cpp - the situation box of the page's own game (its cells
// kept for the scoreboard refresh) and the same summary for any game.
#include "pages/live_game/views/situation_box.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/live_game/game_controls.h"
#include "pages/league/game_box.h"
#include "pages/live_game/game_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// Builds a compact box for one game and the texts shown in it. create_game_summary_box and
// GAME_PAGE::create_situation_box both go through make_situation_box, which calls fill_box only if
// the game has a scheduled game, because the totals and several text helpers read it without a
// check. The page's own box passes scoreboard_cells in BOX_CELLS so that its labels can be found
// again; the other passes none. The own_game flag travels along to has_begun, which decides
// between live details and a start time.
constexpr int BOX_WIDTH = 353, BOX_HEIGHT = 140;
constexpr int SITUATION_LOGO_SIZE = 100;
constexpr const char *SMALL = "VERDANA_BLACK_SMALL";
constexpr const char *BOLD_SMALL = "VERDANA_BLACK_BOLD_SMALL";

// Needs the league and both teams, otherwise there is no fixture. It does not look at the game
// type, so callers test for GT_PLAYOFF before asking.
const PLAYOFF_FIXTURE *playoff_fixture(const GAME &game)
{
    if (!game.league || !game.teams[0] || !game.teams[1])
        return nullptr;
    return game.league->find_playoff_series(game.teams[0]->team_id, game.teams[1]->team_id);
}

bool has_begun(const GAME &game, bool own_game)
{
    if (own_game || game.game_over || live_inning(game) != 1 || game.batting_side == 1)
        return true;
    // In the top of the first inning, an out, a moved batting order position, a ball or a strike
    // shows that play has started. With the first batter still at no balls and no strikes, another
    // game therefore counts as not begun.
    return game.outs || game.batting_order_pos[0] || game.balls || game.strikes;
}

std::string pitchers_of_record(const GAME &game)
{
    // Without a league the id is 0 and the detail flag is false. The scheduled game must exist;
    // summary_block_text checks that first.
    return pitchers_of_record_text(*game.scheduled_game, game.league ? game.league->league_id : 0,
                                   game.league && game.league->stats_detail >= 1);
}

std::string matchup_lines(const GAME &game)
{
    // The batter must not be null, which summary_block_text makes sure of. The pitcher may be
    // missing: the fielder at position 1 stands in, and if there is none either, only the batting
    // line is returned.
    const PLAYER *batter = game.batter;
    const PLAYER *pitcher = game.pitcher ? game.pitcher : game.get_fielder_at(1);
    const BASIC_BATTING_STATS *batting = batter->cur_game_batting_line;
    std::string text = std::string("Batting: ") + batter->get_link_tag().c_str() + " ("
                       + std::to_string(batting ? batting->h : 0) + "-"
                       + std::to_string(batting ? batting->ab : 0) + ")\n";
    if (!pitcher)
        return text;
    // A player without a line for this game is shown with zeros. An ip of 5 and an ipf of 2 print
    // as "5.2 IP".
    const BASIC_PITCHING_STATS *line = pitcher->cur_game_pitching_line;
    text += std::string("Pitching: ") + pitcher->get_link_tag().c_str() + " ("
            + std::to_string(line ? line->ip : 0) + "." + std::to_string(line ? line->ipf : 0)
            + " IP, " + std::to_string(line ? line->er : 0) + " ER, "
            + std::to_string(line ? line->bb : 0) + " BB, " + std::to_string(line ? line->k : 0)
            + " K)\n";
    return text;
}

std::string home_runs_text(const GAME &game)
{
    const SCHEDULED_GAME &scheduled = *game.scheduled_game;
    // The lists are built from the players' game lines, so a league with stats_detail 0 or two
    // teams without game players can only give "None".
    const bool players = (game.teams[0] && game.teams[0]->game_players.count() > 0)
                         || (game.teams[1] && game.teams[1]->game_players.count() > 0);
    if (!game.league || game.league->stats_detail == 0 || !players)
        return "None";
    std::string lists[GAME_SIDES];
    for (const TEAM *team : game.teams) {
        if (!team)
            continue;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            auto *player = static_cast<PLAYER *>(team->game_players.get(i));
            for (int32_t j = 0; j < player->game_batting_lines.count(); ++j) {
                // A player's lines can belong to other games, so only those with this game's id
                // and at least one home run count.
                const BASIC_BATTING_STATS *line = player->game_batting_lines.get(j);
                if (!line || line->game_id != scheduled.game_id || line->hr < 1)
                    continue;
                // The side comes from the team id in the line; whatever does not match side 1's
                // team falls to side 0.
                const int side = game.teams[1] && line->team_id == game.teams[1]->team_id ? 1 : 0;
                // Copied before the summing call, so that nothing is read from the line after it.
                // The total in brackets is read from the player after that call: two homers in
                // this game and a total of 14 give "2 (14)", while a single homer shows just the
                // total.
                const int hr = line->hr;
                player->sum_game_batting_lines_until(scheduled, game.league->league_id);
                std::string &list = lists[side];
                if (list.empty()) {
                    const TEAM *owner = game.teams[side];
                    list = std::string(owner ? owner->abbr.c_str() : "") + ": ";
                } else {
                    list += ", ";
                }
                list += std::string(player->get_link_tag().c_str()) + " ";
                if (hr > 1)
                    list += std::to_string(hr) + " ";
                list += "(" + std::to_string(player->batting_totals.hr) + ")";
            }
        }
    }
    if (lists[0].empty() && lists[1].empty())
        return "None";
    // The two spaces appear only when side 0 has a list, so side 1's list alone starts without a
    // gap.
    return lists[0] + (lists[0].empty() ? "" : "  ") + lists[1];
}

std::string series_text(const GAME &game)
{
    // Any text returned starts with a line break, because it follows the home run line directly.
    // Other game types and a missing fixture add nothing.
    const PLAYOFF_FIXTURE *fixture =
        game.scheduled_game->game_type == GT_PLAYOFF ? playoff_fixture(game) : nullptr;
    if (!fixture)
        return "";
    if (fixture->result0 == fixture->result1)
        return "\nSeries is tied at " + std::to_string(fixture->result0) + ".";
    const bool first_leads = fixture->result0 > fixture->result1;
    const int32_t leader_id = first_leads ? fixture->team_id0 : fixture->team_id1;
    // The fixture holds ids only, so the leader is looked up among this game's two teams; without
    // a match the name stays empty. Results of 1 and 3 name the second team and read "3 to 1".
    const TEAM *leader = nullptr;
    for (const TEAM *team : game.teams)
        if (team && team->team_id == leader_id)
            leader = team;
    const int high = std::max(fixture->result0, fixture->result1);
    const int low = std::min(fixture->result0, fixture->result1);
    return "\n" + std::string(leader ? leader->get_news_link(false, false).c_str() : "")
           + " leads series, " + std::to_string(high) + " to " + std::to_string(low) + ".";
}

// Lets fill_box hand over its labels without asking who wants them: with null cells, keep does
// nothing. It does not check the range, and fill_box uses entries up to 32, so the array needs at
// least 33.
struct BOX_CELLS {
    WM_SCREEN_OBJECT **cells = nullptr;   // the page's scoreboard cells, or null
    void keep(int entry, WM_SCREEN_OBJECT *cell) const
    {
        if (cells)
            cells[entry] = cell;
    }
};

void fill_box(WM_SCREEN_OBJECT *box, GAME &game, bool own_game, const BOX_CELLS &kept)
{
    const int w = box->width, h = box->height;
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game.teams[side];
        IMAGE *logo = team ? team->get_logo_image(SITUATION_LOGO_SIZE, SITUATION_LOGO_SIZE) : nullptr;
        // A missing team, a missing logo or one without pixels leaves its place empty.
        if (logo && logo->has_pixels())
            box->add_child(new WM_IMAGE(0, nullptr, side == 0 ? 3 : w - 102, 27, logo, SITUATION_LOGO_SIZE,
                                        SITUATION_LOGO_SIZE),
                           true);
    }
    // Covers the area of both logos and is added after them and before the labels, which lie on
    // top of the same area.
    add_label(box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, w - 2, h - 6, "", ALIGN_AS_STYLE);
    add_label(box, "BOX_STATS_TITLE", 4, 1, 270, 19, upper_cased_latin1(summary_title_text(game)).c_str(),
              ALIGN_LEFT);
    // The entry numbers follow the scoreboard widget's layout: 28 is the situation.
    kept.keep(28, add_label(box, "BOX_STATS_TITLE", 150, 1, w - 2, 19,
                            summary_situation_text(game, own_game).c_str(), ALIGN_RIGHT));

    // The line score: 15-pixel columns, 3 more behind every third inning
    // and the last one, the same in all three rows.
    const int first = first_scoreboard_inning(game);
    const int last = std::max(live_inning(game), 9);
    int x = w - 200;
    int column = 0;
    for (int inning = first; inning <= last; ++inning, ++column) {
        add_label(box, BOLD_SMALL, x, 22, x + 14, 34, std::to_string(inning).c_str(), ALIGN_CENTRE);
        for (int side = 0; side < GAME_SIDES; ++side) {
            const int top = side == 0 ? 38 : 54;
            bool highlight = false;
            WM_SCRIPT *cell = add_label(box, SMALL, x, top, x + 14, top + 12,
                                        inning_cell_text(game, side, inning, &highlight, true)
                                            .c_str(),
                                        ALIGN_CENTRE);
            // Each side has ten entries. Column 10 of side 0 would land on entry 10, which is side
            // 1's first column, so columns beyond the tenth are drawn but not kept.
            if (column < 10)
                kept.keep(side * 10 + column, cell);
        }
        // With innings 1 to 9 this adds 6 * 15 + 3 * 18 = 144 pixels, and the totals start right
        // behind the last inning wherever that ends.
        x += inning % 3 == 0 || inning == last ? 18 : 15;
    }
    const char *totals[] = {"R", "H", "E"};
    const SCHEDULED_GAME &scheduled = *game.scheduled_game;
    const int values[3][GAME_SIDES] = {{scheduled.runs0, scheduled.runs1},
                                       {scheduled.hits0, scheduled.hits1},
                                       {scheduled.errors0, scheduled.errors1}};
    for (int i = 0; i < 3; ++i, x += 18) {
        add_label(box, BOLD_SMALL, x, 22, x + 14, 34, totals[i], ALIGN_CENTRE);
        for (int side = 0; side < GAME_SIDES; ++side) {
            const int top = side == 0 ? 38 : 54;
            // Runs take entries 20 and 21, hits 22 and 23, errors 24 and 25; side 1's hits are 20
            // + 2 * 1 + 1 = 23.
            kept.keep(20 + 2 * i + side,
                      add_label(box, BOLD_SMALL, x, top, x + 14, top + 12,
                                std::to_string(values[i][side]).c_str(), ALIGN_CENTRE));
        }
    }
    // Equal top and bottom make a thin line, one under each of the three rows, whose tops are 22,
    // 38 and 54.
    for (const int line_y : {36, 52, 68})
        add_label(box, "LIGHT_GREY_BACKGROUND", 8, line_y, w - 8, line_y, "", ALIGN_AS_STYLE);
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = game.teams[side];
        const int top = side == 0 ? 38 : 54;
        // The side at bat is set in bold. The style is chosen once, when the label is made.
        kept.keep(26 + side, add_label(box, game.batting_side == side ? BOLD_SMALL : SMALL, 8, top,
                                       138, top + 14, team ? team->get_name(true).c_str() : "",
                                       ALIGN_LEFT));
    }

    struct COUNT_ROW {
        int value, top, entry;
        const char *label;
    };
    // The third number is the scoreboard entry: 31 balls, 32 strikes, 29 outs. Entry 30, the last
    // pitch's speed in the widget, is not set by this box.
    const COUNT_ROW counts[] = {{game.balls, 74, 31, "Balls"},
                                {game.strikes, 86, 32, "Strikes"},
                                {game.outs, 98, 29, "Outs"}};
    for (const COUNT_ROW &count : counts) {
        kept.keep(count.entry, add_label(box, BOLD_SMALL, 8, count.top, 20, count.top + 12,
                                         std::to_string(count.value).c_str(), ALIGN_LEFT));
        add_label(box, SMALL, 20, count.top, 67, count.top + 12, count.label, ALIGN_LEFT);
    }
    // Neither this label nor the text block below is kept in the cells.
    add_label(box, SMALL, 8, 110, 8 + 120, 122, bases_text(game).c_str(), ALIGN_LEFT);

    // A HYPER_TEXT is used because the text carries the players' and teams' link tags. It fills
    // the box from (68, 74) to the right and bottom edges.
    auto *block = new HYPER_TEXT("BOX_STATS", w - 68, h - 74);
    block->x = 68;
    block->y = 74;
    block->set_text(summary_block_text(game, own_game).c_str());
    box->add_child(block, true);
}

WM_SCREEN_OBJECT *make_situation_box(int left, int top, int right, int bottom, GAME &game, bool own_game,
                           const BOX_CELLS &kept)
{
    auto *box = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), left, top, right, bottom, "");
    // Without a scheduled game the caller still gets a box, but an empty one, and no cells are
    // kept.
    if (game.scheduled_game)
        fill_box(box, game, own_game, kept);
    return box;
}

} // namespace

std::string summary_title_text(const GAME &game)
{
    const int type = game.scheduled_game ? game.scheduled_game->game_type : static_cast<int>(GT_REGULAR);
    if (type == GT_PLAYOFF) {
        const PLAYOFF_FIXTURE *fixture = playoff_fixture(game);
        // The round is compared with the number of rounds before it indexes round_names. An
        // unnamed round or a missing fixture falls back to "Playoff Game".
        if (fixture && fixture->round < LEAGUE_PLAYOFF_ROUNDS
            && !game.league->round_names[fixture->round].is_empty())
            return std::string(game.league->round_names[fixture->round].c_str()) + " Game";
        return "Playoff Game";
    }
    if (type == GT_SPRING)
        return "Spring Training Game";
    const TEAM *away = game.teams[0], *home = game.teams[1];
    // Two teams of the same sub-league give that sub-league's name. Every other case, including a
    // missing team, league or sub-league, ends at the last return.
    if (away && home && game.league && away->sub_league_id == home->sub_league_id) {
        if (const SUB_LEAGUE *sub = game.league->get_sub_league(home->sub_league_id))
            return std::string(sub->name.c_str()) + " Game";
    }
    return "Interleague Game";
}

std::string summary_situation_text(const GAME &game, bool own_game)
{
    if (has_begun(game, own_game))
        return situation_text(game) + " ";
    const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager
                                                      : nullptr;
    // Reached only for a game that has not begun, and it needs the scheduled game. The time is
    // given in the active manager's zone, or in zone 0 without a database or manager.
    const int time = game.scheduled_game->get_start_time_in_zone(manager ? manager->time_zone : 0.0f);
    return get_game_time_text(static_cast<int16_t>(time), true).c_str();
}

std::string bases_text(const GAME &game)
{
    static const char *const TEXTS[] = {"Bases empty",         "Runner on 1st",
                                        "Runner on 2nd",       "Runner on 1st & 2nd",
                                        "Runner on 3rd",       "Runner on 1st & 3rd",
                                        "Runner on 2nd & 3rd", "Bases loaded"};
    // Each occupied base sets one bit, and the table is ordered by that mask: runners on first and
    // third give 1 + 4 = 5, "Runner on 1st & 3rd".
    const int mask = (game.runner[0] ? 1 : 0) | (game.runner[1] ? 2 : 0) | (game.runner[2] ? 4 : 0);
    return TEXTS[mask];
}

std::string summary_block_text(GAME &game, bool own_game)
{
    // This check guards the helpers below, which read the scheduled game directly.
    if (!game.scheduled_game)
        return "";
    std::string text;
    // A finished game shows the pitchers of record, a running one the current batter and pitcher.
    // Before the start or without a batter, the text opens with the home run line.
    if (game.game_over)
        text = pitchers_of_record(game);
    else if (game.batter && has_begun(game, own_game))
        text = matchup_lines(game);
    text += "HR - " + home_runs_text(game);
    return text + series_text(game);
}

WM_SCREEN_OBJECT *create_game_summary_box(int left, int top, int right, int bottom,
                                          GAME_PAGE &page, GAME &game)
{
    // Comparing addresses recognises the page's own game, which then counts as begun here too, yet
    // the empty BOX_CELLS leaves the page's cells alone.
    return make_situation_box(left, top, right, bottom, game, page.game.get() == &game, BOX_CELLS{});
}

WM_SCREEN_OBJECT *GAME_PAGE::create_situation_box()
{
    if (!game)
        return nullptr;
    // Corners are inclusive, hence the - 1. The labels go into the same scoreboard_cells that
    // build_scoreboard_widget fills, so for shared entries the one built last is the one found
    // there.
    return make_situation_box(0, 0, BOX_WIDTH - 1, BOX_HEIGHT - 1, *game, true, BOX_CELLS{scoreboard_cells});
}

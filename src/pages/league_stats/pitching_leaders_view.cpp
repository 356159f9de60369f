// pitching_leaders_view.cpp - the pitching leaders, of the season so far or
// projected to a full season: eighteen boxes, seven of them smallest first,
// under the scope and players menus.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/ptr_array.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"

namespace {

// Fills eighteen boxes from one table of titles, statistic codes and formats. The menus come
// first, since making the scope menu can change the shared scope that the lists depend on. Then,
// for each box, the league builds a list by the box's code, the players that fit become rows of
// value and text, and add_leaders_box puts them on the screen. One list serves all boxes and is
// emptied after each.
struct PITCHING_LEADERS_BOX {
    const char *title;
    int code;
    LEADERS_FORMAT format;
    const char *suffix;
    bool ascending;
};

// The index is the place on the board, six to a row, so index 7 is the second box of the second
// row. The ascending flag does not reach build_leader_list; it goes to the box, so it has to agree
// with the order in which the list arrives.
const PITCHING_LEADERS_BOX PITCHING_LEADERS_BOXES[18] = {
    {"Earned Run Average", 634, LEADERS_FORMAT::DECIMALS_2, " ERA", true},
    {"Wins", 603, LEADERS_FORMAT::INTEGER, " Wins", false},
    {"Losses", 604, LEADERS_FORMAT::INTEGER, " Losses", false},
    {"Saves", 607, LEADERS_FORMAT::INTEGER, " Saves", false},
    {"Games Started", 602, LEADERS_FORMAT::INTEGER, " GS", false},
    {"Innings Pitched", 612, LEADERS_FORMAT::INNINGS, " IP", false},
    {"Shutouts", 659, LEADERS_FORMAT::INTEGER, " SHO", false},
    {"Hits per 9 IP", 646, LEADERS_FORMAT::DECIMALS_2, " H/9", true},
    {"Home Runs per 9 IP", 645, LEADERS_FORMAT::DECIMALS_2, " HR/9", true},
    {"Bases on Balls", 624, LEADERS_FORMAT::INTEGER, " BB", false},
    {"BB per 9 IP", 647, LEADERS_FORMAT::DECIMALS_2, " BB/9", true},
    {"Strikeouts", 625, LEADERS_FORMAT::INTEGER, " K's", false},
    {"K's per 9 IP", 648, LEADERS_FORMAT::DECIMALS_2, " K/9", false},
    {"K's per BB", 643, LEADERS_FORMAT::DECIMALS_2, " K/BB", false},
    {"Opponents AVG", 637, LEADERS_FORMAT::DECIMALS_3, " OAVG", true},
    {"Walks + Hits per IP", 642, LEADERS_FORMAT::DECIMALS_2, " WHIP", true},
    {"Fielding Indep. Pitching", 649, LEADERS_FORMAT::DECIMALS_2, " FIP", true},
    {"Wins Above Replacement", 670, LEADERS_FORMAT::DECIMALS_1, " WAR", false},
};
// Box 5 of "Qualified Relievers".
const PITCHING_LEADERS_BOX RELIEVERS_GAMES_BOX = {"Games Pitched", 601, LEADERS_FORMAT::INTEGER, " Games", false};
constexpr int32_t RELIEVERS_GROUP = 1;

// Indexed by the stored players choice; the menu item for index k sends 10 + k, so Qualified
// Rookies sends 12.
const char *const PITCHING_GROUP_TEXTS[4] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                             "Qualified Rookies", "All Pitchers"};

// The value starts at 0, so a statistic that is not filled in reads as 0.
double pitching_leaders_value(const PLAYER &player, int code)
{
    double value = 0;
    get_pitching_statistic(player.pitching_totals, code, &value);
    return value;
}

}  // namespace

void LEAGUE_STATS_PAGE::create_pitching_leaders_view(bool projected)
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_pitching_leaders_view - invalid league id");
    const int32_t stored = stats_choices.stats_players_choice;
    // A stored value outside 0 to 3 falls back to the starters.
    const int32_t group = stored >= 0 && stored <= 3 ? stored : 0;
    const int slot = create_scope_menu(*league, projected);
    players_menu = make_leaders_filter_menu(slot, std::string("Players: ") + PITCHING_GROUP_TEXTS[group]);
    for (int k = 0; k < 4; ++k)
        add_leaders_menu_item(players_menu, PITCHING_GROUP_TEXTS[k], 10 + k, false);
    panel_frame->content()->add_child(players_menu, true);

    WM_SCREEN_OBJECT *content = panel_frame->content();
    const LEADERS_GEOMETRY geometry = leaders_geometry(content->width, content->height, 3);
    const int32_t scope = stats_choices.stats_league_scope_choice;
    PTRARRAY list;
    for (int b = 0; b < 18; ++b) {
        const PITCHING_LEADERS_BOX &box =
            b == 4 && group == RELIEVERS_GROUP ? RELIEVERS_GAMES_BOX : PITCHING_LEADERS_BOXES[b];
        const LEADERS_RECT rect = leaders_box_rect(geometry, b);
        add_leaders_slot_frame(content, rect);
        league->build_leader_list(&list, box.code, scope, 0, group, 0, projected, 1);
        std::vector<LEADERS_ROW> rows;
        // Takes the smaller of the list and the rows: 3 players for 10 rows give 3. Negative rows
        // count as 0, so the box shows its title alone.
        const int shown = std::min(list.count(), std::max(geometry.rows, 0));
        for (int i = 0; i < shown; ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            const PITCHING_STATS &line = player->pitching_totals;
            // Innings keep the thirds as a decimal digit: 245 innings and 2 thirds become 245.2,
            // not 245.67. That is enough for ranking, which looks at the whole innings, and the
            // text is made from the two counts themselves.
            const double value = box.format == LEADERS_FORMAT::INNINGS ? line.ip + line.ipf / 10.0
                                                                       : pitching_leaders_value(*player, box.code);
            rows.push_back({player, value, leaders_value_text(box.format, value, line.ip, line.ipf)});
        }
        LEADERS_BOX_LOOK look;
        look.title = box.title;
        look.suffix = box.suffix;
        look.ascending = box.ascending;
        look.whole_innings = box.format == LEADERS_FORMAT::INNINGS;
        // An empty list has no leader to read, so the summary stays empty and the box is not
        // counted, though it is still added.
        if (!rows.empty()) {
            const PLAYER &leader = *rows.front().player;
            const PITCHING_STATS &line = leader.pitching_totals;
            // Won and lost, earned run average and saves, as in 15-7, 2.85 - 0 SV. Codes 634, 642
            // and 648 are those of the ERA, WHIP and K/9 boxes in the table.
            look.summary[0] = std::to_string(line.w) + "-" + std::to_string(line.l) + ", "
                              + leaders_value_text(LEADERS_FORMAT::DECIMALS_2, pitching_leaders_value(leader, 634))
                              + " - " + std::to_string(line.s) + " SV";
            look.summary[1] = leaders_value_text(LEADERS_FORMAT::DECIMALS_2, pitching_leaders_value(leader, 642))
                              + " WHIP - "
                              + leaders_value_text(LEADERS_FORMAT::DECIMALS_2, pitching_leaders_value(leader, 648))
                              + " K/9";
            ++boxes_filled;
        }
        add_leaders_box(content, rect, geometry.rows, look, rows);
        list.clear();
    }
}

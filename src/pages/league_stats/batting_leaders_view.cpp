// batting_leaders_view.cpp - the batting leaders, of the season so far or
// projected to a full season: eighteen boxes under the scope, players and
// position menus.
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

// Fills eighteen leader boxes from one table, each entry giving a title, a statistic code, a
// number format and a suffix. create_batting_leaders_view first settles the league and the shared
// menu choices, then builds the menus, and last asks the league for a leader list per box. The
// same code selects the list and reads the value shown, so ranking and figure refer to one
// statistic. The choices live in stats_choices, so they outlast this page.
struct BATTING_LEADERS_BOX {
    const char *title;
    int code;
    LEADERS_FORMAT format;
    const char *suffix;
};

// The position in this table is the box index given to leaders_box_rect, so reordering entries
// moves the boxes. The loop below counts to 18 and has to follow the table's size.
const BATTING_LEADERS_BOX BATTING_LEADERS_BOXES[18] = {
    {"Batting Average", 526, LEADERS_FORMAT::DECIMALS_3, " AVG"},
    {"On-Base Percentage", 527, LEADERS_FORMAT::DECIMALS_3, " OBP"},
    {"Slugging Percentage", 528, LEADERS_FORMAT::DECIMALS_3, " SLG"},
    {"On-Base + Slugging", 533, LEADERS_FORMAT::DECIMALS_3, " OPS"},
    {"Weighted OBA", 532, LEADERS_FORMAT::DECIMALS_3, " wOBA"},
    {"Wins Above Replacement", 538, LEADERS_FORMAT::DECIMALS_1, " WAR"},
    {"Hits", 505, LEADERS_FORMAT::INTEGER, " Hits"},
    {"Doubles", 509, LEADERS_FORMAT::INTEGER, " 2B"},
    {"Triples", 510, LEADERS_FORMAT::INTEGER, " 3B"},
    {"Home Runs", 511, LEADERS_FORMAT::INTEGER, " HR"},
    {"Runs Batted In", 514, LEADERS_FORMAT::INTEGER, " RBI"},
    {"Runs Scored", 515, LEADERS_FORMAT::INTEGER, " Runs"},
    {"Stolen Bases", 512, LEADERS_FORMAT::INTEGER, " SB"},
    {"Bases on Balls", 516, LEADERS_FORMAT::INTEGER, " BB"},
    {"Strikeouts", 506, LEADERS_FORMAT::INTEGER, " K's"},
    {"Isolated Power", 531, LEADERS_FORMAT::DECIMALS_3, " ISO"},
    {"Extra Base Hits", 524, LEADERS_FORMAT::INTEGER, " XBH"},
    {"Total Bases", 507, LEADERS_FORMAT::INTEGER, " TB"},
};

const char *const BATTING_GROUP_TEXTS[3] = {"Qualified Players", "Qualified Rookies", "All Players"};

// The value stays 0 if the lookup leaves it unset.
double batting_leaders_value(const PLAYER &player, int code)
{
    double value = 0;
    get_batting_statistic(player.batting_totals, code, &value);
    return value;
}

}  // namespace

void LEAGUE_STATS_PAGE::create_batting_leaders_view(bool projected)
{
    // Whatever league the page held before is replaced by the current one, and this must come
    // before the lookup below.
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_batting_leaders_view - invalid league id");
    // A reference, not a copy: correcting an out-of-range choice changes the shared setting
    // itself, before it is used as an index into the group texts and passed to the leader list.
    int32_t &group = stats_choices.stats_players_choice;
    if (group < 0 || group > 2)
        group = 0;   // "All Pitchers" has no batting meaning
    // Menus are placed by slot: the scope menu returns the next free one, the players menu takes
    // it, and the position menu gets the one after.
    int slot = create_scope_menu(*league, projected);
    players_menu = make_leaders_filter_menu(slot++, std::string("Players: ") + BATTING_GROUP_TEXTS[group]);
    // The items send commands 10 to 12, that is 10 plus the group's index.
    for (int k = 0; k < 3; ++k)
        add_leaders_menu_item(players_menu, BATTING_GROUP_TEXTS[k], 10 + k, false);
    panel_frame->content()->add_child(players_menu, true);
    create_position_menu(slot);

    WM_SCREEN_OBJECT *content = panel_frame->content();
    const LEADERS_GEOMETRY geometry = leaders_geometry(content->width, content->height, 3);
    const int32_t scope = stats_choices.stats_league_scope_choice;
    const int32_t position = stats_choices.stats_position_choice;
    // One list serves all the boxes, so it is emptied at the end of each pass and the rows must be
    // copied out before that.
    PTRARRAY list;
    for (int b = 0; b < 18; ++b) {
        const BATTING_LEADERS_BOX &box = BATTING_LEADERS_BOXES[b];
        const LEADERS_RECT rect = leaders_box_rect(geometry, b);
        add_leaders_slot_frame(content, rect);
        league->build_leader_list(&list, box.code, scope, position, group, 0, projected, 1);
        std::vector<LEADERS_ROW> rows;
        // A very low content area can give a row count below zero; the inner max turns it into no
        // rows.
        const int shown = std::min(list.count(), std::max(geometry.rows, 0));
        for (int i = 0; i < shown; ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            const double value = batting_leaders_value(*player, box.code);
            rows.push_back({player, value, leaders_value_text(box.format, value)});
        }
        // Made anew for each box, so a box without leaders shows no summary left from the one
        // before.
        LEADERS_BOX_LOOK look;
        look.title = box.title;
        look.suffix = box.suffix;
        // The summary describes the first-ranked player and is the same in every box: average,
        // homers, RBI and steals, even where the box ranks something else. Only boxes with at
        // least one row count as filled.
        if (!rows.empty()) {
            const BATTING_STATS &line = rows.front().player->batting_totals;
            look.summary[0] = leaders_value_text(LEADERS_FORMAT::DECIMALS_3, batting_leaders_value(*rows.front().player, 526))
                              + " AVG - " + std::to_string(line.hr) + " HR";
            look.summary[1] = std::to_string(line.rbi) + " RBI - " + std::to_string(line.sb) + " SB";
            ++boxes_filled;
        }
        add_leaders_box(content, rect, geometry.rows, look, rows);
        list.clear();
    }
}

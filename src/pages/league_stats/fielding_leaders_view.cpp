// fielding_leaders_view.cpp - the fielding leaders of the season: twelve
// boxes in two rows under the scope and position menus; the catchers'
// boxes only for all positions or catchers.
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

namespace {

// Builds the season's fielding leaders as a grid of twelve boxes, six to a line, from one table of
// categories. For each entry the league fills a list of players for the statistic code, the view
// turns the top ones into rows of value and text, and add_leaders_box draws them. The scope and
// position choices narrow every list alike. One list object serves all the boxes, so it is emptied
// after each.
struct FIELDING_LEADERS_BOX {
    const char *title;
    int code;
    LEADERS_FORMAT format;
    const char *suffix;
    bool catchers_only;
};

// The index of an entry is also its place on the grid: 0 to 5 fill the upper line and 6 to 11 the
// lower, so reordering entries moves boxes.
const FIELDING_LEADERS_BOX FIELDING_LEADERS_BOXES[12] = {
    {"Fielding Percentage", 709, LEADERS_FORMAT::DECIMALS_3, " PCT", false},
    {"Total Chances", 703, LEADERS_FORMAT::INTEGER, " TC", false},
    {"Putouts", 705, LEADERS_FORMAT::INTEGER, " PO", false},
    {"Assists", 704, LEADERS_FORMAT::INTEGER, " Assists", false},
    {"Errors", 706, LEADERS_FORMAT::INTEGER, " Errors", false},
    {"Double Plays", 707, LEADERS_FORMAT::INTEGER, " DP", false},
    {"Innings Played", 714, LEADERS_FORMAT::INNINGS, " IP", false},
    {"Range Factor", 710, LEADERS_FORMAT::DECIMALS_2, " Range", false},
    {"Zone Rating", 720, LEADERS_FORMAT::SIGNED_1, " Runs", false},
    {"Defense Efficiency", 719, LEADERS_FORMAT::DECIMALS_3, " EFF", false},
    {"Runners Caught %", 713, LEADERS_FORMAT::DECIMALS_1, " CS%", true},
    {"Passed Balls", 715, LEADERS_FORMAT::INTEGER, " PB", true},
};
constexpr int32_t FIELDING_CATCHER = 2;

}  // namespace

void LEAGUE_STATS_PAGE::create_fielding_leaders_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_fielding_leaders_view - invalid league id");
    stats_choices.stats_players_choice = 0;
    create_position_menu(create_scope_menu(*league, false));

    WM_SCREEN_OBJECT *content = panel_frame->content();
    const LEADERS_GEOMETRY geometry = leaders_geometry(content->width, content->height, 2);
    const int32_t scope = stats_choices.stats_league_scope_choice;
    const int32_t position = stats_choices.stats_position_choice;
    PTRARRAY list;
    for (int b = 0; b < 12; ++b) {
        const FIELDING_LEADERS_BOX &box = FIELDING_LEADERS_BOXES[b];
        const LEADERS_RECT rect = leaders_box_rect(geometry, b);
        // The frame is added before the catcher test, so a skipped box still shows as an empty
        // slot and the others keep their places.
        add_leaders_slot_frame(content, rect);
        if (box.catchers_only && position != 0 && position != FIELDING_CATCHER)
            continue;
        league->build_leader_list(&list, box.code, scope, position, 0, 0, false, 1);
        std::vector<LEADERS_ROW> rows;
        // The row count of the geometry can be zero or negative in a very low panel, hence the
        // clamp before the loop bound is taken.
        const int shown = std::min(list.count(), std::max(geometry.rows, 0));
        for (int i = 0; i < shown; ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            const FIELDING_STATS &line = player->fielding_totals;
            double value = 0;
            // Innings join whole and part as a decimal, so 120 and 2 give 120.2. That number
            // serves for ranking, while the text is made from the two integers.
            if (box.format == LEADERS_FORMAT::INNINGS)
                value = line.ip + line.ipf / 10.0;
            else
                get_fielding_statistic(line, box.code, &value);
            // Scaled before the row is stored, so that rank and text use the same number: 0.345
            // becomes 34.5.
            if (box.code == 713)
                value *= 100;   // shown as a percentage
            rows.push_back({player, value, leaders_value_text(box.format, value, line.ip, line.ipf)});
        }
        LEADERS_BOX_LOOK look;
        look.title = box.title;
        look.suffix = box.suffix;
        // With this set, ranks compare whole innings, so 120.2 and 120.1 share a rank.
        look.whole_innings = box.format == LEADERS_FORMAT::INNINGS;
        look.value_y = 40;
        look.name_y = 60;
        if (!rows.empty())
            ++boxes_filled;
        add_leaders_box(content, rect, geometry.rows, look, rows);
        list.clear();
    }
}

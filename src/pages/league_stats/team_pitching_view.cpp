// team_pitching_view.cpp - the season pitching lines of one sub-league's
// teams (all pitchers, the starters or the bullpen), division by division
// in standings order, with their sum.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "pages/team/team_home_cells.h"
#include "reports/league/league_page_values.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"
#include "utilities/number_text.h"

namespace {

// One heading for each table column from 2 on; columns 0 and 1 are the logo and the team name. The
// order is the one team_pitching_cells builds its texts in.
const char *const TEAM_PITCHING_HEADINGS[23] = {"G",  "W",  "L",  "SV",  "IP",  "HA",  "R",   "ER",
                                                "HR", "BB", "K",  "HP",  "WP",  "BK",  "GB%", "CG",
                                                "SHO", "AVG", "OBP", "SLG", "OPS", "BABIP", "ERA"};
// Two entries more than there are headings, for the logo and name columns. Add_team_table widens
// the 140 of the name column when a name needs more.
const int16_t TEAM_PITCHING_WIDTHS[25] = {-24, -140, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,
                                          1,   1,    1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Indexed by the split: 0 for all pitchers, 1 for the starters, 2 for the bullpen.
const char *const SPLIT_CAPTIONS[3] = {"Pitching Total", "Starting Pitching", "Bullpen"};
// The menu items' values: the split plus 6.
constexpr int32_t FIRST_SPLIT_ITEM = 6;
constexpr int SPLIT_MENU_GAP = 8;

std::string pitching_count_text(int32_t value)
{
    return int_text_ring(value).c_str();
}

// Builds 23 texts: four counts and the innings, nine counts, the ground ball share, two counts,
// five rates and the ERA. Nothing ties a text to its heading but its position, so a column added
// here must be added to the headings and widths at the same place.
std::vector<std::string> team_pitching_cells(const PITCHING_STATS &line)
{
    std::vector<std::string> cells = {pitching_count_text(line.g), pitching_count_text(line.w), pitching_count_text(line.l),
                                      pitching_count_text(line.s), innings_text(line.ip, line.ipf)};
    for (const int32_t value : {line.ha, line.r, line.er, line.hra, line.bb, line.k, line.hp, line.wp, line.bk})
        cells.push_back(pitching_count_text(value));
    // The field is a fraction, shown as a percentage with one decimal: 0.456 becomes 45.6.
    cells.emplace_back(double_to_string(line.gbfbp * 100, 1).c_str());
    cells.push_back(pitching_count_text(line.cg));
    cells.push_back(pitching_count_text(line.sho));
    for (const double rate : {line.avg, line.obp, line.slg, line.ops, line.babip})
        cells.emplace_back(double_to_string(rate, 3).c_str());
    cells.emplace_back(double_to_string(line.era, 2).c_str());
    return cells;
}

// Supplies the rows for add_team_table, which calls add_team for each team row and total once
// after the last of them.
class TEAM_PITCHING_LINES : public TEAM_TABLE_LINES {
public:
    explicit TEAM_PITCHING_LINES(int32_t pitching_split) : split(pitching_split) {}
    std::vector<std::string> add_team(TEAM &team) override
    {
        // The line is picked by the split fixed at construction; a value other than 1 or 2 reads
        // the line of all pitchers.
        const PITCHING_STATS &line = split == 1   ? team.season_stats.starting_pitching
                                     : split == 2 ? team.season_stats.bullpen_pitching
                                                  : team.season_stats.pitching;
        // Formatting a row also adds it to the sum, so add_team must run exactly once per team or
        // the TOTAL row counts that team twice.
        sum.add_stats(line);
        return team_pitching_cells(line);
    }
    // The total goes through the same formatter, so its rates are the sum's own fields and not an
    // average of the rows' texts.
    std::vector<std::string> total() const override { return team_pitching_cells(sum); }

private:
    int32_t split;
    PITCHING_STATS sum;
};

}  // namespace

void LEAGUE_STATS_PAGE::create_team_pitching_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_team_pitching_view - invalid league id");
    const WM_MENU *sub_league_menu = add_sub_league_menu(*this, *league);
    const int32_t stored = stats_choices.stats_pitching_split_choice;
    // The stored choice indexes SPLIT_CAPTIONS and selects the line, so a value outside 0 to 2,
    // such as 5, falls back to 0.
    const int32_t split = stored >= 0 && stored <= 2 ? stored : 0;
    WM_MENU *split_menu = make_team_holder_menu(
        "PANEL_BUTTON_MENU", (std::string("Split: ") + SPLIT_CAPTIONS[split]).c_str(), MENU_BELOW, false);
    if (!split_menu)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_team_pitching_view - unable to create split menu");
    add_leaders_menu_item(split_menu, SPLIT_CAPTIONS[0], FIRST_SPLIT_ITEM, false);
    add_leaders_menu_item(split_menu, SPLIT_CAPTIONS[1], FIRST_SPLIT_ITEM + 1, true);
    add_leaders_menu_item(split_menu, SPLIT_CAPTIONS[2], FIRST_SPLIT_ITEM + 2, false);
    // The split menu stands to the right of the sub-league menu: with that one 140 wide, it starts
    // at 148. The sub-league menu therefore has to be made first.
    split_menu->move_to(sub_league_menu->width + SPLIT_MENU_GAP, 0);
    panel_frame->content()->add_child(split_menu, true);
    // Comes after the move, so that the popup is placed from the menu's final position.
    split_menu->position_popup();
    // A local object is enough, since add_team_table uses it only during the call and does not
    // keep it.
    TEAM_PITCHING_LINES lines(split);
    add_team_table(*this, *league, 25, TEAM_PITCHING_WIDTHS, TEAM_PITCHING_HEADINGS, lines);
}

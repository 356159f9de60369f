// team_statistics_views.cpp - the team page's Stats tabs: the batting,
// pitching and fielding leaders of the team this season, and the team's
// record with its splits beside its batting and pitching totals ranked in
// its sub league.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league_stats/family_leaders_board.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/spring_page.h"
#include "pages/team/team_page.h"
#include "platform/ptr_array.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the team page's statistics views. The three leader views share one pattern: they read the
// current choice from stats_choices, add a filter menu where there is one, and hand
// build_family_board a callback that fetches the team's leaders for a stat code. The totals view
// sets three boxes side by side and fills them row by row, each STATS_BOX remembering its next
// free row. Its figures come from the team's stored standing, from computed splits, from a walk
// over the schedule, and from ranks within the sub league.
WM_MENU *team_leaders_menu(int slot, const std::string &caption)
{
    return make_leaders_filter_menu(slot, caption);
}

// The popup is positioned again after each item, so the menu is in order whenever the caller stops
// adding.
void add_team_leaders_item(WM_MENU *menu, const char *caption, int32_t command, int32_t value, bool separator)
{
    menu->add_command_item(caption, page_owner_callback, command, value, separator);
    menu->position_popup();
}

// ---- The totals view.

// The labels' font needs a little more than the 16 pixels of a plain row.
constexpr int STATS_ROW_HEIGHT = 20;
const int16_t STATS_TITLE_WIDTHS[1] = {1};
// Three columns, of which add_stats_row fills the first two: the label and the value.
const int16_t STATS_ROW_WIDTHS[3] = {6, 8, -8};

// A row of the ranking boxes. The code is used twice in rank_text, to build the team list and to
// find the rank in it, so both work on the same statistic.
struct TEAM_RANK_ROW {
    const char *label;
    int code;
    int decimals;   // 0: a whole number
};

// Rates show three decimals and counts none. Each entry becomes one grid row, in this order.
const TEAM_RANK_ROW TEAM_BATTING_RANKS[11] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0},     {"Hits", 505, 0},
    {"Extra-Base Hits", 524, 0},   {"Home Runs", 511, 0},        {"Bases-On-Balls", 516, 0},
    {"Strikeouts", 506, 0},        {"Stolen Bases", 512, 0},
};

const TEAM_RANK_ROW TEAM_PITCHING_RANKS[11] = {
    {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2},       {"Bullpen ERA", 635, 2},
    {"Runs allowed", 622, 0},        {"Hits allowed", 615, 0},        {"Opponents AVG", 637, 3},
    {"BABIP", 641, 3},               {"Home Runs allowed", 619, 0},   {"Bases-On-Balls", 624, 0},
    {"Strikeouts", 625, 0},          {"Defensive Efficiency", 718, 3},
};

// Pairs a box with its grid and the next row to write. The count starts at 1 because row 0 holds
// the grid's title.
struct STATS_BOX {
    WM_SCRIPT *box = nullptr;
    WM_GRID *grid = nullptr;
    int row = 1;
};

// The logo, the box and the grid all get their places from left, right and bottom, with the top at
// 0. The caller receives the box ready for add_stats_row.
STATS_BOX add_stats_box(WM_SCREEN_OBJECT *content, TEAM &team, int left, int right, int bottom, const char *title,
                        const char *grid_title)
{
    const int box_width = right - left, box_height = bottom;
    // The logo is 150 pixels square, so half of that, 75, is taken off the box's centre. A box
    // from 0 to 300 puts it at 75, which leaves 75 pixels on either side. It is added before the
    // box.
    content->add_child(new WM_IMAGE(0, nullptr, left + box_width / 2 - 75, box_height / 2 - 75,
                                    team.get_logo_image(150, 150), 150, 150, 0, IMAGE_MODE_FIT_CENTRED),
                       true);
    STATS_BOX made;
    made.box = new WM_SCRIPT(skin_style_set("BOX_STATS"), left, 0, right, bottom, "");
    content->add_child(made.box, true);
    auto *heading = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 1, -1, 19,
                                  (std::string(team.get_name(true).c_str()) + title).c_str());
    set_script_text_flags(heading, LABEL_LEFT);
    made.box->add_child(heading, true);
    // These coordinates count from the box, not from the content, which is why box_width is used
    // and not right. The grid starts at 22, under the heading that ends at 19.
    made.grid = new WM_GRID(2, 22, box_width - 4, box_height - 3, STATS_ROW_HEIGHT, 1, STATS_TITLE_WIDTHS,
                            skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), skin_style_set("TABLE_SCROLLBAR"));
    made.grid->set_cell_text(0, 0, grid_title, skin_style_set("PANEL_PROFILE_LABEL"));
    // The title in row 0 was written with the single column given to the constructor. The three
    // columns are set after it, for the rows that follow.
    made.grid->set_column_widths(3, STATS_ROW_WIDTHS);
    made.box->add_child(made.grid, true);
    return made;
}

// Bold affects the label alone; the value keeps its plain style. The row count moves on even when
// the grid returns no cell, so later rows keep their places.
void add_stats_row(STATS_BOX *box, const char *label, const std::string &value, bool bold)
{
    WM_SCRIPT *name = box->grid->set_cell_text(0, box->row, label,
                                               skin_style_set(bold ? "VERDANA_BLACK_BOLD" : "PANEL_PROFILE_LABEL"));
    if (name)
        set_script_text_flags(name, LABEL_LEFT);
    // Left-aligned: where the column is too narrow for a rank's sub league
    // name, the name runs out of sight, never the figure.
    if (WM_SCRIPT *shown = box->grid->set_cell_text(1, box->row, value.c_str(), skin_style_set("VERDANA_BLACK")))
        set_script_text_flags(shown, LABEL_LEFT);
    ++box->row;
}

// A game of the team's regular season, with whether the team won it.
bool counted_team_game(const WORLD &world, const SCHEDULED_GAME &game, const TEAM &team, bool *won, bool *at_home)
{
    // Deleted, unplayed and non-regular games drop out, as do games outside the team's league.
    // When the function returns false, won and at_home have not been written.
    if (game.deleted || !game.played || game.game_type != GT_REGULAR
        || !world.game_belongs_to_league(game, team.league_id))
        return false;
    // Index 1 is the home side and index 0 the away side. With runs0 at 3 and runs1 at 5, the home
    // team gets won as true and the away team gets false.
    if (game.home_team == team.team_id) {
        *won = game.runs1 > game.runs0;
        *at_home = true;
    } else if (game.away_team == team.team_id) {
        *won = game.runs0 > game.runs1;
        *at_home = false;
    } else {
        return false;
    }
    return true;
}

// The opponents' starters' hand (1 right, 2 left) or the last ten games,
// walking the schedule from its last game.
void walked_record(const WORLD &world, const TEAM &team, int throws, int limit, int *wins, int *losses)
{
    *wins = *losses = 0;
    const DATABASE *database = app_state.database;
    // Going backwards makes a limit pick the latest counted games in schedule order. Skipped games
    // do not use up the limit.
    for (int32_t k = world.schedule.count() - 1; k >= 0; --k) {
        // A limit of 0 means the whole schedule.
        if (limit > 0 && *wins + *losses >= limit)
            break;
        const SCHEDULED_GAME *game = world.schedule.get(k);
        bool won = false, at_home = false;
        if (!game || !counted_team_game(world, *game, team, &won, &at_home))
            continue;
        // A throws value of 0 turns the hand filter off, and then no starter is looked up.
        if (throws != 0) {
            // The opponent's starter is wanted, so a home game takes the away side's starter0 and
            // a road game takes starter1. A game whose starter can't be found counts for neither
            // hand.
            const PLAYER *starter = database ? database->get_player(at_home ? game->starter0 : game->starter1) : nullptr;
            if (!starter || starter->throws != throws)
                continue;
        }
        ++(won ? *wins : *losses);
    }
}

std::string record_text(int wins, int losses)
{
    // The cast keeps this from being an integer division, where 6 of 10 would give 0 and not 0.6.
    // A team without games gets 0 and no division by zero.
    const double pct = wins + losses > 0 ? static_cast<double>(wins) / (wins + losses) : 0;
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + double_to_string(pct, 3).c_str() + " PCT";
}

std::string ordinal(int32_t value)
{
    return get_ordinal_text(value).c_str();
}

std::string rank_text(const LEAGUE &league, TEAM &team, const TEAM_RANK_ROW &row)
{
    PTRARRAY list;
    // The list holds the teams of this team's sub league, so the rank is a place within that and
    // not within the whole league.
    league.build_team_list(&list, row.code, team.sub_league_id);
    bool tied = false;
    const int rank = get_team_stat_rank(list, team.team_id, row.code, &tied);
    // Read only after the list and the rank have been worked out for row.code. The field belongs
    // to the team and is shared by all rows, so each row has to take its value before the next
    // code is handled.
    const double value = team.sort_value;
    // Whole-number statistics are cut to a long so that they show without a decimal point.
    std::string text = row.decimals > 0 ? std::string(double_to_string(value, row.decimals).c_str())
                                        : std::to_string(static_cast<long>(value));
    text += " - ";
    if (tied)
        text += " tied for ";
    text += ordinal(rank) + " ";
    const SUB_LEAGUE *sub_league = league.get_sub_league(team.sub_league_id);
    // A sub league without a name leaves the text ending at the rank.
    if (sub_league && !sub_league->name.is_empty())
        text += std::string(" in ") + sub_league->name.c_str();
    return text;
}

}  // namespace

void TEAM_PAGE::create_team_batting_leaders_view()
{
    // Batting has no filter, so the choice and the remaining list arguments are 0.
    leaders_boxes_filled = build_family_board(frame->content(), FAMILY_BOARD::TEAM_BATTING, 0,
                                              [&](PTRARRAY *list, int code) { team->build_leader_list(list, code, 0, 0, 0); });
}

void TEAM_PAGE::create_team_pitching_leaders_view()
{
    const int32_t choice = stats_choices.stats_players_choice;
    static const char *const TEXTS[4] = {"Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies",
                                         "All Pitchers"};
    WM_SCREEN_OBJECT *content = frame->content();
    // A stored choice outside 0 to 3 would read past TEXTS, so it leaves the caption at "Players:
    // " alone.
    WM_MENU *menu =
        team_leaders_menu(0, std::string("Players: ") + (choice >= 0 && choice <= 3 ? TEXTS[choice] : ""));
    // The item's value is its index in TEXTS, which is also the number compared with
    // stats_players_choice for the caption.
    for (int k = 0; k < 4; ++k)
        add_team_leaders_item(menu, TEXTS[k], TP_STATS_PLAYERS, k, false);
    content->add_child(menu, true);
    // The choice goes in twice: the board gets it for itself, and the callback passes it to the
    // team's list builder.
    leaders_boxes_filled =
        build_family_board(content, FAMILY_BOARD::TEAM_PITCHING, choice,
                           [&](PTRARRAY *list, int code) { team->build_leader_list(list, code, 0, choice, 0); });
}

void TEAM_PAGE::create_team_fielding_leaders_view()
{
    WORLD *world = get_loaded_world();
    if (!world || !world->get_league(team->league_id))
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
    // The pitching board opens on its first choice after this one.
    stats_choices.stats_players_choice = 0;
    // Position 0 stands for all positions combined; 1 to 9 are single positions.
    const int32_t position = stats_choices.stats_position_choice;
    WM_SCREEN_OBJECT *content = frame->content();
    WM_MENU *menu = team_leaders_menu(
        0, std::string("Position: ") + (position == 0 ? "Combined" : leaders_position_name(position)));
    add_team_leaders_item(menu, "Combined", TP_STATS_POSITION, 0, false);
    // Only the first position asks for a separator, which sets the nine apart from Combined.
    for (int p = 1; p <= 9; ++p)
        add_team_leaders_item(menu, leaders_position_name(p), TP_STATS_POSITION, p, p == 1);
    content->add_child(menu, true);
    // The position reaches the list builder through the callback, while the board itself is built
    // with choice 0.
    leaders_boxes_filled =
        build_family_board(content, FAMILY_BOARD::TEAM_FIELDING, 0,
                           [&](PTRARRAY *list, int code) { team->build_leader_list(list, code, position, 0, 0); });
}

void TEAM_PAGE::create_team_stats_view()
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(team->league_id) : nullptr;
    // A team outside every league has no standing or ranks to show.
    if (!league)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, bottom = content->height - 1;
    // Each box is a third of the width less 4, with gaps of 4. At a width of 900 a box is 296
    // wide, and the three run from 0 to 296, 300 to 596 and 600 to 896.
    const int box = width / 3 - 4;

    STATS_BOX record = add_stats_box(content, *team, 0, box, bottom, " Record", "Team Record");
    // This line shows the wins, losses, percentage and games behind already stored on the team,
    // while the splits below are computed for this view.
    add_stats_row(&record, "Overall record",
                  std::to_string(team->w) + "-" + std::to_string(team->l) + ", " + double_to_string(team->pct, 3).c_str()
                      + " PCT, " + decimal_games_behind_text(team->gb) + " GB",
                  true);
    add_stats_row(&record, "Position in Division", ordinal(team->pos) + " place", true);
    if (league->num_wild_cards != 0) {
        // The team's pos is read twice with different meanings: above as the division place, and
        // here, after the playoff standings are computed, as the wild card place, where 0 marks a
        // division leader. compute_standings must follow the read so that pos is a division place
        // again for later users.
        league->compute_playoff_standings();
        add_stats_row(&record, "Position in Wildcard",
                      team->pos == 0 ? std::string("None, leads Division") : ordinal(team->pos) + " place", true);
        league->compute_standings();
    }
    const struct {
        const char *label;
        int kind;
    } splits[] = {{"At home", 1}, {"On the road", 2}, {"Extra-inning games", 3}, {"One-run games", 4}};
    // One record is reused for all splits and months, so each result has to be shown before the
    // next call.
    TEAM_SEASON_RECORD split;
    for (const auto &entry : splits) {
        team->compute_split_record(&split, GT_REGULAR, entry.kind, 0, nullptr);
        add_stats_row(&record, entry.label, record_text(split.w, split.l), false);
    }
    int wins = 0, losses = 0;
    // The third argument is the starter's hand and the fourth the game limit: 2 and 1 take left
    // and right over the whole season, and 0 with 10 takes the last ten games against any starter.
    walked_record(*world, *team, 2, 0, &wins, &losses);
    add_stats_row(&record, "Versus left-handed SP", record_text(wins, losses), false);
    walked_record(*world, *team, 1, 0, &wins, &losses);
    add_stats_row(&record, "Versus right-handed SP", record_text(wins, losses), false);
    walked_record(*world, *team, 0, 10, &wins, &losses);
    add_stats_row(&record, "Last 10 games", record_text(wins, losses), false);
    for (int month = 1; month <= 12; ++month) {
        // Month kinds follow the four splits above: January is 5, June 10 and December 16.
        team->compute_split_record(&split, GT_REGULAR, 4 + month, 0, nullptr);
        // Months in which the team has no result are left out, so the box lists only months with
        // games.
        if (split.w + split.l > 0)
            add_stats_row(&record, (std::string("In ") + get_month_name(month, true).c_str()).c_str(),
                          record_text(split.w, split.l), false);
    }

    STATS_BOX batting =
        add_stats_box(content, *team, box + 4, 2 * box + 4, bottom, " Batting Stats", "Team Batting Stats & Rankings");
    for (const TEAM_RANK_ROW &row : TEAM_BATTING_RANKS)
        add_stats_row(&batting, row.label, rank_text(*league, *team, row), false);
    STATS_BOX pitching = add_stats_box(content, *team, 2 * box + 8, 3 * box + 8, bottom, " Pitching & Defense Stats",
                                       "Team Pitching and Defense Stats & Rankings");
    for (const TEAM_RANK_ROW &row : TEAM_PITCHING_RANKS)
        add_stats_row(&pitching, row.label, rank_text(*league, *team, row), false);
}

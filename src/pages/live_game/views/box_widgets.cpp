// box_widgets.cpp - the broadcast view's quick box scores of both lineups
// and its side-by-side information on both teams.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "model/people/batting_lines.h"
#include "model/leagues/league.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// Pixel heights for the team information grid. It is created at the first height, drops to the
// second for one blank separator row, and must be set back before more text rows are written.
constexpr int TEAM_INFO_ROW_HEIGHT = 13, SEPARATOR_ROW_HEIGHT = 4;

// Codes 2 and 3 are left-handed and switch hitters; any other value, zero included, reads as "R".
const char *bats_text(const PLAYER &player)
{
    switch (player.bats) {
    case 2: return "L";
    case 3: return "S";
    default: return "R";
    }
}

// The season's average and OPS of a batting line.
template <typename LINE> void line_rates(const LINE &line, double *average, double *ops)
{
    *average = *ops = 0;
    // The on-base part divides by at-bats, walks, hit by pitch and sacrifice flies, the slugging
    // part by at-bats alone, so each has its own zero check. With 100 at-bats, 30 hits, 6 doubles,
    // 1 triple, 4 homers and 10 walks: 30/100 = .300, slugging 50/100 = .500, on base 40/110 =
    // .364, OPS .864.
    const double on_base_chances = line.ab + line.bb + line.hp + line.sf;
    // Hits already count one base for each hit, so a double adds one more, a triple two and a
    // homer three. The cast and the 2.0 keep both divisions out of integer arithmetic.
    if (line.ab > 0) {
        *average = static_cast<double>(line.h) / line.ab;
        *ops = (line.h + line.d + 2.0 * line.t + 3.0 * line.hr) / line.ab;
    }
    // Added to the slugging part rather than assigned. A batter with one walk and no at-bats skips
    // the block above and still gets an OPS of 1.000, with an average of 0.
    if (on_base_chances > 0)
        *ops += (line.h + line.bb + line.hp) / on_base_chances;
}

// The season's average and OPS by the league's state.
void season_rates(PLAYER &player, const LEAGUE *league, double *average, double *ops)
{
    // The load has to come first: it refreshes the player's own batting_totals, which line_rates
    // then reads. Calling this therefore changes the player's shared totals, not just the two
    // results.
    load_shown_season_batting(player, league);
    line_rates(player.batting_totals, average, ops);
}

// Fills one batter's row across the 11 columns that build_quick_box_widget heads: number, name,
// seven counts for today, then two season rates. A column added or moved here has to be changed in
// the headings and weights there too.
void fill_box_row(WM_GRID *grid, int row, PLAYER &player, const LEAGUE *league, bool due_up)
{
    const WM_STYLE_SET *line_style = get_style_set(nullptr, "STAT_LINE");
    const WM_STYLE_SET *header_style = get_style_set(nullptr, "STAT_HEADER");
    // Row 0 holds the headings, so the grid row is also the place in the batting order, counted
    // from 1.
    grid->set_cell_text(0, row, std::to_string(row).c_str(), line_style);
    // The position comes from game_position, the one held in this game; the bench lists further
    // down use the player's regular position field instead.
    const std::string caption = std::string(bats_text(player)) + " "
                                + player.get_initial_and_last_name().c_str() + ", "
                                + get_position_abbreviation(player.game_position).c_str();
    // The batter due up is marked by giving his name the heading style; his figures keep the
    // ordinary line style. The player id travels with the command, so the click can tell whose
    // page to open.
    WM_BUTTON *link = grid->set_cell_button(1, row, caption.c_str(),
                                            due_up ? header_style : line_style,
                                            page_owner_callback, GAME_COMMAND_OPEN_PLAYER,
                                            player.player_id, BUTTON_ON_RELEASE);
    if (link)
        link->button_flags |= BUTTON_CAPTION_LEFT;
    // Null when the player has no batting line for this game; the counts then show as zeros
    // instead of being left blank.
    const BASIC_BATTING_STATS *today = player.cur_game_batting_line;
    // The order must follow the headings AB, R, H, BI, HR, BB, K, since the loop below places the
    // values by index from column 2 to column 8.
    const int counts[] = {today ? today->ab : 0, today ? today->r : 0,  today ? today->h : 0,
                          today ? today->rbi : 0, today ? today->hr : 0, today ? today->bb : 0,
                          today ? today->k : 0};
    for (int i = 0; i < 7; ++i)
        grid->set_cell_text(2 + i, row, std::to_string(counts[i]).c_str(), line_style);
    double average = 0, ops = 0;
    season_rates(player, league, &average, &ops);
    grid->set_cell_text(9, row, rate_to_text_3(average), line_style);
    grid->set_cell_text(10, row, rate_to_text_3(ops), line_style);
}

} // namespace

// Chooses which season line a widget shows and leaves it in the player's batting_totals, where
// season_rates picks it up. Whatever totals were there before are replaced, so read them before
// loading another split.
void load_shown_season_batting(PLAYER &player, const LEAGUE *league)
{
    // Without a league the id is 0 and the state counts as the regular season, so the overall
    // season line is used.
    const int32_t league_id = league ? league->league_id : 0;
    const uint8_t state = league ? league->league_state : LEAGUE_STATE_REGULAR_SEASON;
    if (state == LEAGUE_STATE_PLAYOFFS)
        player.get_batting_stats_by_type(SPLIT_PLAYOFFS, league_id, 0, 0, 0);
    else if (state == LEAGUE_STATE_SPRING_TRAINING)
        player.get_batting_stats_by_type(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
    else
        player.calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
}

// The pitching counterpart, with the same choice by league state. The result lands in
// pitching_totals, which add_bench_lists reads right after the call.
void load_shown_season_pitching(PLAYER &player, const LEAGUE *league)
{
    const int32_t league_id = league ? league->league_id : 0;
    const uint8_t state = league ? league->league_state : LEAGUE_STATE_REGULAR_SEASON;
    if (state == LEAGUE_STATE_PLAYOFFS)
        player.get_pitching_stats_by_type(SPLIT_PLAYOFFS, league_id, 0, 0, 0);
    else if (state == LEAGUE_STATE_SPRING_TRAINING)
        player.get_pitching_stats_by_type(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
    else
        player.calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
}

// Builds in stages, so that missing data still leaves a usable widget: the frame and title come
// first, the grid and headings need a game, and the player rows need a team and the loaded
// database as well.
void build_quick_box_widget(GAME_PAGE &page, int widget, int x, int y)
{
    // Side 0 is the visitor; any other widget number passed in is treated as the home side.
    const TEAM *team = page.game ? page.game->teams[widget == WIDGET_QUICKBOX_VISITOR ? 0 : 1]
                                 : nullptr;
    const std::string title =
        "  " + std::string(team ? team->get_name(true).c_str() : "") + " Quick Box-Scores";
    const WIDGET_BOX box = create_widget_frame(page, widget, x, y, upper_cased_latin1(title).c_str(), 0);
    // The frame was asked for no buttons of its own (the 0 above), so a box marked manual gets its
    // size and close buttons here.
    if (box.manual)
        add_widget_size_buttons(box.panel, widget, box.width, WIDGET_CLOSE, 2);
    if (!page.game)
        return;
    // One weight per column, matching the 11 passed to the grid. They add up to 18, of which the
    // name column holds 6, a third.
    static const int16_t weights[] = {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    auto *grid = new WM_GRID(8, 28, box.width - 11, box.height - 8, 12, 11, weights,
                             get_style_set(nullptr, "STAT_GRID"), nullptr);
    box.panel->add_child(grid, true);
    const WM_STYLE_SET *header_style = get_style_set(nullptr, "STAT_HEADER");
    const char *headings[] = {"#", "Player", "AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"};
    for (int column = 0; column < 11; ++column)
        grid->set_cell_text(column, 0, headings[column], header_style);
    const int side = widget == WIDGET_QUICKBOX_VISITOR ? 0 : 1;
    const GAME &game = *page.game;
    DATABASE *database = get_loaded_database();
    if (!team || !database)
        return;
    // A slot whose id finds no player leaves its row blank, and the batters below keep their own
    // numbers. The order position counts from 0: a value of 3 marks slot 3, shown in row 4.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        PLAYER *player = database->get_player(team->batting_order[slot].player_id);
        if (player)
            fill_box_row(grid, slot + 1, *player, game.league,
                         game.batting_order_pos[side] == slot);
    }
}

// Counts the bench for the compact view. Roster entries must not be null, which active_roster
// ensures by skipping empty ones. The tests match those in add_bench_lists, so the compact counts
// and the expanded lists agree; keep them in step.
TEAM_INFO_COUNTS count_team_bench(const std::vector<const PLAYER *> &roster, const TEAM &team)
{
    TEAM_INFO_COUNTS counts;
    for (const PLAYER *player : roster) {
        // Position 1 is the pitcher. Anyone else can only add to the pinch hitters, so the
        // continue keeps him out of the reliever tests.
        if (player->position != 1) {
            if (player->is_available_to_play(false))
                ++counts.pinch_hitters;
            continue;
        }
        if (team.get_pitching_staff_role(player->player_id) == 1)
            continue;   // a starter is never a reliever
        // The two availability tests are separate, so a reliever who passes both is counted in
        // both figures. With five passing the first and three of them the second, the rows read 5
        // and 3.
        if (player->is_available_to_play(false))
            ++counts.relievers;
        if (player->is_available_to_play(true))
            ++counts.rested_relievers;
    }
    return counts;
}

namespace {

// Asks the team to work out its active roster first, then copies the player pointers out of
// team->players. The copy lets the caller walk the list several times without asking again; the
// players themselves are not copied.
std::vector<PLAYER *> active_roster(TEAM *team)
{
    std::vector<PLAYER *> roster;
    team->get_active_roster(false);
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (auto *player = static_cast<PLAYER *>(team->players.get(i)))
            roster.push_back(player);
    return roster;
}

// The percentage is read from the team's stored pct, not worked out here from wins and losses.
std::string record_text(const TEAM &team)
{
    return std::string(team.name.c_str()) + " (" + std::to_string(team.w) + "-"
           + std::to_string(team.l) + ", " + rate_to_text_3(team.pct) + ")";
}

void add_link(WM_GRID *grid, int column, int row, const std::string &caption, int32_t player_id)
{
    WM_BUTTON *link = grid->set_cell_button(column, row, caption.c_str(),
                                            get_style_set(nullptr, "STAT_LINE"),
                                            page_owner_callback, GAME_COMMAND_OPEN_PLAYER,
                                            player_id, BUTTON_ON_RELEASE);
    if (link)
        link->button_flags |= BUTTON_CAPTION_LEFT;
}

// The expanded lists of one side: its pinch hitters, then its rested
// relievers, down its own column.
void add_bench_lists(WM_GRID *grid, int column, int first_row,
                     const std::vector<PLAYER *> &roster, const TEAM &team, const LEAGUE *league)
{
    // Each list grows with the number of players who pass its tests, so the second heading has no
    // fixed row; the local row counter carries the position on.
    const WM_STYLE_SET *header_style = get_style_set(nullptr, "STAT_HEADER");
    int row = first_row;
    grid->set_cell_text(column, row++, "Pinch Hitters:", header_style);
    for (PLAYER *player : roster) {
        if (player->position == 1 || !player->is_available_to_play(false))
            continue;
        // Both rates are worked out together, but only the OPS goes into the caption.
        double average = 0, ops = 0;
        season_rates(*player, league, &average, &ops);
        add_link(grid, column, row++,
                 std::string(bats_text(*player)) + " " + player->get_last_name() + ", "
                     + get_position_name(player->position, false, false).c_str() + ", "
                     + rate_to_text_3(ops) + " OPS",
                 player->player_id);
    }
    ++row;
    grid->set_cell_text(column, row++, "Rested Relievers:", header_style);
    for (PLAYER *player : roster) {
        // Leaves out position players, starters (role 1) and pitchers who fail the stricter
        // availability test, as the rested count does.
        if (player->position != 1 || team.get_pitching_staff_role(player->player_id) == 1
            || !player->is_available_to_play(true))
            continue;
        load_shown_season_pitching(*player, league);
        const PITCHING_STATS &line = player->pitching_totals;
        // ipf holds thirds of an inning on top of the whole innings in ip. With ip 6, ipf 2 and 3
        // earned runs, that is 6.667 innings and 27 / 6.667 = 4.05. A pitcher without innings
        // shows an ERA of 0, avoiding a division by zero.
        const double innings = line.ip + line.ipf / 3.0;
        const double era = innings > 0 ? line.er * 9.0 / innings : 0;
        add_link(grid, column, row++,
                 std::string(player->throws == 2 ? "L" : "R") + "HP " + player->get_last_name()
                     + ", " + double_to_text_2(era) + " ERA",
                 player->player_id);
    }
}

} // namespace

void build_team_info_widget(GAME_PAGE &page, int x, int y)
{
    const WIDGET_BOX box = create_widget_frame(page, WIDGET_TEAM_INFO, x, y, "TEAM INFO",
                                               WIDGET_MINIMISE | WIDGET_MAXIMISE | WIDGET_CLOSE);
    TEAM *teams[2] = {page.game ? page.game->teams[0] : nullptr,
                      page.game ? page.game->teams[1] : nullptr};
    // Both teams are needed, as each row below pairs the two; otherwise just the empty frame
    // remains.
    if (!teams[0] || !teams[1])
        return;
    // Any size above 0 swaps the three bench counts for the full name lists at the bottom.
    const bool expanded = app_state.local_user.widget_size[WIDGET_TEAM_INFO] > 0;
    // The grid changes its columns while it is being filled: two halves for the team records, four
    // columns for label and figure pairs, then two halves again for the bench lists.
    static const int16_t halves[] = {1, 1};
    static const int16_t pairs[] = {2, 1, 2, 1};
    auto *grid = new WM_GRID(8, 22, box.width - 2, box.height - 2, TEAM_INFO_ROW_HEIGHT, 2, halves,
                             get_style_set(nullptr, "STAT_GRID_NR"), nullptr);
    box.panel->add_child(grid, true);
    const WM_STYLE_SET *yellow = get_style_set(nullptr, "VERDANA_YELLOW");
    const WM_STYLE_SET *header_style = get_style_set(nullptr, "STAT_HEADER");
    const WM_STYLE_SET *line_style = get_style_set(nullptr, "STAT_LINE");
    for (int side = 0; side < 2; ++side)
        grid->set_cell_text(side, 0, record_text(*teams[side]).c_str(), yellow);
    grid->set_column_widths(4, pairs);
    std::vector<PLAYER *> rosters[2] = {active_roster(teams[0]), active_roster(teams[1])};
    int row = 1;
    // Side 0 fills columns 0 and 1, side 1 columns 2 and 3, with the label repeated for both. The
    // row counter is captured by reference, so each call moves on to the next free row.
    auto add_pair_row = [&](const char *label, const std::string values[2]) {
        for (int side = 0; side < 2; ++side) {
            grid->set_cell_text(2 * side, row, label, header_style);
            grid->set_cell_text(2 * side + 1, row, values[side].c_str(), line_style);
        }
        ++row;
    };
    if (!expanded) {
        // The iterator pairs build new vectors of const pointers, because a vector of PLAYER
        // pointers does not convert to one of const PLAYER pointers.
        const TEAM_INFO_COUNTS counts[2] = {
            count_team_bench({rosters[0].begin(), rosters[0].end()}, *teams[0]),
            count_team_bench({rosters[1].begin(), rosters[1].end()}, *teams[1])};
        std::string values[2];
        for (int side = 0; side < 2; ++side)
            values[side] = std::to_string(counts[side].pinch_hitters);
        add_pair_row("Available PH", values);
        for (int side = 0; side < 2; ++side)
            values[side] = std::to_string(counts[side].relievers);
        add_pair_row("Available Relievers", values);
        for (int side = 0; side < 2; ++side)
            values[side] = std::to_string(counts[side].rested_relievers);
        add_pair_row("Rested Relievers", values);
    }
    struct FIGURE {
        const char *label;
        std::string (*text)(const TEAM &team);
    };
    // Shown from top to bottom in this order. The lambdas capture nothing, so they fit a plain
    // function pointer, and another figure needs just another entry.
    static const FIGURE figures[] = {
        {"Batting AVG", [](const TEAM &t) { return std::string(rate_to_text_3(t.season_stats.batting.avg)); }},
        {"Runs Scored", [](const TEAM &t) { return std::to_string(t.season_stats.batting.r); }},
        {"Home Runs", [](const TEAM &t) { return std::to_string(t.season_stats.batting.hr); }},
        {"Team ERA", [](const TEAM &t) { return std::string(double_to_text_2(t.season_stats.pitching.era)); }},
        {"Bullpen ERA",
         [](const TEAM &t) { return std::string(double_to_text_2(t.season_stats.bullpen_pitching.era)); }},
        {"Team DEF", [](const TEAM &t) { return std::string(rate_to_text_3(t.get_defensive_efficiency())); }},
    };
    for (const FIGURE &figure : figures) {
        const std::string values[2] = {figure.text(*teams[0]), figure.text(*teams[1])};
        add_pair_row(figure.label, values);
    }
    // A thin separator row, then the rows return to their height and the
    // grid to its two halves.
    grid->set_row_height(SEPARATOR_ROW_HEIGHT);
    grid->set_cell_text(0, row, " ", get_style_set(nullptr, "BLANK"));
    grid->set_row_height(TEAM_INFO_ROW_HEIGHT);
    ++row;
    grid->set_column_widths(2, halves);
    if (!expanded)
        return;
    // Both sides start at the same row, since it is passed by value and one side's list does not
    // push the other's down.
    for (int side = 0; side < 2; ++side)
        add_bench_lists(grid, side, row, rosters[side], *teams[side], page.game->league);
}

// player_info_widgets.cpp - widgets 6 and 7 of the broadcast view: the
// pitcher on the mound and the batter at the plate, each with his name as
// a link, his photo, a line of his season and of today, his ratings with
// those against the other's hand and, expanded, his lines by period, place
// and month and the splits that match the situation.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// Builds the pitcher and batter widgets through one entry point, build_player_info_widget, which
// picks the player, gathers the game's circumstances in a WIDGET_CONTEXT and calls the builder of
// each section. The statistics pass through the player object itself: a calc or get call leaves
// its result in pitching_totals or batting_totals, and the row must be written before the next
// call replaces it. Building a widget therefore changes those totals on the player. The lists of
// opponents' lines are kept on the page between calls.
constexpr int SPLIT_HOME = 25, SPLIT_ROAD = 26, SPLIT_MONTH_BASE = 5;
// The last season, itself included, for which a historical league's fifth row shows real totals.
constexpr int LAST_REAL_YEAR = 2011;

// A cell's text, aligned; a null style name leaves the grid's own.
void put(WM_GRID *grid, int column, int row, const std::string &text, const char *style,
         LABEL_ALIGN align = ALIGN_RIGHT)
{
    WM_SCRIPT *label = grid->set_cell_text(column, row, text.c_str(), get_style_set(nullptr, style));
    if (!label)
        return;
    // Both bits go first so that only the wanted side remains; centred text leaves both clear.
    label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
    if (align == ALIGN_LEFT)
        label->label_flags |= LABEL_LEFT;
    else if (align == ALIGN_RIGHT)
        label->label_flags |= LABEL_RIGHT;
}

// Writes the text of a rating and takes its style from the numeric value on the same scale. The
// third scale has its own style function, so scale and style must be switched together.
void put_rating(WM_GRID *grid, int column, int row, int internal_rating, bool third_scale)
{
    const RATING_SCALE scale = third_scale ? rating_scales.other : rating_scales.actual;
    const int32_t value = UTILITY_FUNCTIONS::get_rating_value(scale, internal_rating);
    WM_SCRIPT *label = grid->set_cell_text(
        column, row, UTILITY_FUNCTIONS::get_rating_string(scale, internal_rating).c_str(),
        third_scale ? get_grid_entry_value_style_3(value) : get_grid_entry_value_style(value));
    if (label) {
        label->label_flags &= ~LABEL_LEFT;
        label->label_flags |= LABEL_RIGHT;
    }
}

// Fills the row from column 0. The first heading stands over the row labels and is left-aligned
// like them; the others are right-aligned over their figures.
void put_headings(WM_GRID *grid, int row, const std::vector<std::string> &headings,
                  const char *style)
{
    for (size_t i = 0; i < headings.size(); ++i)
        put(grid, static_cast<int>(i), row, headings[i], style, i == 0 ? ALIGN_LEFT : ALIGN_RIGHT);
}

// The number of columns is the number of weights, so a caller sets both with one list. The grid is
// added to the panel before it is returned, and the callers fill it afterwards.
WM_GRID *add_grid(WM_SCREEN_OBJECT *panel, int left, int top, int right, int bottom, int row_height,
                  const std::vector<int16_t> &weights, const char *style)
{
    auto *grid = new WM_GRID(left, top, right, bottom, row_height, static_cast<int>(weights.size()),
                             weights.data(), get_style_set(nullptr, style), nullptr);
    panel->add_child(grid, true);
    return grid;
}

// The digit after the point counts outs and is not a decimal fraction: 6 innings and 2 outs give
// 6.2.
std::string innings_text(int32_t ip, int32_t outs)
{
    return std::to_string(ip) + "." + std::to_string(outs);
}

std::string average_text(double value)
{
    return rate_to_text_3(value);
}

// Goes by the league's state, while period_label goes by the type of the game being played.
// Without a league it is the regular season.
const char *shown_season_label(const LEAGUE *league)
{
    const uint8_t state = league ? league->league_state : LEAGUE_STATE_REGULAR_SEASON;
    if (state == LEAGUE_STATE_PLAYOFFS)
        return "Playoffs";
    if (state == LEAGUE_STATE_SPRING_TRAINING)
        return "Spring";
    return "Season";
}

// The label is a borrowed pointer, so a text that is not a literal must outlive the struct.
struct SITUATION_SPLIT {
    const char *label;
    int split;
};

// Tests the loaded bases, the empty bases and a lone runner on first in turn; what is left has a
// runner on second or third. Runners on first and third, for example, give the scoring position
// split, 42.
SITUATION_SPLIT runners_split(const GAME &game)
{
    const bool first = game.runner[0], second = game.runner[1], third = game.runner[2];
    if (first && second && third)
        return {"Bases loaded", 50};
    if (!first && !second && !third)
        return {"Bases Empty", 43};
    if (first && !second && !third)
        return {"Runner on 1st", 44};
    return {"Scoring Pos.", 42};
}

// Each test relies on the ones before it, so only upper bounds are needed: inning 9 gives split 37
// and inning 10 gives 38.
SITUATION_SPLIT inning_split(int inning)
{
    if (inning <= 3)
        return {"Inning 1-3", 35};
    if (inning <= 6)
        return {"Inning 4-6", 36};
    if (inning <= 9)
        return {"Inning 7-9", 37};
    return {"Inning 10+", 38};
}

}   // namespace

std::string pitcher_status_text(int pitches, int limit)
{
    std::string word = "OK ";
    // The higher threshold is tested first, because a count above it is above the plain limit too.
    // With a limit of 100, up to 100 pitches is OK, 101 to 120 is Tired and 121 is Exhausted.
    if (limit > 0 && pitches > round_to_int(1.2 * limit))   // 0: no allowance set
        word = "Exhausted";
    else if (limit > 0 && pitches > limit)
        word = "Tired";
    return word + "(" + std::to_string(pitches) + " Pitches)";
}

// Describes the count from the side of the player shown: at 0-2 the pitcher is ahead and the
// batter behind. The split's number follows the label, and split may be null when only the text is
// wanted.
std::string count_split_label(int balls, int strikes, bool for_pitcher, int *split)
{
    struct ROW {
        const char *label;
        int split;
    };
    ROW row{"", 0};
    // The first pitch and the full count come before the comparisons, since 3-2 would otherwise be
    // taken as more balls than strikes. Once the unequal counts are gone only 2-2 and 1-1 remain,
    // so the last branch needs no test.
    if (balls == 0 && strikes == 0)
        row = {"First Pitch", 52};
    else if (balls == 3 && strikes == 2)
        row = {"Full Count", 63};
    else if (balls < strikes)
        row = for_pitcher ? ROW{"Ahead in Count", 65} : ROW{"Behind in Count", 64};
    else if (balls > strikes)
        row = for_pitcher ? ROW{"Behind in Count", 64} : ROW{"Ahead in Count", 65};
    else if (balls == 2)
        row = {"Count 2-2", 60};
    else
        row = {"Count 1-1", 56};
    if (split)
        *split = row.split;
    return row.label;
}

namespace {

// The opponents' plate appearances against one pitcher, from every
// player's stored lines; the page keeps them while the pitcher and the
// count of stored lines stay.
const std::vector<SHORT_BATTING_STATS *> &opponent_lines(GAME_PAGE &page, const PLAYER &pitcher)
{
    DATABASE *database = app_state.database;
    // Counting the stored lines is the price of each call, even when the kept list can be used. A
    // new line for any player changes the sum and so causes a rebuild.
    size_t count = 0;
    if (database)
        for (int32_t i = 0; i < database->players_by_id.count(); ++i)
            if (const PLAYER *player = database->players_by_id.get(i))
                count += static_cast<size_t>(player->at_bat_lines.count());
    if (page.opponent_lines_pitcher == pitcher.player_id && page.opponent_lines_count == count)
        return page.opponent_lines;
    // The key is stored before the test for a database, so without one the empty list is kept
    // under a count of 0 until a database brings lines.
    page.opponent_lines_pitcher = pitcher.player_id;
    page.opponent_lines_count = count;
    page.opponent_lines.clear();
    if (!database)
        return page.opponent_lines;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        for (int32_t k = 0; k < player->at_bat_lines.count(); ++k) {
            SHORT_BATTING_STATS *line = player->at_bat_lines.get(k);
            if (line && line->opponent_player_id == pitcher.player_id) {
                // The flat list no longer shows whose line it is, so the batter's id is written
                // into the line. This changes the player's stored line, because the list holds
                // pointers and not copies.
                line->player_id = player->player_id;
                page.opponent_lines.push_back(line);
            }
        }
    }
    return page.opponent_lines;
}

}   // namespace

// Gives code outside this file the same kept list. The reference is to the page's own vector, so
// asking for another pitcher refills it under whoever still holds it.
const std::vector<SHORT_BATTING_STATS *> &pitcher_opponent_lines(GAME_PAGE &page,
                                                                 const PLAYER &pitcher)
{
    return opponent_lines(page, pitcher);
}

namespace {

// Made once for each build and passed by reference to the section builders. It refers to the page
// and the game without owning them, so it must not be kept beyond the build.
struct WIDGET_CONTEXT {
    GAME_PAGE &page;
    const GAME &game;
    // Null when the game has no league; league_id is then 0.
    const LEAGUE *league;
    int32_t league_id;
    int month;
    bool home;   // the player's side is the home side
    bool playoff_game, spring_game;
};

// The row label and line of the fifth period row: the real totals of an
// old historical league, the season in a playoff game, else the month.
std::string period_five_label(const WIDGET_CONTEXT &c)
{
    // The word Real is also a signal: both period loaders compare this function's result with it
    // to choose the source. Changing the text here means changing it there. It is returned only
    // with a league present, which is why the pitching loader may read the league's year without a
    // test.
    if (c.league && c.league->historical_league && c.league->season_year <= LAST_REAL_YEAR)
        return "Real";
    if (c.playoff_game)
        return "Season";
    return get_month_name(c.month, true).c_str();
}

// Leaves the figures for one row in pitching_totals. The row numbers must stay in step with
// period_label, or figures would appear under the wrong heading. Rows 1 to 5 are the stored
// periods, and anything else is today.
void load_pitching_period(PLAYER &pitcher, const WIDGET_CONTEXT &c, int row)
{
    const int32_t id = c.league_id;
    switch (row) {
    // The year before the league's current season, or year 0 when there is no league.
    case 1: pitcher.calc_pitching_stats_for_year(c.league ? c.league->season_year - 1 : 0, id, 0, -1, 0); break;
    case 2: pitcher.calc_career_pitching_stats(id, SPLIT_OVERALL, 0, 0); break;
    // The season row turns into the playoffs or spring training according to the type of game, as
    // its label does.
    case 3:
        if (c.playoff_game)
            pitcher.get_pitching_stats_by_type(SPLIT_PLAYOFFS, id, 0, 0, 0);
        else if (c.spring_game)
            pitcher.get_pitching_stats_by_type(SPLIT_SPRING_TRAINING, id, 0, 0, 0);
        else
            pitcher.calc_season_pitching_stats(id, 0, 0, SPLIT_OVERALL, -1);
        break;
    case 4: pitcher.get_pitching_stats_by_type(c.home ? SPLIT_HOME : SPLIT_ROAD, id, 0, 0, 0); break;
    // Follows the same order of cases as period_five_label. For the month, the number is added to
    // the base, so month 4 asks for split 9.
    case 5:
        if (period_five_label(c) == "Real")
            pitcher.calc_current_pitching_totals(id, c.league->season_year);
        else if (c.playoff_game)
            pitcher.calc_season_pitching_stats(id, 0, 0, SPLIT_OVERALL, -1);
        else
            pitcher.get_pitching_stats_by_type(c.month + SPLIT_MONTH_BASE, id, 0, 0, 0);
        break;
    default:
        // The totals are emptied first because today's line is added to them; otherwise the
        // figures of the row loaded before would be counted in. A pitcher without a line today
        // keeps the empty totals.
        pitcher.pitching_totals = PITCHING_STATS();
        if (pitcher.cur_game_pitching_line)
            pitcher.pitching_totals.add_basic_stats(*pitcher.cur_game_pitching_line);
        break;
    }
}

// The batter's counterpart of load_pitching_period, with the same rows and the result in
// batting_totals.
void load_batting_period(PLAYER &batter, const WIDGET_CONTEXT &c, int row)
{
    const int32_t id = c.league_id;
    switch (row) {
    case 1: batter.calc_batting_stats_for_year(c.league ? c.league->season_year - 1 : 0, id, 0, -1, 0); break;
    case 2: batter.calc_career_batting_stats(id, SPLIT_OVERALL, 0, 0, 0); break;
    case 3:
        if (c.playoff_game)
            batter.get_batting_stats_by_type(SPLIT_PLAYOFFS, id, 0, 0, 0);
        else if (c.spring_game)
            batter.get_batting_stats_by_type(SPLIT_SPRING_TRAINING, id, 0, 0, 0);
        else
            batter.calc_season_batting_stats(id, 0, 0, SPLIT_OVERALL, -1);
        break;
    case 4: batter.get_batting_stats_by_type(c.home ? SPLIT_HOME : SPLIT_ROAD, id, 0, 0, 0); break;
    case 5:
        // Unlike the pitching call, this one takes no season year.
        if (period_five_label(c) == "Real")
            batter.calc_current_batting_totals(id);
        else if (c.playoff_game)
            batter.calc_season_batting_stats(id, 0, 0, SPLIT_OVERALL, -1);
        else
            batter.get_batting_stats_by_type(c.month + SPLIT_MONTH_BASE, id, 0, 0, 0);
        break;
    default:
        // Emptied for the same reason as for the pitcher: the line is added, not assigned.
        batter.batting_totals = BATTING_STATS();
        if (batter.cur_game_batting_line)
            batter.batting_totals.add_basic_stats(*batter.cur_game_batting_line);
        break;
    }
}

std::string period_label(const WIDGET_CONTEXT &c, int row)
{
    switch (row) {
    case 1: return "Last Yr.";
    case 2: return "Career";
    // In a playoff game this row says Playoffs and row 5 takes over the season, so both can be
    // seen.
    case 3: return c.playoff_game ? "Playoffs" : c.spring_game ? "Spring" : "Season";
    case 4: return c.home ? "Home" : "Away";
    case 5: return period_five_label(c);
    default: return "Today";
    }
}

// Reads a pitcher's totals from the hitters' side: hits and home runs allowed become the
// opponents' H and HR. The order of the values must match the headings of the opponents' table.
void put_opponent_line(WM_GRID *grid, int row, const std::string &label, const PITCHING_STATS &p)
{
    put(grid, 0, row, label, "STAT_HEADER", ALIGN_LEFT);
    const std::string values[] = {std::to_string(p.ab), std::to_string(p.r), std::to_string(p.ha),
                                  std::to_string(p.hra), std::to_string(p.bb), std::to_string(p.k),
                                  average_text(p.avg), average_text(p.obp), average_text(p.slg)};
    for (int i = 0; i < 9; ++i)
        put(grid, i + 1, row, values[i], "STAT_LINE");
}

void put_batting_line(WM_GRID *grid, int row, const std::string &label, const BATTING_STATS &b)
{
    put(grid, 0, row, label, "STAT_HEADER", ALIGN_LEFT);
    const std::string values[] = {std::to_string(b.ab), std::to_string(b.h), std::to_string(b.hr),
                                  std::to_string(b.rbi), std::to_string(b.bb), std::to_string(b.k),
                                  average_text(b.avg), average_text(b.obp), average_text(b.slg)};
    for (int i = 0; i < 9; ++i)
        put(grid, i + 1, row, values[i], "STAT_LINE");
}

// One grid carries two tables: rows 0 to 6 are his pitching by period, row 7 is blank, row 8 has
// new headings, and rows 9 to 13 are the opponents' batting against him. Both his pitching and his
// batting totals are overwritten on the way.
void add_pitcher_expanded(WM_SCREEN_OBJECT *panel, int w, int h, PLAYER &pitcher,
                          const WIDGET_CONTEXT &c)
{
    WM_GRID *grid = add_grid(panel, 8, 150, w - 11, h - 4, 12, {6, 2, 2, 2, 3, 2, 2, 2, 2, 3},
                             "STAT_GRID");
    put_headings(grid, 0, {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"}, "STAT_HEADER");
    for (int row = 1; row <= 6; ++row) {
        // Must run before the values are built, since p refers to the totals that this call fills.
        load_pitching_period(pitcher, c, row);
        const PITCHING_STATS &p = pitcher.pitching_totals;
        put(grid, 0, row, period_label(c, row), "STAT_HEADER", ALIGN_LEFT);
        const std::string values[] = {std::to_string(p.w),  std::to_string(p.l),
                                      std::to_string(p.s),  innings_text(p.ip, p.ipf),
                                      std::to_string(p.ha), std::to_string(p.hra),
                                      std::to_string(p.bb), std::to_string(p.k),
                                      double_to_text_2(p.era)};
        for (int i = 0; i < 9; ++i)
            put(grid, i + 1, row, values[i], "STAT_LINE");
    }
    put(grid, 0, 7, " ", "STAT_LINE", ALIGN_LEFT);   // the separator
    static const int16_t opponent_weights[] = {4, 1, 1, 1, 1, 1, 1, 2, 2, 2};
    // The second table keeps ten columns but gives the three averages twice the width of the
    // counts. The widths are set after the blank row and before the new headings.
    grid->set_column_widths(10, opponent_weights);
    put_headings(grid, 8, {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"},
                 "STAT_HEADER");
    const bool left_batter = c.game.batter_bats_left != 0;
    const int hand_split = left_batter ? SPLIT_VERSUS_LEFT : SPLIT_VERSUS_RIGHT;
    // The career figures are written out before the season call below, which puts its result in
    // the same totals.
    pitcher.calc_career_pitching_stats(c.league_id, static_cast<uint8_t>(hand_split), 0, 0);
    put_opponent_line(grid, 9, left_batter ? "Career vsL" : "Career vsR", pitcher.pitching_totals);
    pitcher.calc_season_pitching_stats(c.league_id, 0, 0, static_cast<uint8_t>(hand_split), -1);
    put_opponent_line(grid, 10, left_batter ? "Season vsL" : "Season vsR", pitcher.pitching_totals);
    int count_split = 0;
    // Kept in a named string because the rows array below holds only its c_str(); a temporary
    // would be gone before the loop reads the label.
    const std::string count_label =
        count_split_label(c.game.balls, c.game.strikes, true, &count_split);
    const SITUATION_SPLIT rows[] = {runners_split(c.game), inning_split(live_inning(c.game)),
                                    {count_label.c_str(), count_split}};
    // Fetched once for the three situation rows, which differ only in the split selected from it.
    const std::vector<SHORT_BATTING_STATS *> &lines = opponent_lines(c.page, pitcher);
    int row = 11;
    for (const SITUATION_SPLIT &split : rows) {
        pitcher.sum_selected_game_batting_lines(lines, split.split, 0, 0, 0, 0);
        // The sum of the opponents' lines lands in the pitcher's batting_totals, so here these are
        // the figures of the hitters who faced him, not his own batting.
        const BATTING_STATS &b = pitcher.batting_totals;
        put(grid, 0, row, split.label, "STAT_HEADER", ALIGN_LEFT);
        const std::string values[] = {std::to_string(b.ab), std::to_string(b.r),
                                      std::to_string(b.h),  std::to_string(b.hr),
                                      std::to_string(b.bb), std::to_string(b.k),
                                      average_text(b.avg),  average_text(b.obp),
                                      average_text(b.slg)};
        for (int i = 0; i < 9; ++i)
            put(grid, i + 1, row, values[i], "STAT_LINE");
        ++row;
    }
}

// Uses the same grid throughout: rows 1 to 6 by period, a blank row, his record against this
// pitcher in row 8, the pitcher's hand in rows 9 and 10 and the situation in rows 11 to 13.
void add_batter_expanded(WM_SCREEN_OBJECT *panel, int w, int h, PLAYER &batter,
                         const WIDGET_CONTEXT &c)
{
    WM_GRID *grid = add_grid(panel, 8, 150, w - 11, h - 4, 12, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                             "STAT_GRID");
    put_headings(grid, 0, {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"},
                 "STAT_HEADER");
    for (int row = 1; row <= 6; ++row) {
        load_batting_period(batter, c, row);
        put_batting_line(grid, row, period_label(c, row), batter.batting_totals);
    }
    put(grid, 0, 7, " ", "STAT_LINE", ALIGN_LEFT);
    // Set only after the blank row, so that it is meant for the rows that follow.
    grid->set_row_height(13);
    const PLAYER *pitcher = c.game.pitcher;
    // Row 6 left today's figures in the totals. Without this reset a batter with no record against
    // the pitcher would show them in the row for that pairing.
    batter.batting_totals = BATTING_STATS();
    if (pitcher) {
        const INDIVIDUAL_BATTING_STATS *newest = nullptr;
        // The loop does not stop at a match, so the last line in the list for this pitcher wins.
        for (int32_t i = 0; i < batter.batter_vs_pitcher_lines.count(); ++i)
            if (const INDIVIDUAL_BATTING_STATS *line = batter.batter_vs_pitcher_lines.get(i);
                line && line->opponent_id == pitcher->player_id)
                newest = line;
        if (newest) {
            batter.batting_totals.ab = newest->ab;
            batter.batting_totals.h = newest->h;
            batter.batting_totals.hr = newest->hr;
            // With no at bats there is nothing to divide by, and the average stays as the reset
            // left it. 3 hits in 12 at bats give 0.25.
            if (newest->ab > 0)
                batter.batting_totals.avg = static_cast<double>(newest->h) / newest->ab;
        }
        // Only AB, H, HR and AVG are written, because only those were taken from the line. The
        // other cells of the row stay unset and do not show a false zero.
        put(grid, 0, 8, std::string("Vs. ") + pitcher->get_last_name(), "STAT_HEADER", ALIGN_LEFT);
        const BATTING_STATS &b = batter.batting_totals;
        put(grid, 1, 8, std::to_string(b.ab), "STAT_LINE");
        put(grid, 2, 8, std::to_string(b.h), "STAT_LINE");
        put(grid, 3, 8, std::to_string(b.hr), "STAT_LINE");
        put(grid, 7, 8, average_text(b.avg), "STAT_LINE");
    }
    // Without a pitcher row 8 is left out and the right-handed split is used.
    const bool left_pitcher = pitcher && pitcher->throws == 2;
    const int hand_split = left_pitcher ? SPLIT_VERSUS_LEFT : SPLIT_VERSUS_RIGHT;
    batter.calc_career_batting_stats(c.league_id, static_cast<uint8_t>(hand_split), 0, 0, 0);
    put_batting_line(grid, 9, left_pitcher ? "Career vsL" : "Career vsR", batter.batting_totals);
    batter.calc_season_batting_stats(c.league_id, 0, 0, static_cast<uint8_t>(hand_split), -1);
    put_batting_line(grid, 10, left_pitcher ? "Season vsL" : "Season vsR", batter.batting_totals);
    int count_split = 0;
    const std::string count_label =
        count_split_label(c.game.balls, c.game.strikes, false, &count_split);
    const SITUATION_SPLIT rows[] = {runners_split(c.game), inning_split(live_inning(c.game)),
                                    {count_label.c_str(), count_split}};
    int row = 11;
    for (const SITUATION_SPLIT &split : rows) {
        // The batter's situations come straight from his own splits; the pitcher's have to be
        // summed from the opponents' lines.
        batter.get_batting_stats_by_type(split.split, c.league_id, 0, 0, 0);
        put_batting_line(grid, row++, split.label, batter.batting_totals);
    }
}

// The row of his season and, when he has a line in this game, a row for today. It leaves the shown
// season in the player's totals, which the expanded tables later replace.
void add_summary(WM_SCREEN_OBJECT *panel, int w, PLAYER &player, bool pitching,
                 const WIDGET_CONTEXT &c)
{
    // Both lists have eight weights, one for the label and seven for the values, which is what the
    // loops below count on.
    const std::vector<int16_t> weights =
        pitching ? std::vector<int16_t>{7, 6, 6, 4, 4, 4, 4, 5}
                 : std::vector<int16_t>{6, 3, 3, 3, 4, 4, 4, 4};
    WM_GRID *grid = add_grid(panel, 102, 25, w - 11, 65, 0, weights, "GRID_BLANK");
    put_headings(grid, 0,
                 pitching ? std::vector<std::string>{"Stats", "W-L", "IP", "H", "ER", "BB", "K", "ERA"}
                          : std::vector<std::string>{"Stats", "AB", "H", "HR", "RBI", "AVG", "OBP",
                                                     "OPS"},
                 "STAT_LABEL");
    const char *style = "VERDANA_WHITE_BOLD_SMALL";
    put(grid, 0, 1, shown_season_label(c.league), style, ALIGN_LEFT);
    if (pitching) {
        // Takes the same league as the label written just before, and must come before the totals
        // are read.
        load_shown_season_pitching(player, c.league);
        const PITCHING_STATS &p = player.pitching_totals;
        const std::string values[] = {std::to_string(p.w) + "-" + std::to_string(p.l),
                                      innings_text(p.ip, p.ipf), std::to_string(p.ha),
                                      std::to_string(p.er), std::to_string(p.bb),
                                      std::to_string(p.k), double_to_text_2(p.era)};
        for (int i = 0; i < 7; ++i)
            put(grid, i + 1, 1, values[i], style);
        // Without a line for this game there is no row for today at all.
        if (const BASIC_PITCHING_STATS *today = player.cur_game_pitching_line) {
            put(grid, 0, 2, "Today", style, ALIGN_LEFT);
            // The empty texts stand under W-L and ERA, so the other values keep their places below
            // the season's.
            const std::string line[] = {"", innings_text(today->ip, today->ipf),
                                        std::to_string(today->ha), std::to_string(today->er),
                                        std::to_string(today->bb), std::to_string(today->k), ""};
            for (int i = 0; i < 7; ++i)
                put(grid, i + 1, 2, line[i], style);
        }
        return;
    }
    load_shown_season_batting(player, c.league);
    const BATTING_STATS &b = player.batting_totals;
    const std::string values[] = {std::to_string(b.ab), std::to_string(b.h), std::to_string(b.hr),
                                  std::to_string(b.rbi), average_text(b.avg), average_text(b.obp),
                                  average_text(b.ops)};
    for (int i = 0; i < 7; ++i)
        put(grid, i + 1, 1, values[i], style);
    if (const BASIC_BATTING_STATS *today = player.cur_game_batting_line) {
        put(grid, 0, 2, "Today", style, ALIGN_LEFT);
        // The three averages are left blank for today; the empty entries fill the row to seven.
        const std::string line[] = {std::to_string(today->ab), std::to_string(today->h),
                                    std::to_string(today->hr), std::to_string(today->rbi), "", "",
                                    ""};
        for (int i = 0; i < 7; ++i)
            put(grid, i + 1, 2, line[i], style);
    }
}

// Places two grids, one under the other. The upper one compares the overall ratings with those
// against the batter's present side, and the lower one holds stamina, hold, ground balls and the
// pitch count.
void add_pitcher_ratings(WM_SCREEN_OBJECT *panel, int w, const PLAYER &pitcher, const GAME &game)
{
    WM_GRID *grid = add_grid(panel, 102, 69, w - 11, 109, 0, {2, 1, 1, 1, 2}, "GRID_BLANK");
    put_headings(grid, 0, {"Ratings", "STU", "MOV", "CON", "VELO"}, "STAT_LABEL");
    const PITCHING_RATINGS &r = pitcher.pitching_ratings;
    put(grid, 0, 1, "Overall", "VERDANA_WHITE_BOLD_SMALL", ALIGN_LEFT);
    put_rating(grid, 1, 1, r.overall.stuff, false);
    put_rating(grid, 2, 1, r.overall.movement, false);
    put_rating(grid, 3, 1, r.overall.control, false);
    put(grid, 4, 1, get_velocity_text(r.misc.velocity).c_str(), "VERDANA_WHITE_BOLD_SMALL");
    // Uses the side the batter stands on in this game, so the label and the split change with the
    // batter.
    const bool left = game.batter_bats_left != 0;
    const PITCHING_RATING_SET &split = left ? r.vsl : r.vsr;
    put(grid, 0, 2, left ? "Vs LHB" : "Vs RHB", "VERDANA_WHITE_BOLD_SMALL", ALIGN_LEFT);
    put_rating(grid, 1, 2, split.stuff, false);
    put_rating(grid, 2, 2, split.movement, false);
    put_rating(grid, 3, 2, split.control, false);

    // Three pairs of label and value fill the first row; the widths change to two columns before
    // the status, whose text needs the room.
    WM_GRID *third = add_grid(panel, 102, 109, w - 11, 139, 0, {2, 1, 2, 1, 2, 1}, "GRID_BLANK");
    const char *style = "STAT_LABEL";
    put(third, 0, 0, "Stamina:", style, ALIGN_LEFT);
    put_rating(third, 1, 0, r.misc.stamina, true);
    put(third, 2, 0, "Hold:", style, ALIGN_LEFT);
    put_rating(third, 3, 0, r.misc.hold, true);
    put(third, 4, 0, "Ground%:", style, ALIGN_LEFT);
    put(third, 5, 0, std::to_string(pitcher.pitching_ratings.misc.ground_fly), "STAT_LINE");
    static const int16_t status_weights[] = {2, 7};
    third->set_column_widths(2, status_weights);
    put(third, 0, 1, "Status:", style, ALIGN_LEFT);
    // Shows today's pitches against today's limit: 105 pitches with a limit of 100 read as Tired
    // (105 Pitches).
    put(third, 1, 1,
        pitcher_status_text(pitcher.game_block.pitches_today, pitcher.game_block.pitch_limit_today),
        "STAT_LINE", ALIGN_LEFT);
}

// Same arrangement as for the pitcher. Speed and stealing use the third scale and have no split by
// hand, so their cells in the second row stay unset.
void add_batter_ratings(WM_SCREEN_OBJECT *panel, int w, const PLAYER &batter, const GAME &game)
{
    WM_GRID *grid = add_grid(panel, 102, 69, w - 11, 109, 0, {2, 1, 1, 1, 1, 1}, "GRID_BLANK");
    put_headings(grid, 0, {"Ratings", "CON", "POW", "EYE", "SPE", "STE"}, "STAT_LABEL");
    const BATTING_RATINGS &r = batter.batting_ratings;
    put(grid, 0, 1, "Overall", "VERDANA_WHITE_BOLD_SMALL", ALIGN_LEFT);
    put_rating(grid, 1, 1, r.overall.contact, false);
    put_rating(grid, 2, 1, r.overall.power, false);
    put_rating(grid, 3, 1, r.overall.eye, false);
    put_rating(grid, 4, 1, batter.running_ratings.speed, true);
    put_rating(grid, 5, 1, batter.running_ratings.stealing, true);
    // With no pitcher on the mound the right-handed split and label are used.
    const bool left = game.pitcher && game.pitcher->throws == 2;
    const BATTING_RATING_SET &split = left ? r.vsl : r.vsr;
    put(grid, 0, 2, left ? "Vs LHP" : "Vs RHP", "VERDANA_WHITE_BOLD_SMALL", ALIGN_LEFT);
    put_rating(grid, 1, 2, split.contact, false);
    put_rating(grid, 2, 2, split.power, false);
    put_rating(grid, 3, 2, split.eye, false);

    WM_GRID *third = add_grid(panel, 102, 119, w - 11, 151, 0, {4, 1, 4, 1}, "GRID_BLANK");
    put(third, 0, 0, "Bunt for Hit:", "STAT_LABEL", ALIGN_LEFT);
    put_rating(third, 1, 0, r.misc.bunt_for_hit, true);
    put(third, 2, 0, "Sacrifice Bunt:", "STAT_LABEL", ALIGN_LEFT);
    put_rating(third, 3, 0, r.misc.bunt, true);
    static const int16_t type_weights[] = {4, 6};
    // Two columns replace the four after the bunt ratings, to make room for the hitter type's
    // text.
    third->set_column_widths(2, type_weights);
    put(third, 0, 1, "Hitter Type:", "STAT_LABEL", ALIGN_LEFT);
    put(third, 1, 1, get_hitting_tendency_text(r.misc.hitter_type).c_str(), "STAT_LINE", ALIGN_LEFT);
}

// The batter's hand is taken from the game and not from the player, so a switch hitter is named by
// the side he bats from now. The pitcher's comes from his own throws value.
std::string info_title(const GAME &game, const PLAYER &player, bool pitching)
{
    if (pitching)
        return std::string("Pitching: ") + (player.throws != 2 ? "RHP" : "LHP") + " "
               + player.get_full_name().c_str();
    std::string title = std::string("At Bat: ") + (game.batter_bats_left ? "LHB" : "RHB") + " "
                        + player.get_full_name().c_str() + ", ";
    // A position value above the designated hitter's has no fielding place to name and is shown as
    // PH.
    if (player.game_position > GP_DESIGNATED_HITTER)
        title += "PH";
    else
        title += get_position_name(player.game_position, true, true).c_str();
    return title;
}

}   // namespace

// Serves both widgets, and whatever is not the pitcher's number is treated as the batter's. The
// frame is made before the tests, so without a game or a player the widget appears empty but keeps
// its buttons.
void build_player_info_widget(GAME_PAGE &page, int widget, int x, int y)
{
    const WIDGET_BOX box = create_widget_frame(page, widget, x, y, "",
                                               WIDGET_MINIMISE | WIDGET_MAXIMISE | WIDGET_CLOSE);
    if (!page.game)
        return;
    const GAME &game = *page.game;
    const bool pitching = widget == WIDGET_PITCHER_INFO;
    PLAYER *player = pitching ? game.pitcher : game.batter;
    if (!player)
        return;
    WM_SCREEN_OBJECT *panel = box.panel;
    const int w = box.width, h = box.height;

    const std::string title = upper_cased_latin1(info_title(game, *player, pitching));
    const WM_STYLE_SET *title_style = get_style_set(nullptr, "WIDGET_TITLE");
    // The link is as wide as its caption, measured from the same upper-case text that is shown.
    // The player's id goes with the command to say whom to open.
    auto *link = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, 5, 1,
                               5 + caption_button_width("WIDGET_TITLE", title.c_str()), 20,
                               title_style, title.c_str(), nullptr, player->player_id);
    link->button_flags |= BUTTON_CAPTION_LEFT;
    panel->add_child(link, true);

    IMAGE photo;
    const bool has_photo = load_card_picture(*player, &photo);
    // The picture's place is filled even without a photo, with a null image, and the ratings
    // beside it do not move.
    panel->add_child(new WM_IMAGE(0, nullptr, 8, 21,
                                  has_photo ? &photo : nullptr,
                                  80, 120),
                     true);

    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    const int side = pitching ? game.fielding_side : game.batting_side;
    const int game_type = game.scheduled_game ? game.scheduled_game->game_type : 0;
    // The values go in by position, so their order must match the struct's fields. Side 1 is home;
    // game type 3 marks a playoff game and 2 a spring game, and an unscheduled game has type 0 and
    // is neither. Without a world the month is 1.
    const WIDGET_CONTEXT context{page,
                                 game,
                                 game.league,
                                 game.league ? game.league->league_id : 0,
                                 world ? world->current_date.month : 1,
                                 side == 1,
                                 game_type == 3,
                                 game_type == 2};
    add_summary(panel, w, *player, pitching, context);
    if (pitching)
        add_pitcher_ratings(panel, w, *player, game);
    else
        add_batter_ratings(panel, w, *player, game);
    // The widget's number is also the index of its stored size. From size 1 up the expanded table
    // is added below the normal content, which is built in either case.
    if (app_state.local_user.widget_size[widget] >= 1) {
        if (pitching)
            add_pitcher_expanded(panel, w, h, *player, context);
        else
            add_batter_expanded(panel, w, h, *player, context);
    }
}

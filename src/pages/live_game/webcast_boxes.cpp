// webcast_boxes.cpp - the webcast view's statistics boxes: each team's
// quick box score and the team info on the left, the pitcher's and the
// batter's records against this situation below the field.
#include "pages/live_game/webcast_boxes.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// Builds the webcast view's statistics boxes as children of a holder the caller supplies. The two
// build functions at the end compute the rectangles; webcast_box then makes a frame with a grid,
// and the box functions fill that grid through webcast_cell. Player figures come from calls that
// refill batting_totals or pitching_totals on the PLAYER itself, so a row has to be written before
// the next call replaces them. The game and its teams and players are read afresh from the page on
// each build.
constexpr int WEBCAST_SPLIT_HOME = 25, WEBCAST_SPLIT_AWAY = 26;

// A cell's text: labels left, numbers right unless told.
void webcast_cell(WM_GRID *grid, int column, int row, const std::string &text, const char *style,
                  uint32_t align = LABEL_RIGHT)
{
    // No label comes back for some cells, and there is then nothing to align.
    WM_SCRIPT *label = grid->set_cell_text(column, row, text.c_str(), get_style_set(nullptr, style));
    if (!label)
        return;
    // Both alignment flags are cleared first, so one left by the style or by default cannot
    // combine with the wanted one. Passing 0 leaves neither set, as the batting order numbers do.
    label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
    label->label_flags |= align;
}

// A "BOX_STATS" box with its transparent inner script and title; the
// grid is the caller's to fill.
WM_GRID *webcast_box(WM_SCREEN_OBJECT *holder, int left, int top, int right, int bottom,
                     const std::string &title, bool title_is_text, int grid_left, int grid_top,
                     int grid_right_inset, int grid_bottom, int row_height,
                     const std::vector<int16_t> &weights, WM_SCREEN_OBJECT **box_out = nullptr)
{
    auto *box = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), left, top, right, bottom, "");
    holder->add_child(box, true);
    // The children below are placed in coordinates relative to the box, hence its own width and
    // height rather than the rectangle passed in.
    const int w = box->width, h = box->height;
    box->add_child(new WM_SCRIPT(get_style_set(nullptr, "WHITE_TRANSPARENT_BACKGROUND"), 2, 20,
                                 w - 3, h - 6, ""),
                   true);
    // Callers that pass false put their own title in the strip above the grid, through the box
    // handed back in box_out.
    if (title_is_text) {
        auto *label = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS_TITLE"), 4, 1, w - 1, 19,
                                    upper_cased_latin1(title).c_str());
        label->label_flags &= ~LABEL_RIGHT;
        label->label_flags |= LABEL_LEFT;
        box->add_child(label, true);
    }
    // A grid_bottom of 0 means down to 3 pixels above the box's lower edge; Team Info passes a
    // fixed 166 instead.
    const int bottom_edge = grid_bottom > 0 ? grid_bottom : h - 3;
    // The boxes' rows are as high as their small text and their columns narrow:
    // no gap above or below the text, one pixel beside it.
    WM_STYLE_SET tight;
    if (const WM_STYLE_SET *rows = get_style_set(nullptr, "GRID_DEFAULT_ROW_HIGHLIGHT"))
        tight.copy_from(*rows);
    tight.cell_top_gap = tight.cell_bottom_gap = 0;
    tight.cell_left_gap = tight.cell_right_gap = 1;
    // The number of weights sets the number of columns, so a caller's weights have to match the
    // columns it writes.
    auto *grid = new WM_GRID(grid_left, grid_top, w - grid_right_inset, bottom_edge, row_height,
                             static_cast<int>(weights.size()), weights.data(), &tight,
                             get_style_set(nullptr, "BLANK"));
    box->add_child(grid, true);
    if (box_out)
        *box_out = box;
    return grid;
}

// A title button that opens the player.
void webcast_title_link(WM_SCREEN_OBJECT *box, const std::string &title, int32_t player_id)
{
    // Sits in the same strip as a text title, from y 1 to 19, and carries the player's id with the
    // open command so that the page's callback knows whom to open.
    auto *link = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, 8, 1, box->width - 1,
                               19, get_style_set(nullptr, "BOX_STATS_TITLE"),
                               upper_cased_latin1(title).c_str(), nullptr, player_id);
    link->button_flags |= BUTTON_CAPTION_LEFT;
    box->add_child(link, true);
}

// Values other than 2 and 3 count as right-handed, so an unset value shows R as well.
const char *webcast_bats_letter(const PLAYER &player)
{
    switch (player.bats) {
    case 2: return "L";
    case 3: return "S";
    default: return "R";
    }
}

// Fills one team's box with a heading row and a row for each batting order slot. The counts are
// from today's game, while AVG and OPS are season figures, read from the totals that
// load_shown_season_batting has just prepared for the given league. A missing team leaves its
// place empty.
void webcast_quick_box(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int side, int top, int bottom,
                       const LEAGUE *league)
{
    const GAME &game = *page.game;
    TEAM *team = game.teams[side];
    if (!team)
        return;
    // The logo under the box, showing through its transparent inside.
    auto *under = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), 0, top, 353, bottom, "");
    holder->add_child(under, true);
    // Centres the logo in the lower box; without an image that box is simply plain.
    if (IMAGE *logo = team->get_logo_image(150, 150))
        under->add_child(new WM_IMAGE(0, nullptr, (under->width - 150) / 2,
                                      (under->height - 150) / 2, logo, 150, 150),
                         true);
    WM_GRID *grid = webcast_box(holder, 0, top, 353, bottom,
                                std::string(team->get_name(true).c_str()) + " Quick Box-Scores",
                                true, 2, 20, 4, 0, 14, {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2});
    const char *headings[] = {"#", "Player", "AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"};
    for (int column = 0; column < 11; ++column)
        webcast_cell(grid, column, 0, headings[column], "VERDANA_BLACK_BOLD_SMALL",
                     column == 0 ? 0u : column == 1 ? LABEL_LEFT : LABEL_RIGHT);
    DATABASE *database = app_state.database;
    // Without a database the loop does not run and the box shows its headings alone.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS && database; ++slot) {
        PLAYER *player = database->get_player(team->batting_order[slot].player_id);
        // Row 0 holds the headings, so slot 0 goes to row 1, and the same number is shown as the
        // place in the order.
        const int row = slot + 1;
        // A slot without a player gets a blank in its first cell and the later slots keep their
        // rows.
        if (!player) {
            webcast_cell(grid, 0, row, " ", "VERDANA_BLACK", 0);
            continue;
        }
        load_shown_season_batting(*player, league);
        // This is a reference into the player, so nothing may recalculate his batting totals
        // before the AVG and OPS cells at the end of the row are written.
        const BATTING_STATS &season = player->batting_totals;
        webcast_cell(grid, 0, row, std::to_string(row), "VERDANA_BLACK", 0);
        // The slot the team's batting order stands at is shown in bold.
        const bool current = game.batting_order_pos[side] == slot;
        const std::string caption = std::string(webcast_bats_letter(*player)) + " "
                                    + player->get_initial_and_last_name().c_str() + ", "
                                    + get_position_abbreviation(player->game_position).c_str();
        WM_BUTTON *link = grid->set_cell_button(
            1, row, caption.c_str(),
            get_style_set(nullptr, current ? "VERDANA_BLUE_BOLD" : "VERDANA_BLUE"),
            page_owner_callback, GAME_COMMAND_OPEN_PLAYER, player->player_id, BUTTON_ON_RELEASE);
        if (link)
            link->button_flags |= BUTTON_CAPTION_LEFT;
        // A player without a line in this game gets zeros. The order of the counts must follow the
        // headings from AB to K, since they go to columns 2 to 8 by index.
        const BASIC_BATTING_STATS *today = player->cur_game_batting_line;
        const int counts[] = {today ? today->ab : 0,  today ? today->r : 0,  today ? today->h : 0,
                              today ? today->rbi : 0, today ? today->hr : 0, today ? today->bb : 0,
                              today ? today->k : 0};
        for (int i = 0; i < 7; ++i)
            webcast_cell(grid, 2 + i, row, std::to_string(counts[i]), "VERDANA_BLACK");
        webcast_cell(grid, 9, row, rate_to_text_3(season.avg), "VERDANA_BLACK");
        webcast_cell(grid, 10, row, rate_to_text_3(season.ops), "VERDANA_BLACK");
    }
}

// Compares the two teams side by side, teams[0] in the left half and teams[1] in the right. Both
// must exist, or no box is made at all.
void webcast_team_info(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int top, int bottom)
{
    TEAM *teams[2] = {page.game->teams[0], page.game->teams[1]};
    if (!teams[0] || !teams[1])
        return;
    WM_SCREEN_OBJECT *box = nullptr;
    WM_GRID *grid = webcast_box(holder, 0, top, 353, bottom, "Team Info", false, 4, 20, 5, 166, 12,
                                {1, 1}, &box);
    auto *title = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS_TITLE"), 4, 1, 270, 19, "TEAM INFO");
    title->label_flags &= ~LABEL_RIGHT;
    title->label_flags |= LABEL_LEFT;
    box->add_child(title, true);
    for (int side = 0; side < 2; ++side)
        webcast_cell(grid, side, 0, teams[side]->name.c_str(), "VERDANA_BLACK_BOLD", LABEL_LEFT);
    // The names in row 0 were written with two equal columns. The rows below use four, and since 2
    // + 1 is half of the total of 6, a team's label and value share the half that holds its name.
    static const int16_t pairs[] = {2, 1, 2, 1};
    grid->set_column_widths(4, pairs);
    TEAM_INFO_COUNTS counts[2];
    for (int side = 0; side < 2; ++side) {
        // Called before game_players is read, as the loop below takes its entries from that list.
        // Null entries are skipped, so count_team_bench gets valid pointers.
        teams[side]->get_game_roster();
        std::vector<const PLAYER *> roster;
        for (int32_t i = 0; i < teams[side]->game_players.count(); ++i)
            if (const auto *player = static_cast<const PLAYER *>(teams[side]->game_players.get(i)))
                roster.push_back(player);
        counts[side] = count_team_bench(roster, *teams[side]);
    }
    int row = 1;
    // Writes the label twice, once for each team, and moves the shared row counter on, so the
    // order of the calls below is the order on screen.
    auto pair_row = [&](const char *label, const std::string &away, const std::string &home) {
        webcast_cell(grid, 0, row, label, "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
        webcast_cell(grid, 1, row, away, "VERDANA_BLACK", LABEL_LEFT);
        webcast_cell(grid, 2, row, label, "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
        webcast_cell(grid, 3, row, home, "VERDANA_BLACK", LABEL_LEFT);
        ++row;
    };
    pair_row("Available PH", std::to_string(counts[0].pinch_hitters), std::to_string(counts[1].pinch_hitters));
    pair_row("Available Relievers", std::to_string(counts[0].relievers), std::to_string(counts[1].relievers));
    pair_row("Rested Relievers", std::to_string(counts[0].rested_relievers),
             std::to_string(counts[1].rested_relievers));
    const TEAM_STAT_SET &a = teams[0]->season_stats, &h = teams[1]->season_stats;
    pair_row("Batting AVG", rate_to_text_3(a.batting.avg), rate_to_text_3(h.batting.avg));
    pair_row("Runs Scored", std::to_string(a.batting.r), std::to_string(h.batting.r));
    pair_row("Home Runs", std::to_string(a.batting.hr), std::to_string(h.batting.hr));
    pair_row("Team ERA", double_to_text_2(a.pitching.era), double_to_text_2(h.pitching.era));
    pair_row("Bullpen ERA", double_to_text_2(a.bullpen_pitching.era),
             double_to_text_2(h.bullpen_pitching.era));
    pair_row("Team Range", double_to_text_2(a.fielding.zr), double_to_text_2(h.fielding.zr));
}

// Ties a label to the split number that the statistics calls take, so that the base situation and
// the ball-strike count can go through one loop in both player boxes.
struct WEBCAST_SPLIT_ROW {
    std::string label;
    int split;
};

// The tests run from the special cases down: once loaded, empty and first base alone are ruled
// out, a runner must be on second or third. Runners on first and third, for example, give "Scoring
// Pos." with split 42.
WEBCAST_SPLIT_ROW webcast_base_split(const GAME &game)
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

// What the period rows read: the playoffs' or spring's games in such a
// game, and the season before otherwise.
struct WEBCAST_PERIODS {
    // Both stay 0 when the game has no league.
    int32_t league_id = 0, last_year = 0;
    bool playoff = false, spring = false, home = false;
};

// Gathers what both player boxes need to choose their period rows. A game without a schedule entry
// counts as a regular one, and a season year of 2030 gives 2029 as last year. The side is that of
// the player shown, so the pitcher's box passes the fielding side and the batter's box the batting
// side.
WEBCAST_PERIODS webcast_periods(const GAME &game, int side)
{
    WEBCAST_PERIODS p;
    p.league_id = game.league ? game.league->league_id : 0;
    p.last_year = game.league ? game.league->season_year - 1 : 0;
    const int type = game.scheduled_game ? game.scheduled_game->game_type : static_cast<int>(GT_REGULAR);
    p.playoff = type == GT_PLAYOFF;
    p.spring = type == GT_SPRING;
    p.home = side == 1;
    return p;
}

// The five labels must stay in the order of the switch cases in both player boxes, which pick them
// by index. A playoff game gives Career, Playoffs, Season, Home or Away, Today; a spring game has
// Spring and Last Season in the second and third places.
std::vector<std::string> webcast_period_labels(const WEBCAST_PERIODS &p)
{
    return {"Career", p.playoff ? "Playoffs" : p.spring ? "Spring" : "Season",
            p.playoff ? "Season" : "Last Season", p.home ? "Home" : "Away", "Today"};
}

// Joins two whole numbers with a point and is no decimal fraction: ip 6 with ipf 2 reads 6.2.
std::string webcast_innings(const PITCHING_STATS &p)
{
    return std::to_string(p.ip) + "." + std::to_string(p.ipf);
}

// Writes nine values after the label in either form. With runs the order is AB, R, H, HR, BB, K
// and the three rates, matching the "Opp. Batting" headings; without them R is dropped and RBI
// follows HR, matching the batter's box. A change here has to be made to those headings too.
void webcast_batting_row(WM_GRID *grid, int row, const std::string &label, const BATTING_STATS &b,
                         bool with_runs)
{
    webcast_cell(grid, 0, row, label, "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
    std::vector<std::string> values = {std::to_string(b.ab)};
    if (with_runs)
        values.push_back(std::to_string(b.r));
    values.insert(values.end(), {std::to_string(b.h), std::to_string(b.hr)});
    if (!with_runs)
        values.push_back(std::to_string(b.rbi));
    values.insert(values.end(), {std::to_string(b.bb), std::to_string(b.k), rate_to_text_3(b.avg),
                                 rate_to_text_3(b.obp), rate_to_text_3(b.slg)});
    for (size_t i = 0; i < values.size(); ++i)
        webcast_cell(grid, static_cast<int>(i) + 1, row, values[i], "VERDANA_BLACK_SMALL");
}

// Gives the same columns as webcast_batting_row with runs, but from a pitcher's totals, where hits
// and home runs are ha and hra. That lets both kinds of row stand under one heading.
void webcast_opponent_row(WM_GRID *grid, int row, const std::string &label, const PITCHING_STATS &p)
{
    webcast_cell(grid, 0, row, label, "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
    const std::string values[] = {std::to_string(p.ab), std::to_string(p.r), std::to_string(p.ha),
                                  std::to_string(p.hra), std::to_string(p.bb), std::to_string(p.k),
                                  rate_to_text_3(p.avg), rate_to_text_3(p.obp), rate_to_text_3(p.slg)};
    for (int i = 0; i < 9; ++i)
        webcast_cell(grid, i + 1, row, values[i], "VERDANA_BLACK_SMALL");
}

void webcast_headings(WM_GRID *grid, int row, const std::vector<const char *> &headings)
{
    for (size_t i = 0; i < headings.size(); ++i)
        webcast_cell(grid, static_cast<int>(i), row, headings[i], "VERDANA_BLACK_BOLD_SMALL",
                     i == 0 ? LABEL_LEFT : LABEL_RIGHT);
}

// Shows the pitcher's own record in rows 0 to 5 and what batters did against him in rows 6 to 10.
// The figures pass through his pitching_totals and, for the last two rows, his batting_totals, so
// both hold other values once the box is built.
void webcast_pitcher_box(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int left, int top, int right,
                         int bottom)
{
    const GAME &game = *page.game;
    PLAYER *pitcher = game.pitcher;
    WM_SCREEN_OBJECT *box = nullptr;
    WM_GRID *grid = webcast_box(holder, left, top, right, bottom, "", false, 2, 20, 4, 0, 12,
                                {3, 1, 1, 1, 2, 1, 1, 1, 1, 1}, &box);
    // The empty box has already been added, so the layout keeps its shape while there is no
    // pitcher.
    if (!pitcher)
        return;
    webcast_title_link(box,
                       std::string("Pitching: ") + (pitcher->throws == 2 ? "L" : "R") + "HP "
                           + pitcher->get_full_name().c_str(),
                       pitcher->player_id);
    webcast_headings(grid, 0, {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"});
    const WEBCAST_PERIODS p = webcast_periods(game, game.fielding_side);
    const std::vector<std::string> labels = webcast_period_labels(p);
    // Each pass refills pitching_totals for one period and then writes it to row i + 1, below the
    // headings.
    for (int i = 0; i < 5; ++i) {
        switch (i) {
        case 0: pitcher->calc_career_pitching_stats(p.league_id, SPLIT_OVERALL, 0, 0); break;
        case 1:
            if (p.playoff || p.spring)
                pitcher->get_pitching_stats_by_type(p.playoff ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING,
                                                    p.league_id, 0, 0, 0);
            else
                pitcher->calc_season_pitching_stats(p.league_id, 0, 0, SPLIT_OVERALL, -1);
            break;
        case 2:
            // In the playoffs the second row already shows the playoff figures, so this one takes
            // the current season; otherwise it goes back to last_year.
            if (p.playoff)
                pitcher->calc_season_pitching_stats(p.league_id, 0, 0, SPLIT_OVERALL, -1);
            else
                pitcher->calc_pitching_stats_for_year(p.last_year, p.league_id, 0, -1, 0);
            break;
        case 3:
            pitcher->get_pitching_stats_by_type(p.home ? WEBCAST_SPLIT_HOME : WEBCAST_SPLIT_AWAY,
                                                p.league_id, 0, 0, 0);
            break;
        default:
            // Today's line is added on top of the totals, so they are emptied first; otherwise the
            // home or away figures from the pass before would be counted in. Without a line the
            // row shows an empty record.
            pitcher->pitching_totals = PITCHING_STATS();
            if (pitcher->cur_game_pitching_line)
                pitcher->pitching_totals.add_basic_stats(*pitcher->cur_game_pitching_line);
            break;
        }
        const PITCHING_STATS &s = pitcher->pitching_totals;
        webcast_cell(grid, 0, i + 1, labels[static_cast<size_t>(i)], "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
        const std::string values[] = {std::to_string(s.w),  std::to_string(s.l),   std::to_string(s.s),
                                      webcast_innings(s),    std::to_string(s.ha), std::to_string(s.hra),
                                      std::to_string(s.bb), std::to_string(s.k),  double_to_text_2(s.era)};
        for (int k = 0; k < 9; ++k)
            webcast_cell(grid, k + 1, i + 1, values[k], "VERDANA_BLACK_SMALL");
    }
    static const int16_t opponent_weights[] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The rows above needed a wider fourth value column for IP. The opponent rows have no such
    // column, so the widths are set anew before row 6 is written.
    grid->set_column_widths(10, opponent_weights);
    webcast_headings(grid, 6, {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"});
    // Taken from the game and not from the batter's bats value, which for a switch hitter (3) does
    // not tell the side he stands on.
    const bool left_batter = game.batter_bats_left != 0;
    const uint8_t hand = left_batter ? SPLIT_VERSUS_LEFT : SPLIT_VERSUS_RIGHT;
    pitcher->calc_career_pitching_stats(p.league_id, hand, 0, 0);
    webcast_opponent_row(grid, 7, left_batter ? "Career vsL" : "Career vsR", pitcher->pitching_totals);
    pitcher->calc_season_pitching_stats(p.league_id, 0, 0, hand, -1);
    webcast_opponent_row(grid, 8, left_batter ? "Season vsL" : "Season vsR", pitcher->pitching_totals);
    int count_split = 0;
    // This call also fills in count_split, so it must come before the rows array copies that
    // number.
    const std::string count_label = count_split_label(game.balls, game.strikes, true, &count_split);
    const WEBCAST_SPLIT_ROW rows[] = {webcast_base_split(game), {count_label, count_split}};
    const std::vector<SHORT_BATTING_STATS *> &lines = pitcher_opponent_lines(page, *pitcher);
    int row = 9;
    for (const WEBCAST_SPLIT_ROW &split : rows) {
        // These two rows are summed from lines of opposing batters, and the result lands in the
        // pitcher's batting_totals, not in his pitching_totals.
        pitcher->sum_selected_game_batting_lines(lines, split.split, 0, 0, 0, 0);
        webcast_batting_row(grid, row++, split.label, pitcher->batting_totals, true);
    }
}

// Follows the pitcher's box with the batter's figures: five period rows, his record against the
// current pitcher, then the hand, base and count splits. The ten column widths suit all of its
// rows, so they are not changed midway. As there, batting_totals is overwritten row by row.
void webcast_batter_box(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int left, int top, int right,
                        int bottom)
{
    const GAME &game = *page.game;
    PLAYER *batter = game.batter;
    WM_SCREEN_OBJECT *box = nullptr;
    WM_GRID *grid = webcast_box(holder, left, top, right, bottom, "", false, 2, 20, 4, 0, 12,
                                {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, &box);
    if (!batter)
        return;
    webcast_title_link(box,
                       std::string("Batting: ") + webcast_bats_letter(*batter) + "HB "
                           + batter->get_full_name().c_str(),
                       batter->player_id);
    webcast_headings(grid, 0, {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"});
    const WEBCAST_PERIODS p = webcast_periods(game, game.batting_side);
    const std::vector<std::string> labels = webcast_period_labels(p);
    for (int i = 0; i < 5; ++i) {
        switch (i) {
        case 0: batter->calc_career_batting_stats(p.league_id, SPLIT_OVERALL, 0, 0, 0); break;
        case 1:
            if (p.playoff || p.spring)
                batter->get_batting_stats_by_type(p.playoff ? SPLIT_PLAYOFFS : SPLIT_SPRING_TRAINING,
                                                  p.league_id, 0, 0, 0);
            else
                batter->calc_season_batting_stats(p.league_id, 0, 0, SPLIT_OVERALL, -1);
            break;
        case 2:
            if (p.playoff)
                batter->calc_season_batting_stats(p.league_id, 0, 0, SPLIT_OVERALL, -1);
            else
                batter->calc_batting_stats_for_year(p.last_year, p.league_id, 0, -1, 0);
            break;
        case 3:
            batter->get_batting_stats_by_type(p.home ? WEBCAST_SPLIT_HOME : WEBCAST_SPLIT_AWAY,
                                              p.league_id, 0, 0, 0);
            break;
        default:
            // Emptied for the same reason as the pitcher's: add_basic_stats adds to what is there.
            batter->batting_totals = BATTING_STATS();
            if (batter->cur_game_batting_line)
                batter->batting_totals.add_basic_stats(*batter->cur_game_batting_line);
            break;
        }
        webcast_batting_row(grid, i + 1, labels[static_cast<size_t>(i)], batter->batting_totals, false);
    }
    const PLAYER *pitcher = game.pitcher;
    int row = 6;
    // Without a pitcher this row is left out, the rows below move up by one, and the splits
    // further down are those against right-handers.
    if (pitcher) {
        int32_t ab = 0, h = 0, hr = 0;
        // The search runs through the whole list, so if two lines name this pitcher the later one
        // counts. If none does, the zeros stay.
        for (int32_t i = 0; i < batter->batter_vs_pitcher_lines.count(); ++i)
            if (const INDIVIDUAL_BATTING_STATS *line = batter->batter_vs_pitcher_lines.get(i);
                line && line->opponent_id == pitcher->player_id) {
                ab = line->ab;
                h = line->h;
                hr = line->hr;
            }
        webcast_cell(grid, 0, row, std::string("Vs. ") + pitcher->get_last_name(),
                     "VERDANA_BLACK_BOLD_SMALL", LABEL_LEFT);
        webcast_cell(grid, 1, row, std::to_string(ab), "VERDANA_BLACK_SMALL");
        webcast_cell(grid, 2, row, std::to_string(h), "VERDANA_BLACK_SMALL");
        webcast_cell(grid, 3, row, std::to_string(hr), "VERDANA_BLACK_SMALL");
        // Column 7 is AVG under the headings; RBI, BB, K, OBP and SLG stay blank in this row. The
        // cast avoids whole-number division, so 3 hits in 12 at-bats give 0.25, and no at-bats
        // give 0 instead of a division by zero.
        webcast_cell(grid, 7, row, rate_to_text_3(ab > 0 ? static_cast<double>(h) / ab : 0),
                     "VERDANA_BLACK_SMALL");
        ++row;
    }
    const bool left_pitcher = pitcher && pitcher->throws == 2;
    const uint8_t hand = left_pitcher ? SPLIT_VERSUS_LEFT : SPLIT_VERSUS_RIGHT;
    batter->calc_career_batting_stats(p.league_id, hand, 0, 0, 0);
    webcast_batting_row(grid, row++, left_pitcher ? "Career vsL" : "Career vsR", batter->batting_totals, false);
    batter->calc_season_batting_stats(p.league_id, 0, 0, hand, -1);
    webcast_batting_row(grid, row++, left_pitcher ? "Season vsL" : "Season vsR", batter->batting_totals, false);
    int count_split = 0;
    const std::string count_label = count_split_label(game.balls, game.strikes, false, &count_split);
    const WEBCAST_SPLIT_ROW rows[] = {webcast_base_split(game), {count_label, count_split}};
    for (const WEBCAST_SPLIT_ROW &split : rows) {
        // Unlike the pitcher's box, which sums opponents' lines, the batter's situation rows come
        // from his own statistics for the league.
        batter->get_batting_stats_by_type(split.split, p.league_id, 0, 0, 0);
        webcast_batting_row(grid, row++, split.label, batter->batting_totals, false);
    }
}

}   // namespace

// Stacks the two quick boxes and Team Info down the left edge, from y 142 to the bottom of the
// holder.
void build_webcast_left_column(GAME_PAGE &page, WM_SCREEN_OBJECT *holder)
{
    if (!page.game || !holder)
        return;
    // Half of what remains of the field's height after the top 142 pixels and two gaps of 2. A
    // field 746 high gives 300: the boxes run from 142 to 442 and from 444 to 744, and Team Info
    // starts at 746.
    const int q = (page.field_height - 146) / 2;
    const TEAM *home = page.game->teams[1];
    DATABASE *database = app_state.database;
    // The home team's league is used for both quick boxes; it is null without a home team or a
    // database.
    const LEAGUE *league = home && database ? database->get_league(home->league_id) : nullptr;
    webcast_quick_box(page, holder, 0, 142, 142 + q, league);
    webcast_quick_box(page, holder, 1, 144 + q, 144 + 2 * q, league);
    webcast_team_info(page, holder, 146 + 2 * q, holder->height - 1);
}

// Puts the pitcher's and the batter's boxes side by side under the pitch picture, the second
// taking the width that is left.
void build_webcast_player_boxes(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int pitch_width,
                                int pitch_height)
{
    if (!page.game || !holder)
        return;
    // Starts 2 pixels right of the left column, which ends at 353. With a pitch_width of 400 this
    // box ends at 755 and the batter's begins at 757.
    webcast_pitcher_box(page, holder, 355, pitch_height + 2, pitch_width + 355, page.field_height - 2);
    webcast_batter_box(page, holder, pitch_width + 357, pitch_height + 2, holder->width - 1,
                       page.field_height - 2);
}

// standings_views.cpp - the standings page's shared pieces (team rows,
// leaders boxes, the bracket, split-season leaders) and its By Subleague,
// Wild Cards and Expanded Standings views.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/page_columns.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/standings_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

constexpr int32_t LAST_TEN_SPLIT = 21;
// Row heights in pixels. PAGE_TEAM_ROW also tells the page from the panel in
// build_playoff_bracket, where a row_height equal to it selects the page's bracket columns.
constexpr int HEADER_ROW = 20, PAGE_TEAM_ROW = 25, LEADER_ROW = 12;
// The value columns take the width their texts need in our fonts; the
// name takes the rest.
const int16_t FULL_WIDTHS[] = {-20, -25, 1, -30, -30, -44, -38, -58, -42, -58};
// The first seven entries of FULL_WIDTHS; keep them equal so that compact and full tables line up.
const int16_t COMPACT_WIDTHS[] = {-20, -25, 1, -30, -30, -44, -38};
// The logo column is 20 wide here, against 25 on the page, to fit the panel's smaller logos.
const int16_t PANEL_WIDTHS[] = {-20, -20, 1, -28, -28, -40, -34};
// One column across the whole grid, for captions, titles and spacer rows set between rows of
// several columns.
const int16_t STANDINGS_ONE_COLUMN[] = {1};
const int16_t LEADER_COLUMNS[] = {40, 11};
// The first column is as wide as the logo, which build_playoff_bracket draws at row_height: 25 on
// the page, 20 in the panel.
const int16_t BRACKET_COLUMNS[] = {-25, 4, 1};
const int16_t PANEL_BRACKET_COLUMNS[] = {-20, 4, 1};
// Must hold exactly 21 entries, in the order of the headers in build_expanded_view. The first
// seven columns match those that add_standings_team_row fills.
const int16_t EXPANDED_WIDTHS[] = {-20, -25, 14, 2, 2, 3, 3, 2, 3, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

struct LEADER_CATEGORY {
    const char *title;
    // Also tells where the value is read: codes from 600 up come from the pitching totals and
    // lower ones from the batting totals, except the hitting streak, which uses the player's
    // sort_value.
    int code;
    int kind;       // the player group of the leader list
    int decimals;   // -1 a whole number
};
// Shown from top to bottom in this order. Pitcher WAR must stay last, because build_leaders_box
// drops it when the rows run out. The 12 in that method's per_category division is the number of
// entries here.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[] = {
    {"Batting AVG", 526, 0, 3}, {"Home Runs", 511, 2, -1},          {"RBI", 514, 2, -1},
    {"Stolen Bases", 512, 2, -1}, {"On-Base + Slugging %", 533, 0, 3}, {"Batter WAR", 538, 0, 1},
    {"Hitting Streak", 800, 0, -1}, {"Wins", 603, 3, -1},           {"Saves", 607, 3, -1},
    {"Strikeouts", 625, 3, -1},   {"ERA", 634, 0, 2},               {"Pitcher WAR", 670, 3, 1},
};
constexpr int HITTING_STREAK = 800, PITCHER_WAR = 670;

// Returns 0 when there is no database, no active manager or no team, so a caller must rule out id
// 0 before it treats a match as the user's own team.
int32_t standings_user_team()
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager ? database->active_human_manager->team_id : 0;
}

// Three decimals drop the leading zero (".500", "1.000").
std::string value_text(double value, int decimals)
{
    // A negative count of decimals means a whole number, rounded to nearest rather than cut off.
    if (decimals < 0)
        return std::to_string(static_cast<long>(std::lround(value)));
    std::string text = double_to_string(value, decimals).c_str();
    // Only three-decimal values lose the zero: 0.275 becomes ".275", while an ERA of 0.95 keeps
    // it. "1.000" doesn't begin with "0." and is left alone.
    if (decimals == 3 && text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return text;
}

// Asks for the logo at 150 by 150 and lets the widget show it at the given size. The caller owns
// the new widget until a grid cell accepts it.
WM_IMAGE *logo_of(TEAM &team, int size)
{
    IMAGE *logo = team.get_logo_image(150, 150);
    return new WM_IMAGE(0, nullptr, 0, 0, logo, size, size);
}

}  // namespace

// Follows the same naming rules as standings_division_caption but keeps the word "DIVISION" in
// full, as a table title has more room than a menu button. Unknown indexes give an empty string.
std::string standings_table_title(const LEAGUE &league, int32_t sub_league_index, int32_t division_index)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(sub_league_index);
    const DIVISION *division = sub_league ? sub_league->get_division(division_index) : nullptr;
    if (!division)
        return {};
    if (division->name.length() == 0)
        return sub_league->name.c_str();
    if (sub_league->abbr.length() != 0)
        return std::string(sub_league->abbr.c_str()) + " " + division->name.c_str();
    return division->name.c_str();
}

namespace {

// The row's columns: the form's own (the expanded table's), else the
// page's ten or seven or the panel's seven.
int set_row_columns(WM_GRID *grid, const STANDINGS_FORM &form)
{
    // A column count in the form overrides both compact and panel, and widths must then point to
    // at least that many entries. The returned count tells the callers which value cells exist.
    if (form.columns > 0) {
        grid->set_column_widths(form.columns, form.widths);
        return form.columns;
    }
    const int columns = form.compact || form.panel ? 7 : 10;
    grid->set_column_widths(columns, form.panel ? PANEL_WIDTHS : form.compact ? COMPACT_WIDTHS : FULL_WIDTHS);
    return columns;
}

}  // namespace

void add_standings_header(WM_GRID *grid, int row, const std::string &title, const STANDINGS_FORM &form)
{
    // Capped at ten because titles has seven entries, for columns 3 to 9. A compact or panel
    // header ends at column 6, which is titles[3], "GB".
    const int columns = std::min(10, set_row_columns(grid, form));
    grid->set_row_height(HEADER_ROW);
    const WM_STYLE_SET *left = skin_style_set(form.panel ? "GRID_TITLE" : "GRID_TITLE_LEFT");
    const WM_STYLE_SET *right = skin_style_set(form.panel ? "GRID_TITLE_SMALL_RIGHT" : "GRID_TITLE_RIGHT");
    grid->set_cell_text(0, row, "#", left);
    grid->set_cell_text(1, row, " ", left);
    grid->set_cell_text(2, row, title.empty() ? " " : title.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    const char *const titles[] = {"W", "L", "PCT", "GB", "Last 10", "Strk", "Magic#"};
    for (int c = 3; c < columns; ++c)
        grid->set_cell_text(c, row, titles[c - 3], right);
}

// Sets the row's columns and height first, then its cells. The record is passed in rather than
// read from the team, so the same row can show a past date or half a season.
void add_standings_team_row(WM_GRID *grid, int row, int place, const TEAM &team, bool with_prefix, int wins,
                            int losses, double pct, double games_behind, const STANDINGS_FORM &form)
{
    const int columns = set_row_columns(grid, form);
    grid->set_row_height(form.panel ? HEADER_ROW : PAGE_TEAM_ROW);
    const WM_STYLE_SET *right = skin_style_set(form.panel ? "GRID_ENTRY_SMALL_RIGHT" : "GRID_ENTRY_RIGHT");
    // The temporary string lives until the end of this call, so passing its c_str() straight to
    // set_cell_text is valid; don't move the pointer into a variable.
    grid->set_cell_text(0, row, place > 0 ? std::to_string(place).c_str() : place < 0 ? "-" : " ",
                        skin_style_set("GRID_ENTRY"));
    // logo_of needs a non-const team in order to fetch the image.
    TEAM &shown = const_cast<TEAM &>(team);
    // The grid takes over the logo only when set_cell returns true; otherwise it is deleted here.
    if (WM_IMAGE *logo = logo_of(shown, form.panel ? 20 : 25); !grid->set_cell(1, row, logo))
        delete logo;
    std::string name = with_prefix ? team.standings_prefix.c_str() : "";
    name += team.get_name(true).c_str();
    const bool own = team.team_id != 0 && team.team_id == standings_user_team();
    // In the panel the name is a button in looks only: it has no handler and no command, and the
    // user's own team isn't picked out in red.
    grid->set_cell_button(2, row, name.c_str(),
                          skin_style_set(own && !form.panel ? "GRID_ENTRY_BUTTON_BOLD_RED" : "GRID_ENTRY_BUTTON"),
                          form.panel ? nullptr : APP_FRAMEWORK::global_handle_callback,
                          form.panel ? 0 : COMMAND_OPEN_TEAM_PAGE, form.panel ? 0 : team.team_id, BUTTON_ON_RELEASE);
    grid->set_cell_text(3, row, std::to_string(wins).c_str(), right);
    grid->set_cell_text(4, row, std::to_string(losses).c_str(), right);
    grid->set_cell_text(5, row, value_text(pct, 3).c_str(), right);
    grid->set_cell_text(6, row, standings_games_behind_text(games_behind).c_str(), right);
    // Compact and panel rows end at games behind. A 21-column row goes on and gets columns 7 to 9
    // filled below, which build_expanded_view then overwrites with its own values.
    if (columns < 10)
        return;
    // These last three cells read the team's current state and ignore the wins and losses passed
    // in, so a caller that shows other records should use a seven-column form.
    TEAM_SEASON_RECORD last_ten;
    team.compute_split_record(&last_ten, GT_REGULAR, LAST_TEN_SPLIT, 0, nullptr);
    grid->set_cell_text(7, row, won_lost_text(last_ten.w, last_ten.l).c_str(), right);
    grid->set_cell_text(8, row, standings_streak_text(team.streak).c_str(), right);
    grid->set_cell_text(9, row, standings_magic_text(team.magic_number).c_str(), right);
}

// Stacks the categories in one grid: a caption row each, then the leading players with their
// values. An unknown sub-league, or a grid that can't be made, leaves the parent unchanged.
void build_leaders_box(WM_SCREEN_OBJECT *parent, LEAGUE &league, int32_t sub_league, int left, int right, int bottom,
                       bool links)
{
    const SUB_LEAGUE *shown = league.get_sub_league(sub_league);
    if (!shown)
        return;
    WM_GRID *box = create_grid_with_beige_background(parent, left, 0, right, bottom, HEADER_ROW, 1, STANDINGS_ONE_COLUMN,
                                                     skin_style_set("GRID_BEIGE_FIXED_TOP"),
                                                     skin_style_set("TABLE_SCROLLBAR"));
    if (!box)
        return;
    const std::string title = upper_cased_latin1(std::string(shown->abbr.c_str()) + " Leaders");
    box->set_cell_text(0, 0, title.c_str(), skin_style_set("GRID_TITLE_BEIGE_LEFT"));
    box->set_row_height(LEADER_ROW);
    // Counts the 12-pixel rows below the title. A box 740 high gives (740 - 20) / 12 = 60.
    const int rows_available = std::max(0, (box->height - HEADER_ROW) / LEADER_ROW);
    // Shares the rows among the twelve categories, caption included, with at least four each. 60
    // rows give 5, a caption and four players; 40 rows would give 3 and are raised to 4, a caption
    // and three players.
    const int per_category = std::max(4, rows_available / 12);
    const bool spring = league.league_state == LEAGUE_STATE_SPRING_TRAINING;
    const int split = spring ? 19 : 1;
    const int32_t own_team = standings_user_team();
    const DATABASE *database = app_state.database;
    int row = 1;
    PTRARRAY list;
    for (const LEADER_CATEGORY &category : LEADER_CATEGORIES) {
        if (category.code == HITTING_STREAK && spring)
            continue;
        // row - 1 is the number of rows already used, and a category needs at least 4. With 40
        // rows and eleven full categories of 4 rows, 44 + 4 is over 40 and this one is left out;
        // with 60 rows at 5 each, 55 + 4 still fits.
        if (category.code == PITCHER_WAR && row - 1 + 4 > rows_available)
            continue;
        const std::string caption = upper_cased_latin1(category.title);
        // The column layout is switched before each kind of row: one column for the caption, then
        // two for names and values.
        box->set_column_widths(1, STANDINGS_ONE_COLUMN);
        box->set_cell_text(0, row++, caption.c_str(), skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        box->set_column_widths(2, LEADER_COLUMNS);
        // The hitting streak list is asked for by season year with split 1; the others pass year 0
        // and the split chosen above.
        if (category.code == HITTING_STREAK)
            league.build_leader_list(&list, category.code, sub_league, 0, category.kind, league.season_year, false, 1);
        else
            league.build_leader_list(&list, category.code, sub_league, 0, category.kind, 0, false, split);
        // One row of the share went to the caption, hence the minus 1. A short list takes fewer
        // rows, and the next category moves up.
        for (int32_t i = 0; i < list.count() && i < per_category - 1; ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            double value = 0;
            // Must be tested first: the streak's code is 800 and would otherwise fall into the
            // pitching branch, which takes everything from 600 up.
            if (category.code == HITTING_STREAK)
                value = player->sort_value;
            else if (category.code >= 600)
                get_pitching_statistic(player->pitching_totals, category.code, &value);
            else
                get_batting_statistic(player->batting_totals, category.code, &value);
            std::string name = player->get_full_name().c_str();
            name += std::string(" (") + (database ? database->get_team_abbr(player->team_id).c_str() : "") + ")";
            // The star marks a streak whose longest_streak_running flag is set.
            if (category.code == HITTING_STREAK && player->longest_streak_running)
                name += " *";
            const bool own = player->team_id > 0 && player->team_id == own_team;
            box->set_cell_button(0, row, name.c_str(),
                                 skin_style_set(own ? "VERDANA_RED_BOLD_SMALL_LEFT" : "VERDANA_BLUE_SMALL_LEFT"),
                                 links ? APP_FRAMEWORK::global_handle_callback : nullptr,
                                 links ? COMMAND_OPEN_PLAYER_PAGE : 0, links ? player->player_id : 0,
                                 BUTTON_ON_RELEASE);
            box->set_cell_text(1, row++, value_text(value, category.decimals).c_str(),
                               skin_style_set("VERDANA_BLACK_SMALL_RIGHT"));
        }
    }
    list.clear();
    parent->add_child(box, true);
}

// Draws one grid per round, from left to right. Each round has half as many pairings as the one
// before, in rows twice as high, so that a series sits level with the two that lead to it.
void build_playoff_bracket(WM_SCREEN_OBJECT *parent, LEAGUE &league, int x0, int width, int bottom, int row_height,
                           bool links)
{
    const DATABASE *database = app_state.database;
    // At least one round is drawn, which also keeps the division below from dividing by zero.
    const int rounds = std::max<int>(1, league.max_round);
    // Leaves a 2-pixel gap between rounds: a width of 800 and four rounds give 198, and x moves on
    // by 200 each time.
    const int column_width = width / rounds - 2;
    // Team places in the first round: three rounds give 8, so four pairings. A single round has
    // two places.
    int slots = league.max_round <= 1 ? 2 : 1 << rounds;
    int unit = 1;
    int x = x0;
    for (int r = 0; r < rounds; ++r) {
        std::vector<const PLAYOFF_FIXTURE *> series;
        // Collects this round's fixtures in list order, which decides their place from top to
        // bottom. Fixture rounds count from 0.
        for (int32_t i = 0; i < league.playoff_fixtures.count(); ++i)
            if (const PLAYOFF_FIXTURE *each = league.playoff_fixtures.get(i); each && each->round == r)
                series.push_back(each);
        // Halving slots while doubling unit keeps the full height the same. For three rounds of
        // 25-pixel rows it is 8 * 25 * 1 + 27 = 227, then 4 * 25 * 2 + 27 and 2 * 25 * 4 + 27,
        // also 227. bottom caps it.
        const int grid_bottom = std::min(bottom, std::max(HEADER_ROW, slots / 2 * 2 * row_height * unit + 27));
        WM_GRID *grid = create_grid_with_background(parent, x, 0, x + column_width, grid_bottom, HEADER_ROW, 3,
                                                    row_height == PAGE_TEAM_ROW ? BRACKET_COLUMNS
                                                                                : PANEL_BRACKET_COLUMNS,
                                                    skin_style_set("GRID_DEFAULT_FIXED_TOP"), nullptr);
        if (!grid)
            return;
        grid->set_column_widths(1, STANDINGS_ONE_COLUMN);
        // A round without a name of its own is numbered from 1, so index 0 becomes "Round 1".
        const std::string caption = league.round_names[r].length() ? league.round_names[r].c_str()
                                                                   : "Round " + std::to_string(r + 1);
        grid->set_cell_text(0, 0, caption.c_str(), skin_style_set("GRID_TITLE_LEFT"));
        grid->set_row_height(row_height * unit);
        int row = 1;
        for (int s = 0; s < slots / 2; ++s) {
            // Pairings without a fixture yet still get two blank rows, which keeps the shape of
            // the bracket.
            const PLAYOFF_FIXTURE *fixture = s < static_cast<int>(series.size()) ? series[s] : nullptr;
            const bool even = s % 2 == 0;
            const WM_STYLE_SET *cell = skin_style_set(even ? "GRID_ENTRY_BLUE" : "GRID_ENTRY_CYAN");
            // row advances in the loop header so that each continue below still moves on to the
            // next line.
            for (int k = 0; k < 2; ++k, ++row) {
                grid->set_column_widths(3, row_height == PAGE_TEAM_ROW ? BRACKET_COLUMNS : PANEL_BRACKET_COLUMNS);
                if (!fixture) {
                    for (int c = 0; c < 3; ++c)
                        grid->set_cell_text(c, row, " ", skin_style_set("GRID_ENTRY"));
                    continue;
                }
                const int32_t team_id = k == 0 ? fixture->team_id0 : fixture->team_id1;
                const int32_t other = k == 0 ? fixture->team_id1 : fixture->team_id0;
                TEAM *team = database ? database->get_team(team_id) : nullptr;
                if (!team)
                    continue;
                if (WM_IMAGE *logo = logo_of(*team, row_height); !grid->set_cell(0, row, logo))
                    delete logo;
                grid->set_cell_button(1, row, database->get_team_name(team_id, true).c_str(),
                                      skin_style_set(even ? "GRID_ENTRY_BUTTON_BLUE" : "GRID_ENTRY_BUTTON_CYAN"),
                                      links ? APP_FRAMEWORK::global_handle_callback : nullptr,
                                      links ? COMMAND_OPEN_TEAM_PAGE : 0, links ? team_id : 0, BUTTON_ON_RELEASE);
                const int wins = k == 0 ? fixture->result0 : fixture->result1;
                // An opponent id of 0 means the team has no opponent in this round, so "Bye"
                // replaces the count of wins.
                grid->set_cell_text(2, row, other == 0 ? "Bye" : std::to_string(wins).c_str(), cell);
            }
        }
        parent->add_child(grid, true);
        x += column_width + 2;
        unit *= 2;
        // Never below 2, so each round has room for at least one pairing.
        slots = std::max(2, slots / 2);
    }
}

// Rebuilds each team's record for the half by walking the world's schedule, then keeps the best
// team of each division. The two vectors run in parallel. A division without a counted game adds
// no entry, so an index into them isn't a division index.
void half_season_leaders(LEAGUE &league, int32_t sub_league_index, int half, std::vector<TEAM *> *leaders,
                         std::vector<std::pair<int, int>> *records)
{
    // Cleared before the checks, so an early return hands back empty lists rather than old ones.
    leaders->clear();
    records->clear();
    const WORLD *world = league.world;
    const SUB_LEAGUE *sub_league = league.get_sub_league(sub_league_index);
    if (!world || !sub_league)
        return;
    // Integer division: 162 games give 81, and an odd 161 gives 80, which puts the extra game in
    // the second half.
    const int half_games = league.rules_schedule_games_per_team / 2;
    for (int32_t d = 0; d < sub_league->division_count(); ++d) {
        PTRARRAY teams;
        league.get_division_teams(sub_league_index, &teams, d);
        TEAM *best = nullptr;
        std::pair<int, int> best_record;
        int best_value = 0;
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            int number = 0, wins = 0, losses = 0;
            // The halves are counted in schedule order, team by team, so the result depends on the
            // order in which the games are stored. The whole schedule is walked once per team.
            for (int32_t i = 0; i < world->schedule.count(); ++i) {
                const SCHEDULED_GAME *game = world->schedule.get(i);
                // Games rejected here don't raise number, so the halves are split by games
                // actually played in this league's regular season.
                if (!game || game->deleted || !game->played || game->game_type != GT_REGULAR
                    || (game->home_team != team->team_id && game->away_team != team->team_id)
                    || !world->game_belongs_to_league(*game, league.league_id))
                    continue;
                ++number;
                // With 81 games a half, the first half stops at game 82, while the second skips
                // games 1 to 81 and must run on to the end; hence break here and continue below.
                if (half == 1 && number > half_games)
                    break;
                if (half == 2 && number <= half_games)
                    continue;
                const bool home = game->home_team == team->team_id;
                // runs1 belongs to the home team and runs0 to the visitors.
                const int own = home ? game->runs1 : game->runs0, theirs = home ? game->runs0 : game->runs1;
                (own > theirs ? wins : losses) += 1;
            }
            // A team without a game in this half can't lead, and skipping it avoids a division by
            // zero.
            if (wins + losses == 0)
                continue;
            // The percentage in whole thousandths: 45-36 gives 45000 / 81 = 555.6, so 556. Records
            // that round to the same value count as equal.
            const int value = static_cast<int>(std::lround(wins * 1000.0 / (wins + losses)));
            // Strictly greater, so among equals the team that comes first in the division's list
            // is kept.
            if (!best || value > best_value) {
                best = team;
                best_value = value;
                best_record = {wins, losses};
            }
        }
        if (best) {
            leaders->push_back(best);
            records->push_back(best_record);
        }
    }
}

// Builds one grid per sub-league, side by side. The plain view ranks all its teams by record; the
// wild-card view lists the division leaders first, without a place, and then ranks the rest.
void LEAGUE_STANDINGS_PAGE::build_by_sub_league_view(LEAGUE &league, bool wild_cards)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    const int column_width = get_page_column_width(6);
    // Must run before the teams are divided by pos below; compute_standings is called again once
    // the grids are done.
    if (wild_cards)
        league.compute_playoff_standings();
    int left = 0;
    const STANDINGS_FORM form;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        // The second grid runs to the right edge of the panel whatever the column width; the
        // others take one page column.
        const int right = s == 1 ? width - 1 : left + column_width;
        WM_GRID *grid = create_simple_grid_with_background(content, left, 0, right, height - 1, 10, FULL_WIDTHS,
                                                           static_cast<int16_t>(std::max(1, height / PAGE_TEAM_ROW)),
                                                           skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                           skin_style_set("TABLE_SCROLLBAR"));
        if (!grid)
            return;
        // Only the first grid made is remembered, while grids_built counts them all.
        if (!first_grid)
            first_grid = grid;
        ++grids_built;
        PTRARRAY teams;
        league.get_sub_league_teams(&teams, s);
        int row = 0;
        if (!wild_cards) {
            teams.sort(compare_teams_by_record, 0);
            add_standings_header(grid, row++, sub_league.name.c_str(), form);
            for (int32_t i = 0; i < teams.count(); ++i) {
                const TEAM &team = *teams.get_as<TEAM>(i);
                add_standings_team_row(grid, row++, i + 1, team, false, team.w, team.l, team.pct, team.gb, form);
            }
            // This sub-league's cells already hold their text, so the recalculation doesn't change
            // what they show.
            league.compute_standings();
        } else {
            PTRARRAY leaders, contenders;
            // Position 0 marks a leader; the rest compete for the wild cards, the same rule
            // create_standings_tab uses.
            for (int32_t i = 0; i < teams.count(); ++i)
                (teams.get_as<TEAM>(i)->pos == 0 ? leaders : contenders).add(teams.get(i));
            leaders.sort(compare_teams_by_record, 0);
            contenders.sort(compare_teams_in_standings_order, 0);
            // Without contenders the leaders are left out as well, and the grid is added with no
            // rows from here.
            if (contenders.count() > 0) {
                add_standings_header(grid, row++, std::string(sub_league.abbr.c_str()) + "  Wild Card", form);
                for (int32_t i = 0; i < leaders.count(); ++i) {
                    const TEAM &team = *leaders.get_as<TEAM>(i);
                    // Place -1 prints "-", as leaders aren't ranked in this race.
                    add_standings_team_row(grid, row++, -1, team, false, team.w, team.l, team.pct, team.gb, form);
                }
                // A single full-width blank row parts the leaders from the contenders. The next
                // team row sets the ten columns again.
                grid->set_column_widths(1, STANDINGS_ONE_COLUMN);
                grid->set_cell_text(0, row++, " ", skin_style_set("BLANK"));
                for (int32_t i = 0; i < contenders.count(); ++i) {
                    const TEAM &team = *contenders.get_as<TEAM>(i);
                    // Places start again at 1 and don't count the leaders above.
                    add_standings_team_row(grid, row++, i + 1, team, false, team.w, team.l, team.pct, team.gb, form);
                }
            }
        }
        content->add_child(grid, true);
        left += column_width + 2;
    }
    if (wild_cards)
        league.compute_standings();
}

// Puts all divisions of all sub-leagues into a single 21-column grid, each under its own header
// row. add_standings_team_row writes the left part of a row and this method the rest.
void LEAGUE_STANDINGS_PAGE::build_expanded_view(LEAGUE &league)
{
    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, HEADER_ROW,
                                                21, EXPANDED_WIDTHS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    first_grid = grid;
    ++grids_built;
    // Entry 2 is only a placeholder; the header loop puts the division's title there.
    const char *const headers[] = {"#",    "",        " ",       "W",       "L",       "PCT",     "GB",
                                   "G",    "Pyt",     "Diff",    "Home",    "Away",    "X-Inn",   "1-Run",
                                   "Pre AS", "Post AS", "vs. LHP", "vs. RHP", "Last 10", "Strk",    "Magic#"};
    // The split codes for columns 10 to 18, in header order from "Home" to "Last 10". Adding a
    // split means changing this list, headers, EXPANDED_WIDTHS and the column counts together.
    const int split_kinds[] = {1, 2, 3, 4, 17, 18, 19, 20, 21};
    const WM_STYLE_SET *right = skin_style_set("GRID_ENTRY_RIGHT");
    int row = 0;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        // An 8-pixel gap row, placed before the second sub-league only.
        if (s == 1) {
            grid->set_column_widths(1, STANDINGS_ONE_COLUMN);
            grid->set_row_height(8);
            grid->set_cell_text(0, row++, " ", skin_style_set("BLANK"));
        }
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            // Needed for each header, since the gap row leaves the grid set to one column.
            grid->set_column_widths(21, EXPANDED_WIDTHS);
            grid->set_row_height(HEADER_ROW);
            for (int c = 0; c < 21; ++c) {
                const std::string text = c == 2 ? standings_table_title(league, s, d) : headers[c];
                grid->set_cell_text(c, row, text.empty() ? " " : text.c_str(),
                                    skin_style_set(c <= 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE_RIGHT"));
            }
            ++row;
            PTRARRAY teams;
            league.get_division_teams(s, &teams, d);
            teams.sort(compare_teams_in_standings_order, 0);
            for (int32_t i = 0; i < teams.count(); ++i) {
                TEAM &team = *teams.get_as<TEAM>(i);
                STANDINGS_FORM form;
                form.columns = 21;
                form.widths = EXPANDED_WIDTHS;
                // Must come before the cells below: with 21 columns it also writes last ten,
                // streak and magic number into columns 7 to 9, and these are replaced by games,
                // expected record and difference.
                add_standings_team_row(grid, row, i + 1, team, true, team.w, team.l, team.pct, team.gb, form);
                // The expected record is worked out from games played, runs scored and runs
                // allowed.
                const EXPECTED_RECORD expected =
                    expected_record(team.g, team.season_stats.batting.r, team.season_stats.pitching.r);
                grid->set_cell_text(7, row, std::to_string(team.w + team.l).c_str(), right);
                grid->set_cell_text(8, row, won_lost_text(expected.wins, expected.losses).c_str(), right);
                // Actual minus expected wins: 90 against 86 shows "+4" in green, 83 against 86
                // shows "-3" in red, and zero stays plain without a sign.
                const int diff = team.w - expected.wins;
                grid->set_cell_text(9, row, diff > 0 ? ("+" + std::to_string(diff)).c_str() : std::to_string(diff).c_str(),
                                    skin_style_set(diff > 0   ? "GRID_ENTRY_GREEN_RIGHT"
                                                   : diff < 0 ? "GRID_ENTRY_RED_RIGHT"
                                                              : "GRID_ENTRY_RIGHT"));
                for (int k = 0; k < 9; ++k) {
                    TEAM_SEASON_RECORD record;
                    team.compute_split_record(&record, GT_REGULAR, split_kinds[k], 0, nullptr);
                    grid->set_cell_text(10 + k, row, won_lost_text(record.w, record.l).c_str(), right);
                }
                // Streak and magic number are written again, now in their own columns at the right
                // end of the row.
                grid->set_cell_text(19, row, standings_streak_text(team.streak).c_str(), right);
                grid->set_cell_text(20, row, standings_magic_text(team.magic_number).c_str(), right);
                ++row;
            }
        }
        league.compute_standings();
    }
    content->add_child(grid, true);
}

// team_home_view.cpp - the team's home tab: its column layout, the
// division standings with the wild card, the schedule around today, the
// batting and pitching leaders and the league rankings.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/page_columns.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_home_layout.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Lays out the home tab and builds its league side: standings, schedule, leaders and rankings.
// create_home_view checks the database, world and league once, works out the columns, and then
// calls one method for each box; these rely on its checks and fetch the league again without
// testing it. Boxes with different kinds of rows set column widths and row height just before each
// row, so those calls must stay in front of the cells they apply to. Several lists and values,
// such as standings numbers and sort values, are held in shared team objects, so each is turned
// into text before the next calculation replaces it.
constexpr int TEAM_ROW_HEIGHT = 25;
constexpr int LEADER_ROW_HEIGHT = 72;
constexpr int SCHEDULE_DAYS = 14;

// One line of the leader or ranking tables: the code selects the statistic and decimals tells how
// its value is written, with 0 for a rounded whole number.
struct LEADER_CATEGORY {
    const char *title;
    int code;
    int decimals;   // -1: innings and outs
    const char *short_title = nullptr;   // the statistic's abbreviation, where the title is long
};

// The order sets what a low box shows: with room for 4 categories the first 4 appear. Both leader
// tables hold 7 entries, the number create_home_leaders uses as its limit, so a change in length
// must be made there too.
const LEADER_CATEGORY BATTING_LEADERS[] = {
    {"Batting AVG", 526, 3},           {"Home Runs", 511, 0, "HR"},    {"Runs Batted In", 514, 0, "RBI"},
    {"Stolen Bases", 512, 0, "SB"},    {"WAR", 538, 1},                {"On-Base PCT", 527, 3, "OBP"},
    {"On-Base + Slugging", 533, 3, "OPS"},
};
const LEADER_CATEGORY PITCHING_LEADERS[] = {
    {"Earned Run Average", 634, 2, "ERA"}, {"Wins", 603, 0}, {"Strikeouts", 625, 0, "K"},
    {"Innings Pitched", 612, -1, "IP"},    {"WAR", 670, 1},  {"FIP", 649, 2},
    {"Saves", 607, 0},
};
// All of these are shown, whatever the box height; create_home_rankings gives each one a row.
const LEADER_CATEGORY RANKINGS[] = {
    {"Runs scored", 515, 0},  {"Batting AVG", 526, 3},  {"On-Base PCT", 527, 3},
    {"Home Runs", 511, 0},    {"Stolen Bases", 512, 0}, {"Runs against", 622, 0},
    {"Starters ERA", 636, 2}, {"Bullpen ERA", 635, 2},  {"Defensive Eff.", 718, 3},
};

// The cast to long cuts toward zero, so half is added on the side of the sign first: 12.5 gives
// 13, and -2.5 gives -3.
std::string value_text(double value, int decimals)
{
    if (decimals == 0)
        return std::to_string(static_cast<long>(value + (value < 0 ? -0.5 : 0.5)));
    // Rates keep no leading zero, as the standings' percentages.
    return decimals == 3 ? double_to_string(value, 3).c_str() : decimals_text(decimals, value);
}

// The list of affiliate ids can hold unused slots of zero or less, so its length says nothing;
// only a positive id counts. The result decides whether the wide layout is possible.
bool has_used_affiliate_slot(const TEAM &team)
{
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

// Division teams and wild-card teams share the header and row forms.
void set_standings_header(WM_GRID *grid, int row, const std::string &caption)
{
    // Row height and columns are set again for each header, because the WILD CARD header follows
    // team rows that use six columns and a height of 25.
    static const int16_t widths[] = {1, -26, -26, -32, -30};
    grid->set_column_widths(5, widths);
    grid->set_row_height(20);
    grid->set_cell_text(0, row, caption.c_str(), team_style("GRID_TITLE_LEFT"));
    static const char *const titles[] = {"W", "L", "PCT", "GB"};
    for (int c = 0; c < 4; ++c)
        grid->set_cell_text(c + 1, row, titles[c], team_style("GRID_TITLE_RIGHT"));
}

void set_standings_row(WM_GRID *grid, int row, TEAM &team, int32_t page_team_id)
{
    // One more column than the header, for the logo. The four number widths are the same, so W, L,
    // PCT and GB stand above their values.
    static const int16_t widths[] = {-25, 1, -26, -26, -32, -30};
    grid->set_column_widths(6, widths);
    grid->set_row_height(TEAM_ROW_HEIGHT);
    set_logo_cell(grid, 0, row, team);
    // The team whose page is open is set in bold red, which makes it easy to find among its
    // rivals.
    set_team_link_cell(grid, 1, row, team, std::string(team.standings_prefix.c_str()) + team.get_name(false).c_str(),
                       team.team_id == page_team_id ? "GRID_ENTRY_BUTTON_BOLD_RED" : "GRID_ENTRY_BUTTON");
    // A team without a decision shows a percentage of 0 instead of dividing by zero.
    const int decided = team.w + team.l;
    const WM_STYLE_SET *right = team_style("GRID_ENTRY_RIGHT");
    grid->set_cell_text(2, row, std::to_string(team.w).c_str(), right);
    grid->set_cell_text(3, row, std::to_string(team.l).c_str(), right);
    grid->set_cell_text(4, row, double_to_string(decided > 0 ? static_cast<double>(team.w) / decided : 0.0, 3).c_str(),
                        right);
    grid->set_cell_text(5, row, standings_games_behind_text(team.gb).c_str(), right);
}

// Any earlier date reads "Yesterday", which holds only because create_home_schedule starts one day
// before today. A schedule reaching further back would need more cases here.
std::string schedule_date_text(const CALENDAR_DATE &date, const CALENDAR_DATE &today)
{
    if (date.is_before(today))
        return "Yesterday";
    const int ahead = date.days_between(today);
    if (ahead == 0)
        return "Today";
    if (ahead == 1)
        return "Tomorrow";
    return format_date(date, 17, nullptr);
}

}  // namespace

// Columns are column_width plus a step of 2. A wide area of 1500 gives 1500 / 5 - 2 = 298, so the
// columns start at 0, 300, 600, 900 and 1200, and the last ends at 1499. A width of exactly 1200
// is not wide.
TEAM_HOME_LAYOUT team_home_layout(int width, int height, int column_width, bool with_affiliates)
{
    TEAM_HOME_LAYOUT layout;
    layout.wide = width > 1200 && with_affiliates;
    layout.column_width = layout.wide ? width / 5 - 2 : column_width;
    const int g = layout.column_width;
    for (int k = 0; k < 4; ++k) {
        layout.left[k] = k * (g + 2);
        layout.right[k] = k * (g + 2) + g;
    }
    // In the narrow layout the fourth column is stretched to the right edge and takes up what
    // rounding left over. In the wide one it ends 2 pixels before the fifth.
    layout.right[3] = layout.wide ? 4 * g + 6 : width - 1;
    // Filled in for both layouts, but the fifth column's edges have a use only when wide is set.
    layout.left[4] = 4 * g + 8;
    layout.right[4] = width - 1;
    // A height of 700 puts the end of the upper boxes at 347 and the start of the lower ones at
    // 350.
    layout.upper_bottom = height / 2 - 3;
    layout.lower_top = height / 2;
    layout.bottom = height - 1;
    return layout;
}

// Takes off the title row of 20 and divides by 72: a height of 345 gives 325 / 72 = 4. A box too
// low for 3 still reports 3, so callers must accept rows that go past its edge.
int team_home_leader_categories(int box_height)
{
    return std::max(3, (box_height - 20) / LEADER_ROW_HEIGHT);
}

std::string team_home_result_text(bool at_home, int home_runs, int away_runs)
{
    // With equal runs home_won is false, so 4-4 reads "Loss 4-4" for the home team and "Win 4-4"
    // for the visitors.
    const bool home_won = home_runs > away_runs;
    const bool won = at_home ? home_won : !home_won;
    const int own = at_home ? home_runs : away_runs;
    const int other = at_home ? away_runs : home_runs;
    return std::string(won ? "Win " : "Loss ") + std::to_string(own) + "-" + std::to_string(other);
}

std::string team_home_rank_text(int rank, bool tied)
{
    return std::string(tied ? "t-" : "") + get_ordinal_text(rank).c_str();
}

// Builds nothing when the database, world or league is missing; the methods called below depend on
// this check. The layout is kept in home_layout as well as used here, and the last two boxes exist
// only in the wide form.
void TEAM_PAGE::create_home_view()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || !database->get_league(team->league_id))
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const TEAM_HOME_LAYOUT layout = team_home_layout(content->width, content->height, get_page_column_width(3),
                                                     has_used_affiliate_slot(*team));
    home_layout = layout;
    create_home_standings(layout.right[0], layout.upper_bottom);
    create_home_schedule(layout.lower_top, layout.right[0], layout.bottom);
    const int categories = team_home_leader_categories(layout.upper_bottom + 1 - 3);
    create_home_leaders(layout.left[1], layout.right[1], layout.upper_bottom, false, categories);
    create_home_leaders(layout.left[2], layout.right[2], layout.upper_bottom, true, categories);
    create_home_rankings(layout.left[1], layout.lower_top, layout.right[1], layout.bottom);
    create_home_injuries(layout.left[2], layout.lower_top, layout.right[2], layout.bottom);
    create_home_staff(layout.left[3], layout.right[3], layout.bottom);
    if (layout.wide) {
        create_minor_league_system_box(layout.left[4], layout.right[4], layout.upper_bottom);
        create_home_prospects(layout.left[4], layout.lower_top, layout.right[4], layout.bottom);
    }
}

// Shows the team's division and, when the league uses wild cards and there is room, the wild-card
// race below it. Standings are calculated first, because the sort and the rows read their results
// from the team objects.
void TEAM_PAGE::create_home_standings(int right, int bottom)
{
    LEAGUE *league = app_state.database->get_league(team->league_id);
    league->compute_standings();
    const int32_t sub = team->sub_league_id;
    int32_t division_index = league->get_team_division_index(sub, team->team_id);
    // A team that is not found in any division falls back to the first one, so the box still shows
    // a table.
    if (division_index < 0)
        division_index = 0;
    const SUB_LEAGUE *sub_league = league->get_sub_league(sub);
    const DIVISION *division = league->get_division(sub, division_index);
    static const int16_t widths[] = {1, -26, -26, -32, -30};
    WM_GRID *grid = create_grid_with_background(frame->content(), 0, 0, right, bottom, 20, 5, widths,
                                                team_style("GRID_DEFAULT_FIXED_TOP"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    frame->content()->add_child(grid, true);
    std::string caption;
    if (division)
        caption = division->name.length() != 0 ? division->name.c_str() : (sub_league ? sub_league->name.c_str() : "");
    // Upper case has to come first, since the search below looks for capitals: "East Division"
    // becomes "EAST DIVISION" and then "EAST DIV.", where 8 is the length of the word replaced.
    caption = upper_case_text(caption);
    if (const size_t at = caption.find("DIVISION"); at != std::string::npos)
        caption.replace(at, 8, "DIV.");
    int row = 0;
    set_standings_header(grid, row++, caption);
    PTRARRAY teams;
    league->get_division_teams(sub, &teams, division_index);
    teams.sort(compare_teams_in_standings_order, 0);
    for (int32_t i = 0; i < teams.count(); ++i)
        set_standings_row(grid, row++, *teams.get_as<TEAM>(i), team_id);
    const int box_height = grid->height;
    // Asks for 50 pixels beyond the rows so far. Five teams and the header make row 6, so the box
    // must be higher than 6 * 25 + 50 = 200. The return comes before the playoff standings are
    // calculated, so there is nothing to put back.
    if (!league_shows_wild_cards(*league) || row * TEAM_ROW_HEIGHT + 50 >= box_height)
        return;
    // From here until the last line of the method the teams carry playoff standings in place of
    // the division ones. A return added in between would leave those numbers for everything that
    // reads the teams later.
    league->compute_playoff_standings();
    PTRARRAY all, racing;
    league->get_sub_league_teams(&all, sub);
    for (int32_t i = 0; i < all.count(); ++i)
        if (all.get_as<TEAM>(i)->pos != 0)
            racing.add(all.get(i));
    racing.sort(compare_teams_in_standings_order, 0);
    set_standings_header(grid, row++, "WILD CARD");
    for (int32_t i = 0; i < racing.count(); ++i) {
        set_standings_row(grid, row++, *racing.get_as<TEAM>(i), team_id);
        // Stops when another row of 25 would not fit: in a box 300 high, row 11 still needs
        // exactly 300 and goes on, while row 12 would need 325 and ends the list.
        if (box_height < row * TEAM_ROW_HEIGHT + TEAM_ROW_HEIGHT)
            break;
    }
    // The division values hold for the rest of the program.
    league->compute_standings();
}

// Goes through 14 days from yesterday to 12 days ahead and writes a row for each game of this
// team, with a second, lower row for the opponent's probable starter when the game is still to be
// played. It ends early once the box is full.
void TEAM_PAGE::create_home_schedule(int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WORLD &world = *database->world;
    static const int16_t upcoming[] = {-25, -4, 2, 1};
    static const int16_t played[] = {-25, -4, 1, 1, 1};
    static const int16_t starter[] = {-25, 1};
    WM_GRID *grid = add_titled_box(frame->content(), 0, top, right, bottom, false, "GRID_DEFAULT_ONLY_USED", "SCHEDULE",
                                   "GRID_TITLE_LEFT", 1, nullptr, TEAM_ROW_HEIGHT);
    if (!grid)
        return;
    int row = 1;
    const CALENDAR_DATE today = world.current_date;
    CALENDAR_DATE date = today;
    date.subtract_days(1);
    PTRARRAY games;
    bool full = false;
    for (int day = 0; day < SCHEDULE_DAYS && !full; ++day, date.add_days(1)) {
        world.get_scheduled_games_on_date(&games, team->league_id, date);
        for (int32_t i = 0; i < games.count() && !full; ++i) {
            const SCHEDULED_GAME &game = *games.get_as<SCHEDULED_GAME>(i);
            // A game with a team id of 0 has no club on that side yet and is skipped along with
            // the games of other teams.
            if (game.home_team == 0 || game.away_team == 0
                || (game.home_team != team_id && game.away_team != team_id))
                continue;
            const bool at_home = game.home_team == team_id;
            TEAM *opponent = database->get_team(at_home ? game.away_team : game.home_team);
            if (!opponent)
                continue;
            // The column of the opponent link: a played game has a result button in column 3,
            // which moves the link to column 4. The widths must be set to match before any cell of
            // the row.
            const int last = game.played ? 4 : 3;
            grid->set_column_widths(last + 1, game.played ? played : upcoming);
            grid->set_row_height(TEAM_ROW_HEIGHT);
            set_logo_cell(grid, 0, row, *opponent);
            grid->set_cell_text(2, row, schedule_date_text(date, today).c_str(), team_style("GRID_ENTRY_LEFT"));
            if (game.played)
                grid->set_cell_button(3, row, team_home_result_text(at_home, game.runs1, game.runs0).c_str(),
                                      team_style("GRID_ENTRY_BUTTON"), page_owner_callback, TP_SHOW_BOX_SCORE,
                                      game.game_id, BUTTON_ON_RELEASE);
            set_team_link_cell(grid, last, row, *opponent,
                               std::string(at_home ? " vs " : " @ ") + opponent->abbr.c_str());
            ++row;
            if (!game.played) {
                // Asks the opponent for the starter as many days ahead as the game is, with 0 for
                // today. When no player is found, the second row is left out and the next game
                // moves up.
                PLAYER *pitcher = database->get_player(opponent->get_probable_starter(date.days_between(today)));
                if (pitcher) {
                    grid->set_column_widths(2, starter);
                    grid->set_row_height(18);
                    std::string caption = std::string(get_throws_text(pitcher->throws, false).c_str()) + "HP "
                                          + pitcher->get_full_name().c_str();
                    pitcher->calc_season_pitching_stats(opponent->league_id, 0, 0, SPLIT_OVERALL, -1);
                    const PITCHING_STATS &season = pitcher->pitching_totals;
                    // The record and ERA are added only after a first game, so a pitcher who has
                    // not appeared shows just his hand and name.
                    if (season.g > 0)
                        caption += " (" + won_lost_text(season.w, season.l) + ", " + decimals_text(2, season.era) + ")";
                    set_player_link_cell(grid, 1, row, *pitcher, caption);
                    ++row;
                }
            }
            // Counts every row as 25 high although starter rows are 18, so the list may end a
            // little early. In a box 300 high it stops at row 12, as 12 * 25 + 25 = 325.
            full = grid->height < row * TEAM_ROW_HEIGHT + TEAM_ROW_HEIGHT;
        }
    }
}

// Serves both leader boxes; pitching selects the table, the title and the way values are read.
// Each category fills one row with the leader's picture and a panel holding its title and up to
// three players.
void TEAM_PAGE::create_home_leaders(int left, int right, int bottom, bool pitching, int categories)
{
    static const int16_t widths[] = {-48, -8, 1};
    WM_GRID *grid = add_titled_box(frame->content(), left, 0, right, bottom, true, "GRID_BEIGE_FIXED_TOP",
                                   pitching ? "PITCHING LEADERS" : "BATTING LEADERS", "GRID_TITLE_BEIGE_LEFT", 3,
                                   widths, LEADER_ROW_HEIGHT);
    if (!grid)
        return;
    const LEADER_CATEGORY *table = pitching ? PITCHING_LEADERS : BATTING_LEADERS;
    const int shown = std::min(categories, 7);
    PTRARRAY leaders;
    for (int c = 0; c < shown; ++c) {
        const LEADER_CATEGORY &category = table[c];
        const int row = c + 1;
        // Refills the same list for each category. The totals used below are read as they stand
        // after this call, since nothing in this method calculates them.
        team->build_leader_list(&leaders, category.code, 0, 0, 0);
        grid->set_cell(1, row, nullptr);
        // A category without leaders keeps its row but leaves it blank, so the following
        // categories stay in place.
        if (leaders.count() == 0)
            continue;
        set_picture_cell(grid, 0, row, *leaders.get_as<PLAYER>(0), 48, 72);
        WM_SCRIPT *panel = make_cell_panel(grid, 2, row, 49, 71);
        if (!panel)
            continue;
        const int panel_width = panel->width;
        // A title wider than its panel (a narrow window) gives way to the
        // statistic's short label ("ERA").
        std::string title = category.title;
        // The short title is used only if there is one and the style is known; otherwise the long
        // title stays, however narrow the panel is.
        if (const WM_STYLE_SET *title_style = team_style("VERDANA_BLACK_BIG");
            title_style && category.short_title
            && widget_text_width(resolve_widget_font(title_style->font_id, title_style->font_x_sz,
                                                     title_style->font_y_sz),
                                 title.c_str())
                   > panel_width)
            title = category.short_title;
        add_panel_text(panel, 0, 0, panel_width - 1, 19, title, "VERDANA_BLACK_BIG", LABEL_LEFT);
        // Player i stands 18 * i pixels down, below the title: the first link starts at 20, the
        // second at 38 and the third at 56. The first one is red.
        for (int i = 1; i <= 3 && i <= leaders.count(); ++i) {
            PLAYER &player = *leaders.get_as<PLAYER>(i - 1);
            const int value_left = 2 * panel_width / 3;
            if (WM_BUTTON *link = make_player_link(0, 18 * i + 2, value_left - 1, 18 * i + 20, player,
                                                   player.get_full_name().c_str(),
                                                   i == 1 ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON"))
                panel->add_child(link, true);
            double value = 0;
            std::string text;
            // Negative decimals mean innings, which need both whole innings and outs. For the
            // other codes a false result from the statistic lookup leaves the text empty instead
            // of showing a zero.
            if (category.decimals < 0)
                text = innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
            else if (pitching ? get_pitching_statistic(player.pitching_totals, category.code, &value)
                              : get_batting_statistic(player.batting_totals, category.code, &value))
                text = value_text(value, category.decimals);
            add_panel_text(panel, value_left, 18 * i + 4, panel_width - 1, 18 * i + 18, text, "GRID_ENTRY_LEFT",
                           LABEL_RIGHT);
        }
        if (!grid->set_cell(2, row, panel))
            delete panel;
    }
    // The rest of the box stays beige.
    const int rest = grid->height - 20 - categories * LEADER_ROW_HEIGHT;
    grid->set_column_widths(1, nullptr);
    // With a grid height of 348 and 4 categories, 348 - 20 - 288 = 40 pixels are left for the
    // closing row. If nothing is left over, a height of 20 is used, so the row never gets a zero
    // or negative height.
    grid->set_row_height(rest > 0 ? rest : 20);
    grid->set_cell_text(0, shown + 1, " ", team_style("BLANK"));
}

// Writes one row for each ranking: the team's value, the name of the statistic and its place
// within the sub league.
void TEAM_PAGE::create_home_rankings(int left, int top, int right, int bottom)
{
    LEAGUE *league = app_state.database->get_league(team->league_id);
    static const int16_t widths[] = {1, 2, 1};
    WM_GRID *grid = create_grid_with_beige_background(frame->content(), left, top, right, bottom, 24, 1, nullptr,
                                                      team_style("GRID_BEIGE_ONLY_USED"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    frame->content()->add_child(grid, true);
    const SUB_LEAGUE *sub_league = league->get_sub_league(team->sub_league_id);
    const std::string title = upper_case_text(std::string(sub_league ? sub_league->name.c_str() : "") + " Rankings");
    grid->set_cell_text(0, 0, title.c_str(), team_style("GRID_TITLE_BEIGE_LEFT"));
    grid->set_column_widths(3, widths);
    PTRARRAY list;
    int row = 1;
    for (const LEADER_CATEGORY &ranking : RANKINGS) {
        league->build_team_list(&list, ranking.code, team->sub_league_id);
        bool tied = false;
        const int rank = get_team_stat_rank(list, team_id, ranking.code, &tied);
        // sort_value belongs to the team and follows the category just ranked, so it must be read
        // after the two calls above and turned into text before the next turn of the loop.
        const std::string value = value_text(team->sort_value, ranking.decimals);
        const char *texts[] = {value.c_str(), ranking.title, nullptr};
        // A rank of 0 or less leaves the last column blank while value and title still appear. The
        // array below holds plain pointers, so both strings must live until the three cells are
        // set.
        const std::string rank_text = rank > 0 ? team_home_rank_text(rank, tied) : "";
        texts[2] = rank_text.c_str();
        for (int c = 0; c < 3; ++c) {
            WM_SCRIPT *cell = grid->set_cell_text(c, row, texts[c], team_style(c == 1 ? "VERDANA_BLACK_BIG" : "VERDANA_BLACK_BIG_BOLD"));
            // Only the rank is aligned to the right; value and title have both flags cleared.
            if (cell)
                cell->label_flags = (cell->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | (c == 2 ? LABEL_RIGHT : 0);
        }
        ++row;
    }
}

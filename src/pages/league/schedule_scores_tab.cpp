// schedule_scores_tab.cpp - the schedule page's "Scores" tab: the day's games
// in two columns, the three best performances of the day and the date
// controls.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

constexpr int GAME_BOX_WIDTH = 361, GAME_BOX_HEIGHT = 181;
// The two game columns and the gap of 8 between them take 361 + 8 + 361 = 730 of these 750.
constexpr int SCORES_GRID_WIDTH = 750;
// The performance boxes start right of the scores grid, which ends at 749. A step of 88 with a
// height of 80 leaves 8 between two boxes.
constexpr int BOX_LEFT = 758, BOX_STEP = 88, BOX_HEIGHT = 80, BOX_RIGHT_LIMIT = 1008;
// The span of the date selector around the selected year: 2030 offers 2029 to 2080.
constexpr int YEARS_BEFORE = 1, YEARS_AFTER = 50;

SCHEDULED_GAME *scheduled_game(const WORLD &world, int32_t game_id)
{
    // The game with id 1 is in slot 0. A slot that holds another id or a deleted game counts as no
    // game.
    SCHEDULED_GAME *game = game_id >= 1 ? world.schedule.get(game_id - 1) : nullptr;
    return game && game->game_id == game_id && !game->deleted ? game : nullptr;
}

// The day's game of a line of the league, or null.
template <typename LINE>
SCHEDULED_GAME *game_of_line(const WORLD &world, const LINE &line, int32_t league_id, const CALENDAR_DATE &date)
{
    // The league is compared first, which spares the schedule lookup for lines of other leagues.
    if (line.league_id != league_id)
        return nullptr;
    SCHEDULED_GAME *game = scheduled_game(world, line.game_id);
    return game && game->get_date().same_day(date) ? game : nullptr;
}

// ", 2 RBI" or ", R": the count only above 1.
void add_count(std::string *line, int count, const char *label)
{
    // A count of zero adds nothing, not even the comma, so the result line names just what the
    // player did.
    if (count <= 0)
        return;
    *line += ", ";
    if (count > 1)
        *line += std::to_string(count) + " ";
    *line += label;
}

// Adds the player's lines of the day's league games into totals; the game
// and team of the first are kept for the result line. False when none.
template <typename TOTALS, typename LINES>
bool sum_day_lines(const WORLD &world, const LINES &lines, int32_t league_id, const CALENDAR_DATE &date,
                   TOTALS *totals, DAY_PERFORMANCE *kept)
{
    // Goes through the player's game lines and adds up those that belong to the league and the
    // day, so a doubleheader becomes one performance. Lines without a matching game are passed
    // over.
    for (int32_t i = 0; i < lines.count(); ++i) {
        const auto *line = lines.get(i);
        SCHEDULED_GAME *game = line ? game_of_line(world, *line, league_id, date) : nullptr;
        if (!game)
            continue;
        // A null game marks that no line has been kept yet. Game and team are taken together from
        // the same line, so the result text later compares the right side's runs even if a second
        // line has another team.
        if (!kept->game) {
            kept->game = game;
            kept->team_id = line->team_id;
        }
        totals->add_basic_stats(*line);
    }
    // Matching lines alone are not enough: the games counted in the totals must be above zero,
    // otherwise the player is left out of the ranking.
    return totals->g > 0;
}

bool rank_pitcher(const WORLD &world, PLAYER &player, int32_t league_id, const CALENDAR_DATE &date,
                  DAY_PERFORMANCE *kept)
{
    PITCHING_STATS totals;
    if (!sum_day_lines(world, player.game_pitching_lines, league_id, date, &totals, kept))
        return false;
    // Seven innings with a win, 3 hits, 1 run, 2 walks and 8 strikeouts score 7 + 1 - 1.5 - 0.9 -
    // 0.6 + 2.4 = 7.4. All runs count against the pitcher here, while the text below shows the
    // earned ones.
    kept->score = totals.ip + totals.w + 0.3 * totals.ipf - 1.5 * totals.r - 0.3 * totals.ha - 0.3 * totals.bb
                  + 0.3 * totals.k;
    // At least five innings without a hit count their innings twice: nine hitless innings add 9
    // more points.
    if (totals.ha == 0 && totals.ip >= 5)
        kept->score += totals.ip;
    char text[96];
    // Full innings and the outs beyond them are printed around a point, so 7 and 2 read "7.2 IP",
    // which is not a decimal fraction. The size passed in makes a longer text be cut off instead
    // of running past the buffer.
    std::snprintf(text, sizeof text, "%d.%d IP, %d H, %d ER, %d BB, %d K", totals.ip, totals.ipf, totals.ha,
                  totals.er, totals.bb, totals.k);
    kept->line = text;
    if (totals.w > 0)
        kept->line += ", W";
    return true;
}

bool rank_batter(const WORLD &world, PLAYER &player, int32_t league_id, const CALENDAR_DATE &date,
                 DAY_PERFORMANCE *kept)
{
    BATTING_STATS totals;
    if (!sum_day_lines(world, player.game_batting_lines, league_id, date, &totals, kept))
        return false;
    // A day of 3 for 4 with a double, a home run, 2 RBI and a run scores 2.1 - 0.2 + 0.5 + 2 + 0.7
    // = 5.1. Doubles and triples earn no more than a single here; they appear in the text alone.
    kept->score = 0.7 * totals.h - 0.2 * (totals.ab - totals.h) + 0.5 * totals.bb + 0.5 * totals.r + totals.rbi
                  + 0.7 * totals.hr;
    kept->line = std::to_string(totals.h) + " for " + std::to_string(totals.ab);
    // The order of these calls is the order on the screen; the day above reads "3 for 4, 2B, HR, 2
    // RBI, R".
    add_count(&kept->line, totals.d, "2B");
    add_count(&kept->line, totals.t, "3B");
    add_count(&kept->line, totals.hr, "HR");
    add_count(&kept->line, totals.rbi, "RBI");
    add_count(&kept->line, totals.r, "R");
    add_count(&kept->line, totals.bb, "BB");
    return true;
}

// "5-3 win versus Boston", or "3-5 loss versus Boston"; a tie reads as a loss.
std::string result_text(const DAY_PERFORMANCE &performance)
{
    // Needs a performance with a game; the caller makes the button for this text only when there
    // is one.
    const SCHEDULED_GAME &game = *performance.game;
    const bool at_home = game.home_team == performance.team_id;
    // runs1 are the home team's runs and runs0 the visitors', so the player's side decides which
    // is his own.
    const int own = at_home ? game.runs1 : game.runs0;
    const int other = at_home ? game.runs0 : game.runs1;
    const TEAM *opponent = app_state.database->get_team(at_home ? game.away_team : game.home_team);
    const std::string name = opponent ? opponent->get_name(false).c_str() : "";
    if (own > other)
        return std::to_string(own) + "-" + std::to_string(other) + " win versus " + name;
    return std::to_string(other) + "-" + std::to_string(own) + " loss versus " + name;
}

WM_SCRIPT *blank_label()
{
    return new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, GAME_BOX_WIDTH, GAME_BOX_HEIGHT, " ");
}

}  // namespace

// Goes over all players of the database and keeps those with a line that counts. Without a world
// or a database the list is empty.
std::vector<DAY_PERFORMANCE> rank_day_performances(int32_t league_id, const CALENDAR_DATE &date)
{
    std::vector<DAY_PERFORMANCE> kept;
    const WORLD *world = get_loaded_world();
    DATABASE *database = app_state.database;
    if (!world || !database)
        return kept;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        // A new record for each player, because sum_day_lines relies on its game still being null.
        DAY_PERFORMANCE performance;
        performance.player = player;
        // Position 1 is the pitcher; pitchers' roles (11 to 13) never name one.
        performance.is_pitcher = player->position == 1;
        const bool played = performance.is_pitcher ? rank_pitcher(*world, *player, league_id, date, &performance)
                                                   : rank_batter(*world, *player, league_id, date, &performance);
        if (played)
            kept.push_back(performance);
    }
    // The sort is stable, so equal scores stay in the order of the player table and a rebuild
    // shows the same boxes.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DAY_PERFORMANCE &a, const DAY_PERFORMANCE &b) { return a.score > b.score; });
    return kept;
}

// Fills the two columns that create_scores_tab draws, so it has to run before that. The sorting is
// done on a copy of the list, which leaves the order of games itself alone.
void LEAGUE_SCHEDULE_PAGE::split_games()
{
    left_games.clear();
    right_games.clear();
    PTRARRAY ordered;
    for (int32_t i = 0; i < games.count(); ++i)
        ordered.add(games.get(i));
    sort_scores_strip_games(&ordered);
    // The look-ahead counts for one build; left over from the last one, it would make the game
    // boxes start at a later starter.
    starter_look_ahead.clear();
    for (int32_t i = 0; i < ordered.count(); ++i) {
        auto *game = ordered.get_as<SCHEDULED_GAME>(i);
        // The home team alone decides the column: sub league 0 goes left. Any other sub league, or
        // a home team that is not found, goes right, so no game is lost.
        const TEAM *home = app_state.database->get_team(game->home_team);
        (home && home->sub_league_id == 0 ? left_games : right_games).push_back(game);
    }
}

bool LEAGUE_SCHEDULE_PAGE::create_scores_tab()
{
    WM_SCREEN_OBJECT *centre = panel_frame->content();
    static const int16_t widths[] = {-GAME_BOX_WIDTH, -8, -GAME_BOX_WIDTH, 1};
    scores_grid = new WM_GRID(0, 0, SCORES_GRID_WIDTH - 1, centre->height - 1, GAME_BOX_HEIGHT, 4, widths,
                              skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    // The longer column sets the number of rows, and the shorter one is filled up with blank
    // labels.
    const size_t pairs = std::max(left_games.size(), right_games.size());
    for (size_t i = 0; i < pairs; ++i) {
        // Each pair takes two grid rows, the boxes and a spacer: the third pair (i = 2) uses rows
        // 4 and 5.
        const int row = static_cast<int>(2 * i);
        scores_grid->set_row_height(GAME_BOX_HEIGHT);
        // Boxes are built from the top down, and that order matters: a preview box hands out a
        // team's next probable starter, so the team's later game must be built later.
        scores_grid->set_cell(0, row, i < left_games.size() ? create_game_box(*left_games[i]) : blank_label());
        scores_grid->set_cell(1, row, blank_label());
        scores_grid->set_cell(2, row, i < right_games.size() ? create_game_box(*right_games[i]) : blank_label());
        scores_grid->set_cell(3, row, blank_label());
        // The spacer is 4 high between pairs and 40 below the last one, which leaves room at the
        // end of the list.
        scores_grid->set_row_height(i + 1 == pairs ? 40 : 4);
        scores_grid->set_cell(0, row + 1, blank_label());
        scores_grid->set_cell(1, row + 1, blank_label());
    }
    centre->add_child(scores_grid, true);
    // The boxes would give results away, since they show texts such as "5-3 win versus Boston";
    // they are therefore left out while scores are hidden.
    if (!hide_scores)
        create_performance_boxes();
    // Added before the test for games, so that a day without any still has the controls to move to
    // another day.
    add_scores_holder_objects();
    if (games.count() > 0)
        return true;
    static const int16_t one_column[] = {1};
    auto *message = new WM_GRID(0, 0, centre->width - 1, 19, 20, 1, one_column,
                                skin_style_set("GRID_DEFAULT_ONLY_USED"), skin_style_set("TABLE_SCROLLBAR"));
    message->set_cell_text(0, 0, "There are no games scheduled on the selected date!", skin_style_set("GRID_TITLE"));
    centre->add_child(message, true);
    // A day without games offers no Auto-Play menus.
    return false;
}

void LEAGUE_SCHEDULE_PAGE::create_performance_boxes()
{
    WM_SCREEN_OBJECT *centre = panel_frame->content();
    std::vector<DAY_PERFORMANCE> ranked = rank_day_performances(league_id, selected_date);
    // The list comes best first, so cutting its end keeps the top three. A day with fewer
    // performers gets fewer boxes.
    if (ranked.size() > 3)
        ranked.resize(3);
    // The boxes reach to the edge of the content but not past 1008: a width of 900 gives 899, one
    // of 1100 gives 1008.
    const int right = std::min(centre->width - 1, BOX_RIGHT_LIMIT);
    const int inner_right = right - 756;
    for (size_t k = 0; k < ranked.size(); ++k) {
        DAY_PERFORMANCE &performance = ranked[k];
        const int top = BOX_STEP * static_cast<int>(k);
        auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT"), BOX_LEFT, top, right, top + BOX_HEIGHT, "");
        const std::string title = "#" + std::to_string(k + 1) + " Performance of the Day";
        auto *heading = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT_TITLE"), 8, 0, -1, 20, title.c_str());
        set_script_text_flags(heading, LABEL_LEFT);
        box->add_child(heading, true);
        IMAGE picture;
        // A player whose picture cannot be loaded gets a box without one; the texts keep their
        // place.
        if (load_person_picture_image(performance.player, &picture))
            box->add_child(new WM_IMAGE(0, nullptr, 2, 18, &picture, 40, 60), true);
        std::string name = performance.player->get_full_name().c_str();
        // The team is the one of the day's first line, not the player's present one, and an id of
        // 0 leaves the name without an abbreviation.
        if (performance.team_id > 0)
            name += std::string(", ") + app_state.database->get_team_abbr(performance.team_id).c_str();
        box->add_child(new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, 50, 26,
                                     inner_right, -1, skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), name.c_str(),
                                     nullptr, performance.player->player_id),
                       true);
        auto *line = new WM_SCRIPT(skin_style_set("VERDANA_BLACK"), 50, 44, inner_right, -1, performance.line.c_str());
        set_script_text_flags(line, LABEL_LEFT);
        box->add_child(line, true);
        // The command carries the game: game 42 sends 600042, which handle_page turns back into 42
        // to open the box score.
        if (performance.game)
            box->add_child(new WM_BUTTON(SCHEDULE_BOX_SCORE_BASE + performance.game->game_id, page_owner_callback, 50,
                                         58, inner_right, -1, skin_style_set("VERDANA_BLUE_SMALL_BUTTON"),
                                         result_text(performance).c_str()),
                           true);
        centre->add_child(box, true);
    }
    // Moved at the very end, because the loop above still reads the list.
    performances = std::move(ranked);
}

void LEAGUE_SCHEDULE_PAGE::add_scores_holder_objects()
{
    // The frame may turn an object down; it then still belongs to this function and is deleted
    // here, so that it does not leak.
    const auto add = [this](WM_SCREEN_OBJECT *object) {
        if (!panel_frame->add_holder_object(object))
            delete object;
    };
    add(new WM_BUTTON(SCHEDULE_JUMP_TO_TODAY, page_owner_callback, 0, 0, -1, -1, skin_style_set("PANEL_BUTTON"),
                      "Jump to current Date"));
    add(new WM_BUTTON(SCHEDULE_NEXT_DAY, page_owner_callback, 0, 0, 12, 14,
                      skin_style_set("MENU_BAR_NAVIGATION_PAGE_NEXT"), ""));
    // The pointer is kept in the page because handle_page recognises a date change by comparing
    // the sender with it.
    date_selector = new DATE_SELECTOR(page_owner_callback, 0, 260, 20, selected_date, selected_date.year - YEARS_BEFORE,
                                      selected_date.year + YEARS_AFTER, "PANEL_FRAME", 0);
    add(date_selector);
    add(new WM_BUTTON(SCHEDULE_PREVIOUS_DAY, page_owner_callback, 0, 0, 12, 14,
                      skin_style_set("MENU_BAR_NAVIGATION_PAGE_BACK"), ""));
    auto *hide = new WM_CHECK_BOX(SCHEDULE_HIDE_SCORES, page_owner_callback, 0, 0, skin_style_set("GAME_CHECK_BOX"),
                                  "Hide Scores");
    // The check box is new in each build, so it has to be given the current setting or it would
    // not match what the tab shows.
    hide->set_checked(hide_scores);
    add(hide);
}

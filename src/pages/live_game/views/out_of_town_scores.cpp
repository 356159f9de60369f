// out_of_town_scores.cpp - the broadcast view's "Out of Town Scores" widget
// and its buttons. The widget is rebuilt in place: the page's monitor calls
// the build again whenever a refresh is due, so the panel keeps its place
// in the tree and only its content is replaced.
#include "pages/live_game/views/out_of_town_scores.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/schedule/scheduled_game_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/score_cards.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/situation_box.h"
#include "pages/live_game/views/widget_layout.h"
#include "platform/platform_clock.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

constexpr int NORMAL_WIDTH = 380;
constexpr int EXPANDED_WIDTH = 500;
// The heights of the grid's rows by kind. They have to be set before a row is filled, as the grid
// keeps the last height given.
constexpr int OUT_OF_TOWN_UPDATE_ROW = 36, OUT_OF_TOWN_SPACER_ROW = 4, OUT_OF_TOWN_TITLE_ROW = 28, OUT_OF_TOWN_CARD_ROW = 170;
constexpr int LAST_CARD_ROW = 70;   // no card row begins past it

// A missing team belongs to no league, so callers can pass a null pointer straight from a lookup.
bool team_in_league(const TEAM *team, int32_t league_id)
{
    return team && team->league_id == league_id;
}

// Matches by the entry's own league first and then by either club's, so a game between clubs of
// two leagues counts for both. Without a database the clubs can't be looked up and the first test
// decides.
bool scheduled_in_league(const SCHEDULED_GAME &scheduled, int32_t league_id)
{
    if (scheduled.league_id == league_id)
        return true;
    const DATABASE *database = app_state.database;
    if (!database)
        return false;
    return team_in_league(database->get_team(scheduled.away_team), league_id)
           || team_in_league(database->get_team(scheduled.home_team), league_id);
}

// The league attached to the game comes before the one in its schedule entry; 0 means that neither
// is there.
int32_t page_league_id(const GAME_PAGE &page)
{
    if (!page.game)
        return 0;
    if (page.game->league)
        return page.game->league->league_id;
    return page.game->scheduled_game ? page.game->scheduled_game->league_id : 0;
}

// The real-time games of the page's league, in the world's order.
void collect_other_games(GAME_PAGE &page, WORLD *world, int32_t league_id)
{
    // Emptied before the world is tested, so that no games from an earlier build remain when there
    // is no world.
    page.other_games.clear_elements();
    if (!world)
        return;
    for (int32_t i = 0; i < world->games_in_progress.count(); ++i) {
        GAME *other = world->games_in_progress.get(i)->game;
        // The page's own game is left out: this list is what the Previous and Next buttons step
        // through.
        if (other && other != page.game.get() && game_belongs_to_league(*other, league_id))
            page.other_games.add(other);
    }
}

WM_SCRIPT *add_spacer(WM_GRID *grid, int column, int row)
{
    // Leaves the grid at the spacer's height of 4, so whoever adds the next row has to set a
    // height first.
    grid->set_row_height(OUT_OF_TOWN_SPACER_ROW);
    auto *spacer = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, " ");
    grid->set_cell(column, row, spacer);
    return spacer;
}

// One scoring update as a logo box and a line of the two clubs, their runs,
// the inning and the text.
void add_update_row(WM_GRID *grid, int row, const SCORE_UPDATE &update)
{
    // Side 1 is the second team, drawn on the lower line; any other value is taken as the first
    // team.
    const bool home = update.scoring_side == 1;
    const char *background = update.flag ? "LIVE_SCRIPT_BACKGROUND" : "LIVE_SCRIPT_NEWS_BACKGROUND";
    TEAM *scorer = home ? update.second_team : update.first_team;

    auto *logo_box = new WM_SCRIPT(skin_style_set(background), 0, 0, 34, 34, "");
    // The logo box stays empty if the scoring team is missing or has no logo with pixels; the row
    // keeps its shape.
    if (IMAGE *logo = scorer ? scorer->get_logo_image(150, 150) : nullptr;
        logo && logo->has_pixels())
        logo_box->add_child(new WM_IMAGE(0, nullptr, 0, 0, logo, 36, 36), true);
    grid->set_cell(1, row, logo_box);

    auto *line = new WM_SCRIPT(skin_style_set(background), 0, 0, 442, 34, "");
    // The scoring club's abbreviation is bold: with scoring_side 1 the upper one is plain and the
    // lower one bold.
    const char *team_style[2] = {home ? "LIVE_SCRIPT_TEAM" : "LIVE_SCRIPT_TEAM_BOLD",
                                 home ? "LIVE_SCRIPT_TEAM_BOLD" : "LIVE_SCRIPT_TEAM"};
    add_label(line, team_style[0], 4, 2, 50, 18,
              update.first_team ? update.first_team->abbr.c_str() : "");
    add_label(line, team_style[1], 4, 18, 50, 35,
              update.second_team ? update.second_team->abbr.c_str() : "");
    const char *runs_style[2] = {"LIVE_SCRIPT_TEAM", "LIVE_SCRIPT_TEAM"};
    // The runs are made bold on a narrower condition than the names: the update's flag must be set
    // too.
    if (update.flag)
        runs_style[home ? 1 : 0] = "LIVE_SCRIPT_TEAM_BOLD";
    add_label(line, runs_style[0], 50, 2, 66, 18, std::to_string(update.first_team_runs).c_str());
    add_label(line, runs_style[1], 50, 18, 66, 35, std::to_string(update.second_team_runs).c_str());
    // The inning stands on the scoring club's line, from 18 to 35 for the second team and from 2
    // to 18 for the first. An update whose text starts with "Game over" shows none.
    if (std::strncmp(update.text.c_str(), "Game over", 9) != 0)
        add_label(line, "LIVE_SCRIPT_SCORE", 66, home ? 18 : 2, 100, home ? 35 : 18,
                  long_to_ordinal_text(update.game_type), ALIGN_LEFT);
    auto *text = new HYPER_TEXT("SCORE", line->width - 102, 0);
    text->set_text(update.text.c_str());
    text->link_handler = open_score_card_link;
    text->x = 102;
    // The text must be set before its height is asked for. It is centred in the line, a height of
    // 20 in 34 giving 7, while a taller text starts at 0 instead of above the line.
    text->y = std::max(0, (line->height - text->content_height()) / 2);
    line->add_child(text, true);
    grid->set_cell(2, row, line);
}

void build_expanded(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int width, int height,
                    int view_height)
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // The page remembers which league the panel was built for.
    page.scores_league_id = page_league_id(page);
    const int32_t league_id = page.scores_league_id;
    PTRARRAY scheduled;
    if (world) {
        world->get_scheduled_games_on_date(&scheduled, league_id, world->current_date);
        // Sorted by time here because the final scores below are added in the order of this list.
        scheduled.sort(compare_scheduled_games_by_time, 1);
    }

    const int16_t title_columns[3] = {1, 1, 1};
    auto *grid = new WM_GRID(2, 22, width - 2, height - 4, OUT_OF_TOWN_TITLE_ROW, 3, title_columns,
                             skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    grid->set_cell_text(1, 0, upper_cased_latin1("Scoring Updates").c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    int row = 1;

    // The columns given as -36 and -444 hold the logo box of 34 and the line of 442 made in
    // add_update_row(); the two outer ones take the space left at the sides.
    const int16_t update_columns[4] = {1, -36, -444, 1};
    grid->set_column_widths(4, update_columns);
    // A view 700 high still gets three updates; from 701 on there are five.
    const int most = view_height > 700 ? 5 : 3;
    int shown = 0;
    // Runs from the end of the list backwards. Updates of other leagues are passed over without
    // counting, so the limit applies to rows really shown. Without a world the start of -1 skips
    // the loop.
    for (int32_t i = world ? world->score_updates.count() - 1 : -1; i >= 0 && shown < most; --i) {
        const SCORE_UPDATE &update = *world->score_updates.get(i);
        if (!score_update_belongs_to_league(update, league_id))
            continue;
        grid->set_row_height(OUT_OF_TOWN_UPDATE_ROW);
        add_update_row(grid, row++, update);
        add_spacer(grid, 0, row++);
        ++shown;
    }

    const int16_t score_columns[3] = {1, -480, 1};
    // From here on the rows use the columns of the score cards; the update rows above keep theirs.
    grid->set_column_widths(3, score_columns);
    // Needed because the last spacer left the row height at 4.
    grid->set_row_height(OUT_OF_TOWN_TITLE_ROW);
    grid->set_cell_text(1, row++, upper_cased_latin1("Scores").c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    bool added = false;
    // Adds a card and its spacer, two rows in all. A card that begins at row 70, the last one
    // allowed, therefore puts its spacer in row 71.
    auto add_card = [&](WM_SCRIPT *card) {
        grid->set_row_height(OUT_OF_TOWN_CARD_ROW);
        WM_SCREEN_OBJECT *held = hold_card(card);
        // A card holder the grid refuses still belongs to this function and is deleted here.
        if (!grid->set_cell(1, row++, held))
            delete held;
        add_spacer(grid, 1, row++);
        added = true;
    };
    for (int32_t i = 0; world && i < world->games_in_progress.count() && row <= LAST_CARD_ROW; ++i) {
        GAME *other = world->games_in_progress.get(i)->game;
        // Unlike the list behind the Previous and Next buttons, this one includes the page's own
        // game.
        if (other && game_belongs_to_league(*other, league_id))
            add_card(page.create_live_score_item(other));
    }
    for (int32_t i = 0; i < scheduled.count() && row <= LAST_CARD_ROW; ++i) {
        auto *game = scheduled.get_as<SCHEDULED_GAME>(i);
        // Games in progress come first; from the schedule just the games already played, and not
        // deleted, follow as final scores.
        if (game->played && !game->deleted)
            add_card(page.create_final_score_item(game));
    }
    if (!added) {
        grid->set_row_height(OUT_OF_TOWN_TITLE_ROW);
        grid->set_cell_text(1, row, "No games scheduled today.", skin_style_set("VERDANA_WHITE_BOLD"));
    }
}

// Needs at least one game in other_games, since the shown game is dereferenced;
// create_out_of_town_scores() returns before this call when the list is empty.
void build_normal(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int width)
{
    int32_t &index = app_state.scores_game_index;
    // The index outlives the build, while the list is collected anew and may have become shorter:
    // index 4 with three games left goes back to 0.
    if (index < 0 || index >= page.other_games.count())
        index = 0;
    GAME *shown = page.other_games.get_as<GAME>(index);
    holder->add_child(create_game_summary_box(8, 28, width - 11, 168, page, *shown), true);
    struct STEP_BUTTON {
        const char *caption;
        int32_t command, left, right;
        uint32_t flags;
    };
    // The middle caption names what a click will do next, so it has to be rebuilt after each
    // switch of the pause.
    const STEP_BUTTON buttons[] = {
        {"<< Previous", GAME_COMMAND_SCORES_PREVIOUS, 8, 118, BUTTON_CAPTION_LEFT},
        {app_state.scores_paused ? "Play" : "Pause", GAME_COMMAND_SCORES_PAUSE, 123, 233, 0},
        {"Next >>", GAME_COMMAND_SCORES_NEXT, 238, 348, BUTTON_CAPTION_RIGHT},
    };
    for (const STEP_BUTTON &step : buttons) {
        auto *button = new WM_BUTTON(step.command, page_owner_callback, step.left, 172, step.right,
                                     188, skin_style_set("STAT_LINE"), step.caption);
        // Both caption flags are cleared first, so that the pause button, with flags of 0, ends up
        // with neither.
        button->set_draw_flags((button->button_flags & ~(BUTTON_CAPTION_LEFT | BUTTON_CAPTION_RIGHT))
                               | step.flags);
        holder->add_child(button, true);
    }
}

} // namespace

// Tests the game's league, then its two teams and last the schedule entry, the one test that may
// have to look up teams in the database.
bool game_belongs_to_league(const GAME &game, int32_t league_id)
{
    if (game.league && game.league->league_id == league_id)
        return true;
    if (team_in_league(game.teams[0], league_id) || team_in_league(game.teams[1], league_id))
        return true;
    return game.scheduled_game && scheduled_in_league(*game.scheduled_game, league_id);
}

// An update counts for its own league and for the league of either club, by the same idea as
// game_belongs_to_league().
bool score_update_belongs_to_league(const SCORE_UPDATE &update, int32_t league_id)
{
    return update.league_id == league_id || team_in_league(update.first_team, league_id)
           || team_in_league(update.second_team, league_id);
}

int apply_scores_command(GAME_PAGE &page, intptr_t command)
{
    int32_t &index = app_state.scores_game_index;
    const int32_t count = page.other_games.count();
    switch (command) {
    case GAME_COMMAND_SCORES_PREVIOUS:
        // Wraps round at the start and also catches an index beyond the list: with three games, 0
        // and 7 both go to 2, and 2 goes to 1.
        index = index <= 0 || index > count ? count - 1 : index - 1;
        break;
    case GAME_COMMAND_SCORES_NEXT:
        // The step after the last game is the first: with three games, 2 goes to 0.
        index = index + 1 >= count ? 0 : index + 1;
        break;
    case GAME_COMMAND_SCORES_PAUSE:
        app_state.scores_paused = !app_state.scores_paused;
        // The refresh is requested so that the button's caption changes. The refresh time is left
        // alone, unlike after a step.
        page.scores_refresh_requested = 1;
        return PMC_NOTHING;
    default:
        return PMC_NOTHING;
    }
    // With no games, Previous gives -1; this brings it back to 0.
    index = std::max(0, index);
    // A step sets the refresh time to now, so the time since the last refresh is counted anew from
    // the user's click.
    page.scores_refresh_time = get_tick_count_ms();
    page.scores_refresh_requested = 1;
    return PMC_NOTHING;
}

void GAME_PAGE::create_out_of_town_scores()
{
    LOCAL_USER &user = app_state.local_user;
    const int16_t size = user.widget_size[WIDGET_OUT_OF_TOWN_SCORES];
    // A negative size means that the widget isn't shown. It also appears in the broadcast view
    // alone, and not while a player is selected on the page.
    if (view_id != GAME_VIEW_BROADCAST || player_id != 0 || size < 0 || !frame || !frame->content()
        || !game)
        return;
    // Static, so that the index get_skin_image() is given to fill in is kept from one build to the
    // next.
    static int32_t ruv_index = -1;
    IMAGE *ruv = get_skin_image("RUV", &ruv_index);

    WM_SCREEN_OBJECT *content = frame->content();
    const int view_width = content->width, view_height = content->height;
    int x = user.widget_x[WIDGET_OUT_OF_TOWN_SCORES], y = user.widget_y[WIDGET_OUT_OF_TOWN_SCORES];
    // Stored beyond the view, it comes back near the edge as the other widgets do.
    if (y > view_height)
        y = view_height - 160 + 16 * WIDGET_OUT_OF_TOWN_SCORES;
    if (x > view_width)
        x = view_width - 160 + 16 * WIDGET_OUT_OF_TOWN_SCORES;
    // Size 0 is the normal widget with one game at a time; from 1 on it is the wide list over the
    // full height of the view.
    const bool expanded = size >= 1;
    const int width = expanded ? EXPANDED_WIDTH : NORMAL_WIDTH;
    const int height = expanded ? view_height : get_widget_height(0, *this, WIDGET_OUT_OF_TOWN_SCORES);
    // The right and bottom edges are inclusive, hence the - 1: a width of 380 at x 10 ends at 389.
    scores_panel = reuse_or_make_panel(scores_panel, content, "BLANK", x, y, x + width - 1,
                                       y + height - 1);

    // With a manual layout the background doubles as the handle for dragging, and the size buttons
    // are added further down; with an automatic layout it is a plain label.
    const bool manual = !user.auto_screen_layout;
    if (manual)
        scores_panel->add_child(make_widget_drag_handle(WIDGET_OUT_OF_TOWN_SCORES, "WIDGET_BACKGROUND",
                                                        0, 0, width - 1, height - 1),
                                true);
    else
        add_label(scores_panel, "WIDGET_BACKGROUND", 0, 0, width - 1, height - 1, "", ALIGN_AS_STYLE);
    // Added after the background so that it lies above it; the title, buttons and scores all go
    // into this holder.
    auto *holder = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, width - 1, height - 1, "");
    scores_panel->add_child(holder, true);
    add_label(holder, "WIDGET_TITLE", 20, 1, width - 40, 20, upper_cased_latin1("Out of Town Scores").c_str(),
              ALIGN_AS_STYLE);
    if (manual)
        add_widget_size_buttons(holder, WIDGET_OUT_OF_TOWN_SCORES, width,
                                WIDGET_MINIMISE | WIDGET_MAXIMISE | WIDGET_CLOSE, 2);
    if (ruv && ruv->has_pixels())
        holder->add_child(new WM_IMAGE(0, nullptr, 3, 3, ruv, 37, 14), true);

    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // Collected for both sizes, because the expanded one also relies on the count tested next.
    collect_other_games(*this, world, page_league_id(*this));
    // This early return keeps build_normal() from an empty list. It applies to the expanded size
    // too, which then shows neither updates nor final scores.
    if (other_games.count() == 0) {
        add_label(holder, "STAT_HEADER", 8, 28, -1, -1, "No other games.", ALIGN_AS_STYLE);
        return;
    }
    if (expanded)
        build_expanded(*this, holder, width, height, view_height);
    else
        build_normal(*this, holder, width);
}

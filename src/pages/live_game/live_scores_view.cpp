// live_scores_view.cpp - the game screen's "RUV Network" view: the score
// cards of the current league's day in one list or a column per
// sub-league, its newest scoring updates and its top performers. Built in
// one pass whenever the page is; it has no timer of its own.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/schedule/scheduled_game_comparisons.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/score_cards.h"
#include "pages/live_game/views/out_of_town_scores.h"
#include "reports/engine/real_time_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

constexpr int GRID_WIDTH = 986;
constexpr int CARD_ROW = 170, SPACER_ROW = 4, TITLE_ROW = 28, UPDATE_ROW = 36, PERFORMER_ROW = 20;
constexpr int LAST_ROW = 50;   // no card or update row begins past it

std::string upper_cased(std::string text)
{
    for (char &character : text)
        character = to_upper_latin1(character);
    return text;
}

WM_SCRIPT *blank_script()
{
    return new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, " ");
}

void live_scores_put(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (!grid->set_cell(column, row, object))
        delete object;
}

const TEAM *team_of(int32_t team_id)
{
    return app_state.database ? app_state.database->get_team(team_id) : nullptr;
}

int home_sub_league(const GAME &game)
{
    return game.teams[1] ? game.teams[1]->sub_league_id : -1;
}

int home_sub_league(const SCHEDULED_GAME &game)
{
    const TEAM *home = team_of(game.home_team);
    return home ? home->sub_league_id : -1;
}

bool is_shown_final(const SCHEDULED_GAME &game)
{
    return game.played && !game.deleted;
}

// The day's games the view shows: the live ones in the world's order, then
// the played ones, latest start first.
struct CARD_SOURCES {
    std::vector<GAME *> live;
    std::vector<SCHEDULED_GAME *> finals;
};

// Two cards a row in columns 0 and 2, a spacer row after each full row.
void add_single_list(GAME_PAGE &page, WM_GRID *grid, const CARD_SOURCES &cards)
{
    int row = 0, column = 0;
    bool placed = false;
    auto place = [&](WM_SCRIPT *card) {
        if (row > LAST_ROW) {
            delete card;
            return;
        }
        grid->set_row_height(CARD_ROW);
        live_scores_put(grid, column, row, hold_card(card));
        placed = true;
        if (column == 0) {
            column = 2;
            return;
        }
        grid->set_row_height(SPACER_ROW);
        live_scores_put(grid, 0, row + 1, blank_script());
        grid->set_row_height(CARD_ROW);
        column = 0;
        row += 2;
    };
    for (GAME *game : cards.live)
        place(page.create_live_score_item(game));
    for (SCHEDULED_GAME *game : cards.finals)
        place(page.create_final_score_item(game));
    if (!placed) {
        grid->set_row_height(TITLE_ROW);
        grid->set_cell_text(0, row, "No games scheduled today.", skin_style_set("VERDANA_WHITE_BOLD"));
    }
}

// One column per sub-league at grid column 2p; the manager's own comes first.
void add_sub_league_columns(GAME_PAGE &page, WM_GRID *grid, const LEAGUE &league,
                            const CARD_SOURCES &cards)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    const TEAM *own = manager ? team_of(manager->team_id) : nullptr;
    const bool own_is_later = own && own->league_id == league.league_id && own->sub_league_id > 0;
    const int count = std::min<int>(league.sub_league_count(), 2);
    for (int position = 0; position < count; ++position) {
        const int sub_league = own_is_later ? (position == 0 ? 1 : 0) : position;
        const SUB_LEAGUE *shown = league.get_sub_league(sub_league);
        const int column = 2 * position;
        grid->set_row_height(TITLE_ROW);
        grid->set_cell_text(column, 0,
                            upper_cased(std::string(shown ? shown->name.c_str() : "") + " Games").c_str(),
                            skin_style_set("VERDANA_WHITE_BIG_BOLD"));
        int row = 1;
        bool placed = false;
        auto place = [&](WM_SCRIPT *card) {
            if (row > LAST_ROW) {
                delete card;
                return;
            }
            grid->set_row_height(CARD_ROW);
            live_scores_put(grid, column, row, hold_card(card));
            grid->set_row_height(SPACER_ROW);
            live_scores_put(grid, column, row + 1, blank_script());
            row += 2;
            placed = true;
        };
        for (GAME *game : cards.live)
            if (home_sub_league(*game) == sub_league)
                place(page.create_live_score_item(game));
        for (SCHEDULED_GAME *game : cards.finals)
            if (home_sub_league(*game) == sub_league)
                place(page.create_final_score_item(game));
        if (!placed) {
            grid->set_row_height(TITLE_ROW);
            grid->set_cell_text(column, row, "No games scheduled today.", skin_style_set("VERDANA_WHITE_BOLD"));
        }
    }
}

// A framed box of the lower half: frame, face and the title row of its grid.
WM_GRID *make_lower_box(WM_SCREEN_OBJECT *view, int left, int top, int right, int bottom,
                        int grid_left, int grid_right, int grid_bottom, const char *title,
                        int columns, const int16_t *widths)
{
    add_label(view, "WHITE_BACKGROUND", left, top, right, bottom, "", ALIGN_AS_STYLE);
    add_label(view, "GREY_BACKGROUND", left + 1, top + 1, right - 1, bottom - 1, "", ALIGN_AS_STYLE);
    const int16_t one[1] = {1};
    auto *grid = new WM_GRID(grid_left, top + 4, grid_right, grid_bottom, TITLE_ROW, 1, one,
                             skin_style_set("GRID_BLANK_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    grid->set_cell_text(0, 0, upper_cased(title).c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    grid->set_column_widths(columns, widths);
    return grid;
}

void add_update_box(WM_GRID *grid, int row, const SCORE_UPDATE &update, int box_width)
{
    const bool home = update.scoring_side == 1;
    const char *background = update.flag ? "LIVE_SCRIPT_BACKGROUND" : "LIVE_SCRIPT_NEWS_BACKGROUND";
    TEAM *scorer = home ? update.second_team : update.first_team;
    auto *logo_box = new WM_SCRIPT(skin_style_set(background), 0, 0, 35, 35, "");
    if (IMAGE *logo = scorer ? scorer->get_logo_image(150, 150) : nullptr; logo && logo->has_pixels())
        logo_box->add_child(new WM_IMAGE(0, nullptr, 0, 0, logo, 36, 36), true);
    live_scores_put(grid, 0, row, logo_box);

    auto *line = new WM_SCRIPT(skin_style_set(background), 0, 0, box_width, 35, "");
    const char *bold = "LIVE_SCRIPT_TEAM_BOLD", *plain = "LIVE_SCRIPT_TEAM";
    add_label(line, home ? plain : bold, 4, 2, 50, 18, update.first_team ? update.first_team->abbr.c_str() : "");
    add_label(line, home ? bold : plain, 4, 18, 50, 35, update.second_team ? update.second_team->abbr.c_str() : "");
    const bool scoring = update.flag != 0;
    add_label(line, scoring && !home ? bold : plain, 50, 2, 66, 18, std::to_string(update.first_team_runs).c_str());
    add_label(line, scoring && home ? bold : plain, 50, 18, 66, 35, std::to_string(update.second_team_runs).c_str());
    if (std::strncmp(update.text.c_str(), "Game over", 9) != 0)
        add_label(line, "LIVE_SCRIPT_SCORE", 66, home ? 18 : 2, 100, home ? 35 : 18,
                  long_to_ordinal_text(update.game_type), ALIGN_LEFT);
    auto *text = new HYPER_TEXT("SCORE", std::max(1, box_width - 102), 0);
    text->set_text(update.text.c_str());
    text->link_handler = open_score_card_link;
    text->x = 102;
    text->y = static_cast<int16_t>(std::max(0, (UPDATE_ROW - text->content_height()) / 2));
    line->add_child(text, true);
    live_scores_put(grid, 1, row, line);
}

void add_scoring_updates(WM_SCREEN_OBJECT *view, int x0, int top, int height, int32_t league_id,
                         const WORLD &world)
{
    const int16_t widths[2] = {-36, 1};
    WM_GRID *grid = make_lower_box(view, x0 + 2, top, x0 + 478, height - 1, x0 + 10, x0 + 476,
                                   height - 4, "Scoring Updates", 2, widths);
    view->add_child(grid, true);
    grid->set_row_height(UPDATE_ROW);
    int shown_updates = 0;
    for (int32_t i = 0; i < world.score_updates.count(); ++i)
        shown_updates += score_update_belongs_to_league(*world.score_updates.get(i), league_id);
    // With more updates than the grid holds its scroll bar takes room.
    const bool scrolls = shown_updates * 40 + 28 > grid->height;
    const int box_width = grid->width - (scrolls ? 53 : 37);
    int row = 1;
    for (int32_t i = world.score_updates.count() - 1; i >= 0 && row <= LAST_ROW; --i) {
        const SCORE_UPDATE &update = *world.score_updates.get(i);
        if (!score_update_belongs_to_league(update, league_id))
            continue;
        grid->set_row_height(UPDATE_ROW);
        add_update_box(grid, row, update, box_width);
        grid->set_row_height(SPACER_ROW);
        live_scores_put(grid, 0, row + 1, new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, ""));
        row += 2;
    }
}

void add_top_performers(WM_SCREEN_OBJECT *view, int x0, int top, int height, const LEAGUE &league,
                        const std::set<int32_t> &game_ids)
{
    const int16_t widths[3] = {-140, -40, 2};
    add_label(view, "WHITE_BACKGROUND", x0 + 492, top, x0 + 966, height - 1, "", ALIGN_AS_STYLE);
    add_label(view, "GREY_BACKGROUND", x0 + 493, top + 1, x0 + 965, height - 2, "", ALIGN_AS_STYLE);
    add_label(view, "LIVE_SCRIPT_BACKGROUND", x0 + 493, top + 32, x0 + 965, height - 2, "", ALIGN_AS_STYLE);
    const int16_t one[1] = {1};
    auto *grid = new WM_GRID(x0 + 500, top + 4, x0 + 956, height - 2, TITLE_ROW, 1, one,
                             skin_style_set("GRID_BLANK_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    view->add_child(grid, true);
    grid->set_cell_text(0, 0, upper_cased("Top Performers").c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    grid->set_column_widths(3, widths);
    grid->set_row_height(PERFORMER_ROW);
    const int room = (grid->height - TITLE_ROW) / PERFORMER_ROW;
    int row = 1;
    if (!app_state.database)
        return;
    for (const REAL_TIME_PERFORMER &performer :
         collect_real_time_performers(*app_state.database, league, game_ids)) {
        if (row - 1 >= room)
            break;
        std::string text = performer.text;
        if (text.rfind(", ", 0) == 0)   // no separator leads the line
            text.erase(0, 2);
        if (text.empty())
            continue;
        const TEAM *team = team_of(performer.player->team_id);
        grid->set_cell_text(0, row, performer.player->get_full_name().c_str(), skin_style_set("LIVE_SCRIPT_TEAM_BOLD"));
        grid->set_cell_text(1, row, team ? team->abbr.c_str() : "", skin_style_set("LIVE_SCRIPT_TEAM"));
        if (WM_SCRIPT *cell = grid->set_cell_text(2, row, text.c_str(), skin_style_set("LIVE_SCRIPT_SCORE"))) {
            cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
            cell->label_flags |= LABEL_LEFT;
        }
        ++row;
    }
}

} // namespace

void GAME_PAGE::create_live_scores_view()
{
    if (!frame || !frame->content())
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    const int width = holder->width, height = holder->height;
    auto *view = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, width - 1, height - 1, "");
    holder->add_child(view, true);
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world || world->games_in_progress.count() == 0) {
        add_label(view, "GRID_TITLE", 0, 0, width - 1, 20, "Live Simulation is not active!",
                  ALIGN_AS_STYLE);
        return;
    }
    LEAGUE *league = world->get_league(app_state.current_league_id);
    if (!league && game)
        league = game->league;
    if (!league)
        return;
    scores_league_id = league->league_id;

    CARD_SOURCES cards;
    std::set<int32_t> game_ids;
    for (int32_t i = 0; i < world->games_in_progress.count(); ++i) {
        GAME *running = world->games_in_progress.get(i)->game;
        if (running && running->scheduled_game && game_belongs_to_league(*running, league->league_id)) {
            cards.live.push_back(running);
            game_ids.insert(running->scheduled_game->game_id);
        }
    }
    PTRARRAY today;
    world->get_scheduled_games_on_date(&today, league->league_id, world->current_date);
    today.sort(compare_scheduled_games_by_time, 0);   // the latest start first
    for (int32_t i = 0; i < today.count(); ++i) {
        auto *scheduled = today.get_as<SCHEDULED_GAME>(i);
        game_ids.insert(scheduled->game_id);
        if (is_shown_final(*scheduled))
            cards.finals.push_back(scheduled);
    }

    const int x0 = (width - GRID_WIDTH) / 2;
    const int card_bottom = height - 8 - std::min(height / 3 - 8, 196);
    const int16_t columns[4] = {-480, -8, -480, 1};
    auto *grid = new WM_GRID(x0, 0, x0 + GRID_WIDTH - 1, card_bottom, TITLE_ROW, 4, columns,
                             skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    view->add_child(grid, true);
    if (league->sub_league_count() <= 1)
        add_single_list(*this, grid, cards);
    else
        add_sub_league_columns(*this, grid, *league, cards);

    const int lower_top = grid->height + 9;
    add_scoring_updates(view, x0, lower_top, height, league->league_id, *world);
    add_top_performers(view, x0, lower_top, height, *league, game_ids);
}

// scoreboard_parts.cpp - the live day's score card grid, scoring updates
// and top performers, built from scratch on every call; they keep nothing
// but what their widgets hold.
#include "pages/live_game/scoreboard_parts.h"

#include <algorithm>
#include <cstring>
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
#include "pages/live_game/score_cards.h"
#include "pages/live_game/views/out_of_town_scores.h"
#include "reports/engine/real_time_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// The grids and boxes here are all assembled from these pixel row heights.
// collect_scoreboard_games picks the day's games; its result feeds add_scoreboard_cards, and its
// game_ids are of the kind add_top_performers filters by. The card grid takes the upper part of
// the view, while updates and performers share the lower part, left and right. Row heights are set
// just before the cells they are meant for, so a new row needs its own set_row_height call first.
constexpr int CARD_ROW = 170, SPACER_ROW = 4, TITLE_ROW = 28, UPDATE_ROW = 36, PERFORMER_ROW = 20;

// Works on its own copy, one byte for one byte, so the length stays the same and the text must be
// Latin-1.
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

// Hands the object over to the grid. If the grid refuses the cell, the object is deleted here, so
// a caller must not touch it after this call.
void scoreboard_put(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (!grid->set_cell(column, row, object))
        delete object;
}

// Null without a database, so callers check the result before they read a team.
const TEAM *team_of(int32_t team_id)
{
    return app_state.database ? app_state.database->get_team(team_id) : nullptr;
}

// Index 1 is the home side. The -1 for a missing team matches no sub-league, so such a game shows
// up only in the unfiltered list.
int home_sub_league(const GAME &game)
{
    return game.teams[1] ? game.teams[1]->sub_league_id : -1;
}

// A scheduled game is matched by its team id, so the home team has to be looked up first; an
// unknown team gives -1 as above.
int home_sub_league(const SCHEDULED_GAME &game)
{
    const TEAM *home = team_of(game.home_team);
    return home ? home->sub_league_id : -1;
}

// The cards of the games whose home team plays in the sub-league (every
// game for -1): the live ones first.
std::vector<WM_SCRIPT *> make_cards(const SCOREBOARD_GAMES &games, const SCOREBOARD_MAKERS &makers, int sub_league)
{
    // The cards come back as bare pointers that nobody owns yet: the caller must place or delete
    // each one.
    std::vector<WM_SCRIPT *> cards;
    for (GAME *game : games.live)
        if (sub_league < 0 || home_sub_league(*game) == sub_league)
            cards.push_back(makers.live_card(makers.page, game));
    for (SCHEDULED_GAME *game : games.finals)
        if (sub_league < 0 || home_sub_league(*game) == sub_league)
            cards.push_back(makers.final_card(makers.page, game));
    return cards;
}

// Two cards a row in columns 0 and 2, a spacer row after each full row.
void add_single_list(WM_GRID *grid, const SCOREBOARD_GAMES &games, const SCOREBOARD_MAKERS &makers)
{
    // Three cards land at column 0 and column 2 of row 0, then at column 0 of row 2, with row 1 as
    // the spacer.
    int row = 0, column = 0;
    bool placed = false;
    for (WM_SCRIPT *card : make_cards(games, makers, -1)) {
        // The cards are already built by now, so those past the last permitted row are deleted
        // rather than just skipped.
        if (row > SCOREBOARD_LAST_CARD_ROW) {
            delete card;
            continue;
        }
        grid->set_row_height(CARD_ROW);
        scoreboard_put(grid, column, row, hold_card(card));
        placed = true;
        // The first card of a pair leaves row alone, so the second joins it; only the second adds
        // the spacer and moves on by two rows.
        if (column == 0) {
            column = 2;
            continue;
        }
        grid->set_row_height(SPACER_ROW);
        scoreboard_put(grid, 0, row + 1, blank_script());
        grid->set_row_height(CARD_ROW);
        column = 0;
        row += 2;
    }
    // Without any card row is still 0, so the message takes the top of the grid.
    if (!placed) {
        grid->set_row_height(TITLE_ROW);
        grid->set_cell_text(0, row, "No games scheduled today.", skin_style_set("VERDANA_WHITE_BOLD"));
    }
}

// One sub-league's heading and cards down a grid column from row; the row
// after its last.
int add_sub_league_column(WM_GRID *grid, int column, int row, const LEAGUE &league, int sub_league,
                          const SCOREBOARD_GAMES &games, const SCOREBOARD_MAKERS &makers)
{
    // The sub-league may not be found; the heading then has no name and reads " GAMES".
    const SUB_LEAGUE *shown = league.get_sub_league(sub_league);
    grid->set_row_height(TITLE_ROW);
    grid->set_cell_text(column, row++, upper_cased(std::string(shown ? shown->name.c_str() : "") + " Games").c_str(),
                        skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    bool placed = false;
    // Heading and cards from row 0: the heading takes row 0, two cards take rows 1 and 3 with
    // spacers at 2 and 4, and 5 is returned. With no cards the message takes row 1 and 2 is
    // returned.
    for (WM_SCRIPT *card : make_cards(games, makers, sub_league)) {
        if (row > SCOREBOARD_LAST_CARD_ROW) {
            delete card;
            continue;
        }
        grid->set_row_height(CARD_ROW);
        scoreboard_put(grid, column, row, hold_card(card));
        grid->set_row_height(SPACER_ROW);
        scoreboard_put(grid, column, row + 1, blank_script());
        row += 2;
        placed = true;
    }
    if (!placed) {
        grid->set_row_height(TITLE_ROW);
        grid->set_cell_text(column, row++, "No games scheduled today.", skin_style_set("VERDANA_WHITE_BOLD"));
    }
    return row;
}

// A column per sub-league at grid columns 0 and 2, the manager's own first;
// further sub-leagues go two by two below, each pair from the row both
// columns above have left free.
void add_sub_league_columns(WM_GRID *grid, const LEAGUE &league, const SCOREBOARD_GAMES &games,
                            const SCOREBOARD_MAKERS &makers)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    const TEAM *own = manager ? team_of(manager->team_id) : nullptr;
    // The league is compared too, because a manager whose team plays in another league must not
    // change the order here.
    const bool own_is_later = own && own->league_id == league.league_id && own->sub_league_id > 0;
    const int count = league.sub_league_count();
    int top = 0;
    for (int first = 0; first < count; first += 2) {
        // The taller column decides where the next pair starts. With three cards on the left and
        // one on the right from row 0, the columns return 7 and 3, so the next pair begins at row
        // 7.
        int bottom = top;
        for (int position = 0; position < 2 && first + position < count; ++position) {
            // Only the first pair is ever swapped: with two sub-leagues and the manager in 1,
            // position 0 shows 1 and position 1 shows 0. The count check keeps a lone sub-league
            // from being asked for as number 1.
            const int sub_league = first == 0 && own_is_later && count > 1 ? 1 - position : first + position;
            bottom = std::max(bottom, add_sub_league_column(grid, 2 * position, top, league, sub_league, games, makers));
        }
        top = bottom;
    }
}

// A framed box of the lower half: frame, face and the title row of its grid.
WM_GRID *make_lower_box(WM_SCREEN_OBJECT *view, int left, int top, int right, int bottom, int grid_left,
                        int grid_right, int grid_bottom, const char *title, int columns, const int16_t *widths)
{
    // The grey face is inset by one pixel on each side of the white one and added after it, which
    // leaves a one-pixel white frame.
    add_label(view, "WHITE_BACKGROUND", left, top, right, bottom, "", ALIGN_AS_STYLE);
    add_label(view, "GREY_BACKGROUND", left + 1, top + 1, right - 1, bottom - 1, "", ALIGN_AS_STYLE);
    const int16_t one[1] = {1};
    // The grid starts with a single column for the title row; the real columns are set only after
    // the title is in. It is returned unattached, so the caller has to add it to the view.
    auto *grid = new WM_GRID(grid_left, top + 4, grid_right, grid_bottom, TITLE_ROW, 1, one,
                             skin_style_set("GRID_BLANK_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    grid->set_cell_text(0, 0, upper_cased(title).c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    grid->set_column_widths(columns, widths);
    return grid;
}

void add_update_box(WM_GRID *grid, int row, const SCORE_UPDATE &update, int box_width,
                    HYPER_TEXT_LINK_HANDLER link_handler)
{
    // Any scoring_side other than 1 counts as the first team, which is shown on the upper line.
    const bool home = update.scoring_side == 1;
    const char *background = update.flag ? "LIVE_SCRIPT_BACKGROUND" : "LIVE_SCRIPT_NEWS_BACKGROUND";
    TEAM *scorer = home ? update.second_team : update.first_team;
    auto *logo_box = new WM_SCRIPT(skin_style_set(background), 0, 0, 35, 35, "");
    // A team may be missing, or have no logo or one without pixels; the box then stays as plain
    // background so the row keeps its look.
    if (IMAGE *logo = scorer ? scorer->get_logo_image(150, 150) : nullptr; logo && logo->has_pixels())
        logo_box->add_child(new WM_IMAGE(0, nullptr, 0, 0, logo, 36, 36), true);
    scoreboard_put(grid, 0, row, logo_box);

    auto *line = new WM_SCRIPT(skin_style_set(background), 0, 0, box_width, 35, "");
    const char *bold = "LIVE_SCRIPT_TEAM_BOLD", *plain = "LIVE_SCRIPT_TEAM";
    // The scoring side's abbreviation is bold whether or not flag is set, but its run total below
    // is bold only when flag is nonzero.
    add_label(line, home ? plain : bold, 4, 2, 50, 18, update.first_team ? update.first_team->abbr.c_str() : "");
    add_label(line, home ? bold : plain, 4, 18, 50, 35, update.second_team ? update.second_team->abbr.c_str() : "");
    const bool scoring = update.flag != 0;
    add_label(line, scoring && !home ? bold : plain, 50, 2, 66, 18, std::to_string(update.first_team_runs).c_str());
    add_label(line, scoring && home ? bold : plain, 50, 18, 66, 35, std::to_string(update.second_team_runs).c_str());
    // Only the first nine characters are compared, so any text that starts with "Game over" goes
    // without the ordinal. Otherwise it stands on the scoring side's line, upper or lower.
    if (std::strncmp(update.text.c_str(), "Game over", 9) != 0)
        add_label(line, "LIVE_SCRIPT_SCORE", 66, home ? 18 : 2, 100, home ? 35 : 18,
                  long_to_ordinal_text(update.game_type), ALIGN_LEFT);
    auto *text = new HYPER_TEXT("SCORE", std::max(1, box_width - 102), 0);
    text->set_text(update.text.c_str());
    text->link_handler = link_handler;
    text->x = 102;
    // The height is known only once the text is set, so this comes after set_text. A text 16
    // pixels high gets y = 10 in the 36-pixel row; one taller than the row starts at 0.
    text->y = static_cast<int16_t>(std::max(0, (UPDATE_ROW - text->content_height()) / 2));
    line->add_child(text, true);
    scoreboard_put(grid, 1, row, line);
}

}  // namespace

SCOREBOARD_GAMES collect_scoreboard_games(const WORLD &world, int32_t league_id)
{
    // The vectors hold the world's own game pointers, not copies, so the result must not outlive
    // those games.
    SCOREBOARD_GAMES games;
    for (int32_t i = 0; i < world.games_in_progress.count(); ++i) {
        GAME *running = world.games_in_progress.get(i)->game;
        // The scheduled game is required because its id goes into game_ids and ties the running
        // game to the schedule.
        if (running && running->scheduled_game && game_belongs_to_league(*running, league_id)) {
            games.live.push_back(running);
            games.game_ids.insert(running->scheduled_game->game_id);
        }
    }
    PTRARRAY today;
    world.get_scheduled_games_on_date(&today, league_id, world.current_date);
    // Sorting comes before the loop so that finals takes over this order.
    today.sort(compare_scheduled_games_by_time, 0);   // the latest start first
    for (int32_t i = 0; i < today.count(); ++i) {
        auto *scheduled = today.get_as<SCHEDULED_GAME>(i);
        // Each of the day's games adds its id, even one not yet played or deleted; only finals is
        // filtered. A game that is also running is held once, since game_ids is a set.
        games.game_ids.insert(scheduled->game_id);
        if (scheduled->played && !scheduled->deleted)
            games.finals.push_back(scheduled);
    }
    return games;
}

// Shared by cards, updates and performers so that their edges line up. A view narrower than the
// grid gives a negative left edge.
int scoreboard_left(int view_width)
{
    return (view_width - SCOREBOARD_GRID_WIDTH) / 2;
}

WM_GRID *add_scoreboard_cards(WM_SCREEN_OBJECT *view, int view_height, const LEAGUE &league,
                              const SCOREBOARD_GAMES &games, const SCOREBOARD_MAKERS &makers)
{
    const int x0 = scoreboard_left(view->width);
    // The lower part takes a third of the view less 8, at most 196 pixels. A height of 768 puts
    // the card bottom at 768 - 8 - 196 = 564; a height of 480 puts it at 480 - 8 - 152 = 320.
    const int card_bottom = view_height - 8 - std::min(view_height / 3 - 8, 196);
    // Columns 0 and 2 are as wide as a card and column 1 is the gap between them, which is why
    // cards go only into 0 and 2.
    const int16_t columns[4] = {-480, -8, -480, 1};
    auto *grid = new WM_GRID(x0, 0, x0 + SCOREBOARD_GRID_WIDTH - 1, card_bottom, TITLE_ROW, 4, columns,
                             skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    view->add_child(grid, true);
    if (league.sub_league_count() <= 1)
        add_single_list(grid, games, makers);
    else
        add_sub_league_columns(grid, league, games, makers);
    return grid;
}

WM_GRID *add_scoring_updates(WM_SCREEN_OBJECT *view, int top, int view_height, int32_t league_id,
                             const WORLD &world, int last_row, HYPER_TEXT_LINK_HANDLER link_handler)
{
    const int x0 = scoreboard_left(view->width);
    const int16_t widths[2] = {-36, 1};
    WM_GRID *grid = make_lower_box(view, x0 + 2, top, x0 + 478, view_height - 1, x0 + 10, x0 + 476,
                                   view_height - 4, "Scoring Updates", 2, widths);
    view->add_child(grid, true);
    grid->set_row_height(UPDATE_ROW);
    // The updates are counted before any is built, because the width of every box depends on
    // whether the grid will scroll.
    int shown_updates = 0;
    for (int32_t i = 0; i < world.score_updates.count(); ++i)
        shown_updates += score_update_belongs_to_league(*world.score_updates.get(i), league_id);
    // With more updates than the grid holds its scroll bar takes room.
    const bool scrolls = shown_updates * 40 + 28 > grid->height;
    // 37 covers the logo column and one pixel more; a scroll bar takes another 16.
    const int box_width = grid->width - (scrolls ? 53 : 37);
    int row = 1;
    // Walks the list from its end, so the updates stored last stand at the top. Row 0 is the
    // title, so updates take rows 1, 3, 5 and so on up to last_row.
    for (int32_t i = world.score_updates.count() - 1; i >= 0 && row <= last_row; --i) {
        const SCORE_UPDATE &update = *world.score_updates.get(i);
        if (!score_update_belongs_to_league(update, league_id))
            continue;
        grid->set_row_height(UPDATE_ROW);
        add_update_box(grid, row, update, box_width, link_handler);
        grid->set_row_height(SPACER_ROW);
        scoreboard_put(grid, 0, row + 1, new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, ""));
        row += 2;
    }
    return grid;
}

WM_GRID *add_top_performers(WM_SCREEN_OBJECT *view, int top, int view_height, const LEAGUE &league,
                            const std::set<int32_t> &game_ids, const SCOREBOARD_MAKERS &makers, bool skip_empty)
{
    const int x0 = scoreboard_left(view->width);
    const int16_t widths[3] = {-140, -40, 2};
    add_label(view, "WHITE_BACKGROUND", x0 + 492, top, x0 + 966, view_height - 1, "", ALIGN_AS_STYLE);
    add_label(view, "GREY_BACKGROUND", x0 + 493, top + 1, x0 + 965, view_height - 2, "", ALIGN_AS_STYLE);
    // The third face starts 32 pixels down, just below the title row (4 + 28), so the title keeps
    // the grey behind it.
    add_label(view, "LIVE_SCRIPT_BACKGROUND", x0 + 493, top + 32, x0 + 965, view_height - 2, "", ALIGN_AS_STYLE);
    const int16_t one[1] = {1};
    auto *grid = new WM_GRID(x0 + 500, top + 4, x0 + 956, view_height - 2, TITLE_ROW, 1, one,
                             skin_style_set("GRID_BLANK_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    view->add_child(grid, true);
    grid->set_cell_text(0, 0, upper_cased("Top Performers").c_str(), skin_style_set("VERDANA_WHITE_BIG_BOLD"));
    grid->set_column_widths(3, widths);
    grid->set_row_height(PERFORMER_ROW);
    // Whole rows that fit below the title: a grid 188 pixels high has room for (188 - 28) / 20 = 8
    // performers.
    const int room = (grid->height - TITLE_ROW) / PERFORMER_ROW;
    int row = 1;
    // The box and its title are already in the view, so without a database it simply stays empty.
    if (!app_state.database)
        return grid;
    for (const REAL_TIME_PERFORMER &performer : collect_real_time_performers(*app_state.database, league, game_ids)) {
        if (row - 1 >= room)
            break;
        std::string text = performer.text;
        if (text.rfind(", ", 0) == 0)   // no separator leads the line
            text.erase(0, 2);
        // Skipped before row moves on, so an empty line uses up none of the room.
        if (text.empty() && skip_empty)
            continue;
        const TEAM *team = team_of(performer.player->team_id);
        // The name maker is optional; without it the name is plain text. A widget it returns
        // passes to the grid through scoreboard_put.
        if (makers.performer_name)
            scoreboard_put(grid, 0, row, makers.performer_name(*performer.player));
        else
            grid->set_cell_text(0, row, performer.player->get_full_name().c_str(),
                                skin_style_set("LIVE_SCRIPT_TEAM_BOLD"));
        grid->set_cell_text(1, row, team ? team->abbr.c_str() : "", skin_style_set("LIVE_SCRIPT_TEAM"));
        // The result is checked before use. Both side bits are cleared before the left one is set,
        // so the style's own alignment cannot remain beside it, and the other label flags are
        // kept.
        if (WM_SCRIPT *cell = grid->set_cell_text(2, row, text.c_str(), skin_style_set("LIVE_SCRIPT_SCORE"))) {
            cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
            cell->label_flags |= LABEL_LEFT;
        }
        ++row;
    }
    return grid;
}

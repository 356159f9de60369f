// score_cards.cpp - the score cards of the day's games: a line-score card
// of a game the real-time simulation runs, or of a played game of the
// schedule. Each card is built from scratch and keeps no state; it reads
// no file but the clubs' logos, which the teams cache per size.
#include "pages/live_game/score_cards.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/real_time_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The logo is asked for at 150 and drawn at 19. As the teams cache per size, a different fetch
// size here would add another cached copy.
constexpr int LOGO_FETCHED = 150, LOGO_SHOWN = 19;
// Nine inning columns fill x 158 to 390, the last one starting at 158 + 26 * 8 = 366; the totals
// begin at 396, which leaves a small gap between the two groups.
constexpr int FIRST_COLUMN_X = 158, COLUMN_STEP = 26, TOTALS_X = 396;
constexpr int NEWEST_LINES_ALWAYS_SEEN = 2;

// The totals are indexed by kind first and side second, so totals[1][0] is the hits of the away
// club. runs points into the scheduled game, which must therefore outlive this value.
struct LINE_SCORE {
    int innings = 0;         // the count the columns follow
    const uint8_t (*runs)[40] = nullptr;
    int totals[3][2] = {};   // runs, hits, errors of away and home
};

LINE_SCORE line_score_of(const SCHEDULED_GAME &game)
{
    LINE_SCORE score;
    // A game that has no innings yet counts as being in the first, so the column numbers start
    // from a valid inning.
    score.innings = std::max<int>(1, game.innings);
    score.runs = game.inning_runs;
    const int totals[3][2] = {{game.runs0, game.runs1}, {game.hits0, game.hits1},
                              {game.errors0, game.errors1}};
    // Treats both 3 by 2 tables as six numbers in a row, so their shapes must stay the same.
    std::copy(&totals[0][0], &totals[0][0] + 6, &score.totals[0][0]);
    return score;
}

// The card, its white inner panel and its face; logos, names and the R, H
// and E columns' headings and totals.
WM_SCRIPT *make_card(TEAM *away, TEAM *home, const char *away_style, const char *home_style,
                     const LINE_SCORE &score)
{
    auto *card = new WM_SCRIPT(get_style_set(nullptr, "COMPLEX_MENU_BACKGROUND"), 0, 0,
                               SCORE_CARD_WIDTH - 1, SCORE_CARD_HEIGHT - 1, "");
    add_label(card, "WHITE_BACKGROUND", 4, 0, 477, 160, "", ALIGN_AS_STYLE);
    add_label(card, "LIVE_SCRIPT_BACKGROUND", 5, 1, 476, 159, "", ALIGN_AS_STYLE);
    draw_frame_lines(card, 8, 24, 148, 47);
    draw_frame_lines(card, 8, 50, 148, 73);
    TEAM *teams[2] = {away, home};
    const int logo_y[2] = {26, 51};
    const int name_y[2][2] = {{26, 46}, {52, 72}};
    const char *name_style[2] = {away_style, home_style};
    for (int side = 0; side < 2; ++side) {
        // A side without a club gives a null logo here and an empty name below, so a card can
        // still be built when a team cannot be found.
        IMAGE *logo = teams[side] ? teams[side]->get_logo_image(LOGO_FETCHED, LOGO_FETCHED) : nullptr;
        // A club without a logo keeps an empty place.
        card->add_child(new WM_IMAGE(0, nullptr, 10, logo_y[side],
                                     logo && logo->has_pixels() ? logo : nullptr, LOGO_SHOWN,
                                     LOGO_SHOWN),
                        true);
        add_label(card, name_style[side], 38, name_y[side][0], 37, name_y[side][1],
                  teams[side] ? teams[side]->name.c_str() : "", ALIGN_LEFT);
    }
    const char *headings[3] = {"R", "H", "E"};
    // The three totals stand at x 396, 422 and 448. k is both the column and the row of
    // score.totals, so the headings must keep the order runs, hits, errors.
    for (int k = 0; k < 3; ++k) {
        const int x = TOTALS_X + COLUMN_STEP * k;
        add_label(card, "LIVE_SCRIPT_HEADLINE", x, 4, x + 24, 24, headings[k], ALIGN_CENTRE);
        draw_frame_lines(card, x - 1, 24, x + 22, 47);
        draw_frame_lines(card, x - 1, 50, x + 22, 73);
        for (int side = 0; side < 2; ++side) {
            const int top = side == 0 ? 27 : 53;
            add_label(card, "LIVE_SCRIPT_SCORE_BOLD", x, top, x + 24, top + 20,
                      std::to_string(score.totals[k][side]).c_str(), ALIGN_CENTRE);
        }
    }
    return card;
}

// One inning column: its heading, frames and the two cells.
void add_inning_column(WM_SCRIPT *card, int column, int inning, const std::string cells[2],
                       const bool bold[2])
{
    // Column 0 starts at 158 and column 8 at 366. An empty cell text still draws its frame and
    // label, so innings not yet played keep their place in the grid.
    const int x = FIRST_COLUMN_X + COLUMN_STEP * column;
    add_label(card, "LIVE_SCRIPT_HEADLINE", x, 4, x + 24, 24, std::to_string(inning).c_str(),
              ALIGN_CENTRE);
    draw_frame_lines(card, x - 1, 24, x + 22, 47);
    draw_frame_lines(card, x - 1, 50, x + 22, 73);
    for (int side = 0; side < 2; ++side) {
        const int top = side == 0 ? 27 : 53;
        add_label(card, bold[side] ? "LIVE_SCRIPT_SCORE_BOLD" : "LIVE_SCRIPT_SCORE", x, top, x + 24,
                  top + 20, cells[side].c_str(), ALIGN_CENTRE);
    }
}

HYPER_TEXT *add_hyper_text(WM_SCRIPT *card, const char *style_name, int left, int top, int right,
                           int bottom, const std::string &text, HYPER_TEXT_LINK_HANDLER link_handler)
{
    // HYPER_TEXT takes a size where the labels take corners, and the corners are inclusive: from
    // 12 to 336 the area is 325 wide. The position, the text and the link handler are set before
    // the card receives it.
    auto *area = new HYPER_TEXT(style_name, right - left + 1, bottom - top + 1);
    area->x = static_cast<int16_t>(left);
    area->y = static_cast<int16_t>(top);
    area->set_text(text.c_str());
    area->link_handler = link_handler;
    card->add_child(area, true);
    return area;
}

bool game_started(const GAME &game)
{
    return game.elapsed_seconds > 0;
}

// Between the halves the engine waits with the next half's batters set.
bool between_halves(const GAME &game)
{
    return game_started(game) && game.half_inning_start && game.outs == 0 && !game.pa_over;
}

// The starter named in the schedule comes first. If there is none, or the id finds no player, the
// club's player at position 1, the pitcher, is used, and the result is null if that is missing
// too.
PLAYER *probable_starter(const GAME &game, int side)
{
    const DATABASE *database = app_state.database;
    const int32_t id = side == 0 ? game.scheduled_game->starter0 : game.scheduled_game->starter1;
    if (PLAYER *named = database && id > 0 ? database->get_player(id) : nullptr)
        return named;
    return game.teams[side] ? game.teams[side]->position_player[1] : nullptr;
}

// Gives a text such as "ABC: RHP First Last (3-2, 3.45)". With no starter to be found it stops
// after the colon.
std::string starter_line(const GAME &game, int side, int32_t league_id)
{
    const TEAM *team = game.teams[side];
    std::string text = std::string(team ? team->abbr.c_str() : "") + ": ";
    PLAYER *starter = probable_starter(game, side);
    if (!starter)
        return text;
    text += starter->throws == 2 ? "L" : "R";
    text += std::string("HP ") + starter->get_full_name().c_str();
    // This call fills the player's own pitching_totals, which the next line reads, so it has to
    // come first; it also replaces whatever totals the player held before.
    starter->calc_season_pitching_stats(league_id, 0, 0, 1, -1);
    const PITCHING_STATS &season = starter->pitching_totals;
    // A pitcher without a game this season gets no bracket, so no record of 0-0 with an earned run
    // average is shown.
    if (season.g > 0)
        text += " (" + std::to_string(season.w) + "-" + std::to_string(season.l) + ", "
                + double_to_string(season.era, 2).c_str() + ")";
    return text;
}

// Draws the diamond, the occupied bases and the three counts. Only the diamond and its bases
// follow diamond_top; the counts have fixed places.
void add_count_and_bases(WM_SCRIPT *card, const GAME &game, int diamond_top)
{
    // These are static, so what get_skin_image leaves in them is kept from one card to the next.
    static int32_t diamond_index = -1, base_index = -1;
    IMAGE *diamond = get_skin_image("DIAMOND", &diamond_index);
    IMAGE *base = get_skin_image("BASE_ICON", &base_index);
    card->add_child(new WM_IMAGE(0, nullptr, 404, diamond_top, diamond, 60, 60), true);
    // Entry 0 is the right-hand corner, entry 1 the top and entry 2 the left-hand corner, which
    // are first, second and third base, the order of game.runner.
    const int base_x[3] = {451, 429, 406}, base_y[3] = {diamond_top + 24, diamond_top + 2, diamond_top + 24};
    for (int b = 0; b < 3; ++b)
        if (game.runner[b])
            card->add_child(new WM_IMAGE(0, nullptr, base_x[b], base_y[b], base, 11, 11), true);
    const char *labels[3] = {"B", "S", "O"};
    // Between halves the game already holds 0 outs for the next half, so the card shows 3 for the
    // one that has just ended.
    const int values[3] = {game.balls, game.strikes, between_halves(game) ? 3 : game.outs};
    for (int k = 0; k < 3; ++k) {
        const int top = 83 + 26 * k;
        add_label(card, "LIVE_SCRIPT_HEADLINE", 342, top, 365, top + 23, labels[k], ALIGN_CENTRE);
        draw_frame_lines(card, 365, top - 3, 388, top + 20);
        add_label(card, "LIVE_SCRIPT_SCORE_BOLD", 366, top, 390, top + 20,
                  std::to_string(values[k]).c_str(), ALIGN_CENTRE);
    }
}

} // namespace

std::string card_batting_items(const BASIC_BATTING_STATS &line, bool walks)
{
    // Inside the brackets no separator leads (the report's form keeps one).
    std::string text = real_time_batting_text(line, walks);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the separator; separators further on stay.
    if (text.rfind(", ", 0) == 0)
        text.erase(0, 2);
    return text;
}

namespace {

std::string batter_line(const PLAYER &batter)
{
    std::string text = std::string("Batting: ") + batter.get_full_name().c_str() + " - "
                       + position_code_text(batter.game_position);
    // The bracket needs an at-bat or a walk in this game; before that the line ends with the
    // position.
    if (const BASIC_BATTING_STATS *line = batter.cur_game_batting_line; line && (line->ab > 0 || line->bb > 0))
        text += " (" + card_batting_items(*line, true) + ")";
    return text;
}

std::string pitcher_line(const PLAYER &pitcher)
{
    // The blank line stands in when the pitcher has none for this game yet, so the text can be
    // made without a second case.
    const BASIC_PITCHING_STATS none;
    const BASIC_PITCHING_STATS *line = pitcher.cur_game_pitching_line ? pitcher.cur_game_pitching_line : &none;
    return std::string("Pitching: ") + pitcher.get_full_name().c_str() + " ("
           + real_time_pitching_text(*line) + ")";
}

// The home runs of one club in the game, each with the season's total as
// of that day.
std::string home_run_list(const SCHEDULED_GAME &game, int side, int32_t league_id)
{
    DATABASE *database = app_state.database;
    const int32_t team_id = side == 0 ? game.away_team : game.home_team;
    const TEAM *team = database ? database->get_team(team_id) : nullptr;
    std::string list;
    if (!database)
        return list;
    for (PLAYER *player : database->active_players) {
        if (!player)
            continue;
        const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines = player->game_batting_lines;
        // Walks from the newest line back. If the newest is not a home run line of this game, seen
        // is 0 and the next is tried; if that fails too, 1 + 1 reaches the limit of 2 and the walk
        // ends. This keeps the search short for each active player.
        for (int32_t i = lines.count() - 1, seen = 0; i >= 0; --i, ++seen) {
            const BASIC_BATTING_STATS *line = lines.get(i);
            const bool counts = line && line->game_id == game.game_id && line->hr > 0;
            if (!counts) {
                if (seen + 1 >= NEWEST_LINES_ALWAYS_SEEN)
                    break;
                continue;
            }
            // The line must belong to the side being listed. For side 0 an away line gives true !=
            // true, which is false, so it is kept; for side 1 the same line gives true != false
            // and the player is passed over.
            if ((line->team_id == game.away_team) != (side == 0))
                break;
            // Sums the player's lines into batting_totals, where the season's figure is read
            // below, so the order matters.
            player->sum_game_batting_lines_until(game, league_id);
            // The club's abbreviation is written only before the first name, so a club without
            // home runs returns an empty text. Two homers and then one give "ABC: First (14),
            // Second (3)" with a 2 ahead of the first bracket.
            list += list.empty() ? std::string(team ? team->abbr.c_str() : "") + ": " : std::string(", ");
            list += std::string(player->get_link_tag().c_str()) + " "
                    + (line->hr > 1 ? std::to_string(line->hr) + " " : std::string()) + "("
                    + std::to_string(player->batting_totals.hr) + ")";
            break;
        }
    }
    return list;
}

} // namespace

// Handles only links of the kind "player" with a positive id and passes them to the current game
// page as a command. Any other link, or no game page, does nothing.
int open_score_card_link(HYPER_TEXT_BASE *, const char *kind, int32_t number)
{
    if (!kind || std::strcmp(kind, "player") != 0 || number <= 0)
        return PMC_NOTHING;
    GAME_PAGE *page = current_game_page(app_state.page_manager.get());
    return page ? page->handle(nullptr, GAME_COMMAND_OPEN_PLAYER, number) : PMC_NOTHING;
}

// Wraps the card in a blank label of the same size, so the holder can be placed in a layout while
// the card keeps its own corners at 0, 0.
WM_SCREEN_OBJECT *hold_card(WM_SCREEN_OBJECT *card)
{
    auto *holder = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), 0, 0, SCORE_CARD_WIDTH - 1,
                                 SCORE_CARD_HEIGHT - 1, "");
    holder->add_child(card, true);
    return holder;
}

// Draws the upper and left edges in one style and the lower and right edges in the other. The
// right edge starts one below the top and both sides stop one above the bottom, so the horizontal
// lines own the corners and the two styles never overlap.
void draw_frame_lines(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom)
{
    add_label(parent, "LIVE_SCRIPT_LINE_1", left, top, right, top, "", ALIGN_AS_STYLE);
    add_label(parent, "LIVE_SCRIPT_LINE_1", left, top, left, bottom - 1, "", ALIGN_AS_STYLE);
    add_label(parent, "LIVE_SCRIPT_LINE_2", left, bottom, right, bottom, "", ALIGN_AS_STYLE);
    add_label(parent, "LIVE_SCRIPT_LINE_2", right, top + 1, right, bottom - 1, "", ALIGN_AS_STYLE);
}

std::string live_card_status(const GAME &game)
{
    const int inning = std::max<int>(1, game.scheduled_game->innings);
    if (!game_started(game)) {
        const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager
                                                          : nullptr;
        // Without an active manager the start time is worked out for zone 0.
        const int time = game.scheduled_game->get_start_time_in_zone(manager ? manager->time_zone : 0.0f);
        return get_game_time_text(static_cast<int16_t>(time), true).c_str();
    }
    // Both flags are needed: once the rain has stopped, a game that was delayed earlier shows its
    // inning again.
    if (game.delay_happened && game.raining)
        return "Delayed";
    // batting_side and the inning already belong to the coming half. With the away side due up in
    // the 6th the 5th is over, so one is taken off for "End" and the 5th is named; with the home
    // side due up in the 5th it is "Mid" of that same inning.
    if (between_halves(game))
        return game.batting_side == 0 ? std::string("End ") + long_to_ordinal_text(std::max(1, inning - 1))
                                      : std::string("Mid ") + long_to_ordinal_text(inning);
    return std::string(game.batting_side == 1 ? "Btm " : "Top ") + long_to_ordinal_text(inning);
}

std::string final_card_status(const SCHEDULED_GAME &game)
{
    // Only extra innings are counted out: 11 gives "FINAL (11)", while 9 or fewer give plain
    // "FINAL".
    if (game.innings > 9)
        return "FINAL (" + std::to_string(game.innings) + ")";
    return "FINAL";
}

std::string final_card_notes(const SCHEDULED_GAME &game, int32_t league_id)
{
    DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(game.league_id) : nullptr;
    // Records, saves and home runs depend on the league's stats_detail. A league that cannot be
    // found counts as one without detail.
    const bool detail = league && league->stats_detail > 0;
    std::string notes;
    struct RECORD_PITCHER {
        const char *letter;
        int32_t id;
    };
    const RECORD_PITCHER pitchers[] = {
        {"W", game.winning_pitcher}, {"L", game.losing_pitcher}, {"S", game.save_pitcher}};
    for (const RECORD_PITCHER &entry : pitchers) {
        PLAYER *player = database && entry.id > 0 ? database->get_player(entry.id) : nullptr;
        if (!player)
            continue;   // no such pitcher: nothing to name
        notes += std::string(entry.letter) + ": " + player->get_link_tag().c_str();
        if (detail) {
            // Fills pitching_totals with the sums up to this game, so the record shown is the one
            // after that day and not today's; it must run before the totals are read.
            player->sum_game_pitching_lines_until(game, league_id);
            const PITCHING_STATS &totals = player->pitching_totals;
            // The save entry shows the number of saves, the other two the wins and losses. Their
            // trailing space parts them from the next entry.
            notes += entry.letter[0] == 'S'
                         ? " (" + std::to_string(totals.s) + ")"
                         : " (" + std::to_string(totals.w) + "-" + std::to_string(totals.l) + ") ";
        }
    }
    notes += "\nHR - ";
    std::string home_runs;
    if (detail) {
        home_runs = home_run_list(game, 0, league_id);
        const std::string home = home_run_list(game, 1, league_id);
        // The gap is added only when both clubs have home runs, so a single list has no stray
        // spaces around it.
        if (!home_runs.empty() && !home.empty())
            home_runs += "  ";
        home_runs += home;
    }
    return notes + (home_runs.empty() ? "None" : home_runs);
}

WM_SCRIPT *GAME_PAGE::create_live_score_item(GAME *shown)
{
    return make_live_score_card(*shown, scores_league_id, 71, open_score_card_link);
}

WM_SCRIPT *GAME_PAGE::create_final_score_item(SCHEDULED_GAME *scheduled)
{
    // The notes are made first and handed over as text, which lets make_final_score_card serve
    // callers with other notes.
    return make_final_score_card(*scheduled, final_card_notes(*scheduled, scores_league_id), open_score_card_link);
}

// Needs a game with its scheduled_game set, as the line score is read from there. The half at bat
// shows in the bold team name and the bold cell of the current inning; before the start neither
// name is bold.
WM_SCRIPT *make_live_score_card(const GAME &game, int32_t league_id, int diamond_top,
                                HYPER_TEXT_LINK_HANDLER link_handler)
{
    const GAME *shown = &game;
    const SCHEDULED_GAME &scheduled = *shown->scheduled_game;
    const bool started = game_started(*shown), between = between_halves(*shown);
    const int half = shown->batting_side == 1 ? 1 : 0;
    const LINE_SCORE score = line_score_of(scheduled);
    WM_SCRIPT *card = make_card(shown->teams[0], shown->teams[1],
                                started && half == 0 ? "LIVE_SCRIPT_TEAM_BOLD" : "LIVE_SCRIPT_TEAM",
                                started && half == 1 ? "LIVE_SCRIPT_TEAM_BOLD" : "LIVE_SCRIPT_TEAM", score);
    const int inning = score.innings;
    const int first = real_time_first_column_inning(inning);
    for (int column = 0; column < 9; ++column) {
        // Columns hold inning numbers from 1, while inning_runs counts from 0, hence i - 1 below.
        const int i = first + column;
        const bool current_half[2] = {i == inning && half == 0 && !between,
                                      i == inning && half == 1 && !between};
        // At the middle of the 5th, inning is 5 and half is 1: the away cell is filled and the
        // home cell blank. At the end of the 5th, inning is already 6 and half is 0: column 5 is
        // filled for both and column 6 for neither.
        const bool shown_cell[2] = {
            started && (i < inning || (i == inning && !(between && half == 0))),
            started && (i < inning || (i == inning && half == 1 && !between))};
        std::string cells[2];
        // A row of inning_runs has 40 entries, so the test on i keeps a longer game from reading
        // past its end; such a cell stays empty.
        for (int side = 0; side < 2; ++side)
            if (shown_cell[side] && i <= 40)
                cells[side] = std::to_string(scheduled.inning_runs[side][i - 1]);
        add_inning_column(card, column, i, cells, current_half);
    }
    add_label(card, "LIVE_SCRIPT_HEADLINE", 12, 4, 11, 24, live_card_status(*shown).c_str(),
              ALIGN_CENTRE);
    // Before the start the lower part holds only the two starters, and the card is done without
    // counts, bases or a play text.
    if (!started) {
        for (int side = 0; side < 2; ++side)
            add_label(card, "LIVE_SCRIPT_TEXT", 12, side == 0 ? 80 : 98, 11, 79,
                      starter_line(*shown, side, league_id).c_str(), ALIGN_LEFT);
        return card;
    }
    add_count_and_bases(card, *shown, diamond_top);
    // The play text starts at 78 when there is no one to name. During a half the batter's and
    // pitcher's lines take the rows down to 112, so it moves to 114.
    int notes_top = 78;
    if (!between) {
        if (shown->batter)
            add_label(card, "LIVE_SCRIPT_TEXT", 12, 76, 11, 94, batter_line(*shown->batter).c_str());
        if (shown->pitcher)
            add_label(card, "LIVE_SCRIPT_TEXT", 12, 94, 11, 112, pitcher_line(*shown->pitcher).c_str());
        notes_top = 114;
    }
    if (!shown->play_summary.is_empty())
        add_hyper_text(card, shown->last_play_scored ? "SCORE_HIGHLIGHT" : "SCORE", 12, notes_top, 336,
                       SCORE_CARD_HEIGHT - 10, shown->play_summary.c_str(), link_handler);
    return card;
}

// Reads the result from the schedule alone, so no running GAME is needed. The winner's name is
// bold, and with equal runs neither is.
WM_SCRIPT *make_final_score_card(const SCHEDULED_GAME &game, const std::string &notes,
                                 HYPER_TEXT_LINK_HANDLER link_handler)
{
    const SCHEDULED_GAME *scheduled = &game;
    DATABASE *database = app_state.database;
    TEAM *away = database ? database->get_team(scheduled->away_team) : nullptr;
    TEAM *home = database ? database->get_team(scheduled->home_team) : nullptr;
    const LINE_SCORE score = line_score_of(*scheduled);
    WM_SCRIPT *card = make_card(away, home,
                                scheduled->runs0 > scheduled->runs1 ? "LIVE_SCRIPT_TEAM_BOLD" : "LIVE_SCRIPT_TEAM",
                                scheduled->runs1 > scheduled->runs0 ? "LIVE_SCRIPT_TEAM_BOLD" : "LIVE_SCRIPT_TEAM",
                                score);
    const int first = real_time_first_column_inning(score.innings);
    // No cell is bold, since a finished game has no half at bat.
    const bool plain[2] = {false, false};
    for (int column = 0; column < 9; ++column) {
        const int i = first + column;
        std::string cells[2] = {std::to_string(scheduled->inning_runs[0][i - 1]),
                                std::to_string(scheduled->inning_runs[1][i - 1])};
        // The home half that was not needed.
        if (i == score.innings && scheduled->inning_runs[1][i - 1] == 0 && scheduled->runs1 > scheduled->runs0)
            cells[1] = "X";
        add_inning_column(card, column, i, cells, plain);
    }
    add_label(card, "LIVE_SCRIPT_HEADLINE", 12, 4, 11, 24, final_card_status(*scheduled).c_str(),
              ALIGN_CENTRE);
    add_hyper_text(card, "SCORE", 10, 78, SCORE_CARD_WIDTH - 8, SCORE_CARD_HEIGHT - 34, notes, link_handler);
    return card;
}

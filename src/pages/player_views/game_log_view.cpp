// game_log_view.cpp - the batting and pitching game logs.
#include "pages/player_views/game_log_view.h"

#include <algorithm>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "utilities/number_text.h"

namespace {

// Fills a scrolling grid with one row per game from a player's stored batting or pitching lines,
// each row ending in averages that run up to and including that game. Both grid functions take the
// same path: make the grid from a column table, look up each line's scheduled game, add the line
// to the running total for its level and game type, then write the cells through GAME_LOG_ROW.
// Cells are placed by counting, so the order of the writes must match the column tables. The text
// helpers share one convention: side 1 is the home team and side 0 the visitors.
struct GAME_LOG_COLUMN {
    const char *heading;
    int16_t width;
};

// A row is written as 3 leading cells, 10 counts and 4 averages, which makes these 17 columns. A
// column added or moved here needs the same change in create_batting_game_log_grid.
const GAME_LOG_COLUMN BATTING_LOG_COLUMNS[] = {
    {"Date", -70}, {"Opp", -50}, {"Result", -70}, {"AB", 80},   {"R", 80},    {"H", 80},
    {"2B", 80},    {"3B", 80},   {"HR", 80},      {"RBI", 80},  {"BB", 80},   {"K", 80},
    {"SB", 80},    {"AVG", 100}, {"OBP", 100},    {"SLG", 100}, {"OPS", 100}};
// Also 17 columns: 3 leading cells, the innings, 10 counts, then game score, decision and ERA, in
// the order create_pitching_game_log_grid writes them.
const GAME_LOG_COLUMN PITCHING_LOG_COLUMNS[] = {
    {"Date", -70}, {"Opp", -50}, {"Result", -70}, {"IP", 80}, {"H", 80},   {"R", 80},
    {"ER", 80},    {"HR", 80},   {"BB", 80},      {"K", 80},  {"GB", 80},  {"FB", 80},
    {"BF", 80},    {"PI", 80},   {"GSC", 90},     {"DEC", -75}, {"ERA", 100}};

const WM_STYLE_SET *game_log_style(const char *name)
{
    return get_style_set(nullptr, name);
}

// The column count N is deduced from the table passed in, so the widths, the grid and the headings
// can't disagree about it.
template <size_t N>
WM_GRID *create_game_log_grid(WM_SCREEN_OBJECT *holder, int left, const GAME_LOG_COLUMN (&columns)[N])
{
    int16_t widths[N];
    for (size_t i = 0; i < N; ++i)
        widths[i] = columns[i].width;
    // A holder lower than one 20-pixel row would give 0, so at least one row is asked for.
    const int visible = std::max(1, holder->height / 20);
    WM_GRID *grid = create_simple_grid_with_beige_background(
        holder, left, 0, holder->width - 1, holder->height - 1, static_cast<int>(N), widths,
        static_cast<int16_t>(visible), game_log_style("GRID_DEFAULT_ROW_HIGHLIGHT"), game_log_style("TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    for (size_t i = 0; i < N; ++i)
        grid->set_cell_text(static_cast<int>(i), 0, columns[i].heading,
                            game_log_style(i < 3 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_SMALL_RIGHT"));
    return grid;
}

// One row's writer: the three leading cells, then numbers left to right.
class GAME_LOG_ROW {
public:
    GAME_LOG_ROW(WM_GRID *log_grid, int at_row) : grid(log_grid), row(at_row) {}

    // Call this first for each row: it sets the column from which text and number continue.
    void lead(const DATABASE &database, const SCHEDULED_GAME &game, int side)
    {
        grid->set_cell_text(0, row, game_log_date_text(game).c_str(), game_log_style("GRID_ENTRY_SMALL"));
        int32_t opponent_id = 0;
        const std::string opponent = game_log_opponent_text(database, game, side, &opponent_id);
        grid->set_cell_button(1, row, opponent.c_str(), game_log_style("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, opponent_id,
                              BUTTON_ON_RELEASE);
        // The game's id travels inside the command itself, added to the base, and the second
        // argument stays 0. The receiver gets the game back by subtracting
        // GAME_LOG_RESULT_COMMAND.
        grid->set_cell_button(2, row, game_log_result_text(game, side).c_str(), game_log_style("GRID_ENTRY_BUTTON"),
                              page_owner_callback, GAME_LOG_RESULT_COMMAND + game.game_id, 0, BUTTON_ON_RELEASE);
        column = 3;
    }
    // Each call uses up one column, so a value that is absent still needs a placeholder text to
    // keep the later ones under their headings.
    void text(const std::string &value)
    {
        grid->set_cell_text(column++, row, value.c_str(), game_log_style("GRID_ENTRY_SMALL_RIGHT"));
    }
    void number(int32_t value) { text(std::to_string(value)); }
    void decimal(double value, int places) { text(double_to_string(value, places).c_str()); }

private:
    WM_GRID *grid;
    int row;
    int column = 0;
};

// The running line of a level and game type, or null outside the table.
template <typename LINE> LINE *running_line(std::vector<LINE> &lines, int level, int game_type)
{
    // Both numbers come from stored data and are checked separately, since a game type past its
    // range could otherwise land in the next level's slots.
    if (level < 0 || level >= GAME_LOG_LEVELS || game_type < 0 || game_type >= GAME_LOG_GAME_TYPES)
        return nullptr;
    // Levels follow one another in blocks of GAME_LOG_GAME_TYPES slots. The pointer reaches into
    // the vector, which must not be resized while it is in use.
    return &lines[static_cast<size_t>(level * GAME_LOG_GAME_TYPES + game_type)];
}

}   // namespace

std::string game_log_date_text(const SCHEDULED_GAME &game)
{
    return std::to_string(game.month) + "/" + std::to_string(game.day) + "/" + std::to_string(game.year);
}

// Any team other than the home team counts as the visitor, without a check that it played in the
// game.
int game_log_side(const SCHEDULED_GAME &game, int32_t team_id)
{
    return team_id == game.home_team ? 1 : 0;
}

// The "@" marks a game played at the opponent's park. The opponent's id is handed back for the
// button that opens his team page.
std::string game_log_opponent_text(const DATABASE &database, const SCHEDULED_GAME &game, int side,
                                   int32_t *opponent_id)
{
    if (side == 1) {
        *opponent_id = game.away_team;
        return database.get_team_abbr(game.away_team).c_str();
    }
    *opponent_id = game.home_team;
    return std::string("@") + database.get_team_abbr(game.home_team).c_str();
}

std::string game_log_result_text(const SCHEDULED_GAME &game, int side)
{
    // runs1 belongs to the home team and runs0 to the visitors. For side 0 with runs0 5 and runs1
    // 3 the text is "Win, 5-3", the player's own runs first.
    const int own = side == 1 ? game.runs1 : game.runs0;
    const int other = side == 1 ? game.runs0 : game.runs1;
    return std::string(own > other ? "Win" : "Loss") + ", " + std::to_string(own) + "-" + std::to_string(other);
}

// An earned run is counted in both r and er and so costs 4 points, an unearned one 2. Seven full
// innings with 8 strikeouts, 4 hits, 2 runs, both earned, and 1 walk give 42 + 35 + 8 - 16 - 1 =
// 68.
int pitching_game_score(const BASIC_PITCHING_STATS &line)
{
    return 42 + 5 * line.ip + line.ipf + line.k - 2 * (line.ha + line.r + line.er) - line.bb;
}

// The running totals must already include this game, so that the record shown is the one after it.
// A win that brings him to 3 and 1 reads "W (3-1)".
std::string pitching_decision_text(const SCHEDULED_GAME &game, int32_t pitcher_id, const BASIC_PITCHING_STATS &line,
                                   const PITCHING_STATS &running)
{
    std::string text;
    if (game.winning_pitcher == pitcher_id)
        text = "W";
    if (game.losing_pitcher == pitcher_id)
        text = "L";
    if (game.save_pitcher == pitcher_id)
        text = "SV";
    if (text.empty())
        text = "-";
    else if (text == "SV")
        text += " (" + std::to_string(running.s) + ")";
    else
        text += " (" + std::to_string(running.w) + "-" + std::to_string(running.l) + ")";
    // A blown save joins the decision instead of replacing it: "W (3-1), BS (2)", or just "BS (2)"
    // when the dash shows that there was none. The test for the dash relies on the text being
    // complete by now.
    if (line.bs > 0)
        text = (text == "-" ? std::string("BS (") : text + ", BS (") + std::to_string(running.bs) + ")";
    return text;
}

void create_batting_game_log_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, const PLAYER &player,
                                  int left)
{
    WM_GRID *grid = create_game_log_grid(holder, left, BATTING_LOG_COLUMNS);
    if (!grid)
        return;
    // One total for each pair of level and game type, so that averages from different levels or
    // kinds of game don't mix.
    std::vector<BATTING_STATS> running(GAME_LOG_LEVELS * GAME_LOG_GAME_TYPES);
    int row = 1;
    for (int32_t i = 0; i < player.game_batting_lines.count(); ++i) {
        const BASIC_BATTING_STATS *line = player.game_batting_lines.get(i);
        const SCHEDULED_GAME *game = line ? database.get_scheduled_game(line->game_id) : nullptr;
        // A missing line, an unknown game and a deleted one are all skipped before anything is
        // added, so they neither take a row nor touch the averages.
        if (!game || game->deleted)
            continue;
        BATTING_STATS outside;   // a level or type past the table counts nowhere
        BATTING_STATS *total = running_line(running, line->level_id, game->game_type);
        // The line is added before the row is written, so the averages include this game. They
        // build up in the order the lines are stored.
        if (total)
            total->add_basic_stats(*line);
        else
            total = &outside;
        GAME_LOG_ROW cells(grid, row++);
        cells.lead(database, *game, game_log_side(*game, line->team_id));
        // The casts give the list a single type, which a braced list in a loop requires.
        for (int32_t value : {int32_t(line->ab), int32_t(line->r), int32_t(line->h), int32_t(line->d),
                              int32_t(line->t), int32_t(line->hr), int32_t(line->rbi), int32_t(line->bb),
                              int32_t(line->k), int32_t(line->sb)})
            cells.number(value);
        for (double value : {total->avg, total->obp, total->slg, total->ops})
            cells.decimal(value, 3);
    }
    holder->add_child(grid, true);
}

void create_pitching_game_log_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, const PLAYER &player,
                                   int left)
{
    WM_GRID *grid = create_game_log_grid(holder, left, PITCHING_LOG_COLUMNS);
    if (!grid)
        return;
    // Works as in the batting log, but the totals also supply the win, loss, save and blown save
    // counts of the decision column.
    std::vector<PITCHING_STATS> running(GAME_LOG_LEVELS * GAME_LOG_GAME_TYPES);
    int row = 1;
    for (int32_t i = 0; i < player.game_pitching_lines.count(); ++i) {
        const BASIC_PITCHING_STATS *line = player.game_pitching_lines.get(i);
        const SCHEDULED_GAME *game = line ? database.get_scheduled_game(line->game_id) : nullptr;
        if (!game || game->deleted)
            continue;
        PITCHING_STATS outside;
        PITCHING_STATS *total = running_line(running, line->level_id, game->game_type);
        if (total)
            total->add_basic_stats(*line);
        else
            total = &outside;
        const int side = game_log_side(*game, line->team_id);
        GAME_LOG_ROW cells(grid, row++);
        cells.lead(database, *game, side);
        // The digit after the point is the count of outs in an unfinished inning, not a decimal: 6
        // innings and 2 outs read "6.2".
        cells.text(std::to_string(line->ip) + "." + std::to_string(line->ipf));
        for (int32_t value : {int32_t(line->ha), int32_t(line->r), int32_t(line->er), int32_t(line->hra),
                              int32_t(line->bb), int32_t(line->k), int32_t(line->gb), int32_t(line->fb),
                              int32_t(line->bf), int32_t(line->pi)})
            cells.number(value);
        const int32_t starter = side == 1 ? game->starter1 : game->starter0;
        // Only the game's starter for the pitcher's side gets a game score; a reliever gets a
        // dash, which also keeps the decision in its column.
        cells.text(starter == player.player_id ? std::to_string(pitching_game_score(*line)) : "-");
        cells.text(pitching_decision_text(*game, player.player_id, *line, *total));
        cells.decimal(total->era, 2);
    }
    holder->add_child(grid, true);
}

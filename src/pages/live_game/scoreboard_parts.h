// scoreboard_parts.h - the pieces of a league's live day that the game
// screen's "RUV Network" view and the schedule page's live coverage both
// show: the grid of score cards, the scoring updates and the top
// performers. Each page picks its cards, its bounds and its name cells.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "ui/toolkit/hyper_text.h"

class GAME;
class LEAGUE;
class PLAYER;
class SCHEDULED_GAME;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WORLD;

constexpr int SCOREBOARD_GRID_WIDTH = 986;
constexpr int SCOREBOARD_LAST_CARD_ROW = 50;   // no card begins past this row

// The league's day: its running games in the world's order, its played
// games latest start first, and the ids of all of them.
struct SCOREBOARD_GAMES {
    std::vector<GAME *> live;
    std::vector<SCHEDULED_GAME *> finals;
    std::set<int32_t> game_ids;
};
SCOREBOARD_GAMES collect_scoreboard_games(const WORLD &world, int32_t league_id);

// The page's card of a running and of a played game (the caller's new
// widget), and the name cell of a top performer (null: a bold label).
struct SCOREBOARD_MAKERS {
    void *page = nullptr;
    WM_SCRIPT *(*live_card)(void *page, GAME *game) = nullptr;
    WM_SCRIPT *(*final_card)(void *page, SCHEDULED_GAME *game) = nullptr;
    WM_SCREEN_OBJECT *(*performer_name)(const PLAYER &player) = nullptr;
};

// The cards' left edge in a view of the width.
int scoreboard_left(int view_width);
// The grid of cards across the top of the view: two a row for a league of
// one sub-league, else a column per sub-league with its heading (the
// manager's own sub-league on the left; a third and later one below the
// first two). Added to the view.
WM_GRID *add_scoreboard_cards(WM_SCREEN_OBJECT *view, int view_height, const LEAGUE &league,
                              const SCOREBOARD_GAMES &games, const SCOREBOARD_MAKERS &makers);
// The "Scoring Updates" box under the cards from top to the view's bottom:
// the league's updates newest first, no update row past last_row. Added to
// the view.
WM_GRID *add_scoring_updates(WM_SCREEN_OBJECT *view, int top, int view_height, int32_t league_id,
                             const WORLD &world, int last_row, HYPER_TEXT_LINK_HANDLER link_handler);
// The "Top Performers" box beside the updates: the day's best lines of the
// league's players, as many as fit; with skip_empty a player whose line
// reads empty (a batter who only walked) is passed over.
WM_GRID *add_top_performers(WM_SCREEN_OBJECT *view, int top, int view_height, const LEAGUE &league,
                            const std::set<int32_t> &game_ids, const SCOREBOARD_MAKERS &makers, bool skip_empty);

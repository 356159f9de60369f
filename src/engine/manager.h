// manager.h - the computer's in-game manager: the orders and alignments
// before every pitch, the substitutions, the edits of a batting order, the
// pitching-change decision and the choice and entry of relievers. The step
// driver reaches it through the game's parts table; the plays through the
// play table (has_substitute, player_must_leave).
#pragma once

#include <cstdint>

#include "model/leagues/league.h"

class GAME;
class PLAYER;
class TEAM;

// Order codes of the pitching side.
constexpr int32_t PO_PITCH = 1;
constexpr int32_t PO_THROW_TO_FIRST = 4;
constexpr int32_t PO_THROW_TO_SECOND = 5;
constexpr int32_t PO_THROW_TO_THIRD = 6;
constexpr int32_t PO_WALK_BATTER = 7;   // the intentional walk
constexpr int32_t PO_PITCHOUT = 9;

// Order codes of the batting side (3, bunt, is BO_BUNT of game.h).
constexpr int32_t BO_SWING_AWAY = 1;
constexpr int32_t BO_SQUEEZE_BUNT = 4;
constexpr int32_t BO_SAFETY_SQUEEZE_BUNT = 5;
constexpr int32_t BO_STEAL_2ND = 6;
constexpr int32_t BO_STEAL_3RD = 7;
constexpr int32_t BO_STEAL_HOME_PLATE = 8;
constexpr int32_t BO_DOUBLE_STEAL_CALL = 9;
constexpr int32_t BO_SEND_RUNNERS = 11;
constexpr int32_t BO_HIT_AND_RUN_CALL = 12;
constexpr int32_t BO_RUN_AND_HIT_CALL = 13;

// Alignments.
constexpr int32_t IF_NORMAL = 1;
constexpr int32_t IF_IN = 2;
constexpr int32_t IF_CORNERS_IN = 3;
constexpr int32_t IF_THIRD_BASEMAN_IN = 4;
constexpr int32_t IF_GUARD_LINES = 6;
constexpr int32_t IF_SHIFT_LEFT = 7;
constexpr int32_t IF_SHIFT_RIGHT = 8;
constexpr int32_t OF_NORMAL = 1;
constexpr int32_t OF_IN = 2;
constexpr int32_t OF_DEEP = 3;

// The sliders of a team's strategy record.
enum STRATEGY_SLIDER : int {
    SS_STEALING = 0,
    SS_USE_PINCH_RUNNERS = 2,
    SS_PINCH_HIT_POSITION_PLAYERS = 3,
    SS_HOOK_STARTERS = 5,
    SS_HOOK_RELIEVERS = 6,
    SS_FAVOR_MATCHUP = 8,
    SS_BUNT_FOR_HIT = 9,
    SS_SACRIFICE_BUNT = 10,
    SS_HIT_AND_RUN = 11,
    SS_SQUEEZE = 13,
    SS_PITCH_AROUND = 14,
    SS_INTENTIONAL_WALK = 15,
    SS_HOLD_RUNNERS = 16,
    SS_GUARD_LINES = 17,
    SS_INFIELD_IN = 18,
    SS_CORNERS_IN = 20,
    SS_INFIELD_SHIFT = 21,
};

// ---- pre-pitch orders (manager_orders.cpp)
// The side's 23 sliders for the current inning range and score; zeros
// without a team.
const int32_t *team_strategy(const GAME *game, int side);
PLAYER *following_batter(const GAME *game, int side);
bool walk_test(const GAME *game, int slider);
bool intentional_walk_wanted(const GAME *game);
// intentional_walk_wanted at a fresh count, kept while the game is played to
// its end for the pitching order's ask in the same situation.
bool intentional_walk_wanted_keeping(GAME *game);
bool pitch_around_wanted(const GAME *game);
void decide_pitching_order(GAME *game);
void decide_alignment(GAME *game);
void decide_batting_order(GAME *game);
// The bench search's batting call, made before its changes, which notes the
// call when it drew no number and the chances it worked out when it drew;
// the step's own call after them takes that call, or makes only the draws,
// while what it read stands (the same reading makes the same call and draws
// nothing, or works out the same chances). take_kept_batting_call is false
// when it cannot.
void decide_batting_order_before_changes(GAME *game);
bool take_kept_batting_call(GAME *game);
// The share of the count and the outs in a runner's chance to go or to be
// thrown at (the same factors serve both).
double count_and_outs_factor(const GAME *game, int speed);

// ---- substitutions (manager_substitutions.cpp)
void fielding_side_substitutions(GAME *game);
void batting_side_substitutions(GAME *game);
// The computer, not the human, replaces a side's departing player: the side
// is the computer's, the game runs in the background, or the live screen
// plays on by itself.
bool computer_replaces_departing(const GAME *game, int side);
void replace_departing_pitcher(GAME *game, int side);
void replace_departing_player(GAME *game, int side, PLAYER *player);
bool substitute_available(GAME *game, int side, int position);
PLAYER *find_substitute(GAME *game, int side, int position, bool must);
bool pinch_hit_wanted(GAME *game, int side);
PLAYER *pinch_hitter_for_position_player(GAME *game, int side);
bool pinch_run(GAME *game, int side);
bool lineup_has_hole(GAME *game, int side, bool strict);
void defensive_replacements(GAME *game, int side);
// Fit: not in the game, rested, sound and not suspended; available: the
// same, tiredness aside.
bool player_fit(const PLAYER *player);
bool player_available(const PLAYER *player);
// The depth chart a side uses now: +1 facing a left-handed pitcher, +2
// with the designated hitter.
int depth_chart_kind(const GAME *game, int side);
// The team's game-roster player of that id; null for id 0 or none. With
// from_end the walk starts at the roster's end, where a position player is
// found sooner (the roster lists its pitchers first).
PLAYER *roster_player_by_id(const TEAM *team, int32_t id, bool from_end = false);

// ---- lineup edits (manager_lineup.cpp)
// Each edit of a side's order in a game, these and the departures' above,
// drops the side's order kept whole (GAME::kept_order_whole).
void drop_kept_order(GAME *game, int side);
void insert_player_lineup(PLAYER *player, GAME *game, int side, int slot, int position);
void change_lineup_defense(GAME *game, int side, int slot, int position, bool manual);
void order_defense(GAME *game, int side);

// ---- pitching changes and relievers (manager_pitching.cpp)
bool pitching_change_wanted(GAME *game, int side);
bool hook_due(GAME *game, int side, PLAYER *pitcher, bool ahead);
bool closer_time(GAME *game, int side, bool ahead);
bool save_situation(const GAME *game, int side, int n);
int bullpen_shortage(GAME *game, int side);
bool pitcher_near_limit(int runners, const PLAYER *pitcher, int inning);
void warm_up_tick(GAME *game, bool long_warm_up);
int relief_level(GAME *game, int side);
PLAYER *choose_reliever(GAME *game, int side, int level);
PLAYER *matchup_reliever(GAME *game, int side);
int upcoming_batters_side(const GAME *game);
int batter_side(const GAME *game);
void bring_in_pitcher(GAME *game, int side, PLAYER *pitcher, bool insert);
bool double_switch(GAME *game, int side, PLAYER *pitcher);

// ---- shared small helpers (manager_orders.cpp)
// The league's strategy settings; neutral ones without a league.
const LEAGUE::STRATEGY_TENDENCIES &tendencies(const GAME *game);
// The scheduled game's type; a regular-season game without a schedule.
int16_t game_type(const GAME *game);
int game_inning(const GAME *game);
int side_lead(const GAME *game, int side);   // own runs minus the opponent's
PLAYER *lineup_player(const GAME *game, int side, int slot);
// The player's game fielding rating at a position (scaled by experience, or
// the unscaled second reading); 0 off the field.
int rating_at(const PLAYER *player, int position);
int second_rating_at(const PLAYER *player, int position);

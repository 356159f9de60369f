// play_parts.h - what the play processing calls of the engine's plays, its
// errors, rare plays and injuries, the in-game manager and the questions to
// a human manager, as one table (play_parts.cpp). The substitutes, the
// players who must leave and the lineup repairs are the in-game manager's
// (manager.h). Tests install scripted entries.
#pragma once

#include <cstdint>

class GAME;
class PLAYER;

struct PLAY_PARTS {
    // The play of a plate appearance's outcome, 1 strikeout .. 11
    // interference; true when it happened.
    bool (*play_outcome)(GAME *game, int32_t outcome);
    bool (*play_intentional_walk)(GAME *game);
    bool (*play_bunt)(GAME *game);                    // sacrifice, squeeze and safety squeeze
    void (*introduce_players)(GAME *game);            // before the pitch that ends a plate appearance
    bool (*play_steal)(GAME *game);                   // the runners going on a pitch not put in play
    bool (*play_wild_pitch_or_passed_ball)(GAME *game);
    bool (*try_foul_pop_error)(GAME *game);
    void (*play_foul_ball)(GAME *game);
    bool (*try_relay_throw_error)(GAME *game, int base, int thrower);
    bool (*try_outfield_error)(GAME *game);           // on a hit to the outfield
    // The error tests of a play: the fielder at a position muffs the ball,
    // throws it away toward a base (0 first .. 3 home), or the receiver
    // drops the throw. The error play then places the batter and the
    // runners, ends the plate appearance and raises error_on_play.
    bool (*try_fielding_error)(GAME *game, int position);
    bool (*try_throwing_error)(GAME *game, int position, int base);
    bool (*try_catching_error)(GAME *game, int base, int receiver, int thrower);
    bool (*play_rare_play)(GAME *game, int kind);
    // kind 1 running, 5 collision at a base, 6 collision at home, 7 throwing,
    // 8 hit by the pitch.
    bool (*check_play_injury)(GAME *game, int kind, PLAYER *player);
    void (*replace_injured_player)(GAME *game, int side);
    bool (*ask_manager_question)(GAME *game, const char *text);
    void (*set_defensive_lineup)(GAME *game, int side);
    void (*fill_empty_lineup_slot)(GAME *game, int side);
    void (*warm_up_bullpen)(GAME *game);
    // The going runners' steals on a pitch that ended the plate appearance
    // (strike three, or ball four for the runners it does not force).
    bool (*attempt_steals)(GAME *game, bool strike_three);
    bool (*has_substitute)(GAME *game, int side, int position);
    // An ejected or injured player leaves; for the pitcher, the pitcher's
    // change of the side.
    void (*player_must_leave)(GAME *game, int side, PLAYER *player);
};

namespace play_parts_detail {
extern PLAY_PARTS installed_play_parts;
}

// The table in use (always the same one, filled anew by set_play_parts), in
// line: the plays ask for it on every pitch.
inline const PLAY_PARTS &play_parts()
{
    return play_parts_detail::installed_play_parts;
}
const PLAY_PARTS &default_play_parts();
void set_play_parts(const PLAY_PARTS &parts);

// The engine's play of an outcome: the hits, walks, hit batters,
// interference, strikeouts, fly outs and ground outs.
bool play_of_outcome(GAME *game, int32_t outcome);
// The simple play of an outcome over the framework: a strikeout or an out
// in play is one out with its putout, walks force the runners, hits move
// every runner by the bases of the hit.
bool simple_play(GAME *game, int32_t outcome);

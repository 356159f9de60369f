// between_pitch.h - what happens around a pitch outside the plate
// appearance's outcome: the players' introductions, the balk and the
// pick-off throw before the pitch, and after a pitch that left the plate
// appearance going, the steal attempts of running runners and the wild
// pitch, passed ball or the catcher's throw behind a runner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/game.h"

// The commentary's introductions of the welcome, the pitcher, the fielders,
// the runners and the batter, each once; the game log's the same with its
// own flags; and everybody on the field marked as introduced (when the
// live screen or the replay takes over a running game).
void introduce_players(GAME *game);
void introduce_players_in_log_kept(GAME *game);   // in a game with a log or someone following it
void mark_players_introduced(GAME *game);
// In line, as every pitch asks: a background game without a log ends here.
inline void introduce_players_in_log(GAME *game)
{
    if (game->automatic && !game->keep_game_log)
        return;
    introduce_players_in_log_kept(game);
}

// Before the pitch: true when a balk or a pick-off throw happened, so no
// pitch is thrown. With the bases empty neither can happen, and neither
// draws or counts anything before it finds so: most pitches end in line.
bool balk_or_pickoff(GAME *game);   // with a runner on
inline bool check_balk_and_pickoff(GAME *game)
{
    return !game->bases_empty() && balk_or_pickoff(game);
}
// Whether any base's going or stealing mark is set: the two lists of marks
// lie side by side and are read as a word and a half-word.
inline bool any_runner_mark(const GAME *game)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(GAME_BASES == 3 && sizeof(GAME::runner_going) == 3 && sizeof(GAME::runner_stealing) == 3
                  && offsetof(GAME, runner_stealing) == offsetof(GAME, runner_going) + 3);
#pragma GCC diagnostic pop
    uint32_t first = 0;
    uint16_t rest = 0;
    std::memcpy(&first, game->runner_going, sizeof first);
    std::memcpy(&rest, game->runner_stealing + 1, sizeof rest);
    return (first | rest) != 0;
}

// The going runners' steal; strike_three: the pitch struck the batter out,
// so a runner caught makes a double play. True for a human manager's
// runner who lost his jump (he is told).
bool attempt_steals_of_runners_going(GAME *game, bool strike_three);   // a runner on is going
inline bool attempt_steals(GAME *game, bool strike_three)
{
    // Most pitches have no runner going: they end here, in line, on the
    // marks alone, before the bases are read.
    if (game->outs >= 3 || (game->pitch && game->pitch->result == PR_FOUL) || !any_runner_mark(game))
        return false;
    // Branch-free over the bases: a base counts with its runner on and
    // going or stealing.
    uint8_t any = 0;
#pragma GCC unroll 3
    for (int base = 0; base < GAME_BASES; ++base)
        any |= static_cast<uint8_t>((game->runner[base] ? 0xFF : 0) & (game->runner_going[base] | game->runner_stealing[base]));
    return any != 0 && attempt_steals_of_runners_going(game, strike_three);
}
// A pitch that left the plate appearance going: the steal, true when one
// was tried.
inline bool play_steal(GAME *game)
{
    return attempt_steals(game, false);
}
// Wild pitch, passed ball or the catcher's throw behind the runner on
// first; true when one happened. In line, as attempt_steals: most pitches
// end at the first test.
bool check_wild_pitch_with_runners(GAME *game);   // a pitch not fouled off, a runner on, fewer than three out
inline bool check_wild_pitch(GAME *game)
{
    if (game->outs >= 3 || !game->pitch || game->pitch->result == PR_FOUL || game->bases_empty())
        return false;
    return check_wild_pitch_with_runners(game);
}

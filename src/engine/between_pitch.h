// between_pitch.h - what happens around a pitch outside the plate
// appearance's outcome: the players' introductions, the balk and the
// pick-off throw before the pitch, and after a pitch that left the plate
// appearance going, the steal attempts of running runners and the wild
// pitch, passed ball or the catcher's throw behind a runner.
#pragma once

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
// The going runners' steal; strike_three: the pitch struck the batter out,
// so a runner caught makes a double play. True for a human manager's
// runner who lost his jump (he is told).
bool attempt_steals(GAME *game, bool strike_three);
// A pitch that left the plate appearance going: the steal, true when one
// was tried.
bool play_steal(GAME *game);
// Wild pitch, passed ball or the catcher's throw behind the runner on
// first; true when one happened.
bool check_wild_pitch(GAME *game);

// error_plays.h - the six error tests of a play: a fielder muffs the ball,
// throws it away, drops a throw or a foul fly, lets a single get past him,
// or throws wildly on a runner's advance. Each returns false and changes
// nothing when no error happens; an error takes the play over: it is
// announced, the runners and the batter move, the fielder is charged, and
// when the batter reaches, his at bat is written. error_on_play tells the
// calling play that the error took it over.
#pragma once

class GAME;

// The error value of a fielder with error rating `rating` and experience
// `experience` at his position, against the base value 220 or 230.
int error_value(int base_value, int rating, int experience);

// base 0 first, 1 second, 2 third, 3 home. batter_play: the throw is on the
// batter's ball in play (false for pick-off and steal throws, which charge
// no plate appearance and keep the first run from being batted in).
bool try_throwing_error(GAME *game, int position, int base, bool batter_play);
// base 2 third, 3 home.
bool try_relay_throw_error(GAME *game, int base, int thrower);
bool try_fielding_error(GAME *game, int position);
// About 2 % of fouls are catchable; the count stays and the batter bats on.
bool try_foul_fly_error(GAME *game);
bool try_catching_error(GAME *game, int base, int receiver, int thrower);
bool try_outfield_single_error(GAME *game, int position);

// league_averages.h - what the league averages (LEAGUE::
// compute_average_ratings) share with their callers besides the league's
// own members: the scope that walks the active players once for every
// league's averages.
#pragma once

class DATABASE;

// While one is held, each league's averages take the players they weigh
// (the active players of the league, or last in it, or drafted by it, in
// the order of the active players) from one walk of the active players
// made for every league at once, not one walk a league. Hold it only where
// no player joins or leaves the active players, retires or changes any of
// those leagues (the weekly power rankings of every league).
class AVERAGED_PLAYERS_SCOPE {
public:
    explicit AVERAGED_PLAYERS_SCOPE(const DATABASE &database);
    ~AVERAGED_PLAYERS_SCOPE();
    AVERAGED_PLAYERS_SCOPE(const AVERAGED_PLAYERS_SCOPE &) = delete;
    AVERAGED_PLAYERS_SCOPE &operator=(const AVERAGED_PLAYERS_SCOPE &) = delete;

private:
    bool owner = false;
};

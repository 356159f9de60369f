// daily_league_passes.h - the fixed chain of league passes the day step runs
// once a day, after the games and the season events of the day.
#pragma once

class WORLD;

// For every league that is active and has its inaugural draft behind it, in
// the world's order: the standings, waivers, the signing pass, the staff
// pass, draft-pick signing and the owners' successions.
void run_daily_league_passes(WORLD *world);
// Then, over the same leagues, the computer trades: apart, so that the day
// step can time each half.
void run_daily_league_trades(WORLD *world);

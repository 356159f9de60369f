// pa_outcome.h - how a plate appearance ends, drawn before its first pitch
// by a chain of odds-ratio draws out of 100000.
#pragma once

#include "model/ratings/odds_ratio.h"

struct BATTING_RATES;
struct PITCHING_RATES;
class GAME;

// Sets the game's pa_outcome: hit batter by order, interference, then the
// matchup's walk, hit batsman, strikeout, home run, ball in play and kind
// of hit.
void decide_pa_outcome(GAME *game);

// Steps 4 to 7 of the decision over given rates: the outcome, without the
// game-ending rule. doubles_modifier and triples_modifier scale the
// batter's shares, hits_modifier his BABIP.
int draw_outcome_from_rates(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                            const BATTING_RATES &league, double league_babip, double hits_modifier,
                            double doubles_modifier, double triples_modifier);

// The league's shares of each event the outcome's chances combine, the
// same for a whole game: worked out once from its league rates.
struct PA_LEAGUE_SHARES {
    ODDS_RATIO_LEAGUE walks;          // of plate appearances
    ODDS_RATIO_LEAGUE hit_by_pitch;   // of plate appearances
    ODDS_RATIO_LEAGUE strikeouts;     // of at bats
    ODDS_RATIO_LEAGUE home_runs;      // of at bats
    ODDS_RATIO_LEAGUE babip;
    ODDS_RATIO_LEAGUE doubles;        // of hits
    ODDS_RATIO_LEAGUE triples;        // of hits
};
PA_LEAGUE_SHARES pa_league_shares(const BATTING_RATES &league, double league_babip);
int draw_outcome_from_rates(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                            const PA_LEAGUE_SHARES &league, double hits_modifier, double doubles_modifier,
                            double triples_modifier);

// Two chances of one step of the chain, worked out side by side as the
// draw works them: each is odds_ratio_chance of its own rates and league.
struct CHANCE_PAIR {
    int first = 0;
    int second = 0;
};
CHANCE_PAIR odds_ratio_chances(double batter_first, double batter_second, double pitcher_first,
                               double pitcher_second, const ODDS_RATIO_LEAGUE &first, const ODDS_RATIO_LEAGUE &second);

// Step 8: a double or triple that would end the game in the last half
// inning stops at first.
int limit_game_ending_hit(const GAME *game, int outcome);

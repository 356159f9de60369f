// pa_outcome.cpp - the plate appearance's outcome.
#include "engine/model/pa_outcome.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/model/engine_draw.h"
#include "engine/model/matchup_rates.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/odds_ratio.h"
#include "model/ratings/rates.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

constexpr int CHANCE_SCALE = 100000;
constexpr int INTERFERENCE_RANGE = 60000;
constexpr int INTERFERENCE_BELOW = 10;
constexpr int WALK_CAP = 60000;

double share(double count, double volume)
{
    return volume != 0 ? count / volume : 0;
}

// The ball-in-play draws, for checking the engine against the league.
void count_ball_in_play(int chance, bool hit, double batter_babip, double pitcher_babip)
{
    DATABASE *database = get_loaded_database();
    if (!database)
        return;
    int64_t *sums = database->engine_counters.ball_in_play_sums;
    sums[0] += chance;
    sums[1] += 1;
    sums[2] += hit ? 1 : 0;
    sums[3] += round_to_int(1000 * batter_babip);
    sums[4] += round_to_int(1000 * pitcher_babip);
}

}   // namespace

PA_LEAGUE_SHARES pa_league_shares(const BATTING_RATES &league, double league_babip)
{
    PA_LEAGUE_SHARES shares;
    shares.walks = odds_ratio_league(share(league.walks, league.plate_appearances));
    shares.hit_by_pitch = odds_ratio_league(share(league.hit_by_pitch, league.plate_appearances));
    shares.strikeouts = odds_ratio_league(share(league.strikeouts, league.at_bats));
    shares.home_runs = odds_ratio_league(share(league.home_runs, league.at_bats));
    shares.babip = odds_ratio_league(league_babip);
    shares.doubles = odds_ratio_league(share(league.doubles, league.hits));
    shares.triples = odds_ratio_league(share(league.triples, league.hits));
    return shares;
}

int draw_outcome_from_rates(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                            const BATTING_RATES &league, double league_babip, double hits_modifier,
                            double doubles_modifier, double triples_modifier)
{
    return draw_outcome_from_rates(batter, pitcher, pa_league_shares(league, league_babip), hits_modifier,
                                   doubles_modifier, triples_modifier);
}

int draw_outcome_from_rates(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                            const PA_LEAGUE_SHARES &league, double hits_modifier, double doubles_modifier,
                            double triples_modifier)
{
    // Each chance is worked out only once the draw before it has missed:
    // the rule draws nothing, so the draws are those of working all first.
    int draw = get_random_number(CHANCE_SCALE);
    const int walk = std::min(WALK_CAP, odds_ratio_chance(share(batter.walks, batter.plate_appearances),
                                                          share(pitcher.walks, pitcher.batters_faced),
                                                          league.walks));
    if (draw <= walk)
        return PA_WALK;
    const int hit_batter = odds_ratio_chance(share(batter.hit_by_pitch, batter.plate_appearances),
                                             share(pitcher.hit_by_pitch, pitcher.batters_faced),
                                             league.hit_by_pitch);
    if (draw <= walk + hit_batter)
        return PA_HIT_BY_PITCH;

    draw = get_random_number(CHANCE_SCALE);
    const int strikeout = odds_ratio_chance(share(batter.strikeouts, batter.at_bats),
                                            share(pitcher.strikeouts, pitcher.at_bats), league.strikeouts);
    if (draw <= strikeout)
        return PA_STRIKEOUT;
    const int home_run = odds_ratio_chance(share(batter.home_runs, batter.at_bats),
                                           share(pitcher.home_runs, pitcher.at_bats), league.home_runs);
    if (draw <= strikeout + home_run)
        return PA_HOME_RUN;

    const double batter_babip = rate_babip(batter);
    const int in_play_hit = odds_ratio_chance(hits_modifier * batter_babip, pitcher.babip, league.babip);
    draw = get_random_number(CHANCE_SCALE);
    const bool hit = draw <= in_play_hit;
    count_ball_in_play(in_play_hit, hit, batter_babip, pitcher.babip);
    if (!hit)
        return PA_OUT_IN_PLAY;

    draw = get_random_number(CHANCE_SCALE);
    const int doubles = odds_ratio_chance(doubles_modifier * share(batter.doubles, batter.hits),
                                          league.doubles.rate, league.doubles);
    if (draw <= doubles)
        return PA_DOUBLE;
    const int triples = odds_ratio_chance(triples_modifier * share(batter.triples, batter.hits),
                                          league.triples.rate, league.triples);
    if (draw <= doubles + triples)
        return PA_TRIPLE;
    return PA_SINGLE;
}

int limit_game_ending_hit(const GAME *game, int outcome)
{
    if (outcome != PA_DOUBLE && outcome != PA_TRIPLE)
        return outcome;
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (scheduled->innings < 9 || game->batting_side != 1)
        return outcome;
    const bool reaches = scheduled->runs1 + count_runners_on_base(game) >= scheduled->runs0 + 2;
    const bool tied_runner_on_third = game->runner[2] && scheduled->runs1 == scheduled->runs0;
    return reaches || tied_runner_on_third ? PA_SINGLE : outcome;
}

void decide_pa_outcome(GAME *game)
{
    if (game->pitching_order == PO_HIT_BATTER) {
        game->pa_outcome = PA_HIT_BY_PITCH;
        return;
    }
    if (random_number_at_most<INTERFERENCE_RANGE, INTERFERENCE_BELOW - 1>()) {
        game->pa_outcome = PA_CATCHER_INTERFERENCE;
        return;
    }
    prepare_matchup_rates(game);
    const LEAGUE *league = game->league;
    const int outcome = draw_outcome_from_rates(game->batter_rates, game->pitcher_rates, game->league_shares,
                                                league->league_totals_mod_h, game->league_doubles_modifier,
                                                game->league_triples_modifier);
    game->pa_outcome = limit_game_ending_hit(game, outcome);
}

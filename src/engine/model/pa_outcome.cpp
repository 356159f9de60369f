// pa_outcome.cpp - the plate appearance's outcome.
#include "engine/model/pa_outcome.h"

#include <algorithm>

#include <emmintrin.h>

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

// Chances and draws share this scale, so a chance of 8500 is 8.5 percent; the odds-ratio figures
// compared with the draws have to be on it too.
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
    // Running sums: the chances drawn against, the draws, the hits, then the two players' averages
    // in thousandths, .300 adding 300. The batter's is taken before the hits modifier.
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
    // The divisors must match those draw_outcome_from_rates uses for the players: plate
    // appearances for walks and hit batters, at-bats for strikeouts and home runs, hits for
    // doubles and triples. Otherwise shares of different things would be set against one another.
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

namespace {

// The two chances each draw of the chain checks, worked out side by side:
// each lane takes odds_ratio_chance's operations in its order, so a lane's
// figure is that chance's, bit for bit. The second is worked out with the
// first even when the first is drawn: the rule draws nothing.

__m128d lanes(double first, double second)
{
    // _mm_set_pd takes the upper lane first, hence the swapped arguments.
    return _mm_set_pd(second, first);
}

double lane(__m128d pair, int which)
{
    return which == 0 ? _mm_cvtsd_f64(pair) : _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair));
}

// share() of each lane: a volume of 0 gives 0.
__m128d shares(__m128d counts, __m128d volumes)
{
    // Both lanes are divided whatever the volume; where it is 0 the mask clears the resulting NaN
    // or infinity to 0.
    return _mm_and_pd(_mm_cmpneq_pd(volumes, _mm_setzero_pd()), _mm_div_pd(counts, volumes));
}

__m128d both(const double (&pair)[2])
{
    // The aligned load needs an address that is a multiple of 16, so the tables passed here carry
    // alignas(16).
    return _mm_load_pd(pair);
}

alignas(16) constexpr double ONES[2] = {1.0, 1.0};
alignas(16) constexpr double HALVES[2] = {0.5, 0.5};
// Just the sign bit: clearing it with andnot gives the absolute value.
alignas(16) constexpr double SIGNS[2] = {-0.0, -0.0};
alignas(16) constexpr double SCALES[2] = {static_cast<double>(ODDS_RATIO_CHANCE_SCALE),
                                          static_cast<double>(ODDS_RATIO_CHANCE_SCALE)};
alignas(16) constexpr double SMALLEST_RATES[2] = {odds_ratio_detail::SMALLEST_QUICK_RATE,
                                                  odds_ratio_detail::SMALLEST_QUICK_RATE};
alignas(16) constexpr double MARGINS[2] = {odds_ratio_detail::QUICK_ROUNDING_MARGIN,
                                           odds_ratio_detail::QUICK_ROUNDING_MARGIN};

// odds_ratio_chance of each lane against its league. A lane whose rates are
// not both within 1e-100..1, or whose figure the quick path would not round,
// is worked out by odds_ratio_chance alone (its rates of 0 and its extended
// path). One copy out of line: the draw's chain asks it up to three times a
// plate appearance, and three copies in line missed the instruction cache
// three times where one misses once.
[[gnu::noinline]] CHANCE_PAIR odds_ratio_chances(__m128d a, __m128d b, const ODDS_RATIO_LEAGUE &first,
                                                  const ODDS_RATIO_LEAGUE &second)
{
    const __m128d one = both(ONES);
    const __m128d half = both(HALVES);
    // The chance is d / (d + (1 - a)(1 - b) x rate). With a and b at 0.1, a league rate of 0.1 and
    // a complement of 0.9, d is 0.009, the other term 0.081 and the chance 0.1: two average
    // players give the league's rate.
    const __m128d d = _mm_mul_pd(_mm_mul_pd(a, b), lanes(first.complement, second.complement));
    const __m128d denominator =
        _mm_add_pd(d, _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(one, a), _mm_sub_pd(one, b)), lanes(first.rate, second.rate)));
    const __m128d chance = _mm_div_pd(_mm_mul_pd(both(SCALES), d), denominator);
    const __m128i whole = _mm_cvttpd_epi32(chance);
    const __m128d fraction = _mm_sub_pd(chance, _mm_cvtepi32_pd(whole));
    // How far the fraction lies from one half. Close to it the last bits of the arithmetic decide
    // which way the figure rounds, so such a lane goes to odds_ratio_chance.
    const __m128d off_half = _mm_andnot_pd(both(SIGNS), _mm_sub_pd(fraction, half));
    const __m128d smallest = both(SMALLEST_RATES);
    const __m128d in_range = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(a, smallest), _mm_cmpge_pd(b, smallest)),
                                        _mm_and_pd(_mm_cmple_pd(a, one), _mm_cmple_pd(b, one)));
    const __m128d quick = _mm_and_pd(in_range, _mm_and_pd(_mm_cmpgt_pd(denominator, _mm_setzero_pd()),
                                                          _mm_cmpgt_pd(off_half, both(MARGINS))));
    // A rounded-up lane's mask is -1: whole - mask is whole + 1.
    const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpgt_pd(fraction, half)), _MM_SHUFFLE(3, 3, 2, 0));
    // The comparison mask is 64 bits wide per lane, so the shuffle gathers its words 0 and 2 to
    // line up with the two packed ints. 8412.7 truncates to 8412, and taking away -1 gives 8413.
    const __m128i rounded = _mm_sub_epi32(whole, up);
    CHANCE_PAIR chances{_mm_cvtsi128_si32(rounded), _mm_cvtsi128_si32(_mm_shuffle_epi32(rounded, 1))};
    const int quick_lanes = _mm_movemask_pd(quick);
    if (quick_lanes != 3 || !first.quick || !second.quick) [[unlikely]] {
        if (!(quick_lanes & 1) || !first.quick)
            chances.first = odds_ratio_chance(lane(a, 0), lane(b, 0), first);
        if (!(quick_lanes & 2) || !second.quick)
            chances.second = odds_ratio_chance(lane(a, 1), lane(b, 1), second);
    }
    return chances;
}

}   // namespace

CHANCE_PAIR odds_ratio_chances(double batter_first, double batter_second, double pitcher_first,
                               double pitcher_second, const ODDS_RATIO_LEAGUE &first, const ODDS_RATIO_LEAGUE &second)
{
    return odds_ratio_chances(lanes(batter_first, batter_second), lanes(pitcher_first, pitcher_second), first,
                              second);
}

int draw_outcome_from_rates(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                            const PA_LEAGUE_SHARES &league, double hits_modifier, double doubles_modifier,
                            double triples_modifier)
{
    // One draw is read against stacked ranges: with a walk at 8500 and a hit batter at 900, up to
    // 8500 is a walk, up to 9400 a hit by pitch, and anything higher goes on. The chain takes one
    // to four draws depending on where it ends, so moving or adding one shifts the random numbers
    // that follow.
    int draw = get_random_number(CHANCE_SCALE);
    const CHANCE_PAIR free_passes = odds_ratio_chances(
        shares(lanes(batter.walks, batter.hit_by_pitch), _mm_set1_pd(batter.plate_appearances)),
        shares(lanes(pitcher.walks, pitcher.hit_by_pitch), _mm_set1_pd(pitcher.batters_faced)), league.walks,
        league.hit_by_pitch);
    const int walk = std::min(WALK_CAP, free_passes.first);
    if (draw <= walk)
        return PA_WALK;
    if (draw <= walk + free_passes.second)
        return PA_HIT_BY_PITCH;

    // A fresh draw, because these shares are of at-bats, which begin once walks and hit batters
    // are ruled out.
    draw = get_random_number(CHANCE_SCALE);
    const CHANCE_PAIR decided = odds_ratio_chances(
        shares(lanes(batter.strikeouts, batter.home_runs), _mm_set1_pd(batter.at_bats)),
        shares(lanes(pitcher.strikeouts, pitcher.home_runs), _mm_set1_pd(pitcher.at_bats)), league.strikeouts,
        league.home_runs);
    if (draw <= decided.first)
        return PA_STRIKEOUT;
    if (draw <= decided.first + decided.second)
        return PA_HOME_RUN;

    const double batter_babip = rate_babip(batter);
    // The hits modifier scales the batter's side alone.
    const int in_play_hit = odds_ratio_chance(hits_modifier * batter_babip, pitcher.babip, league.babip);
    draw = get_random_number(CHANCE_SCALE);
    const bool hit = draw <= in_play_hit;
    count_ball_in_play(in_play_hit, hit, batter_babip, pitcher.babip);
    if (!hit)
        return PA_OUT_IN_PLAY;

    draw = get_random_number(CHANCE_SCALE);
    // The league's own rate stands where the pitcher's would, so he has no say in extra bases; the
    // modifiers scale the batter's shares.
    const CHANCE_PAIR extra_bases = odds_ratio_chances(
        _mm_mul_pd(lanes(doubles_modifier, triples_modifier),
                   shares(lanes(batter.doubles, batter.triples), _mm_set1_pd(batter.hits))),
        lanes(league.doubles.rate, league.triples.rate), league.doubles, league.triples);
    if (draw <= extra_bases.first)
        return PA_DOUBLE;
    if (draw <= extra_bases.first + extra_bases.second)
        return PA_TRIPLE;
    return PA_SINGLE;
}

int limit_game_ending_hit(const GAME *game, int outcome)
{
    if (outcome != PA_DOUBLE && outcome != PA_TRIPLE)
        return outcome;
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // The limit concerns the home side from the ninth inning on; a home run has already returned
    // above and keeps its runs.
    if (scheduled->innings < 9 || game->batting_side != 1)
        return outcome;
    // Tied 4-4 with two on, 4 + 2 reaches 6 and the double becomes a single; behind 3-4 with two
    // on, 5 falls short and it stands. A lone runner on third in a tie misses this sum, so the
    // next test catches him.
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
    // The constant is an exclusive bound, hence the 9. This is decided before the rates are
    // prepared, so an interference leaves the game's ratings and rates untouched.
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

// pa_outcome_test.cpp - the outcome chain: the hit-batter order draws
// nothing, interference and the walk cap, the game-ending hit, and the
// league totals the chain and the whole model reproduce.
#include "engine/model/pa_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/model/matchup_rates.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/ratings/rate_conversions.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// Tallies of a run of plate appearances.
struct OUTCOME_TALLY {
    int64_t counts[PA_CATCHER_INTERFERENCE + 1] = {};
    int64_t plate_appearances = 0;

    void add(int outcome)
    {
        ++counts[outcome];
        ++plate_appearances;
    }
    double at_bats() const
    {
        return double(plate_appearances - counts[PA_WALK] - counts[PA_HIT_BY_PITCH]
                      - counts[PA_CATCHER_INTERFERENCE]);
    }
    double in_play_hits() const { return double(counts[PA_SINGLE] + counts[PA_DOUBLE] + counts[PA_TRIPLE]); }
    double strikeout_rate() const { return counts[PA_STRIKEOUT] / double(plate_appearances); }
    double walk_rate() const { return counts[PA_WALK] / double(plate_appearances); }
    double home_run_rate() const { return counts[PA_HOME_RUN] / at_bats(); }
    double babip() const
    {
        return in_play_hits() / (at_bats() - counts[PA_STRIKEOUT] - counts[PA_HOME_RUN]);
    }
    double average() const { return (in_play_hits() + counts[PA_HOME_RUN]) / at_bats(); }
    double double_share() const { return counts[PA_DOUBLE] / in_play_hits(); }
    double triple_share() const { return counts[PA_TRIPLE] / in_play_hits(); }
};

// Within four standard errors of a share p over n trials.
void expect_share(const char *name, double measured, double target, double trials)
{
    const double tolerance = 4 * std::sqrt(target * (1 - target) / trials);
    std::printf("%-8s %.4f target %.4f (+- %.4f)\n", name, measured, target, tolerance);
    EXPECT_NEAR(measured, target, tolerance) << name;
}

BATTING_RATES league_set()
{
    const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(1);
    BATTING_RATES rates;
    rates.at_bats = totals.at_bats;
    rates.plate_appearances = totals.plate_appearances();
    rates.hits = totals.hits;
    rates.doubles = totals.doubles;
    rates.triples = totals.triples;
    rates.home_runs = totals.home_runs;
    rates.walks = totals.walks;
    rates.hit_by_pitch = totals.hit_by_pitch;
    rates.strikeouts = totals.strikeouts;
    rates.babip = totals.babip();
    return rates;
}

PITCHING_RATES pitching_set(const BATTING_RATES &league)
{
    PITCHING_RATES rates;
    rates.at_bats = league.at_bats;
    rates.batters_faced = league.plate_appearances;
    rates.hits = league.hits;
    rates.home_runs = league.home_runs;
    rates.walks = league.walks;
    rates.hit_by_pitch = league.hit_by_pitch;
    rates.strikeouts = league.strikeouts;
    rates.babip = league.babip;
    return rates;
}

TEST(OutcomeChain, LeagueRatesAgainstThemselvesGiveTheLeagueTotals)
{
    set_game_random_seed(81);
    const BATTING_RATES league = league_set();
    const PITCHING_RATES pitcher = pitching_set(league);
    OUTCOME_TALLY tally;
    constexpr int TRIALS = 1000000;
    for (int i = 0; i < TRIALS; ++i)
        tally.add(draw_outcome_from_rates(league, pitcher, league, league.babip, 1.0, 1.0, 1.0));
    const double at_bats = tally.at_bats();
    expect_share("K/PA", tally.strikeout_rate(), 0.1749, TRIALS);
    expect_share("BB/PA", tally.walk_rate(), 0.0902, TRIALS);
    expect_share("HR/AB", tally.home_run_rate(), 0.0333, at_bats);
    expect_share("BABIP", tally.babip(), 0.3020, at_bats - tally.counts[PA_STRIKEOUT] - tally.counts[PA_HOME_RUN]);
    expect_share("AVG", tally.average(), 0.2667, at_bats);
    expect_share("2B/H", tally.double_share(), 0.216, tally.in_play_hits());
    expect_share("3B/H", tally.triple_share(), 0.0216, tally.in_play_hits());
}

class PlateAppearance : public EngineLeagueFixture {
protected:
    GAME &started_game()
    {
        made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        return *made;
    }
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(PlateAppearance, HitBatterOrderDrawsNothing)
{
    GAME &playing = started_game();
    playing.pitching_order = PO_HIT_BATTER;
    set_game_random_seed(5);
    decide_pa_outcome(&playing);
    EXPECT_EQ(playing.pa_outcome, PA_HIT_BY_PITCH);
    EXPECT_EQ(get_game_random_state(), 5u);
}

// A seed whose next draws are the given checks.
template <typename CHECK> uint32_t find_seed(CHECK check)
{
    for (uint32_t seed = 1; seed < 10000000; ++seed) {
        set_game_random_seed(seed);
        if (check())
            return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST_F(PlateAppearance, InterferenceComesFirst)
{
    GAME &playing = started_game();
    const uint32_t seed = find_seed([] { return get_random_number(60000) < 10; });
    set_game_random_seed(seed);
    decide_pa_outcome(&playing);
    EXPECT_EQ(playing.pa_outcome, PA_CATCHER_INTERFERENCE);
}

TEST_F(PlateAppearance, WalkCappedBeforeTheHitBatsmanIsAdded)
{
    BATTING_RATES league = league_set();
    league.walks = league.plate_appearances * 0.5;
    league.hit_by_pitch = league.plate_appearances * 0.05;
    BATTING_RATES batter = league;
    batter.walks = batter.plate_appearances * 0.9;   // 90000, capped at 60000
    const PITCHING_RATES pitcher = pitching_set(league);
    const uint32_t seed = find_seed([] {
        const int draw = get_random_number(100000);
        return draw > 60000 && draw <= 65000;
    });
    set_game_random_seed(seed);
    EXPECT_EQ(draw_outcome_from_rates(batter, pitcher, league, league.babip, 1, 1, 1), PA_HIT_BY_PITCH);
}

// The shares a game keeps of its league rates are renewed with every
// setting of them: the outcomes drawn over them are those the rates give.
TEST_F(PlateAppearance, AGamesLeagueSharesFollowEachSettingOfItsRates)
{
    GAME &playing = started_game();
    prepare_matchup_rates(&playing);
    const double hits = league->league_totals_mod_h;
    auto outcomes = [&](bool kept) {
        std::vector<int> drawn;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            set_game_random_seed(seed);
            drawn.push_back(kept ? draw_outcome_from_rates(playing.batter_rates, playing.pitcher_rates,
                                                           playing.league_shares, hits,
                                                           playing.league_doubles_modifier,
                                                           playing.league_triples_modifier)
                                 : draw_outcome_from_rates(playing.batter_rates, playing.pitcher_rates,
                                                           playing.league_rates, playing.league_rates.babip,
                                                           hits, playing.league_doubles_modifier,
                                                           playing.league_triples_modifier));
        }
        return drawn;
    };
    std::vector<int> before = outcomes(false);
    EXPECT_EQ(outcomes(true), before);
    const struct {
        const char *change;
        void (*make)(LEAGUE *);
    } changes[] = {
        {"more walks and hit batsmen",
         [](LEAGUE *l) {
             l->league_totals_bb *= 3;
             l->league_totals_hp *= 4;
         }},
        {"fewer strikeouts, more home runs",
         [](LEAGUE *l) {
             l->league_totals_k /= 3;
             l->league_totals_hr *= 3;
         }},
        {"more extra bases", [](LEAGUE *l) {
             l->league_totals_d /= 3;
             l->league_totals_t *= 4;
             l->league_totals_h -= l->league_totals_h / 4;
         }},
        {"matched and calibrated", [](LEAGUE *l) { l->auto_control_engine_totals = 1; }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        c.make(league);
        playing.set_up_league_rates();
        const std::vector<int> direct = outcomes(false);
        EXPECT_EQ(outcomes(true), direct);
        EXPECT_NE(direct, before);   // the change shows in the outcomes
        before = direct;
    }
}

TEST_F(PlateAppearance, GameEndingExtraBaseHitStopsAtFirst)
{
    GAME &playing = started_game();
    PLAYER *runner = database.get_player(20);
    const struct {
        int inning;
        int batting;
        int away;
        int home;
        bool first, second, third;
        int becomes;
    } cases[] = {
        {9, 1, 3, 3, false, false, true, PA_SINGLE},   {9, 1, 3, 3, true, true, false, PA_SINGLE},
        {9, 1, 3, 3, false, true, false, PA_DOUBLE},   {11, 1, 4, 3, true, true, true, PA_SINGLE},
        {9, 0, 3, 3, false, false, true, PA_DOUBLE},   {8, 1, 3, 3, false, false, true, PA_DOUBLE},
        {9, 1, 5, 3, true, false, false, PA_DOUBLE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.inning << " " << c.away << "-" << c.home);
        game->innings = static_cast<uint8_t>(c.inning);
        game->runs0 = static_cast<uint8_t>(c.away);
        game->runs1 = static_cast<uint8_t>(c.home);
        playing.batting_side = static_cast<int16_t>(c.batting);
        playing.runner[0] = c.first ? runner : nullptr;
        playing.runner[1] = c.second ? runner : nullptr;
        playing.runner[2] = c.third ? runner : nullptr;
        EXPECT_EQ(limit_game_ending_hit(&playing, PA_DOUBLE), c.becomes);
        EXPECT_EQ(limit_game_ending_hit(&playing, PA_TRIPLE), c.becomes == PA_SINGLE ? PA_SINGLE : PA_TRIPLE);
        EXPECT_EQ(limit_game_ending_hit(&playing, PA_HOME_RUN), PA_HOME_RUN);
    }
}

// The whole model for the league's average batter against its average
// pitcher, with every factor of the matchup neutral but its own.
TEST_F(PlateAppearance, AverageMatchupStaysNearTheLeagueTotals)
{
    const BATTING_RATES league = league_set();
    BATTING_RATES per_550 = league;
    const double scale = REFERENCE_AT_BATS / league.at_bats;
    for (double *count : {&per_550.hits, &per_550.doubles, &per_550.triples, &per_550.home_runs, &per_550.walks,
                          &per_550.hit_by_pitch, &per_550.strikeouts})
        *count *= scale;
    per_550.at_bats = REFERENCE_AT_BATS;
    per_550.plate_appearances = REFERENCE_AT_BATS + per_550.walks + per_550.hit_by_pitch;
    BATTING_RATING_SET batting;
    convert_batting_rates_to_ratings(&per_550, &batting);

    GAME &playing = started_game();
    PLAYER *pitchers[2] = {team(HOME_TEAM).position_player[1], team(AWAY_TEAM).position_player[1]};
    // The pitcher's side of the same inverse conversions.
    const PITCHING_RATING_SET pitching{107, 95, 105, 3, 5, 3};
    std::printf("batter eye %d strikeouts %d power %d babip %d hp %d\n", batting.eye, batting.strikeouts,
                batting.power, batting.babip, batting.hp);
    PLAYER *batters[2] = {database.get_player(14), team(HOME_TEAM).game_players.get_as<PLAYER>(14)};
    for (int side = 0; side < 2; ++side) {
        PLAYER *pitcher = pitchers[side];
        pitcher->true_pitching_ratings.vsl = pitcher->true_pitching_ratings.vsr = pitching;
        pitcher->true_pitching_ratings.overall = pitching;
        pitcher->pitching_ratings.misc.ground_fly = 49;
        pitcher->true_pitching_ratings.misc.ground_fly = 49;
        pitcher->true_pitching_ratings.misc.velocity = 10;
        pitcher->height = 183;
        pitcher->throws = 1;
        pitcher->game_block.starter_grade = 4;
        pitcher->game_block.pitch_limit_today = 100;
        pitcher->hidden_number_1 = 1;
        PLAYER *batter = batters[side];
        batter->true_batting_ratings.vsl = batter->true_batting_ratings.vsr = batting;
        batter->hidden_number_1 = 1;   // a sum of 2: matchup factor 1
        batter->game_block.rest_at_start = 100;
        batter->bats = 1;
    }
    for (TEAM *side : {&team(AWAY_TEAM), &team(HOME_TEAM)})
        side->position_player[GP_CATCHER]->true_fielding_ratings.catcher_ability = 110;
    world().morale_system = 0;
    playing.pitching_order = 1;
    set_game_random_seed(1981);
    OUTCOME_TALLY tally;
    constexpr int TRIALS = 1000000;
    for (int i = 0; i < TRIALS; ++i) {
        const int side = i % 2;
        playing.batting_side = static_cast<int16_t>(side);
        playing.fielding_side = static_cast<int16_t>(1 - side);
        playing.pitcher = pitchers[side];
        playing.batter = batters[side];
        playing.batter_bats_left = 0;
        playing.batter->game_block.times_faced_pitcher = static_cast<uint8_t>((i / 2) % 3);
        decide_pa_outcome(&playing);
        tally.add(playing.pa_outcome);
    }
    const struct {
        const char *name;
        double measured;
        double target;
        double tolerance;
    } checks[] = {
        {"K/PA", tally.strikeout_rate(), 0.1749, 0.07}, {"BB/PA", tally.walk_rate(), 0.0902, 0.07},
        {"HR/AB", tally.home_run_rate(), 0.0333, 0.07}, {"BABIP", tally.babip(), 0.3020, 0.03},
        {"AVG", tally.average(), 0.2667, 0.03},
    };
    for (const auto &check : checks) {
        const double change = check.measured / check.target - 1;
        std::printf("%-6s %.4f target %.4f (%+.1f %%)\n", check.name, check.measured, check.target, 100 * change);
        EXPECT_LE(std::fabs(change), check.tolerance) << check.name;
    }
}

}   // namespace

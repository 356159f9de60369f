// pa_outcome_test.cpp - the outcome chain: the hit-batter order draws
// nothing, interference and the walk cap, the game-ending hit, and the
// league totals the chain and the whole model reproduce.
#include "engine/model/pa_outcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/model/matchup_rates.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// Tallies of a run of plate appearances.
struct OUTCOME_TALLY {
    // Indexed by outcome code, with PA_CATCHER_INTERFERENCE as the highest one held. add() does no
    // range check, so an outcome numbered above it would write past the array.
    int64_t counts[PA_CATCHER_INTERFERENCE + 1] = {};
    int64_t plate_appearances = 0;

    void add(int outcome)
    {
        ++counts[outcome];
        ++plate_appearances;
    }
    // Walks, hit batsmen and interference are plate appearances but not at bats, so the rates per
    // at bat divide by a smaller number than the strikeout and walk rates do.
    double at_bats() const
    {
        return double(plate_appearances - counts[PA_WALK] - counts[PA_HIT_BY_PITCH]
                      - counts[PA_CATCHER_INTERFERENCE]);
    }
    // Home runs are left out because the chain settles them before it asks whether a ball in play
    // is a hit. average() adds them back.
    double in_play_hits() const { return double(counts[PA_SINGLE] + counts[PA_DOUBLE] + counts[PA_TRIPLE]); }
    double strikeout_rate() const { return counts[PA_STRIKEOUT] / double(plate_appearances); }
    double walk_rate() const { return counts[PA_WALK] / double(plate_appearances); }
    double home_run_rate() const { return counts[PA_HOME_RUN] / at_bats(); }
    double babip() const
    {
        // Strikeouts and home runs never reach the in-play draw, so they leave the denominator. At
        // least one ball must have been put in play, or this divides by zero.
        return in_play_hits() / (at_bats() - counts[PA_STRIKEOUT] - counts[PA_HOME_RUN]);
    }
    double average() const { return (in_play_hits() + counts[PA_HOME_RUN]) / at_bats(); }
    // The chain takes its doubles chance as doubles over all hits, but draws it only once a ball
    // in play has fallen in. Measured over in-play hits, the tally therefore compares directly
    // with that share.
    double double_share() const { return counts[PA_DOUBLE] / in_play_hits(); }
    double triple_share() const { return counts[PA_TRIPLE] / in_play_hits(); }
};

// Within four standard errors of a share p over n trials.
void expect_share(const char *name, double measured, double target, double trials)
{
    // The standard error of a share is the square root of p(1-p)/n. For a target of 0.1749 over
    // 1,000,000 trials it is about 0.00038, so the measured share may be about 0.0015 off.
    const double tolerance = 4 * std::sqrt(target * (1 - target) / trials);
    std::printf("%-8s %.4f target %.4f (+- %.4f)\n", name, measured, target, tolerance);
    EXPECT_NEAR(measured, target, tolerance) << name;
}

// The set holds whole league totals, not counts per REFERENCE_AT_BATS. That is enough for the
// chain, which divides each count by its own volume.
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

// A pitcher whose shares are the league's own drops out of the odds ratio, leaving the batter's
// share as the chance. Doubles and triples are not filled in because the chain puts the league's
// share in the pitcher's place for those.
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
    // The fixed seed gives the same million outcomes on every run, so a failure means that the
    // chain or the totals changed, not that the draws were unlucky.
    set_game_random_seed(81);
    const BATTING_RATES league = league_set();
    const PITCHING_RATES pitcher = pitching_set(league);
    OUTCOME_TALLY tally;
    constexpr int TRIALS = 1000000;
    // Batter, pitcher and league are one and the same set and the three modifiers are 1, so the
    // chances are the league's own shares and the tally must come back to them.
    for (int i = 0; i < TRIALS; ++i)
        tally.add(draw_outcome_from_rates(league, pitcher, league, league.babip, 1.0, 1.0, 1.0));
    const double at_bats = tally.at_bats();
    expect_share("K/PA", tally.strikeout_rate(), 0.1749, TRIALS);
    expect_share("BB/PA", tally.walk_rate(), 0.0902, TRIALS);
    expect_share("HR/AB", tally.home_run_rate(), 0.0333, at_bats);
    // The number of trials is the rate's own denominator, here the balls in play. It is smaller
    // than TRIALS, so the tolerance widens to match.
    expect_share("BABIP", tally.babip(), 0.3020, at_bats - tally.counts[PA_STRIKEOUT] - tally.counts[PA_HOME_RUN]);
    expect_share("AVG", tally.average(), 0.2667, at_bats);
    expect_share("2B/H", tally.double_share(), 0.216, tally.in_play_hits());
    expect_share("3B/H", tally.triple_share(), 0.0216, tally.in_play_hits());
}

// Each lane of a pair is its own chance: rates of 0 and 1, past 1 and below
// 0, leagues outside the quick range (0 and 1), figures by a half, and pairs
// drawn at random, where one lane rounds up and the other down.
TEST(OutcomeChain, EachChanceOfAPairIsThatChanceAlone)
{
    std::vector<double> rates = {0, 1e-120, 1e-100, 0.0001, 0.05, 0.12345, 0.3, 0.5, 0.999, 1, 1.5, -0.2};
    std::mt19937 random(9);
    // The 12 listed rates and these 40 make 52, and with 6 leagues in either lane the loops check
    // 52 * 52 * 36 = 97,344 pairs.
    for (int i = 0; i < 40; ++i)
        rates.push_back(std::uniform_real_distribution<double>(0, 0.5)(random));
    const double leagues[] = {0, 0.0216, 0.0826, 0.17, 0.3, 1};
    int checked = 0;
    for (const double first_league : leagues)
        for (const double second_league : leagues) {
            const ODDS_RATIO_LEAGUE first = odds_ratio_league(first_league);
            const ODDS_RATIO_LEAGUE second = odds_ratio_league(second_league);
            for (size_t i = 0; i < rates.size(); ++i)
                for (size_t j = 0; j < rates.size(); ++j) {
                    // The second lane takes the rates the other way round, and a
                    // figure by a half (b == c gives a itself) in some lanes.
                    const double a1 = rates[j], b1 = (i + j) % 7 == 0 ? second_league : rates[i];
                    // The arguments go by kind and not by lane: both batter rates, then both
                    // pitcher rates, then both leagues. Swapping the middle two would mix the
                    // lanes.
                    const CHANCE_PAIR pair = odds_ratio_chances(rates[i], a1, rates[j], b1, first, second);
                    ASSERT_EQ(pair.first, odds_ratio_chance(rates[i], rates[j], first))
                        << rates[i] << " " << rates[j] << " " << first_league;
                    ASSERT_EQ(pair.second, odds_ratio_chance(a1, b1, second)) << a1 << " " << b1 << " " << second_league;
                    ++checked;
                }
        }
    // Chances are whole numbers out of 100000. With the pitcher's share equal to the league's,
    // these two come to 12345.5 and 3124.5, right on the rounding edge in both lanes at once. The
    // single form is given the plain league share here.
    const CHANCE_PAIR halves = odds_ratio_chances(0.123455, 0.031245, 0.0826, 0.17, odds_ratio_league(0.0826),
                                                  odds_ratio_league(0.17));
    EXPECT_EQ(halves.first, odds_ratio_chance(0.123455, 0.0826, 0.0826));
    EXPECT_EQ(halves.second, odds_ratio_chance(0.031245, 0.17, 0.17));
    EXPECT_GT(checked, 0);
}

// The chain one chance at a time, each by odds_ratio_chance, as the draw
// once worked it: the draw works its chances in pairs, side by side, and
// must give the same outcomes from the same draws.
int one_chance_at_a_time(const BATTING_RATES &batter, const PITCHING_RATES &pitcher,
                         const PA_LEAGUE_SHARES &league, double hits_modifier, double doubles_modifier,
                         double triples_modifier)
{
    // A player with no volume gets a share of 0 instead of a division by zero.
    auto share = [](double count, double volume) { return volume != 0 ? count / volume : 0; };
    // One draw settles both the walk and the hit batsman, their bands lying end to end. With
    // chances of 9000 and 1000, a draw up to 9000 is a walk and one from 9001 to 10000 a hit
    // batsman.
    int draw = get_random_number(100000);
    // The cap comes before the hit batsman's chance is added, so that chance keeps its full width
    // above 60000 however often the batter walks.
    const int walk = std::min(60000, odds_ratio_chance(share(batter.walks, batter.plate_appearances),
                                                       share(pitcher.walks, pitcher.batters_faced), league.walks));
    if (draw <= walk)
        return PA_WALK;
    if (draw <= walk + odds_ratio_chance(share(batter.hit_by_pitch, batter.plate_appearances),
                                         share(pitcher.hit_by_pitch, pitcher.batters_faced), league.hit_by_pitch))
        return PA_HIT_BY_PITCH;
    // A new draw is needed because strikeouts and home runs are shares of at bats, which exist
    // only once the walk and the hit batsman are ruled out. Reusing the first number would leave
    // out its low values and bend these chances.
    draw = get_random_number(100000);
    const int strikeout = odds_ratio_chance(share(batter.strikeouts, batter.at_bats),
                                            share(pitcher.strikeouts, pitcher.at_bats), league.strikeouts);
    if (draw <= strikeout)
        return PA_STRIKEOUT;
    if (draw <= strikeout + odds_ratio_chance(share(batter.home_runs, batter.at_bats),
                                              share(pitcher.home_runs, pitcher.at_bats), league.home_runs))
        return PA_HOME_RUN;
    // The hits modifier works on the batter's babip alone, before the odds ratio. The pitcher's
    // and the league's go in as they are.
    const int in_play_hit = odds_ratio_chance(hits_modifier * rate_babip(batter), pitcher.babip, league.babip);
    // The comparison is turned round here: a draw above the chance is an out, and only hits go on
    // to the last draw. A plate appearance thus takes one to four draws, depending on where it
    // ends.
    if (get_random_number(100000) > in_play_hit)
        return PA_OUT_IN_PLAY;
    draw = get_random_number(100000);
    // The league's share stands in for the pitcher's, so the chance is the batter's share times
    // the modifier. Triples follow the same way on the same draw, and what is left is a single.
    const int doubles = odds_ratio_chance(doubles_modifier * share(batter.doubles, batter.hits),
                                          league.doubles.rate, league.doubles);
    if (draw <= doubles)
        return PA_DOUBLE;
    if (draw <= doubles + odds_ratio_chance(triples_modifier * share(batter.triples, batter.hits),
                                            league.triples.rate, league.triples))
        return PA_TRIPLE;
    return PA_SINGLE;
}

// Rates of every kind the pairs must keep apart: volumes of 0, counts of 0,
// shares above 1, a league without triples, figures that land by a half
// (the extended path in one lane of a pair and not the other), modifiers
// that lift a share past 1, and sets drawn at random over wide ranges.
TEST(OutcomeChain, PairedChancesGiveEachChanceWorkedAlone)
{
    const BATTING_RATES league = league_set();
    const PITCHING_RATES average = pitching_set(league);
    struct CASE {
        const char *name;
        BATTING_RATES batter;
        PITCHING_RATES pitcher;
        BATTING_RATES league;
        double modifiers[3];
    };
    std::vector<CASE> cases;
    cases.push_back({"average", league, average, league, {1, 1, 1}});
    // Cases start again from the average one at the front, so a change made for one does not carry
    // over into the next.
    CASE c = cases.back();
    c.name = "no volumes";
    c.batter.plate_appearances = c.batter.at_bats = c.batter.hits = 0;
    c.pitcher.batters_faced = c.pitcher.at_bats = 0;
    cases.push_back(c);
    c = cases.front();
    c.name = "no walks, hit batsmen or home runs";
    c.batter.walks = c.pitcher.hit_by_pitch = c.batter.home_runs = 0;
    cases.push_back(c);
    c = cases.front();
    c.name = "shares above 1";
    // Two walks per batter faced and three strikeouts per at bat are impossible in play, but they
    // push the odds ratio past its usual range in the pitcher's place and in the batter's.
    c.pitcher.walks = 2 * c.pitcher.batters_faced;
    c.batter.strikeouts = 3 * c.batter.at_bats;
    cases.push_back(c);
    c = cases.front();
    c.name = "a league without triples";
    c.league.triples = 0;
    cases.push_back(c);
    c = cases.front();
    c.name = "figures by a half";   // the pitcher's share is the league's: the chance is the batter's share
    // A share of 0.123455 is a chance of 12345.5 out of 100000, a tie in rounding. The home runs
    // make 3124.5 and the triples 1200.5.
    c.batter.walks = 0.123455 * c.batter.plate_appearances;
    c.batter.home_runs = 0.031245 * c.batter.at_bats;
    c.batter.triples = 0.012005 * c.batter.hits;
    cases.push_back(c);
    c = cases.front();
    c.name = "modifiers past 1";
    // Six times a league babip near 0.3 is about 1.8, well past certainty. The 0 for triples takes
    // them away altogether, so one case covers both ends.
    c.modifiers[0] = 6;
    c.modifiers[2] = 0;
    cases.push_back(c);
    c = cases.front();
    c.name = "a triples hitter past the walk cap";
    // Walks at 0.9 exceed the cap, so some plate appearances still get through to the hits, where
    // triples take a large share.
    c.batter.triples = 0.6 * c.batter.hits;
    c.batter.walks = 0.9 * c.batter.plate_appearances;
    cases.push_back(c);
    std::mt19937 random(5);
    auto count = [&](double volume) {
        const double share = std::uniform_real_distribution<double>(0, 0.6)(random);
        // About one count in ten is 0. The share is drawn before this test, so a zero still uses
        // up its number from the distribution.
        return random() % 10 == 0 ? 0 : share * volume;
    };
    for (int i = 0; i < 300; ++i) {
        c = cases.front();
        c.name = "random";
        // These counts are drawn independently, so doubles or triples can outnumber the hits. Such
        // sets give shares above 1, which the two ways of working must also agree on.
        for (double *rate : {&c.batter.walks, &c.batter.hit_by_pitch, &c.batter.strikeouts, &c.batter.home_runs,
                             &c.batter.hits, &c.batter.doubles, &c.batter.triples})
            *rate = count(c.batter.at_bats);
        for (double *rate : {&c.pitcher.walks, &c.pitcher.hit_by_pitch, &c.pitcher.strikeouts, &c.pitcher.home_runs})
            *rate = count(c.pitcher.at_bats);
        c.pitcher.babip = count(1);
        // The doubles modifier runs from 0.5 to 2.48 in steps of 0.02. The other two stay at 1, as
        // copied from the average case.
        c.modifiers[1] = 0.5 + (random() % 100) / 50.0;
        cases.push_back(c);
    }
    int outcomes_seen[PA_CATCHER_INTERFERENCE + 1] = {};
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.name);
        const PA_LEAGUE_SHARES shares = pa_league_shares(one.league, one.league.babip);
        for (uint32_t i = 1; i <= 60; ++i) {
            const uint32_t seed = i * 2654435761u;   // spread: near seeds draw near numbers first
            set_game_random_seed(seed);
            const int alone = one_chance_at_a_time(one.batter, one.pitcher, shares, one.modifiers[0],
                                                   one.modifiers[1], one.modifiers[2]);
            // The state is kept to compare how many numbers were drawn. An equal outcome reached
            // with one draw more or less would still shift whatever the game draws next.
            const uint32_t state = get_game_random_state();
            set_game_random_seed(seed);
            const int paired = draw_outcome_from_rates(one.batter, one.pitcher, shares, one.modifiers[0],
                                                       one.modifiers[1], one.modifiers[2]);
            ASSERT_EQ(paired, alone) << "seed " << seed;
            ASSERT_EQ(get_game_random_state(), state) << "seed " << seed;
            ++outcomes_seen[paired];
        }
    }
    // A branch that no case reached would agree trivially, so the eight outcomes the chain can
    // return must each turn up. Interference is missing because the reference chain never returns
    // it.
    for (int outcome : {PA_WALK, PA_HIT_BY_PITCH, PA_STRIKEOUT, PA_HOME_RUN, PA_OUT_IN_PLAY, PA_SINGLE, PA_DOUBLE,
                        PA_TRIPLE})
        EXPECT_GT(outcomes_seen[outcome], 0) << outcome;
}

class PlateAppearance : public EngineLeagueFixture {
protected:
    // The fixture owns the game, and a second call replaces it, leaving an earlier reference
    // dangling. Preparing has to succeed before the start.
    GAME &started_game()
    {
        made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        return *made;
    }
    GAME_OPTIONS options;
    // Declared after the options it is built with, so the game is destroyed before them.
    std::unique_ptr<GAME> made;
};

TEST_F(PlateAppearance, HitBatterOrderDrawsNothing)
{
    GAME &playing = started_game();
    playing.pitching_order = PO_HIT_BATTER;
    set_game_random_seed(5);
    decide_pa_outcome(&playing);
    EXPECT_EQ(playing.pa_outcome, PA_HIT_BY_PITCH);
    // The state right after seeding is the seed itself, so finding 5 here proves that no number
    // was drawn.
    EXPECT_EQ(get_game_random_state(), 5u);
}

// A seed whose next draws are the given checks.
template <typename CHECK> uint32_t find_seed(CHECK check)
{
    // The seed is set afresh before each check, so the check sees the first draws of that seed.
    // The generator is left past those draws, and a caller must set the returned seed again.
    for (uint32_t seed = 1; seed < 10000000; ++seed) {
        set_game_random_seed(seed);
        if (check())
            return seed;
    }
    // This failure does not stop the test, so the caller goes on with seed 0 and may report a
    // second failure that follows from this one.
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST_F(PlateAppearance, InterferenceComesFirst)
{
    GAME &playing = started_game();
    // Fewer than 10 in 60000 is rare, too rare to wait for, so a seed is searched whose first draw
    // meets it. The range and limit must match the first draw of decide_pa_outcome.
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
        // The hit batsman's chance is 5000, so after a walk band cut to 60000 it covers 60001 to
        // 65000. Without the cap the same draw would fall within 90000 and be a walk, and a cap on
        // the sum would leave the hit batsman no room.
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
    // The players' rates are worked once and then left alone, so the differences seen below come
    // from the league's side.
    prepare_matchup_rates(&playing);
    const double hits = league->league_totals_mod_h;
    // With kept true the outcomes use the shares stored in the game; otherwise the shares are
    // worked from its league rates on the spot. Both ways start from the same 400 seeds, so the
    // lists can be compared entry by entry.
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
    // The changes pile up on the same league, so each step is compared with the outcomes of the
    // step before and not with the first ones.
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        c.make(league);
        // Changing the league's totals does not reach a game already started. This call renews its
        // rates, and the kept shares have to be renewed along with them.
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
    // The cut is expected only for the home side, from the ninth on. A level score with a runner
    // on third makes a double a single, and so do full bases one run behind. A runner on second
    // alone leaves the double, as do the eighth inning, the away side batting, and a deficit of
    // two with only first filled.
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
        // A triple is cut in the same situations as a double and otherwise stays a triple. A home
        // run is never cut.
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
    // The totals are brought down to REFERENCE_AT_BATS, the volume the rating conversion works on.
    // The babip is left out of the scaling because it is already a ratio.
    const double scale = REFERENCE_AT_BATS / league.at_bats;
    for (double *count : {&per_550.hits, &per_550.doubles, &per_550.triples, &per_550.home_runs, &per_550.walks,
                          &per_550.hit_by_pitch, &per_550.strikeouts})
        *count *= scale;
    per_550.at_bats = REFERENCE_AT_BATS;
    per_550.plate_appearances = REFERENCE_AT_BATS + per_550.walks + per_550.hit_by_pitch;
    BATTING_RATING_SET batting;
    // The average batter is made by turning league rates back into ratings. The model then
    // converts them forward again, so the test covers the round trip as well as the chain.
    convert_batting_rates_to_ratings(&per_550, &batting);

    GAME &playing = started_game();
    // Both arrays are indexed by the batting side, so entry 0 is the home pitcher, who faces the
    // away batter.
    PLAYER *pitchers[2] = {team(HOME_TEAM).position_player[1], team(AWAY_TEAM).position_player[1]};
    // The pitcher's side of the same inverse conversions.
    const PITCHING_RATING_SET pitching{107, 95, 105, 3, 5, 3};
    std::printf("batter eye %d strikeouts %d power %d babip %d hp %d\n", batting.eye, batting.strikeouts,
                batting.power, batting.babip, batting.hp);
    PLAYER *batters[2] = {database.get_player(14), team(HOME_TEAM).game_players.get_as<PLAYER>(14)};
    for (int side = 0; side < 2; ++side) {
        PLAYER *pitcher = pitchers[side];
        // Equal ratings against both hands keep the platoon split from moving the result.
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
    // Both catchers get the same ability, so the two halves of the trials can be tallied together.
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
        // Dividing by 2 first gives both sides the same count before it moves on: trials 0 and 1
        // have 0, trials 2 and 3 have 1, trials 4 and 5 have 2, then it starts over. The tally
        // thus averages over the first three meetings.
        playing.batter->game_block.times_faced_pitcher = static_cast<uint8_t>((i / 2) % 3);
        decide_pa_outcome(&playing);
        tally.add(playing.pa_outcome);
    }
    // These tolerances are fractions of the target and not standard errors: 0.07 of 0.1749 lets
    // K/PA run from about 0.163 to 0.187. They are far wider than the chance error of a million
    // trials, leaving room for the matchup's own effects.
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
        // A measured 0.1800 against 0.1749 is a change of about 0.029, printed as +2.9 % and
        // within the 0.07 allowed.
        const double change = check.measured / check.target - 1;
        std::printf("%-6s %.4f target %.4f (%+.1f %%)\n", check.name, check.measured, check.target, 100 * change);
        EXPECT_LE(std::fabs(change), check.tolerance) << check.name;
    }
}

}   // namespace

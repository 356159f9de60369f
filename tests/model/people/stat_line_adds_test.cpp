// stat_line_adds_test.cpp - adding statistics lines, plate appearances and
// projected rate sets keeps the counts, carries outs once, takes the keys
// of the last line and derives the rates the pages show.
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/rates.h"
#include "support/memory_device.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <type_traits>
#include <vector>

namespace {

// Room for rounding where the expected figure is worked out by a different order of operations
// than in the line. It is still fine enough to tell 0.333 of an inning from a true third.
constexpr double CLOSE = 1e-9;

// The counts agree with each other: 8 at bats, a walk and a hit batter make the 10 plate
// appearances. The 3 hits are a single, a double and a home run, so they are worth 1 + 2 + 4 = 7
// bases.
BATTING_STATS sample_batting_line()
{
    BATTING_STATS line;
    line.pa = 10;
    line.ab = 8;
    line.h = 3;
    line.d = 1;
    line.hr = 1;
    line.bb = 1;
    line.hp = 1;
    line.sb = 1;
    line.cs = 1;
    line.k = 2;
    return line;
}

SHORT_BATTING_STATS appearance(uint8_t result, bool sacrifice)
{
    SHORT_BATTING_STATS line;
    line.result = result;
    line.sac = sacrifice ? 1 : 0;
    return line;
}

// The tables below fill this by position, so the order of the members is part of each expected
// row. A new member belongs at the end, and counts_of has to list it in the same place. The
// defaulted comparison then covers it without further change.
struct BATTING_COUNTS {
    int32_t pa, ab, k, h, d, t, hr, bb, hp, sh, sf, ci;
    bool operator==(const BATTING_COUNTS &) const = default;
};

BATTING_COUNTS counts_of(const BATTING_STATS &line)
{
    return {line.pa, line.ab, line.k, line.h, line.d, line.t, line.hr, line.bb, line.hp, line.sh, line.sf, line.ci};
}

// A line counted alone holds what the whole line's counted add leaves: the
// saved bytes, vorp's bits (its zero's sign) and the figures kept beside.
template <typename LINE> void expect_counted_alike(LINE &alone, LINE &whole)
{
    // The first argument is the line updated by the narrow method, the second the one updated by
    // the full add. Both must have started as copies of the same line, or the comparison says
    // nothing.
    EXPECT_EQ(saved_bytes(alone), saved_bytes(whole));
    // Compared as bits because -0.0 == 0.0 is true for doubles, so a plain comparison would miss a
    // zero with the wrong sign.
    EXPECT_EQ(std::bit_cast<uint64_t>(alone.vorp), std::bit_cast<uint64_t>(whole.vorp));
    // A batting line has ops_plus and a pitching line era_plus. The test for the member is made at
    // compile time, so one template serves both and the branch not taken is never compiled for
    // that line.
    if constexpr (requires { alone.ops_plus; })
        EXPECT_EQ(alone.ops_plus, whole.ops_plus);
    else
        EXPECT_EQ(alone.era_plus, whole.era_plus);
    EXPECT_EQ(alone.war, whole.war);
}

// Each case is a small test of its own. The name goes into the trace, so a failure inside the
// function can be told from those of the other cases.
struct CASE {
    const char *name;
    std::function<void()> check;
};

} // namespace

TEST(StatLineAdds, PlateAppearancesCountByTheirResult)
{
    struct AT_BAT_CASE {
        uint8_t result;
        bool sacrifice;
        BATTING_COUNTS counts;
    };
    // Every result counts a plate appearance, even the 0 that counts nothing else. The sacrifice
    // flag changes three results here: on 4 it turns the at bat into sh, on 5 into sf, and on 1 it
    // drops both the at bat and the strikeout. On a hit, as in the row for 8, it has no effect and
    // the at bat stays.
    const AT_BAT_CASE cases[] = {
        {1, false, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, false, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {3, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {5, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {6, false, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {7, false, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {8, true, {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        {9, false, {1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {10, false, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {11, false, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {0, false, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const AT_BAT_CASE &c : cases) {
        // The result is a uint8_t, which a stream would print as a character, hence the conversion
        // to int.
        SCOPED_TRACE(testing::Message() << "result " << int(c.result) << (c.sacrifice ? " sac" : ""));
        BATTING_STATS line;
        add_plate_appearance_to_batting_line(line, appearance(c.result, c.sacrifice));
        EXPECT_TRUE(counts_of(line) == c.counts);
    }
}

TEST(StatLineAdds, EdgeCasesOfTheAdds)
{
    const std::vector<CASE> cases = {
        {"a home run adds 4 total bases and an extra-base hit", [] {
             BATTING_STATS line;
             SHORT_BATTING_STATS home_run = appearance(9, false);
             home_run.rbi = 2;
             home_run.r = 1;
             home_run.sb = 0;
             line.add_at_bat(home_run);
             EXPECT_EQ(line.tb, 4);
             EXPECT_EQ(line.ebh, 1);
             // Singles are what is left of the hits after doubles, triples and home runs: 1 - 1 =
             // 0.
             EXPECT_EQ(line.s, 0);
             EXPECT_EQ(line.rbi, 2);
             EXPECT_EQ(line.r, 1);
             EXPECT_DOUBLE_EQ(line.avg, 1.0);
             EXPECT_DOUBLE_EQ(line.slg, 4.0);
             // With a single plate appearance the figure is simply the weight of a home run.
             EXPECT_NEAR(line.woba, 1.95, CLOSE);
         }},
        {"batting rates of a sample line", [] {
             BATTING_STATS line;
             line.add_stats(sample_batting_line());
             EXPECT_EQ(line.tb, 7);
             EXPECT_EQ(line.s, 1);
             // The rates follow from the counts: avg is 3/8, slg 7/8, and iso their difference,
             // 0.5. One steal in two tries gives an sbp of 50, so that one is a percentage and not
             // a fraction.
             EXPECT_DOUBLE_EQ(line.avg, 0.375);
             EXPECT_DOUBLE_EQ(line.slg, 0.875);
             // On base 3 + 1 + 1 times out of 8 + 1 + 1 chances. Adding slg gives the ops of
             // 1.375.
             EXPECT_DOUBLE_EQ(line.obp, 0.5);
             EXPECT_NEAR(line.rc, 8.04 * 4 / 11, CLOSE);
             // Runs created per 27 outs: the line has 6 outs, which are 8 at bats less 3 hits plus
             // the runner caught stealing.
             EXPECT_NEAR(line.rc27, 8.04 * 4 / 11 / 6 * 27, CLOSE);
             EXPECT_NEAR(line.woba, 0.556, CLOSE);
             EXPECT_DOUBLE_EQ(line.iso, 0.5);
             EXPECT_DOUBLE_EQ(line.ops, 1.375);
             EXPECT_DOUBLE_EQ(line.sbp, 50.0);
         }},
        {"without at-bats avg, slg and rc stay but obp follows the walks", [] {
             BATTING_STATS line;
             // These values are set by hand and match no counts. With no at bats there is nothing
             // to divide by, so calc_averages must leave them alone instead of writing 0 or NaN.
             line.avg = 0.3;
             line.slg = 0.5;
             line.rc = 4;
             line.rc27 = 5;
             line.bb = 3;
             line.hp = 1;
             line.calc_averages();
             EXPECT_DOUBLE_EQ(line.avg, 0.3);
             EXPECT_DOUBLE_EQ(line.slg, 0.5);
             EXPECT_DOUBLE_EQ(line.rc, 4);
             EXPECT_DOUBLE_EQ(line.rc27, 5);
             // Four times on base in 3 walks and a hit batter gives 4/4. The ops below then adds
             // the slg that was kept: 1.0 + 0.5.
             EXPECT_DOUBLE_EQ(line.obp, 1.0);
             EXPECT_DOUBLE_EQ(line.ops, 1.5);

             // The same rule through add_stats: two more walks still bring no at bats, so the kept
             // averages survive the add as well.
             BATTING_STATS walks;
             walks.bb = 2;
             walks.pa = 2;
             line.add_stats(walks);
             EXPECT_DOUBLE_EQ(line.avg, 0.3);
             EXPECT_DOUBLE_EQ(line.slg, 0.5);
             EXPECT_DOUBLE_EQ(line.rc, 4);
         }},
        {"the line takes the keys of the line added last", [] {
             BATTING_STATS line;
             BASIC_BATTING_STATS first;
             first.year = 2030;
             first.team_id = 4;
             first.game_id = 7;
             first.league_id = 2;
             first.level_id = 1;
             first.split_id = 0;
             // The second line is a copy with all but the league changed, so the league id of 2 is
             // right whichever line it came from, while the other keys can come only from the
             // second.
             BASIC_BATTING_STATS second = first;
             second.year = 2031;
             second.team_id = 9;
             // A 0 is taken over like any other key. It replaces the 7 and is not read as "no game
             // given".
             second.game_id = 0;
             second.level_id = 3;
             second.split_id = 2;
             line.add_basic_stats(first).add_basic_stats(second);
             EXPECT_EQ(line.year, 2031);
             EXPECT_EQ(line.team_id, 9);
             EXPECT_EQ(line.game_id, 0);
             EXPECT_EQ(line.league_id, 2);
             EXPECT_EQ(line.level_id, 3);
             EXPECT_EQ(line.split_id, 2);

             // For fielding the position is a key too, so the total takes the position of the last
             // line added.
             FIELDING_STATS fielding;
             BASIC_FIELDING_STATS at_short;
             at_short.position = 6;
             at_short.year = 2031;
             fielding.add_basic_stats(at_short);
             EXPECT_EQ(fielding.position, 6);
             EXPECT_EQ(fielding.year, 2031);
         }},
        {"ops_plus is weighted by plate appearances and war summed", [] {
             BATTING_STATS line;
             line.pa = 100;
             line.ops_plus = 120;
             line.war = 1.5;
             BATTING_STATS added;
             added.pa = 300;
             added.ops_plus = 80;
             added.war = 2;
             line.add_stats(added);
             // (100 * 120 + 300 * 80) / 400 = 90. The weights are the plate appearances from
             // before the add, so the figure has to be worked out while the line still holds 100
             // and not yet 400.
             EXPECT_DOUBLE_EQ(line.ops_plus, 90);
             EXPECT_DOUBLE_EQ(line.war, 3.5);
             EXPECT_EQ(line.pa, 400);
         }},
        {"a batting rate set is rounded half away from zero", [] {
             BATTING_RATES rates;
             rates.plate_appearances = 600.4;
             // The halves tell the rounding rule apart: 549.5 becomes 550, 30.5 becomes 31, 2.5
             // becomes 3 and 100.5 becomes 101. Rounding halves to the even number would give 30,
             // 2 and 100 for the last three.
             rates.at_bats = 549.5;
             rates.hits = 150.49;
             rates.doubles = 30.5;
             rates.triples = 2.5;
             rates.home_runs = 20.2;
             rates.walks = 50.6;
             rates.strikeouts = 100.5;
             rates.hit_by_pitch = 4.4;
             BATTING_STATS line;
             line.add_rate_set(rates);
             EXPECT_TRUE(counts_of(line) == (BATTING_COUNTS{600, 550, 101, 150, 31, 3, 20, 51, 4, 0, 0, 0}));
             // Worked out from the rounded counts: 150 - 31 - 3 - 20 = 96 singles, and 96 + 2 * 31
             // + 3 * 3 + 4 * 20 = 247 bases.
             EXPECT_EQ(line.s, 96);
             EXPECT_EQ(line.tb, 247);
             EXPECT_EQ(line.ebh, 54);
             // The average also comes from the rounded counts, 150 / 550, and not from 150.49 /
             // 549.5.
             EXPECT_NEAR(line.avg, 150.0 / 550, CLOSE);
         }},
        {"a pitching rate set of 6.67 innings gives 6 and 2 outs", [] {
             PITCHING_RATES rates;
             // The whole part gives 6 innings, and 0.67 * 3 is about 2 outs. Earned runs follow
             // from the era: 4.5 * 6.67 / 9 is 3.3, which rounds to 3.
             rates.innings = 6.67;
             rates.era = 4.5;
             rates.at_bats = 25.5;
             rates.hits = 6.2;
             PITCHING_STATS line;
             line.gs = 1;
             line.qsp = 0.7;
             line.add_rate_set(rates);
             EXPECT_EQ(line.ip, 6);
             EXPECT_EQ(line.ipf, 2);
             EXPECT_EQ(line.er, 3);
             EXPECT_EQ(line.ab, 26);
             EXPECT_EQ(line.ha, 6);
             // The qsp set before the call comes through a rate set unchanged, although the line
             // has a start.
             EXPECT_DOUBLE_EQ(line.qsp, 0.7);
             // The era is worked out again from the 3 rounded earned runs, so it ends near 4.05
             // and not at the 4.5 that was passed in.
             EXPECT_NEAR(line.era, 27 / (6 + 0.333 * 2), CLOSE);
         }},
        {"two lines of 2 outs each carry one inning", [] {
             PITCHING_STATS line;
             line.ip = 3;
             line.ipf = 2;
             PITCHING_STATS added;
             added.ip = 1;
             added.ipf = 2;
             line.add_stats(added);
             // 2 + 2 outs make 4, which is one inning and 1 out over, so ip is 3 + 1 + 1.
             EXPECT_EQ(line.ip, 5);
             EXPECT_EQ(line.ipf, 1);

             // The compact line has an add of its own and has to carry in the same way.
             BASIC_PITCHING_STATS game;
             game.ip = 3;
             game.ipf = 2;
             game.year = 2030;
             BASIC_PITCHING_STATS other;
             other.ip = 1;
             other.ipf = 2;
             other.year = 2031;
             other.k = 4;
             game.add(other);
             EXPECT_EQ(game.ip, 5);
             EXPECT_EQ(game.ipf, 1);
             EXPECT_EQ(game.k, 4);
             EXPECT_EQ(game.year, 2030);   // the compact adds keep the keys
         }},
        {"pitching rates use 0.333 of an inning per out", [] {
             BASIC_PITCHING_STATS game;
             game.ip = 6;
             game.ipf = 2;
             game.er = 2;
             game.ha = 5;
             game.hra = 1;
             game.bb = 2;
             game.k = 7;
             game.ab = 24;
             game.g = 1;
             game.gs = 1;
             game.rs = 5;
             game.pi = 98;
             game.w = 1;
             PITCHING_STATS line;
             line.add_basic_stats(game);
             // Two outs count as 0.666 of an inning, not as two thirds. The tolerance is fine
             // enough that 2.0 / 3 here would fail the checks below.
             const double x = 6 + 0.333 * 2;
             EXPECT_NEAR(line.era, 18 / x, CLOSE);
             // 13 for the home run, 3 for each of the 2 walks and -2 for each of the 7 strikeouts
             // leave 13 + 6 - 14 = 5.
             EXPECT_NEAR(line.fip, 5 / x + 3.2, CLOSE);
             EXPECT_NEAR(line.whip, 7 / x, CLOSE);
             // Each hit is worth one base, and the home run adds 3 more.
             EXPECT_EQ(line.tb, 5 + 3);
             EXPECT_NEAR(line.slg, 8.0 / 24, CLOSE);
             // Hits less the home run, 5 - 1, over the balls in play: 24 at bats less 7 strikeouts
             // and 1 home run.
             EXPECT_NEAR(line.babip, 4.0 / 16, CLOSE);
             EXPECT_DOUBLE_EQ(line.rsg, 5);
             EXPECT_DOUBLE_EQ(line.pig, 98);
             EXPECT_DOUBLE_EQ(line.winp, 1);
         }},
        {"fip is never below 0", [] {
             PITCHING_STATS line;
             line.ip = 3;
             // Nine strikeouts in three innings would give -18 / 3 + 3.2 = -2.8, so the floor is
             // what makes this 0. The add further down reaches the same -2.8 with 12 strikeouts in
             // 4 innings, and the floor has to hold on that path too.
             line.k = 9;
             line.calc_averages();
             EXPECT_DOUBLE_EQ(line.fip, 0);
             BASIC_PITCHING_STATS game;
             game.ip = 1;
             game.k = 3;
             line.add_basic_stats(game);
             EXPECT_DOUBLE_EQ(line.fip, 0);
         }},
        {"era_plus is weighted by innings and war summed", [] {
             PITCHING_STATS line;
             line.ip = 10;
             line.era_plus = 100;
             PITCHING_STATS added;
             added.ip = 5;
             added.era_plus = 130;
             added.war = 0.5;
             line.add_stats(added);
             // (10 * 100 + 5 * 130) / 15 = 110, again weighted by the innings from before the add.
             EXPECT_DOUBLE_EQ(line.era_plus, 110);
             EXPECT_DOUBLE_EQ(line.war, 0.5);
         }},
        {"a fielding add without a league takes a league rate of 1", [] {
             BASIC_FIELDING_STATS game;
             game.position = 6;
             game.plays = 10;
             game.plays_base = 8;
             game.roe = 1;
             game.po = 5;
             game.a = 3;
             game.ip = 8;
             game.ipf = 1;
             game.er = 2;
             game.tc = 9;
             game.e = 1;
             FIELDING_STATS line;
             line.add_basic_stats(game);
             // Plays less those reached on an error, over the expected plays: (10 - 1) / 8. After
             // the season is added it becomes (30 - 1) / 28.
             EXPECT_NEAR(line.eff, 1.125, CLOSE);
             EXPECT_NEAR(line.zr, 0.6, CLOSE);
             // The range factor takes an out as a true third of an inning, while cera on the next
             // line takes it as 0.333. The difference is larger than the tolerance, so the two
             // can't share one innings figure.
             EXPECT_NEAR(line.range, 72 / (8 + 1 / 3.0), CLOSE);
             EXPECT_NEAR(line.cera, 18 / (8 + 0.333), CLOSE);
             EXPECT_NEAR(line.pct, 8.0 / 9, CLOSE);

             FIELDING_STATS season;
             season.position = 6;
             season.plays = 20;
             season.plays_base = 20;
             season.eff = 5;   // recomputed on the scratch copy, not taken
             line.add_stats(season);
             EXPECT_NEAR(line.zr, 0.6, CLOSE);
             EXPECT_NEAR(line.eff, 29.0 / 28, CLOSE);
             // The recomputing must not write back into the line that was added.
             EXPECT_DOUBLE_EQ(season.eff, 5);
         }},
        {"a catcher's zone rating counts runners thrown out and passed balls", [] {
             FIELDING_STATS line;
             line.position = 2;
             line.rto = 3;
             line.sba = 10;
             line.pb = 2;
             line.calc_zone_rating();
             EXPECT_NEAR(line.zr, -0.5, CLOSE);
             // Without any expected plays there is no rate to form, so eff stays at 0 while the
             // zone rating still moves.
             EXPECT_DOUBLE_EQ(line.eff, 0);
         }},
        {"compact batting lines add every counter and vorp", [] {
             BASIC_BATTING_STATS season;
             season.year = 2030;
             season.ab = 400;
             season.hr = 20;
             season.vorp = 1.5;
             BASIC_BATTING_STATS game;
             game.year = 2031;
             game.ab = 4;
             game.hr = 1;
             game.ci = 1;
             game.vorp = 0.25;
             season.add(game);
             EXPECT_EQ(season.ab, 404);
             EXPECT_EQ(season.hr, 21);
             EXPECT_EQ(season.ci, 1);
             EXPECT_DOUBLE_EQ(season.vorp, 1.75);
             // A compact add leaves the keys of the receiving line in place, so the year stays
             // 2030. The full line's add_basic_stats takes the new keys instead.
             EXPECT_EQ(season.year, 2030);
         }},
        {"a compact batting line's subtract takes back every counter of its add", [] {
             using LINE = BASIC_BATTING_STATS;
             // Pointers to members, grouped by width, let one loop reach each counter. The same
             // two groups in the same order are used to fill the line and to check it.
             int16_t LINE::*const wide[] = {&LINE::ab, &LINE::h, &LINE::k, &LINE::pa, &LINE::pitches_seen,
                                            &LINE::r, &LINE::rbi, &LINE::bb, &LINE::sb, &LINE::g, &LINE::gs};
             uint8_t LINE::*const narrow[] = {&LINE::d, &LINE::t, &LINE::hr, &LINE::cs, &LINE::ibb,
                                              &LINE::gdp, &LINE::sh, &LINE::sf, &LINE::hp, &LINE::ci};
             LINE game;
             // Each counter gets a number of its own, 1 to 21, so a counter added to or taken from
             // the wrong field is noticed. Twice 21 still fits a byte, so nothing wraps in this
             // case.
             int value = 1;
             for (auto field : wide)
                 game.*field = static_cast<int16_t>(value++);
             for (auto field : narrow)
                 game.*field = static_cast<uint8_t>(value++);
             game.vorp = 0.5;
             LINE line;
             // Added twice and taken back once, the line must equal one game. A subtract that did
             // nothing would leave double the numbers.
             line.add(game);
             line.add(game);
             line.subtract(game);
             value = 1;
             for (auto field : wide)
                 EXPECT_EQ(line.*field, value++);
             for (auto field : narrow)
                 EXPECT_EQ(line.*field, value++);
             EXPECT_DOUBLE_EQ(line.vorp, 0.5);
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

namespace {

// Every figure the adds derive, to compare two lines whole.
std::vector<double> batting_figures(const BATTING_STATS &line)
{
    // The counts are widened to double, so that a whole line fits in one vector and a single
    // comparison covers it. A figure left out of the list is not compared.
    return {static_cast<double>(line.pa), static_cast<double>(line.ab), static_cast<double>(line.h),
            static_cast<double>(line.s), static_cast<double>(line.tb), static_cast<double>(line.ebh),
            line.avg, line.slg, line.obp, line.rc, line.rc27, line.woba, line.iso, line.ops, line.sbp};
}

std::vector<double> pitching_figures(const PITCHING_STATS &line)
{
    return {static_cast<double>(line.ip), static_cast<double>(line.ipf), static_cast<double>(line.tb),
            line.era, line.h9, line.hr9, line.bb9, line.k9, line.r9, line.fip, line.whip, line.kbb, line.pig,
            line.qsp, line.cgp, line.rsg, line.gbfbp, line.avg, line.slg, line.babip, line.obp, line.ops,
            line.winp, line.svp, line.bsvp};
}

// The defaults keep the calls short. Negative arguments are for taking an add back and suit pa,
// ab, h, bb and sb, which are signed in the line. hr and cs are unsigned bytes there.
BASIC_BATTING_STATS batting_add(int pa, int ab, int h, int hr = 0, int bb = 0, int sb = 0, int cs = 0)
{
    BASIC_BATTING_STATS line;
    line.pa = static_cast<int16_t>(pa);
    line.ab = static_cast<int16_t>(ab);
    line.h = static_cast<int16_t>(h);
    line.hr = static_cast<int16_t>(hr);
    line.bb = static_cast<int16_t>(bb);
    line.sb = static_cast<int16_t>(sb);
    line.cs = static_cast<int16_t>(cs);
    return line;
}

// Splits outs into innings and a rest: 2 gives 0 and 2, 3 gives 1 and 0. Division truncates
// towards zero, so -3 gives -1 and 0. A negative count should be a multiple of 3, because the rest
// goes into an unsigned byte.
BASIC_PITCHING_STATS pitching_add(int outs, int ab, int ha, int k, int er = 0, int bb = 0)
{
    BASIC_PITCHING_STATS line;
    line.ip = static_cast<int16_t>(outs / 3);
    line.ipf = static_cast<uint8_t>(outs % 3);
    line.ab = static_cast<int16_t>(ab);
    line.ha = static_cast<int16_t>(ha);
    line.k = static_cast<int16_t>(k);
    line.er = static_cast<int16_t>(er);
    line.bb = static_cast<int16_t>(bb);
    return line;
}

} // namespace

// Counted adds settled once give what an add with its rates gives after
// each, also where an add takes away the condition of a rate: the rate
// keeps the value of the last add that held it.
TEST(StatLineAdds, CountedAddsSettleToTheRatesOfEveryAdd)
{
    struct BATTING_CASE {
        const char *name;
        std::vector<BASIC_BATTING_STATS> adds;
    };
    // The second case starts with a hit in 2 at bats, which is one out. The extra hit then leaves
    // none, so the rate per out can no longer be formed and must keep its value from the add
    // before. Counting alone would have lost that value, since the counts that gave it are gone.
    const std::vector<BATTING_CASE> batting_cases = {
        {"a season's mixed appearances", {batting_add(1, 1, 1, 1), batting_add(1, 1, 0), batting_add(1, 0, 0, 0, 1),
                                          batting_add(0, 0, 0, 0, 0, 1), batting_add(1, 1, 1), batting_add(0, 0, 0, 0, 0, 0, 1)}},
        {"a hit counted before its at bat takes the last out", {batting_add(1, 1, 1), batting_add(1, 1, 0), batting_add(0, 0, 1)}},
        {"an appearance taken back leaves no at bats", {batting_add(1, 1, 1), batting_add(-1, -1, -1)}},
        {"a stolen base taken back", {batting_add(0, 0, 0, 0, 0, 1), batting_add(0, 0, 0, 0, 0, -1)}},
    };
    for (const BATTING_CASE &c : batting_cases) {
        SCOPED_TRACE(c.name);
        BATTING_STATS each;
        BATTING_STATS counted;
        for (const BASIC_BATTING_STATS &add : c.adds) {
            each.add_basic_stats(add);
            counted.add_basic_counts(add);
        }
        // Until this call the rates of the counted line may lag behind its counts, so they must
        // not be read earlier.
        counted.settle_rates();
        // Compared exactly, without a tolerance: settling has to run the same arithmetic on the
        // same counts as the add that works out rates each time.
        EXPECT_EQ(batting_figures(counted), batting_figures(each));
    }

    struct PITCHING_CASE {
        const char *name;
        std::vector<BASIC_PITCHING_STATS> adds;
    };
    // The first case adds 2 + 2 + 1 outs, one inning and 2 outs. In the second, 2 at bats with a
    // hit lose their balls in play one strikeout at a time, so babip must keep the value from when
    // one ball was still in play.
    const std::vector<PITCHING_CASE> pitching_cases = {
        {"outs carried into innings", {pitching_add(2, 3, 1, 1, 1), pitching_add(2, 2, 1, 0, 0, 1), pitching_add(1, 1, 0, 1)}},
        {"strikeouts counted before their at bats leave no ball in play",
         {pitching_add(0, 2, 1, 0), pitching_add(0, 0, 0, 1), pitching_add(0, 0, 0, 1)}},
        {"an inning taken back leaves none", {pitching_add(3, 3, 1, 0, 1), pitching_add(-3, -3, 0, 0)}},
    };
    for (const PITCHING_CASE &c : pitching_cases) {
        SCOPED_TRACE(c.name);
        PITCHING_STATS each;
        PITCHING_STATS counted;
        for (const BASIC_PITCHING_STATS &add : c.adds) {
            each.add_basic_stats(add);
            counted.add_basic_counts(add);
        }
        counted.settle_rates();
        EXPECT_EQ(pitching_figures(counted), pitching_figures(each));
    }
}

namespace {

// A compact line's fields by kind, for the field-by-field form of its adds.
template <typename LINE> struct COMPACT_FIELDS;

// The counters are grouped by width and the keys kept apart, because an add changes the counters
// and must leave the keys alone. ip and ipf are absent, since they carry and are handled by name.
// A counter added to the line has to be listed here too, or the comparisons pass it by.
template <> struct COMPACT_FIELDS<BASIC_PITCHING_STATS> {
    using LINE = BASIC_PITCHING_STATS;
    static constexpr int16_t LINE::*wide[] = {&LINE::ab, &LINE::tb, &LINE::ha, &LINE::k,  &LINE::bf, &LINE::rs,
                                              &LINE::bb, &LINE::r,  &LINE::er, &LINE::gb, &LINE::fb, &LINE::pi};
    static constexpr uint8_t LINE::*narrow[] = {
        &LINE::g,  &LINE::gs, &LINE::w,  &LINE::l,  &LINE::s,  &LINE::sa,  &LINE::da, &LINE::sh, &LINE::sf,
        &LINE::ta, &LINE::hra, &LINE::bk, &LINE::ci, &LINE::iw, &LINE::wp, &LINE::hp, &LINE::gf, &LINE::dp,
        &LINE::qs, &LINE::svo, &LINE::bs, &LINE::ra, &LINE::cg, &LINE::sho, &LINE::sb, &LINE::cs, &LINE::hld};
    static constexpr int16_t LINE::*wide_keys[] = {&LINE::year};
    static constexpr uint8_t LINE::*narrow_keys[] = {&LINE::level_id, &LINE::split_id, &LINE::stint};
};

template <> struct COMPACT_FIELDS<BASIC_BATTING_STATS> {
    using LINE = BASIC_BATTING_STATS;
    static constexpr int16_t LINE::*wide[] = {&LINE::ab, &LINE::h,  &LINE::k,  &LINE::pa, &LINE::pitches_seen, &LINE::r,
                                              &LINE::rbi, &LINE::bb, &LINE::sb, &LINE::g, &LINE::gs};
    static constexpr uint8_t LINE::*narrow[] = {&LINE::d,   &LINE::t,  &LINE::hr, &LINE::cs, &LINE::ibb,
                                                &LINE::gdp, &LINE::sh, &LINE::sf, &LINE::hp, &LINE::ci};
    static constexpr int16_t LINE::*wide_keys[] = {&LINE::year};
    // Position is a key of a batting line. The pitching line above has no such entry, so the lists
    // of the two types can't be shared.
    static constexpr uint8_t LINE::*narrow_keys[] = {&LINE::level_id, &LINE::split_id, &LINE::position,
                                                     &LINE::stint};
};

// Every field of a line that is not a key, ip and ipf first for a pitching
// line, then the counters and vorp's bits.
template <typename LINE> std::vector<int64_t> compact_counts(const LINE &line)
{
    std::vector<int64_t> counts;
    if constexpr (std::is_same_v<LINE, BASIC_PITCHING_STATS>)
        counts = {line.ip, line.ipf};
    for (auto field : COMPACT_FIELDS<LINE>::wide)
        counts.push_back(line.*field);
    for (auto field : COMPACT_FIELDS<LINE>::narrow)
        counts.push_back(line.*field);
    // Going in as bits, vorp fits in the same integer vector, and zeros of different sign count as
    // different.
    counts.push_back(std::bit_cast<int64_t>(line.vorp));
    return counts;
}

template <typename LINE> std::vector<int64_t> compact_keys(const LINE &line)
{
    // These three ids are 32 bits wide and fit neither list of keys, so they are named here.
    std::vector<int64_t> keys = {line.team_id, line.game_id, line.league_id};
    for (auto field : COMPACT_FIELDS<LINE>::wide_keys)
        keys.push_back(line.*field);
    for (auto field : COMPACT_FIELDS<LINE>::narrow_keys)
        keys.push_back(line.*field);
    return keys;
}

// A line of random fields: its counters from the draw given, its keys and
// vorp from the whole range.
template <typename LINE> LINE random_compact_line(std::mt19937 &random, const std::function<int(std::mt19937 &)> &draw)
{
    // The fields are filled in a fixed order from one generator. Reordering the loops or the lists
    // they walk gives other lines for the same seed, which is harmless but changes which pair
    // fails.
    LINE line;
    for (auto field : COMPACT_FIELDS<LINE>::wide)
        line.*field = static_cast<int16_t>(draw(random));
    for (auto field : COMPACT_FIELDS<LINE>::narrow)
        line.*field = static_cast<uint8_t>(draw(random));
    for (auto field : COMPACT_FIELDS<LINE>::wide_keys)
        line.*field = static_cast<int16_t>(random());
    for (auto field : COMPACT_FIELDS<LINE>::narrow_keys)
        line.*field = static_cast<uint8_t>(random());
    // The keys take the generator's full output, so a carry that spilled from a counter into a key
    // would be very likely to show.
    line.team_id = static_cast<int32_t>(random());
    line.game_id = static_cast<int32_t>(random());
    line.league_id = static_cast<int32_t>(random());
    if constexpr (std::is_same_v<LINE, BASIC_PITCHING_STATS>) {
        line.ip = static_cast<int16_t>(draw(random));
        // ipf comes from the same draw as the counters and may be far above 2, so the single carry
        // is tested on values that normal play never gives.
        line.ipf = static_cast<uint8_t>(draw(random));
    }
    line.vorp = std::uniform_real_distribution<double>(-50, 50)(random);
    return line;
}

// The field-by-field form of a compact add (SIGN 1) or subtract (-1):
// each counter's sum cast back to its width, the innings of an add with
// one carry, of a subtract by their outs.
template <int SIGN, typename LINE> LINE field_by_field(LINE line, const LINE &other)
{
    // The sum is made in int and then cut to the width of the field. 32767 + 1 becomes -32768
    // here, and in the byte loop below 255 + 1 becomes 0 and 0 - 1 becomes 255.
    for (auto field : COMPACT_FIELDS<LINE>::wide)
        line.*field = static_cast<int16_t>(line.*field + SIGN * other.*field);
    for (auto field : COMPACT_FIELDS<LINE>::narrow)
        line.*field = static_cast<uint8_t>(line.*field + SIGN * other.*field);
    if constexpr (std::is_same_v<LINE, BASIC_PITCHING_STATS>) {
        if (SIGN > 0) {
            line.ip = static_cast<int16_t>(line.ip + other.ip);
            line.ipf = static_cast<uint8_t>(line.ipf + other.ipf);
            // Tested after the cut to a byte, and carried once however large the rest is. 2 + 2
            // gives 4, carried to 1. 255 + 255 is cut to 254 and leaves 251, with one inning
            // added.
            if (line.ipf > 2) {
                line.ip = static_cast<int16_t>(line.ip + 1);
                line.ipf = static_cast<uint8_t>(line.ipf - 3);
            }
        } else {
            // Subtracting goes through the total of outs, which borrows an inning where needed: 5
            // innings and 1 out less 3 innings and 2 outs is 2 * 3 + 1 - 2 = 5 outs, so 1 inning
            // and 2 outs.
            const int outs = (line.ip - other.ip) * 3 + line.ipf - other.ipf;
            line.ip = static_cast<int16_t>(outs / 3);
            line.ipf = static_cast<uint8_t>(outs % 3);
        }
    }
    line.vorp += SIGN * other.vorp;
    return line;
}

template <typename LINE> void check_compact_adds(const std::function<int(std::mt19937 &)> &draw)
{
    // A fixed seed gives the same lines in every run, so the pair number in a failure message can
    // be found again.
    std::mt19937 random(1901);
    for (int pair = 0; pair < 200; ++pair) {
        const LINE line = random_compact_line<LINE>(random, draw);
        const LINE other = random_compact_line<LINE>(random, draw);
        LINE added = line;
        added.add(other);
        EXPECT_EQ(compact_counts(added), compact_counts(field_by_field<1>(line, other))) << "add " << pair;
        // The compact adds keep the keys of the line they change, whatever the keys of the other.
        EXPECT_EQ(compact_keys(added), compact_keys(line)) << "add " << pair;
        LINE taken = line;
        taken.subtract(other);
        EXPECT_EQ(compact_counts(taken), compact_counts(field_by_field<-1>(line, other))) << "subtract " << pair;
        EXPECT_EQ(compact_keys(taken), compact_keys(line)) << "subtract " << pair;
    }
}

} // namespace

// The compact adds against their field-by-field form: each counter wraps
// in its own width and no carry reaches its neighbour, the keys stay and
// the innings carry as before.
TEST(StatLineAdds, CompactAddsWrapEachCounterInItsOwnWidth)
{
    struct DRAW_CASE {
        const char *name;
        std::function<int(std::mt19937 &)> draw;
    };
    // Each draw aims at one kind of trouble: plain sums, values that turn into bytes near 255 when
    // negative, sums that cross the limit of a width, and finally arbitrary bits.
    const DRAW_CASE cases[] = {
        {"a game's small counts", [](std::mt19937 &random) { return static_cast<int>(random() % 4); }},
        {"small counts taken back", [](std::mt19937 &random) { return -static_cast<int>(random() % 4); }},
        {"counts at the top of their width", [](std::mt19937 &random) {
             // Each value is cut to the field that receives it, so the wide numbers serve the byte
             // counters as well: 32766 becomes 254 and -1 becomes 255. Their sums pass the top of
             // a byte or of 16 bits, where a carry into the next field would appear.
             const int tops[] = {127, 128, 254, 255, 32766, 32767, -32768, -1};
             return tops[random() % 8];
         }},
        {"any bits", [](std::mt19937 &random) { return static_cast<int>(random() & 0xffff); }},
    };
    for (const DRAW_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        check_compact_adds<BASIC_PITCHING_STATS>(c.draw);
        check_compact_adds<BASIC_BATTING_STATS>(c.draw);
    }
}

// One out added alone is the add of a line holding it: the innings carry at
// every count of further outs, even past the top of ip's width, the other
// counters stay, and vorp's zero takes the sign the add of +0.0 leaves.
TEST(StatLineAdds, AnOutAddedAloneIsTheAddOfItsLine)
{
    // A line holding a single out and nothing else is what add_out has to equal.
    BASIC_PITCHING_STATS out;
    out.ipf = 1;
    // With 32767 innings and 2 outs the carry wraps ip to -32768, and the short form has to wrap
    // the same way.
    for (const int16_t ip : {int16_t{0}, int16_t{32767}})
        for (const uint8_t ipf : {uint8_t{0}, uint8_t{1}, uint8_t{2}})
            for (const double vorp : {-0.0, 0.0, -1.25}) {
                SCOPED_TRACE(testing::Message() << "ip " << ip << ", ipf " << int{ipf} << ", vorp " << vorp);
                BASIC_PITCHING_STATS whole;
                whole.ip = ip;
                whole.ipf = ipf;
                whole.vorp = vorp;
                whole.ab = 12;
                whole.k = 3;
                // Copied before the add, so that both lines start from the same state.
                BASIC_PITCHING_STATS alone = whole;
                whole.add(out);
                alone.add_out();
                EXPECT_EQ(alone.ip, whole.ip);
                EXPECT_EQ(alone.ipf, whole.ipf);
                // -0.0 + 0.0 is +0.0, so add_out can't skip vorp on the grounds that adding
                // nothing changes nothing.
                EXPECT_EQ(std::bit_cast<uint64_t>(alone.vorp), std::bit_cast<uint64_t>(whole.vorp));
                EXPECT_EQ(alone.ab, 12);
                EXPECT_EQ(alone.k, 3);
            }
}

// An out counted alone into a full line leaves the bytes the counted add of
// a line holding it leaves: its zero keys taken, the innings carried, no
// rate settled (the rates lag the counts here), vorp's zero signed as the
// add leaves it.
TEST(StatLineAdds, AnOutCountedAloneIsTheCountedAddOfItsLine)
{
    BASIC_PITCHING_STATS out;
    out.ipf = 1;
    for (const uint8_t ipf : {uint8_t{0}, uint8_t{1}, uint8_t{2}})
        for (const double vorp : {-0.0, 0.0, 2.5}) {
            SCOPED_TRACE(testing::Message() << "ipf " << int{ipf} << ", vorp " << vorp);
            PITCHING_STATS whole;
            // The keys start with values other than 0, so a short form that forgot to take over
            // the keys of the added line would leave these behind and the bytes would differ.
            whole.year = 2024;
            whole.team_id = 7;
            whole.game_id = 311;
            whole.league_id = 3;
            whole.level_id = 1;
            whole.split_id = 1;
            whole.ip = 40;
            whole.ipf = ipf;
            whole.ab = 150;
            whole.ha = 40;
            whole.er = 18;
            whole.k = 30;
            whole.era = 1.5;   // not yet the counts' rate
            whole.vorp = vorp;
            // era_plus and war are compared on their own as well as through the bytes, and an out
            // must leave them the same as the full add does.
            whole.era_plus = 104;
            whole.war = 0.75;
            PITCHING_STATS alone = whole;
            whole.add_basic_counts(out);
            alone.add_out_count();
            expect_counted_alike(alone, whole);
        }
}

// A plate appearance's close counted alone into a full line leaves the bytes
// the counted add of the whole line leaves: the keys taken, no rate settled
// (the rates lag the counts here), an ipf out of range carried as the add
// carries it, vorp's zero signed as the add leaves it.
TEST(StatLineAdds, ACloseCountedAloneIsTheCountedAddOfItsLine)
{
    struct CLOSE_CASE {
        const char *name;
        int ab, sh, sf, gdp;
        // The row without an at bat is not faced: its pitching line then carries no at bat,
        // sacrifice or batter faced, although the batting line below still counts its plate
        // appearance. The batter faced is counted with the outcome instead, as the next test does
        // for walks, hit batters and interference.
        bool faced;   // the pitcher's ab, sh or sf and bf
    };
    const CLOSE_CASE cases[] = {
        {"an out", 1, 0, 0, 0, true},
        {"a double play", 1, 0, 0, 1, true},
        {"a sacrifice bunt", 0, 1, 0, 0, true},
        {"a sacrifice fly", 0, 0, 1, 0, true},
        {"no at bat", 0, 0, 0, 0, false},
    };
    for (const CLOSE_CASE &c : cases)
        for (const uint8_t ipf : {uint8_t{1}, uint8_t{3}})
            for (const double vorp : {-0.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << c.name << ", ipf " << int{ipf} << ", vorp " << vorp);
                BASIC_BATTING_STATS batting;
                batting.year = 2024;
                batting.team_id = 5;
                batting.pa = 1;
                batting.ab = static_cast<int16_t>(c.ab);
                batting.sh = static_cast<uint8_t>(c.sh);
                batting.sf = static_cast<uint8_t>(c.sf);
                batting.gdp = static_cast<uint8_t>(c.gdp);
                BATTING_STATS batting_whole = sample_batting_line();
                // The added line names no league, so this 9 has to give way in both forms.
                batting_whole.league_id = 9;
                batting_whole.avg = 0.5;   // not yet the counts' rate
                batting_whole.vorp = vorp;
                batting_whole.ops_plus = 111;
                batting_whole.war = 1.25;
                // The copy is taken after all the seeding and before either add, which is what
                // makes the two results comparable.
                BATTING_STATS batting_alone = batting_whole;
                batting_whole.add_basic_counts(batting);
                batting_alone.add_close_counts(batting);
                expect_counted_alike(batting_alone, batting_whole);

                BASIC_PITCHING_STATS pitching;
                pitching.year = 2024;
                pitching.split_id = 1;
                if (c.faced) {
                    pitching.ab = static_cast<int16_t>(c.ab);
                    pitching.sh = static_cast<uint8_t>(c.sh);
                    pitching.sf = static_cast<uint8_t>(c.sf);
                    pitching.bf = 1;
                }
                // A double play goes into both dp and gb of the pitcher, so the short form has to
                // add both.
                pitching.dp = static_cast<uint8_t>(c.gdp);
                pitching.gb = static_cast<int16_t>(c.gdp);
                PITCHING_STATS pitching_whole;
                pitching_whole.league_id = 9;
                pitching_whole.ip = 40;
                pitching_whole.ipf = ipf;
                pitching_whole.ab = 150;
                pitching_whole.ha = 40;
                pitching_whole.k = 30;
                pitching_whole.gb = 20;
                pitching_whole.fb = 25;
                pitching_whole.babip = 0.5;   // not yet the counts' rate
                pitching_whole.vorp = vorp;
                pitching_whole.era_plus = 104;
                pitching_whole.war = 0.75;
                PITCHING_STATS pitching_alone = pitching_whole;
                pitching_whole.add_basic_counts(pitching);
                pitching_alone.add_close_counts(pitching);
                expect_counted_alike(pitching_alone, pitching_whole);
            }
}

// A plate appearance's outcome counted alone into a full line leaves the
// bytes the counted add of the whole line leaves: the keys taken, the rates
// lagging the counts unless the add takes away a rate's condition (a hit or
// strikeout before its at bat, into a line of one out or one ball in play),
// which settles them first, vorp's zero signed as the add leaves it.
TEST(StatLineAdds, AnOutcomeCountedAloneIsTheCountedAddOfItsLine)
{
    // One row holds all the counts an outcome can touch for batter and pitcher alike. The lines
    // for both sides are built from it below, so they describe the same event.
    struct OUTCOME_CASE {
        const char *name;
        int h, d, t, hr, bb, ibb, k, hp, ci, fb;
    };
    const OUTCOME_CASE cases[] = {
        {"a strikeout", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"an intentional walk", 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
        {"a hit batter", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {"catcher's interference", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"a single", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a double", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a triple", 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {"a home run", 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"a fly out", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const OUTCOME_CASE &c : cases)
        for (const bool one_out_left : {false, true})
            for (const double vorp : {-0.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << c.name << (one_out_left ? ", one out left" : "") << ", vorp "
                                                << vorp);
                BASIC_BATTING_STATS batting;
                batting.year = 2024;
                batting.team_id = 5;
                batting.h = static_cast<int16_t>(c.h);
                batting.d = static_cast<uint8_t>(c.d);
                batting.t = static_cast<uint8_t>(c.t);
                batting.hr = static_cast<uint8_t>(c.hr);
                batting.bb = static_cast<uint8_t>(c.bb);
                batting.ibb = static_cast<uint8_t>(c.ibb);
                batting.k = static_cast<int16_t>(c.k);
                batting.hp = static_cast<uint8_t>(c.hp);
                batting.ci = static_cast<uint8_t>(c.ci);
                BATTING_STATS batting_whole = sample_batting_line();
                // With 3 hits in 4 at bats and nobody caught stealing, 4 - 3 leaves one out. Any
                // of the hits in the table takes it away, and with it the condition of the rate
                // per out. The caught stealing must be cleared, as it would count as a second out.
                if (one_out_left) {
                    batting_whole.ab = 4;
                    batting_whole.cs = 0;
                }
                batting_whole.league_id = 9;
                batting_whole.avg = 0.5;   // not yet the counts' rate
                batting_whole.rc27 = 4.5;
                batting_whole.vorp = vorp;
                batting_whole.ops_plus = 111;
                batting_whole.war = 1.25;
                BATTING_STATS batting_alone = batting_whole;
                batting_whole.add_basic_counts(batting);
                batting_alone.add_outcome_counts(batting);
                expect_counted_alike(batting_alone, batting_whole);

                BASIC_PITCHING_STATS pitching;
                pitching.year = 2024;
                pitching.split_id = 1;
                pitching.ha = static_cast<int16_t>(c.h);
                // The pitcher's singles are the hits left over: a double gives 1 - 1 = 0, a plain
                // single 1.
                pitching.sa = static_cast<uint8_t>(c.h - c.d - c.t - c.hr);
                pitching.da = static_cast<uint8_t>(c.d);
                pitching.ta = static_cast<uint8_t>(c.t);
                pitching.hra = static_cast<uint8_t>(c.hr);
                pitching.bb = static_cast<uint8_t>(c.bb);
                pitching.iw = static_cast<uint8_t>(c.ibb);
                pitching.k = static_cast<int16_t>(c.k);
                pitching.hp = static_cast<uint8_t>(c.hp);
                pitching.ci = static_cast<uint8_t>(c.ci);
                pitching.fb = static_cast<int16_t>(c.fb);
                // Walks, hit batters and interference end without an at bat, so their batter faced
                // is counted here. For the other outcomes it is left to the close.
                pitching.bf = static_cast<int16_t>(c.bb + c.hp + c.ci);
                PITCHING_STATS pitching_whole;
                pitching_whole.league_id = 9;
                pitching_whole.ip = 40;
                pitching_whole.ipf = 1;
                // 32 at bats less 30 strikeouts and 1 home run allowed leave one ball in play. A
                // strikeout or another home run takes it to 0, so babip has to be settled before
                // the count changes. With 150 at bats there are plenty left and the rates may lag.
                pitching_whole.ab = one_out_left ? 32 : 150;
                pitching_whole.ha = 40;
                pitching_whole.k = 30;
                pitching_whole.hra = one_out_left ? 1 : 0;
                pitching_whole.gb = 20;
                pitching_whole.fb = 25;
                pitching_whole.babip = 0.5;   // not yet the counts' rate
                pitching_whole.vorp = vorp;
                pitching_whole.era_plus = 104;
                pitching_whole.war = 0.75;
                // As with the batting line, the copy must come before the add, while both still
                // hold the same lagging rates.
                PITCHING_STATS pitching_alone = pitching_whole;
                pitching_whole.add_basic_counts(pitching);
                pitching_alone.add_outcome_counts(pitching);
                expect_counted_alike(pitching_alone, pitching_whole);
            }
}

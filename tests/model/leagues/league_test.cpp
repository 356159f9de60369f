// league_test.cpp - a new league's defaults, its structure accessors and the
// ownership of its structure.
#include "model/leagues/league.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "support/memory_device.h"
#include "utilities/game_random.h"

namespace {

// Two sub-leagues of three divisions with two teams each, ids from 1.
void add_structure(LEAGUE *league)
{
    // Runs on through both sub leagues, so division d of sub league s holds teams 6s + 2d + 1 and
    // 6s + 2d + 2. Division 2 of sub league 0 has 5 and 6, and division 2 of sub league 1 has 11
    // and 12.
    int32_t team_id = 1;
    for (int s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        for (int d = 0; d < 3; ++d) {
            auto division = std::make_unique<DIVISION>();
            division->division_id = d;
            division->add_team_id(team_id++);
            division->add_team_id(team_id++);
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
}

} // namespace

TEST(League, NewLeagueHasThePlayoffAndAwardDefaults)
{
    LEAGUE league;
    // Rounds are named from 1 but stored from 0, hence r - 1. The first round is a best of 5 and
    // all later ones a best of 7.
    for (int r = 1; r <= LEAGUE_PLAYOFF_ROUNDS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(("Round " + std::to_string(r)), league.round_names[r - 1].c_str());
        EXPECT_EQ(r == 1 ? 5 : 7, league.best_of[r - 1]);
        EXPECT_EQ(3, league.playoff_home_pattern[r - 1]);
    }
    EXPECT_STREQ("Outstanding Pitcher Award", league.pitcher_award_name.c_str());
    EXPECT_STREQ("Outstanding Hitter Award", league.hitter_award_name.c_str());
    EXPECT_STREQ("Newcomer of the Year Award", league.rookie_award_name.c_str());
    EXPECT_STREQ("Glove Wizard Award", league.defense_award_name.c_str());
    EXPECT_EQ(100, league.salary_step);
    EXPECT_EQ(-1, league.days_until_deadline);
    EXPECT_EQ(2012, league.historical_year);
    EXPECT_EQ(1, league.draft_date.day);
    EXPECT_EQ(6, league.draft_date.month);
    EXPECT_FALSE(league.trade_deadline_date.is_set());
    EXPECT_EQ(-1, league.strategy.strategy_pitcher_stamina);
    EXPECT_EQ(0, league.playoff_pairing(511, 9, 1).value);
}

TEST(League, HiddenRandomValuesAreInRangeAndFollowTheSeed)
{
    set_game_random_seed(77);
    LEAGUE first;
    // The constructor draws from the shared game generator, so the seed is set again before the
    // second league. Otherwise that league would carry on where the first one stopped and get
    // other values.
    set_game_random_seed(77);
    LEAGUE second;
    for (int i = 0; i < LEAGUE_HIDDEN_RANDOM_VALUES; ++i) {
        EXPECT_GE(first.hidden_random_values[i], 1);
        EXPECT_LE(first.hidden_random_values[i], LEAGUE_HIDDEN_RANDOM_MAX);
        EXPECT_EQ(first.hidden_random_values[i], second.hidden_random_values[i]);
    }
    // Guards against one draw being copied to every slot, which the range and seed checks above
    // would let through.
    EXPECT_NE(first.hidden_random_values[0], first.hidden_random_values[1]);
}

TEST(League, AccessorsGiveNullOutOfRange)
{
    LEAGUE league;
    add_structure(&league);
    EXPECT_EQ(nullptr, league.get_sub_league(-1));
    EXPECT_EQ(nullptr, league.get_sub_league(2));
    // An ASSERT, as is the one on the division below, whose pointer is used straight afterwards: a
    // null has to end the test there.
    ASSERT_NE(nullptr, league.get_sub_league(1));
    EXPECT_EQ(nullptr, league.get_division(-1, 0));
    EXPECT_EQ(nullptr, league.get_division(0, 3));
    // A missing sub league is handled as well as a missing division, so a caller need not check
    // the sub league first.
    EXPECT_EQ(nullptr, league.get_division(2, 0));
    ASSERT_NE(nullptr, league.get_division(1, 2));
    EXPECT_EQ(12, league.get_division(1, 2)->get_team_id(1));
    // Past the last team the answer is 0, which is no team's id here, since the ids start at 1.
    EXPECT_EQ(0, league.get_division(1, 2)->get_team_id(2));
}

// Under ASan a double or missing delete of a division or team cell fails here.
TEST(League, DestroyingALeagueFreesItsStructure)
{
    auto league = std::make_unique<LEAGUE>();
    add_structure(league.get());
    // The copy must own divisions of its own. It is read only after the league is gone, so
    // divisions shared with the original would be read after their release.
    auto copied = league->get_sub_league(0)->copy();
    league.reset();
    EXPECT_EQ(3, copied->division_count());
    EXPECT_EQ(5, copied->get_division(2)->get_team_id(0));
}

// The adds that take an out or a plate appearance's close alone reach the
// line the whole adds reach and leave it to be settled with the others.
TEST(League, TotalsAddedAloneSettleAsTheWholeAdds)
{
    // A plate appearance that ends in a double play: one at bat, no hit. The pitching line below
    // is the same event seen from the other side.
    BASIC_BATTING_STATS batting;
    batting.pa = batting.ab = 1;
    batting.gdp = 1;
    BASIC_PITCHING_STATS pitching;
    pitching.ab = pitching.bf = 1;
    pitching.dp = pitching.gb = 1;
    // Holds nothing but the one out, to match add_out_to_pitching_totals(), which takes no line
    // and adds the out by itself.
    BASIC_PITCHING_STATS out;
    out.ipf = 1;
    BASIC_BATTING_STATS hit;   // counted first, so that the settle has rates to make
    hit.pa = hit.ab = hit.h = 1;
    BASIC_PITCHING_STATS hit_allowed;
    hit_allowed.ab = hit_allowed.bf = hit_allowed.ha = 1;

    LEAGUE whole;
    LEAGUE alone;
    // Both leagues start from the same settled state, one hit in one at bat with an average of
    // 1.0, so any later difference comes from the adds under test.
    for (LEAGUE *league : {&whole, &alone}) {
        league->add_to_batting_totals(4, hit);
        league->add_to_pitching_totals(hit_allowed);
        league->settle_total_rates();
    }
    whole.add_to_batting_totals(4, batting);
    whole.add_to_pitching_totals(pitching);
    whole.add_to_pitching_totals(out);
    alone.add_close_to_batting_totals(4, batting);
    alone.add_close_to_pitching_totals(pitching);
    alone.add_out_to_pitching_totals();
    // The rates are made here and not by the adds, so both leagues need this settle before they
    // are compared.
    for (LEAGUE *league : {&whole, &alone})
        league->settle_total_rates();
    // One hit in two at bats. Without this check the two leagues could agree on an average still
    // at 1.0 from the first settle.
    EXPECT_NEAR(alone.league_batting_stats[4].avg, 0.5, 1e-12);
    for (int line = 0; line < LEAGUE_BATTING_LINES; ++line)
        EXPECT_EQ(saved_bytes(alone.league_batting_stats[line]), saved_bytes(whole.league_batting_stats[line])) << line;
    EXPECT_EQ(saved_bytes(alone.league_pitching_stats), saved_bytes(whole.league_pitching_stats));
}

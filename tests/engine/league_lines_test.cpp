// league_lines_test.cpp - over a played season the league's statistics lines
// agree with its teams': every total a league line keeps is the sum of the
// teams' lines, and the totals it does not keep stay empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine_link.h"
#include "model/world/game_engine_link.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

// Plays one seeded season and compares the league's batting, pitching and fielding lines with sums
// the test builds from its teams' season lines. A counter pairs a field's name with a pointer to
// that member, so one checking function can walk lists of fields for whichever line type it is
// given. The fixture installs the engine link before the season is played, and the lines are read
// only after it. Double and triple plays take a separate path, through the players' own fielding
// lines.
template <typename LINE> struct COUNTER {
    const char *name;
    int32_t LINE::*field;
};

class LeagueLines : public TestHomeFixture {
protected:
    LeagueLines() { install_game_engine(); }
    ~LeagueLines() override { install_game_engine_link(nullptr); }
};

// Kept totals equal the teams' sum; the others the league line leaves at 0.
template <typename LINE>
void expect_sums(const char *what, const LINE &league, const LINE &teams, const std::vector<COUNTER<LINE>> &kept,
                 const std::vector<COUNTER<LINE>> &not_kept)
{
    for (const COUNTER<LINE> &counter : kept) {
        EXPECT_EQ(league.*counter.field, teams.*counter.field) << what << " " << counter.name;
        // Equality alone would pass for a field that stayed 0 on both sides, so a kept total must
        // also be above 0.
        EXPECT_GT(teams.*counter.field, 0) << what << " " << counter.name << " never happened";
    }
    for (const COUNTER<LINE> &counter : not_kept)
        EXPECT_EQ(league.*counter.field, 0) << what << " " << counter.name;
}

template <typename LINE> int64_t thirds(const LINE &line)
{
    // Counts outs, so two lines agree however their innings are split: 5 innings and 2 thirds give
    // 3 * 5 + 2 = 17, as do 4 innings and 5 thirds.
    return 3 * int64_t{line.ip} + line.ipf;
}

// C(B, hr) yields the text "hr" together with &B::hr, so a failure message names the very field
// compared.
#define C(LINE, FIELD) COUNTER<LINE>{#FIELD, &LINE::FIELD}

TEST_F(LeagueLines, EveryTotalOfTheLeagueIsTheSumOfItsTeams)
{
    SEASON_LEAGUE season(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1,
                                             .teams_per_division = 4, .games_per_team = 162, .seed = 4242});
    season.play_season();
    const LEAGUE &league = season.league();
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    PTRARRAY teams;
    season.league().get_teams(&teams, true);
    ASSERT_EQ(teams.count(), 4);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM_STAT_SET &lines = teams.get_as<TEAM>(i)->season_stats;
        batting.add_stats(lines.batting);
        pitching.add_stats(lines.pitching);
        fielding.add_stats(lines.fielding);
    }
    // The league keeps an array of fielding lines, so its entries are added into one line before
    // they can be set against the teams' sum.
    FIELDING_STATS league_fielding;
    for (const FIELDING_STATS &position : league.league_fielding_stats)
        league_fielding.add_stats(position);

    using B = BATTING_STATS;
    expect_sums<B>("batting", league.league_batting_stats[0], batting,
                   {C(B, pa), C(B, ab), C(B, h), C(B, k), C(B, tb), C(B, s), C(B, d), C(B, t), C(B, hr), C(B, sb),
                    C(B, cs), C(B, rbi), C(B, r), C(B, bb), C(B, ibb), C(B, hp), C(B, sh), C(B, sf), C(B, gdp),
                    C(B, ebh)},
                   {C(B, gs), C(B, pitches_seen)});
    EXPECT_EQ(league.league_batting_stats[0].ci, batting.ci);
    // The league counts each game once, the teams once a side.
    EXPECT_EQ(2 * league.league_batting_stats[0].g, batting.g);

    using P = PITCHING_STATS;
    expect_sums<P>("pitching", league.league_pitching_stats, pitching,
                   {C(P, ab), C(P, bf), C(P, tb), C(P, ha), C(P, k), C(P, bb), C(P, r), C(P, er), C(P, gb),
                    C(P, fb), C(P, sa), C(P, da), C(P, sh), C(P, sf), C(P, ta), C(P, hra), C(P, bk), C(P, iw),
                    C(P, wp), C(P, hp), C(P, dp)},
                   {C(P, pi), C(P, g), C(P, gs), C(P, w), C(P, l), C(P, s), C(P, gf), C(P, qs), C(P, svo),
                    C(P, bs), C(P, ra), C(P, cg), C(P, sho), C(P, sb), C(P, cs), C(P, hld)});
    EXPECT_EQ(league.league_pitching_stats.ci, pitching.ci);
    EXPECT_EQ(league.league_pitching_stats.rs, pitching.rs);
    EXPECT_EQ(thirds(league.league_pitching_stats), thirds(pitching));

    using F = FIELDING_STATS;
    // dp and tp are in neither list: a double play turned by three fielders adds 1 to the team's
    // line but 3 across the league's positions, so they are compared position by position below.
    expect_sums<F>("fielding", league_fielding, fielding,
                   {C(F, tc), C(F, a), C(F, po), C(F, e), C(F, pb), C(F, sba), C(F, rto), C(F, plays),
                    C(F, plays_base), C(F, roe)},
                   {C(F, g), C(F, gs), C(F, er)});
#undef C
    EXPECT_EQ(thirds(league_fielding), thirds(fielding));

    // A team counts each double or triple play once; the league, by
    // position, counts it for every fielder who took part, as his own line
    // does.
    int32_t double_plays[LEAGUE_FIELDING_POSITIONS] = {};
    int32_t triple_plays[LEAGUE_FIELDING_POSITIONS] = {};
    for (const PLAYER *player : season.database.active_players)
        for (int32_t i = 0; i < player->fielding_lines.count(); ++i) {
            const BASIC_FIELDING_STATS &line = *player->fielding_lines.get(i);
            // Lines of another year or league would inflate the sums, and the position bounds also
            // keep the index inside both arrays. Entry 0 is never filled, which is why the
            // comparison starts at 1.
            if (line.year == SEASON_LEAGUE::SEASON && line.league_id == SEASON_LEAGUE::LEAGUE_ID
                && line.position > 0 && line.position < LEAGUE_FIELDING_POSITIONS) {
                double_plays[line.position] += line.dp;
                triple_plays[line.position] += line.tp;
            }
        }
    for (int position = 1; position < LEAGUE_FIELDING_POSITIONS; ++position) {
        EXPECT_EQ(league.league_fielding_stats[position].dp, double_plays[position]) << position;
        EXPECT_EQ(league.league_fielding_stats[position].tp, triple_plays[position]) << position;
    }
    // Shows that the double play comparisons were not just 0 against 0; no such demand is made of
    // triple plays.
    EXPECT_GT(fielding.dp, 0);
}

}   // namespace

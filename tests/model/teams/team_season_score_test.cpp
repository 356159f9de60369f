// team_season_score_test.cpp - the season score from the record, the owner's
// target and the postseason, the owner's view of it, and when a playoff team
// may move players.
#include <gtest/gtest.h>

#include <memory>

#include "model/leagues/association.h"
#include "model/people/coach.h"
#include "model/teams/team_history.h"
#include "support/recording_league.h"

namespace {

class TeamSeasonScore : public RecordingLeagueFixture {
protected:
    TEAM &club() { return team(EAST_TEAM); }

    void season(int games, double pct, int16_t expectation, uint8_t games_back = 10)
    {
        club().g = static_cast<int16_t>(games);
        club().pct = pct;
        club().finances.owner_expectation = expectation;
        club().games_back_rounded = games_back;
    }

    void archive(int16_t score, double pct = 0.5)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->season_score = score;
        row->pct = pct;
        club().history.add(std::move(row));
    }

    static void add_fixture(OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures, int32_t home, int32_t away, uint8_t round,
                            uint8_t home_wins, uint8_t away_wins, bool finished = true)
    {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = home;
        fixture->team_id1 = away;
        fixture->round = round;
        fixture->result0 = home_wins;
        fixture->result1 = away_wins;
        fixture->finished = finished ? 1 : 0;
        fixtures.add(std::move(fixture));
    }
};

TEST_F(TeamSeasonScore, AFullSeasonWeighsThePercentageAgainstTheOwnersTarget)
{
    // 162 games, .550 against target 3 (.520, malus 100), five games back.
    season(162, 0.550, 3, 5);
    EXPECT_EQ(club().compute_season_score(), 53);
    club().playoff_mark = 1;   // a playoff place is worth 180 instead of 65
    EXPECT_EQ(club().compute_season_score(), 68);
    season(162, 0.700, 0, 0);
    EXPECT_EQ(club().compute_season_score(), 100);
    season(162, 0.250, 5, 10);
    EXPECT_EQ(club().compute_season_score(), 1);
}

TEST_F(TeamSeasonScore, TheSeasonStartsFromLastSeasonsScore)
{
    season(0, 0, 3);
    EXPECT_EQ(club().compute_season_score(), 50);   // no history
    archive(30);
    EXPECT_EQ(club().compute_season_score(), 40);   // raised to 40
    archive(72);
    EXPECT_EQ(club().compute_season_score(), 72);   // the last row counts
}

TEST_F(TeamSeasonScore, PostseasonRunsEarnRoundsMarginAndTheTitle)
{
    // .500 against target 5 leaves (o - 50) / 8 for a postseason worth o.
    season(162, 0.500, 5);
    league->max_round = 2;
    add_fixture(league->playoff_fixtures, EAST_TEAM, EAST_RIVAL, 0, 4, 0);
    EXPECT_EQ(club().compute_season_score(), 30);   // 200 + 50 sweep + 40 margin
    add_fixture(league->playoff_fixtures, WEST_TEAM, EAST_TEAM, 1, 0, 4);
    league->winner = EAST_TEAM;
    EXPECT_EQ(club().compute_season_score(), 54);   // + 50 for the round, 100 champion, 40 margin more
    league->clear_playoff_fixtures();
    league->winner = 0;
    add_fixture(league->playoff_fixtures, EAST_TEAM, EAST_RIVAL, 0, 2, 4);
    EXPECT_EQ(club().compute_season_score(), 19);   // a lost series: 200 only
}

TEST_F(TeamSeasonScore, AnAssociationTeamIsScoredOnTheAssociationsFixtures)
{
    auto association = std::make_unique<ASSOCIATION>();
    association->max_round = 1;
    add_fixture(association->playoff_fixtures, EAST_TEAM, WEST_TEAM, 0, 4, 1);
    association->winner = EAST_TEAM;
    world().associations.add(std::move(association));
    league->association_id = 1;
    season(162, 0.500, 5);
    EXPECT_EQ(club().compute_season_score(), 35);   // 200 + 100 champion + 30 margin
}

TEST_F(TeamSeasonScore, TheOwnersViewHelpsRebuildersAndWeighsPatience)
{
    struct CASE {
        double pct;
        uint8_t focus;
        int patience;   // 0: no owner
        int32_t view;
    };
    // Full season, no target, ten back: the raw score is (3000 pct - 990) / 8.
    const CASE cases[] = {
        {0.3835, 2, 0, 30}, {0.41, 2, 0, 35}, {0.41, 0, 0, 30}, {0.463, 0, 10, 85}, {0.463, 0, 1, 50},
        {0.463, 0, 5, 60},  {0.20, 2, 1, 11},
    };
    auto created = std::make_unique<COACH>();
    COACH *owner = created.get();
    database.add_coach(std::move(created));
    for (const CASE &c : cases) {
        season(162, c.pct, 0);
        club().team_focus = c.focus;
        club().owner = c.patience == 0 ? 0 : 1;
        owner->skill_spare_2 = static_cast<int16_t>(c.patience);   // where owners keep their patience
        EXPECT_EQ(club().get_season_score(), c.view) << c.pct << " " << int(c.focus) << " " << c.patience;
    }
}

TEST_F(TeamSeasonScore, RosterMovesWaitForTheCurrentSeriesToEnd)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->round = 1;
    add_fixture(league->playoff_fixtures, WEST_TEAM, EAST_RIVAL, 0, 4, 2);   // the rival went out in round 0
    add_fixture(league->playoff_fixtures, EAST_TEAM, WEST_TEAM, 1, 0, 0, false);
    EXPECT_TRUE(club().roster_moves_allowed());   // not begun
    league->playoff_fixtures.get(1)->result0 = 2;
    league->playoff_fixtures.get(1)->result1 = 1;
    EXPECT_FALSE(club().roster_moves_allowed());   // under way
    EXPECT_FALSE(team(EAST_RIVAL).roster_moves_allowed());   // knocked out earlier
    league->playoff_fixtures.get(1)->finished = 1;
    EXPECT_TRUE(club().roster_moves_allowed());

    league->playoff_fixtures.get(1)->finished = 0;
    team(EAST_RIVAL).parent_team_id = EAST_TEAM;   // a farm team is never held
    EXPECT_TRUE(team(EAST_RIVAL).roster_moves_allowed());
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_TRUE(club().roster_moves_allowed());
}

} // namespace

// league_team_lists_test.cpp - the league's teams sorted by a team figure,
// a team's rank with its tie mark, and the positional-strength rank.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/links/reports.h"
#include "support/recording_league.h"

namespace {

using IDS = std::vector<int32_t>;

// The tests set figures on the fixture's teams, call sorted() and compare team ids. Rank checks
// read the list that the last sorted() call left, so each must follow a sort by the same code.
class LeagueTeamLists : public RecordingLeagueFixture {
protected:
    // Leaves the result in list as well as returning its ids. A sub_league of -1 takes in teams of
    // both sub leagues, while 0 keeps teams 1 and 2 only.
    IDS sorted(int code, int32_t sub_league = -1)
    {
        league->build_team_list(&list, code, sub_league);
        IDS ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<TEAM>(i)->team_id);
        return ids;
    }

    PTRARRAY list;
};

TEST_F(LeagueTeamLists, RanksShareEqualFigures)
{
    team(EAST_TEAM).season_stats.batting.hr = 150;
    team(EAST_RIVAL).season_stats.batting.hr = 140;
    team(WEST_TEAM).season_stats.batting.hr = 150;
    EXPECT_EQ(sorted(511), (IDS{3, 1, 2}));   // names as numbers: "WES" before "EAS"
    struct RANK_CASE {
        int32_t team_id;
        int rank;
        bool tied;
    };
    // Equal figures share the better rank and use up the next one: 150, 150 and 140 home runs rank
    // 1, 1 and 3. Team 40 is not in the list and gets rank 0 with no tie.
    for (const RANK_CASE &test : {RANK_CASE{EAST_TEAM, 1, true}, {WEST_TEAM, 1, true}, {EAST_RIVAL, 3, false},
                                  {40, 0, false}}) {
        SCOPED_TRACE(test.team_id);
        // Starts as the opposite of the expected mark, so a call that leaves the flag unwritten
        // fails.
        bool tied = !test.tied;
        EXPECT_EQ(get_team_stat_rank(list, test.team_id, 511, &tied), test.rank);
        EXPECT_EQ(tied, test.tied);
    }
    EXPECT_EQ(sorted(511, 0), (IDS{1, 2}));
}

TEST_F(LeagueTeamLists, EachCodeInItsDirection)
{
    // The figures give three different orders, so a code that read the wrong ERA would show up as
    // a wrong list.
    const struct {
        int32_t team_id;
        double era, bullpen_era, starters_era;
        int walks, strikeouts;
    } figures[] = {{EAST_TEAM, 3.9, 4.4, 3.1, 500, 1100}, {EAST_RIVAL, 3.5, 3.2, 3.8, 450, 1300},
                   {WEST_TEAM, 4.2, 3.7, 4.6, 520, 1200}};
    for (const auto &figure : figures) {
        TEAM_STAT_SET &stats = team(figure.team_id).season_stats;
        stats.pitching.era = figure.era;
        stats.bullpen_pitching.era = figure.bullpen_era;
        stats.starting_pitching.era = figure.starters_era;
        stats.pitching.bb = figure.walks;
        stats.pitching.k = figure.strikeouts;
    }
    // Lowest first for both ERA (3.5, 3.9, 4.2) and walks (450, 500, 520), which gives 2, 1, 3
    // either way.
    EXPECT_EQ(sorted(634), (IDS{2, 1, 3}));
    EXPECT_EQ(sorted(624), (IDS{2, 1, 3}));
    // Bullpen ERA rising (3.2, 3.7, 4.4) and strikeouts falling (1300, 1200, 1100) both give 2, 3,
    // 1.
    EXPECT_EQ(sorted(625), (IDS{2, 3, 1}));
    EXPECT_EQ(sorted(635), (IDS{2, 3, 1}));
    EXPECT_EQ(sorted(636), (IDS{1, 2, 3}));
    bool tied = true;
    EXPECT_EQ(get_team_stat_rank(list, WEST_TEAM, 636, &tied), 3);
    EXPECT_FALSE(tied);

    // A code without a team figure sorts by sort_value as it stands.
    team(EAST_TEAM).sort_value = 1;
    team(EAST_RIVAL).sort_value = 3;
    team(WEST_TEAM).sort_value = 2;
    // The highest sort_value comes first: 3, 2, 1 belong to teams 2, 3, 1.
    EXPECT_EQ(sorted(651), (IDS{2, 3, 1}));

    // Zone rating without a player's fielding line: every team 0, so the
    // team ids order.
    EXPECT_EQ(sorted(720), (IDS{3, 2, 1}));
}

// Copies overall_value to work_score and ignores the other two arguments, so the test decides each
// player's score directly.
void score_by_overall_value(PTRARRAY *players, int32_t, int)
{
    for (int32_t i = 0; i < players->count(); ++i) {
        PLAYER *player = players->get_as<PLAYER>(i);
        player->work_score = player->values.overall_value;
    }
}

TEST_F(LeagueTeamLists, PositionalStrengthRankMarksTheSecondOfEqualTeams)
{
    const PLAYER_SCORES_LINK scores = {nullptr, score_by_overall_value};
    install_player_scores_link(&scores);
    const int values[] = {60, 75, 60};
    for (int32_t team_id = EAST_TEAM; team_id <= WEST_TEAM; ++team_id) {
        PLAYER &shortstop = add_player(team_id, 6);
        // Teams 1, 2 and 3 get a shortstop worth 60, 75 and 60.
        shortstop.values.overall_value = static_cast<int16_t>(values[team_id - 1]);
        team(team_id).active_roster[0] = shortstop.player_id;
    }
    struct RANK_CASE {
        int32_t team_id;
        int rank;
        bool tied;
    };
    // Unlike get_team_stat_rank, which marks both teams of a tie, this rank marks one: both teams
    // at 60 are second, but only EAST_TEAM is reported as tied.
    for (const RANK_CASE &test : {RANK_CASE{EAST_RIVAL, 1, false}, {WEST_TEAM, 2, false}, {EAST_TEAM, 2, true},
                                  {40, 0, false}}) {
        SCOPED_TRACE(test.team_id);
        bool tied = !test.tied;
        EXPECT_EQ(league->get_positional_strength_rank(test.team_id, 0, 6, &tied), test.rank);
        EXPECT_EQ(tied, test.tied);
    }
    // Takes the scorer out again so that it does not stay in force after this test.
    reset_player_scores_link();
}

} // namespace

// popularity_test.cpp - national popularity from the draft and towards its
// target, and local popularity held at the national one, for relievers at 3.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <memory>

#include "values_league.h"

namespace {

class Popularity : public ValuesLeague {
protected:
    Popularity()
    {
        main = &add_league(LEAGUE_LEVEL_MAJOR);
        team = &add_team(main->league_id);
        player = add_player("Ruiz", 6);
        player->set_team(team->team_id, team->team_id, main->league_id);
        player->age = 27;
        player->hidden_number_1 = 52;   // no quirk of h1 applies
        player->hidden_number_2 = 1;    // odd, and none of its quirks
    }

    void add_pitching_line(uint8_t games)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = 2020;
        line->league_id = main->league_id;
        line->team_id = team->team_id;
        line->split_id = 1;
        line->g = games;
        player->pitching_lines.add(std::move(line));
    }

    LEAGUE *main = nullptr;
    TEAM *team = nullptr;
    PLAYER *player = nullptr;
};

} // namespace

TEST_F(Popularity, AFirstRoundPickWithoutMajorLeagueGamesIsKnownByHisPick)
{
    struct CASE {
        uint8_t round, pick;
        int popularity;
    };
    for (const CASE &entry : {CASE{1, 1, 4}, CASE{1, 7, 3}, CASE{1, 15, 2}, CASE{1, 30, 1}, CASE{2, 1, 0}}) {
        SCOPED_TRACE(entry.pick);
        player->draft_round = entry.round;
        player->draft_pick = entry.pick;
        player->update_national_popularity();
        EXPECT_EQ(entry.popularity, player->national_pop);
    }
}

TEST_F(Popularity, NationalPopularityStepsTowardsItsTarget)
{
    player->mlb_service_days = 100;
    struct CASE {
        uint8_t before;
        int16_t adjustment;
        int target;
        uint8_t after;
    };
    for (const CASE &entry : {CASE{2, 100, 6, 3}, CASE{2, -100, 0, 1}, CASE{1, -100, 0, 1}, CASE{0, 100, 6, 6}}) {
        SCOPED_TRACE(entry.before);
        player->national_pop = entry.before;
        player->national_pop_modifier = entry.adjustment;
        EXPECT_EQ(entry.target, player->update_national_popularity());
        EXPECT_EQ(entry.after, player->national_pop);
    }
}

TEST_F(Popularity, LocksAndSuspensions)
{
    player->national_pop = 3;
    player->local_pop = 5;
    player->popularity_fixed = 1;
    player->drug_suspensions = 1;
    player->update_national_popularity();
    player->update_local_popularity();
    EXPECT_EQ(3, player->national_pop);
    EXPECT_EQ(5, player->local_pop);
    player->popularity_fixed = 0;
    player->update_national_popularity();
    player->update_local_popularity();
    EXPECT_EQ(7, player->national_pop);
    EXPECT_EQ(7, player->local_pop);
}

TEST_F(Popularity, LocalPopularityKeepsToTheNationalOneAndRelieversToThree)
{
    // national 6: 6 - 1.5 for leadership gives 4.5, rounded 5.
    player->national_pop = 6;
    player->update_local_popularity();
    EXPECT_EQ(6, player->local_pop);   // not below the national value
    player->hidden_number_1 = 51;      // one player in fifty may fall below it
    player->update_local_popularity();
    EXPECT_EQ(5, player->local_pop);

    player->position = POSITION_PITCHER;
    player->true_pitching_ratings.pitches[PITCH::FASTBALL] = 60;
    player->true_pitching_ratings.pitches[PITCH::SLIDER] = 60;
    add_pitching_line(10);   // ten games, no start and no save: a reliever
    player->update_local_popularity();
    EXPECT_EQ(3, player->local_pop);   // 4.5 and a tenth for his line with the team, cut to 3

    player->national_pop = 4;
    player->hidden_number_1 = 52;
    player->local_pop_modifier = -2;
    player->update_local_popularity();
    EXPECT_EQ(4, player->local_pop);   // computed 1 is held at the national 4
}

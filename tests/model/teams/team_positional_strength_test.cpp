// team_positional_strength_test.cpp - a team's strength at a position sums
// the scores of the players it would use there; picks go to a random depth.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "model/links/reports.h"
#include "support/recording_league.h"
#include "utilities/game_random.h"

namespace {

// The scorers' stand-ins: the score is the player's overall value.
void score_by_value(PTRARRAY *players)
{
    for (int32_t i = 0; i < players->count(); ++i) {
        PLAYER *player = players->get_as<PLAYER>(i);
        // Overwriting work_score with the overall value makes each expected sum below plain
        // arithmetic on the numbers handed to member().
        player->work_score = player->values.overall_value;
    }
}
void top_scores(PTRARRAY *players, int32_t, int) { score_by_value(players); }
void prospect_scores(PTRARRAY *players, int32_t, int) { score_by_value(players); }

// Seeds whose next draw is 32767 and 0.
constexpr uint32_t SEED_DRAWING_TOP = 4028364353u;
constexpr uint32_t SEED_DRAWING_ZERO = 2708534849u;

class TeamPositionalStrength : public RecordingLeagueFixture {
protected:
    TeamPositionalStrength()
    {
        const PLAYER_SCORES_LINK scores = {prospect_scores, top_scores};
        install_player_scores_link(&scores);
    }
    ~TeamPositionalStrength() override { reset_player_scores_link(); }

    // A player of team 1 on its roster and active roster.
    PLAYER &member(uint8_t position, int value, uint8_t role = 0)
    {
        PLAYER &player = add_player(EAST_TEAM, position);
        player.role = role;
        // All four values get the same number, so a player ranks the same whichever of them is
        // read. A test that needs them apart changes one afterwards, as the reliever test does
        // with pitching_value.
        player.values.overall_value = static_cast<int16_t>(value);
        player.values.talent_value = static_cast<int16_t>(value);
        player.values.pitching_value = static_cast<int16_t>(value);
        player.values.pitching_value_talent = static_cast<int16_t>(value);
        club().roster.set(slot, player.player_id);
        club().active_roster[slot] = player.player_id;
        // The roster and the active roster share this index, so each new member lands in the same
        // slot of both lists.
        ++slot;
        return player;
    }

    // A pitcher who can start (three good pitches, a starter's stamina).
    PLAYER &starter(int value)
    {
        PLAYER &player = member(1, value, 11);
        PITCHING_RATINGS &ratings = player.true_pitching_ratings;
        ratings.misc.velocity = 10;
        ratings.misc.stamina = 80;
        ratings.pitches[PITCH::FASTBALL] = 50;
        ratings.pitches[PITCH::SLIDER] = 50;
        ratings.pitches[PITCH::SINKER] = 70;
        return player;
    }

    TEAM &club() { return team(EAST_TEAM); }
    int slot = 0;
};

TEST_F(TeamPositionalStrength, StartersCountTheRotationLessOne)
{
    for (int value = 90; value >= 85; --value)
        starter(value);
    // The sums below mean something only if these pitchers pass as starters. Checking the first
    // one's grade stops the test here, rather than letting it fail later on a puzzling total.
    ASSERT_GE(database.get_player(1)->get_starting_pitcher_grade(LEAGUE_ID, false), 3);
    // With six starters valued 90 down to 85, a first argument of 0 adds the best four (354) and 1
    // adds the best five (440). A 2 gives the first sum plus half the second: 354 + 220 = 574.
    EXPECT_EQ(club().get_positional_strength(0, 11), 90 + 89 + 88 + 87);
    EXPECT_EQ(club().get_positional_strength(1, 11), 90 + 89 + 88 + 87 + 86);
    EXPECT_EQ(club().get_positional_strength(2, 11), 354 + 0.5 * 440);
    EXPECT_EQ(club().get_best_player_at_position(0, 11)->player_id, 1);
    // Only pitchers: nobody to be the designated hitter.
    EXPECT_EQ(club().get_positional_strength(0, 10), 0);
    EXPECT_EQ(club().get_best_player_at_position(0, 10), nullptr);
}

TEST_F(TeamPositionalStrength, ShortOfRelieversTheWalkStartsAgain)
{
    // The starter's 95 appears in no expected sum, so a leak of starters into the bullpen count
    // would show at once.
    starter(95);
    member(1, 7, 12).values.pitching_value = 70;
    member(1, 6, 12).values.pitching_value = 60;
    member(1, 5, 12).values.pitching_value = 50;
    member(1, 8, 13).values.pitching_value = 80;
    // Five relievers wanted: the three, then the closer and the best
    // reliever again from the top.
    EXPECT_EQ(club().get_positional_strength(0, 12), 7 + 6 + 5 + 8 + 7);
    EXPECT_EQ(club().get_positional_strength(0, 13), 8);
    EXPECT_EQ(club().get_best_player_at_position(0, 12)->values.overall_value, 7);
}

TEST_F(TeamPositionalStrength, TheDisabledCountOnlyOutsideThePlayoffs)
{
    // He is made with add_player() rather than member(), so the disabled list is the one list the
    // test puts him on, and the 70 can come from there alone.
    PLAYER &injured = add_player(EAST_TEAM, 6);
    injured.values.overall_value = 70;
    injured.injury_left = 5;
    club().disabled_list[3] = injured.player_id;
    EXPECT_EQ(club().get_positional_strength(0, 6), 70);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(club().get_positional_strength(0, 6), 0);
    // The state goes back to the regular season first, so that the last zero is due to the 31 days
    // of injury and not to the playoffs.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    injured.injury_left = 31;
    EXPECT_EQ(club().get_positional_strength(0, 6), 0);
}

TEST_F(TeamPositionalStrength, PicksGoToTheDrawnDepth)
{
    for (int value = 90; value >= 85; --value)
        starter(value);
    const int32_t closer_id = member(1, 60, 13).player_id;
    const int32_t second_closer_id = member(1, 50, 13).player_id;
    // The active roster is listed once here, and the picks follow without another listing.
    club().get_active_roster(false);
    // A pick uses up a draw, so the seed is set again before each starter pick. The highest draw
    // takes the third of 90, 89, 88 and the fourth-best veteran, 87; a draw of zero takes the
    // first and the third.
    set_game_random_seed(SEED_DRAWING_TOP);
    EXPECT_EQ(club().pick_player_at_position(11)->values.overall_value, 88);   // depth 3
    set_game_random_seed(SEED_DRAWING_TOP);
    EXPECT_EQ(club().pick_veteran_at_position(11)->values.overall_value, 87);   // depth 4
    set_game_random_seed(SEED_DRAWING_ZERO);
    EXPECT_EQ(club().pick_player_at_position(11)->values.overall_value, 90);
    set_game_random_seed(SEED_DRAWING_ZERO);
    EXPECT_EQ(club().pick_veteran_at_position(11)->values.overall_value, 88);   // depth 3
    EXPECT_EQ(club().pick_player_at_position(13)->player_id, closer_id);
    EXPECT_EQ(club().pick_veteran_at_position(13)->player_id, second_closer_id);
    // At 24 the second closer no longer passes as a veteran. The result is then null, not the
    // better closer, so a caller has to expect no player at all.
    database.get_player(second_closer_id)->age = 24;
    EXPECT_EQ(club().pick_veteran_at_position(13), nullptr);
}

} // namespace

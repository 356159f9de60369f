// team_pitching_staff_test.cpp - the staff's slot edits, the pennant-race
// pressure, the next starter and the probable starter ahead.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "support/recording_league.h"

namespace {

class TeamPitchingStaff : public RecordingLeagueFixture {
protected:
    TEAM &club() { return team(EAST_TEAM); }
    PITCHING_STAFF &staff() { return club().pitching_staff; }

    // A rested, healthy pitcher in rotation spot (1-based).
    PLAYER &in_rotation(int spot)
    {
        PLAYER &pitcher = add_player(EAST_TEAM, 1);
        pitcher.role = 11;
        pitcher.true_pitching_ratings.misc.stamina = 80;
        staff().rotation[spot - 1] = pitcher.player_id;
        club().active_roster[spot - 1] = pitcher.player_id;
        return pitcher;
    }
};

TEST_F(TeamPitchingStaff, PressureByStandingAndGamesLeft)
{
    struct PRESSURE_CASE {
        const char *what;
        int games_left, position, magic;
        double behind;
        int pressure;
    };
    for (const PRESSURE_CASE &test : {
             PRESSURE_CASE{"32 left can give pressure", 32, 2, 0, 1.0, 1},
             {"33 left gives none", 33, 2, 0, 1.0, 0},
             {"leader, magic 5 with 5 left", 5, 1, 5, 0, 2},
             {"leader, magic 10 with 10 left", 10, 1, 10, 0, 1},
             {"leader, magic 4 with 5 left", 5, 1, 4, 0, 1},
             {"leader, magic 3 with 5 left", 5, 1, 3, 0, 0},
             {"2.0 behind with 5 left", 5, 2, 0, 2.0, 2},
             {"3 behind with 3 left", 3, 2, 0, 3.0, 2},
             {"4 behind with 3 left", 3, 2, 0, 4.0, 0},
             {"season over", 0, 3, 0, 9.0, 2},
         }) {
        SCOPED_TRACE(test.what);
        club().g = static_cast<int16_t>(162 - test.games_left);
        club().pos = static_cast<int16_t>(test.position);
        club().magic_number = static_cast<int16_t>(test.magic);
        club().gb = test.behind;
        EXPECT_EQ(club().get_pennant_race_pressure(), test.pressure);
    }
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(club().get_pennant_race_pressure(), 2);
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(club().get_pennant_race_pressure(), 0);
}

TEST_F(TeamPitchingStaff, SlotEditsKeepOnePlacePerGroup)
{
    const int32_t reliever = add_player(EAST_TEAM, 1).player_id;
    staff().setup_relievers[1] = reliever;
    // A drop from Setup Reliever #2 onto an empty Closer #1.
    club().swap_staff_slots(6, 0, 5, 1, reliever);
    EXPECT_EQ(staff().closers[0], reliever);
    EXPECT_EQ(staff().setup_relievers[1], 0);
    EXPECT_EQ(club().get_pitching_staff_role(reliever), 6);

    // Onto an occupied slot the two exchange places.
    const int32_t other = add_player(EAST_TEAM, 1).player_id;
    staff().middle_relievers[2] = other;
    club().swap_staff_slots(6, 0, 4, 2, other);
    EXPECT_EQ(staff().closers[0], other);
    EXPECT_EQ(staff().middle_relievers[2], reliever);

    // Into the rotation he leaves every other slot.
    staff().spot_starters[0] = {other, 20};
    club().put_in_staff_slot(1, 2, other);
    EXPECT_EQ(staff().rotation[2], other);
    EXPECT_EQ(staff().closers[0], 0);
    EXPECT_EQ(staff().spot_starters[0].player_id, 0);
    EXPECT_EQ(club().get_pitching_staff_role(other), 1);
    // Into a bullpen group he leaves the rotation, and may stand in two groups.
    club().put_in_staff_slot(5, 0, other);
    club().put_in_staff_slot(3, 1, other);
    EXPECT_EQ(staff().rotation[2], 0);
    EXPECT_EQ(staff().setup_relievers[0], other);
    EXPECT_EQ(club().get_pitching_staff_role(other), 3);   // mop-up is asked before setup
    club().remove_from_staff_group(3, other);
    EXPECT_EQ(club().get_pitching_staff_role(other), 5);
    EXPECT_EQ(club().get_pitching_staff_role(12345), 0);
}

TEST_F(TeamPitchingStaff, NextStarterNeedsRestOrTakesTheMostRested)
{
    staff().rotation_size = 5;
    staff().rotation_mode = 0;
    PLAYER &tired = in_rotation(1);
    tired.fatigue_pitches[5] = 95;   // pitched today
    PLAYER &short_rest = in_rotation(2);
    short_rest.fatigue_pitches[3] = 90;   // rested 1 day
    PLAYER &rested = in_rotation(3);
    rested.fatigue_pitches[1] = 100;   // rested 3 days: 5 - 1 = 4 needed
    PLAYER &fresh = in_rotation(4);
    club().pick_starting_pitcher(0);
    EXPECT_EQ(staff().next_starter, 4);
    fresh.injury_is_injured = 1;
    club().pick_starting_pitcher(0);
    EXPECT_NE(staff().next_starter, 4);
    // Strict order leaves the next starter alone.
    staff().rotation_mode = 1;
    staff().next_starter = 2;
    club().pick_starting_pitcher(0);
    EXPECT_EQ(staff().next_starter, 2);
    (void)rested;
}

TEST_F(TeamPitchingStaff, ProbableStarters)
{
    staff().rotation_size = 3;
    staff().next_starter = 2;
    const int32_t first = in_rotation(1).player_id;
    PLAYER &second = in_rotation(2);
    const int32_t third = in_rotation(3).player_id;
    second.injury_is_injured = 1;
    // Days 0: the next starter, injured or not.
    EXPECT_EQ(club().get_probable_starter(0), second.player_id);

    // Strict order: the spot moves on each day with a game (the 15th and
    // 16th of June here, the world's day being the 15th).
    staff().rotation_mode = 1;
    add_game(GT_REGULAR, 6, 15);
    add_game(GT_REGULAR, 6, 16);
    EXPECT_EQ(club().get_probable_starter(1), third);
    EXPECT_EQ(club().get_probable_starter(2), first);
    EXPECT_EQ(club().get_probable_starter(4), first);
    EXPECT_EQ(club().get_probable_starter(-1), 0);
}

} // namespace

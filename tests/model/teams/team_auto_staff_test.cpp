// team_auto_staff_test.cpp - the staff the computer builds: rotation by
// value and grade, roles, closer, spot starter and bullpen, and the
// rotation size and mode by season, spring training and playoff series.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "support/recording_league.h"

namespace {

// Each test fills the East team with pitchers, has set_auto_pitching_staff build the staff, and
// reads the result back through staff() as player ids. Pitchers must be added before the build,
// and their values decide the order the tests expect.
class TeamAutoStaff : public RecordingLeagueFixture {
protected:
    TEAM &club() { return team(EAST_TEAM); }
    PITCHING_STAFF &staff() { return club().pitching_staff; }

    // A pitcher on the team's list: a graded starter (three good pitches,
    // stamina 80) or a reliever of stamina 20, with his values.
    PLAYER &pitcher(bool starter, int16_t overall, int16_t relief)
    {
        PLAYER &player = add_player(EAST_TEAM, 1);
        PITCHING_RATINGS &ratings = player.true_pitching_ratings;
        ratings.misc.stamina = starter ? 80 : 20;
        ratings.misc.velocity = 15;
        for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP})
            ratings.pitches[pitch] = starter ? 200 : 0;
        // One number goes into three values so that a starter's rank is the same whichever of them
        // is read. The relief value stays separate and orders the bullpen on its own.
        player.values.overall_value = player.values.pitching_value = overall;
        player.values.talent_value = overall;
        player.values.relief_value = relief;
        club().players.add(&player);
        return player;
    }
};

TEST_F(TeamAutoStaff, RotationRolesCloserSpotStarterAndBullpen)
{
    // Starters are worth 600, 550, 500, 450, 400 and 350, so the sixth falls just outside a
    // five-man rotation. Their relief value of 10 keeps them behind every reliever in the bullpen.
    int32_t starters[6];
    for (int i = 0; i < 6; ++i)
        starters[i] = pitcher(true, static_cast<int16_t>(600 - 50 * i), 10).player_id;
    int32_t relievers[6];
    for (int i = 0; i < 6; ++i)
        relievers[i] = pitcher(false, 100, static_cast<int16_t>(500 - 50 * i)).player_id;
    // The two grades are a precondition: the expectations below mean something only if the build
    // sees real starters and real relievers.
    ASSERT_EQ(database.get_player(starters[0])->get_starting_pitcher_grade(LEAGUE_ID, false), 4);
    ASSERT_EQ(database.get_player(relievers[0])->get_starting_pitcher_grade(LEAGUE_ID, false), 0);
    club().set_auto_pitching_staff();

    EXPECT_EQ(staff().rotation_size, 5);
    EXPECT_EQ(staff().rotation_mode, 2);   // "Default" from 2005 on
    for (int spot = 0; spot < 5; ++spot) {
        EXPECT_EQ(staff().rotation[spot], starters[spot]) << "spot " << spot + 1;
        // The build writes a role to the player as well as his id to the staff, so both have to
        // agree.
        EXPECT_EQ(database.get_player(starters[spot])->role, 11);
    }
    EXPECT_EQ(staff().rotation[5], 0);
    // Relief values run from 500 down by 50: 500 closes, 450 and 400 set up, and 350, 300 and 250
    // fill the first middle relief places.
    EXPECT_EQ(staff().closers[0], relievers[0]);
    EXPECT_EQ(database.get_player(relievers[0])->role, 13);
    EXPECT_EQ(database.get_player(relievers[1])->role, 12);
    EXPECT_EQ(staff().spot_starters[0].player_id, starters[5]);
    EXPECT_EQ(staff().spot_starters[0].start_percentage, 20);
    EXPECT_EQ(staff().setup_relievers[0], relievers[1]);
    EXPECT_EQ(staff().setup_relievers[1], relievers[2]);
    EXPECT_EQ(staff().middle_relievers[0], relievers[3]);
    EXPECT_EQ(staff().middle_relievers[2], relievers[5]);
    // The spot starter may work in the bullpen too; the rest stay empty.
    EXPECT_EQ(staff().middle_relievers[3], starters[5]);
    EXPECT_EQ(staff().mopup_relievers[0], 0);
    EXPECT_EQ(staff().setup_relievers[2], 0);
    EXPECT_EQ(staff().closers[1], 0);
    EXPECT_EQ(staff().spot_starters[1].player_id, 0);
}

TEST_F(TeamAutoStaff, RotationSizeAndModeBySeasonAndSetting)
{
    // Seven starters are enough for the sixth man of spring training, and also for a size of 7, so
    // a size that comes out as 5 is not due to a lack of pitchers.
    for (int i = 0; i < 7; ++i)
        pitcher(true, static_cast<int16_t>(600 - 50 * i), 10);
    pitcher(false, 100, 300);
    // The league's first manager (id 1) leaves lineups and pitching to himself.
    database.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    const int32_t manager_id = 1;
    ASSERT_NE(database.get_human_manager(manager_id), nullptr);
    // The league's settings and the human flag go in; size and mode at the end are what the build
    // must leave on the staff.
    struct SIZE_CASE {
        const char *what;
        int league_size, league_mode, season;
        uint8_t league_state;
        bool human;
        int size, mode;
    };
    for (const SIZE_CASE &test : {
             // Naming the type in the first row lets the loop deduce the element type for the bare
             // rows after it.
             SIZE_CASE{"Default before 2005", 5, 0, 2004, LEAGUE_STATE_REGULAR_SEASON, false, 5, 0},
             {"Default from 2005", 5, 0, 2005, LEAGUE_STATE_REGULAR_SEASON, false, 5, 2},
             {"a four-man rotation is strict", 4, 0, 2004, LEAGUE_STATE_REGULAR_SEASON, false, 4, 1},
             {"league mode Strict Rotation", 5, 2, 2026, LEAGUE_STATE_REGULAR_SEASON, false, 5, 1},
             {"spring training adds a strict sixth man", 5, 0, 2026, LEAGUE_STATE_SPRING_TRAINING, false, 6, 1},
             {"size 0 becomes 5", 0, 0, 2026, LEAGUE_STATE_REGULAR_SEASON, false, 5, 2},
             {"size 7 becomes 5", 7, 0, 2026, LEAGUE_STATE_REGULAR_SEASON, false, 5, 2},
             {"a human's own size is only validated", 4, 0, 2026, LEAGUE_STATE_REGULAR_SEASON, true, 5, 9},
         }) {
        SCOPED_TRACE(test.what);
        league->strategy.strategy_rotation_size = static_cast<int16_t>(test.league_size);
        league->strategy.strategy_rotation_mode = static_cast<int16_t>(test.league_mode);
        league->season_year = test.season;
        league->league_state = test.league_state;
        club().human_team = test.human;
        club().human_id = test.human ? manager_id : 0;
        // All rows share one club, so the staff is put back each time. The odd 7 and 9 show what
        // the build touches: for the human the 7 becomes 5, not the league's 4, and the 9 stays,
        // while a computer team must lose both.
        staff().rotation_size = 7;
        staff().rotation_mode = 9;
        staff().next_starter = 0;
        club().set_auto_pitching_staff();
        EXPECT_EQ(staff().rotation_size, test.size);
        EXPECT_EQ(staff().rotation_mode, test.mode);
        EXPECT_EQ(staff().next_starter, 1);
        // The last spot counted must hold a pitcher: with size 6 that is index 5.
        EXPECT_NE(staff().rotation[test.size - 1], 0);
    }
}

TEST_F(TeamAutoStaff, PlayoffSeriesShortenTheRotationAndPickTheStarter)
{
    PLAYER &ace = pitcher(true, 600, 10);
    for (int i = 1; i < 5; ++i)
        pitcher(true, static_cast<int16_t>(600 - 50 * i), 10);
    // The best pitcher still heads the rotation after 110 pitches today, but in the shorter series
    // he must not be the next to start.
    ace.fatigue_pitches[FATIGUE_DAYS - 1] = 110;   // pitched today
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    auto series = std::make_unique<PLAYOFF_FIXTURE>();
    // The club is the series' second team, so a build that looked only at the first would miss the
    // series.
    series->team_id0 = WEST_TEAM;
    series->team_id1 = EAST_TEAM;
    // The pointer is taken before the move empties series, so the loop can change best_of on the
    // fixture the league now holds.
    PLAYOFF_FIXTURE *fixture = series.get();
    league->playoff_fixtures.add(std::move(series));
    for (const auto &[best_of, size] : {std::pair{5, 3}, std::pair{7, 4}, std::pair{9, 5}}) {
        SCOPED_TRACE(best_of);
        fixture->best_of = static_cast<uint8_t>(best_of);
        // Set again for each length, because a shortened rotation overwrites it with 2 while the
        // best of nine must leave the 3 alone.
        staff().next_starter = 3;
        club().set_auto_pitching_staff();
        EXPECT_EQ(staff().rotation_size, size);
        EXPECT_EQ(staff().rotation[0], ace.player_id);
        if (size < 5) {   // recomputed at once: the rested second man
            EXPECT_EQ(staff().rotation_mode, 0);
            EXPECT_EQ(staff().next_starter, 2);
        } else {
            EXPECT_EQ(staff().next_starter, 3);
        }
    }
}

// Equal values go by the higher organisation id, then by the list's order;
// a second team's build starts from its own pitchers alone.
TEST_F(TeamAutoStaff, EqualValuesGoByOrganizationThenListOrder)
{
    // The braces give only the organization; the id is filled in once the player exists.
    struct RELIEVER {
        int32_t organization;
        int32_t id = 0;
    } relievers[] = {{5}, {9}, {9}, {7}, {-3}};
    for (int i = 0; i < 5; ++i)
        pitcher(true, static_cast<int16_t>(600 - 50 * i), 10);
    // All five relievers have the same values, so only organization and list order can separate
    // them. The loop takes references so that the ids are kept for the checks.
    for (RELIEVER &reliever : relievers) {
        PLAYER &player = pitcher(false, 100, 300);
        player.organization_id = reliever.organization;
        reliever.id = player.player_id;
    }
    club().set_auto_pitching_staff();
    // Organizations 5, 9, 9, 7 and -3 come out as 9, 9, 7, 5, -3, and the two nines keep the order
    // in which they were added.
    EXPECT_EQ(staff().closers[0], relievers[1].id);
    EXPECT_EQ(staff().setup_relievers[0], relievers[2].id);
    EXPECT_EQ(staff().setup_relievers[1], relievers[3].id);
    EXPECT_EQ(staff().middle_relievers[0], relievers[0].id);
    EXPECT_EQ(staff().middle_relievers[1], relievers[4].id);

    TEAM &other = team(WEST_TEAM);
    PLAYER &own = add_player(WEST_TEAM, 1);
    own.values.relief_value = 50;
    other.players.add(&own);
    other.set_auto_pitching_staff();
    // A lone pitcher goes to the rotation before the bullpen, so no closer is named. The East
    // team's far better pitchers must not turn up here.
    EXPECT_EQ(other.pitching_staff.rotation[0], own.player_id);
    EXPECT_EQ(other.pitching_staff.rotation[1], 0);
    EXPECT_EQ(other.pitching_staff.closers[0], 0);
}

TEST_F(TeamAutoStaff, NoPitchersLeaveAnEmptyStaff)
{
    club().players.add(&add_player(EAST_TEAM, 6));
    // A leftover id shows that the build clears the old staff even when the list, with only a
    // player of position 6, gives it nobody to place.
    staff().rotation[0] = 77;
    club().set_auto_pitching_staff();
    EXPECT_EQ(staff().rotation[0], 0);
    EXPECT_EQ(staff().closers[0], 0);
}

} // namespace

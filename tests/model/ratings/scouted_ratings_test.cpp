// scouted_ratings_test.cpp - a scout's view of a player, its grades, the
// history snapshots of a second look and the displayed ratings it gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "model/links/ai.h"
#include "model/ratings/scouting_report.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// League 1 with team 1 (head scout: coach 1) and its affiliate team 2; a
// 24-year-old shortstop of team 1 with every true rating set.
class ScoutedRatings : public LoadedLeagueFixture {
protected:
    ScoutedRatings()
    {
        // The date is fixed because later tests compare report dates with it and move it on by
        // exactly one year; the player's age is set by hand below and does not follow from it.
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10));
        loaded.world->use_scouts = 1;
        league = add_league();
        league->league_level = 1;
        team = add_loose_team();
        team->league_id = 1;
        team->finances.scouting_budget = 4000000;
        team->finances.scouting_major = 40;
        team->finances.scouting_minor = 30;
        team->finances.scouting_amateur = 30;
        TEAM *affiliate = add_loose_team();
        affiliate->league_id = 1;
        // The affiliate gets no head scout of its own, so a search for its scouting director can
        // succeed only through this parent link.
        affiliate->parent_team_id = team->team_id;
        scout = add_coach();
        scout->team_id = team->team_id;
        scout->league_id = 1;
        scout->scout_major = 120;
        scout->scout_minor = 100;
        scout->scout_amateur = 80;
        scout->scout_international = 60;
        scout->seed_1 = 4321;
        scout->seed_2 = 9876;
        team->head_scout = scout->player_id;

        player = add_player("Ruiz", 6);
        // The three ids tie the player to team 1 both as club and as organisation, and to league
        // 1; one later test sets all three to 0 to see what a look does without them.
        player->set_team(team->team_id, team->team_id, 1);
        player->age = 24;
        player->experience = 3;
        player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1996), CALENDAR_DAY(14));
        player->hidden_number_1 = 1234567;
        player->hidden_number_2 = 7654321;
        player->throws = 1;
        BATTING_RATINGS &batting = player->true_batting_ratings;
        // The overall, vsr and vsl sets are equal, so a test may expect one scouted value in more
        // than one of them.
        for (BATTING_RATING_SET *set : {&batting.overall, &batting.vsr, &batting.vsl})
            *set = {110, 95, 100, 90, 50, 100, 120};
        batting.talent = {100, 120, 105, 95, 50, 100, 110};   // contact and power below current
        batting.misc = {60, 70, 2, 45};
        PITCHING_RATINGS &pitching = player->true_pitching_ratings;
        for (PITCHING_RATING_SET *set : {&pitching.overall, &pitching.vsr, &pitching.vsl})
            *set = {80, 90, 85, 50, 50, 50};
        // The first value, stuff, has a talent of 70 under a current 80, the same inversion as in
        // the batting talents; a report must lift it to 80.
        pitching.talent = {70, 80, 100, 50, 50, 50};
        pitching.pitches[PITCH::FASTBALL] = 90;
        pitching.pitches[PITCH::CURVEBALL] = 80;
        // Another talent below the current rating: 85 against 90. The curveball is the ordinary
        // case, 80 now and 100 at best.
        pitching.pitches_talent[PITCH::FASTBALL] = 85;
        pitching.pitches_talent[PITCH::CURVEBALL] = 100;
        pitching.pitches_talent[PITCH::SLIDER] = 60;   // a talent for a pitch he does not throw
        pitching.misc = {9, 120, 54, 77};
        player->true_fielding_ratings = {130, 120, 110, 90, 100, 40, 30, 120, 100};
        player->running_ratings = {100, 90, 110};
    }

    // Gives the database an empty report on the fixture's player under the given scout. Nothing is
    // computed here: a test that wants ratings must run compute_scouted_ratings on the returned
    // reference.
    SCOUTING_REPORT &filed(int32_t coach_id)
    {
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player->player_id;
        report->scout_id = coach_id;
        // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
        // Afterwards the database owns the report, so the reference is good only while the report
        // stays filed there.
        SCOUTING_REPORT *kept = report.get();
        EXPECT_EQ(loaded.add_scouting_report(std::move(report)), nullptr);
        return *kept;
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    COACH *scout = nullptr;
    PLAYER *player = nullptr;
};

// Error without its sign, so that a rating seen too high and one seen too low can be compared for
// closeness.
int distance(int seen, int truth)
{
    return std::abs(seen - truth);
}

// Two different settings must lead to the same result: use_scouts at 0, or scouts in use with
// scouting_accuracy at 3. In both, the current ratings come through unchanged and only talents
// that lie below them are altered.
TEST_F(ScoutedRatings, ScoutingOffOrExactGivesTheTrueRatingsWithTalentsRaised)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "scouting off" : "100% accurate");
        // Mode 0 turns scouts off and leaves accuracy at 0, mode 1 does the opposite, so neither
        // pass can succeed on the strength of the other's setting.
        loaded.world->use_scouts = mode == 0 ? 0 : 1;
        loaded.world->scouting_accuracy = mode == 0 ? 0 : 3;
        SCOUTING_REPORT report;
        EXPECT_EQ(report.compute_scouted_ratings(player->player_id, scout->player_id, false), 20);
        EXPECT_EQ(report.batting_overall, player->true_batting_ratings.overall);
        EXPECT_EQ(report.fielding, player->true_fielding_ratings);
        EXPECT_EQ(report.running, player->running_ratings);
        // The true talent is 100 but the current rating 110, and a talent is never reported below
        // the current value, hence 110. Power goes from 110 to 120 in the same way, while gap
        // keeps its 120 because the current 95 is lower.
        EXPECT_EQ(report.batting_talent.contact, 110);
        EXPECT_EQ(report.batting_talent.power, 120);
        EXPECT_EQ(report.batting_talent.gap, 120);
        EXPECT_EQ(report.pitching_talent.stuff, 80);
        EXPECT_EQ(report.pitch_talents[PITCH::FASTBALL], 90);
        // The pitch has no current rating, so there is nothing to lift the talent to and the true
        // 60 stands.
        EXPECT_EQ(report.pitch_talents[PITCH::SLIDER], 60);
        EXPECT_EQ(report.stamina, 120);
        // Only the bounds of the grade are checked, 20 to 80; its exact value depends on the
        // grading, which is not what this test is about.
        EXPECT_GE(report.current_grade, 20);
        EXPECT_LE(report.current_grade, 80);
        EXPECT_EQ(report.grade_position, 6);
        EXPECT_EQ(report.team_id, team->team_id);
        EXPECT_EQ(report.times_scouted, 1);
    }
}

// A look must depend on its inputs alone and leave the game's random sequence untouched; otherwise
// viewing a player would change what happens later in a seeded game.
TEST_F(ScoutedRatings, ALookDrawsNothingAndTheSameLookSeesTheSame)
{
    set_game_random_seed(77);
    SCOUTING_REPORT first;
    SCOUTING_REPORT second;
    EXPECT_EQ(first.compute_scouted_ratings(player->player_id, scout->player_id, false), 20);
    // Taken after the first look, this state covers only the second one. Seeding with 77 again
    // further down and finding the same state shows that the first look drew nothing either.
    const uint32_t state = get_game_random_state();
    EXPECT_EQ(second.compute_scouted_ratings(player->player_id, scout->player_id, false), 20);
    EXPECT_EQ(get_game_random_state(), state);
    set_game_random_seed(77);
    EXPECT_EQ(get_game_random_state(), state);
    EXPECT_EQ(first.batting_overall, second.batting_overall);
    EXPECT_EQ(first.fielding, second.fielding);
    EXPECT_EQ(first.pitches, second.pitches);
    // The displayed ratings are the report's.
    EXPECT_EQ(player->batting_ratings.overall, first.batting_overall);
    // This 77 comes from the true misc ratings, so the look also fills the displayed pitching
    // ratings, beyond the batting set compared above.
    EXPECT_EQ(player->pitching_ratings.misc.hold, 77);
}

// Follows one filed report through repeated looks. Two things are watched: the error against the
// truth may not grow, and a snapshot is added only when the report being replaced is far enough in
// time from the last snapshot.
TEST_F(ScoutedRatings, ASecondLookComesCloserAndKeepsASnapshot)
{
    SCOUTING_REPORT &report = filed(scout->player_id);
    ASSERT_EQ(report.compute_scouted_ratings(player->player_id, scout->player_id, false), 20);
    // A copy, not a reference: scout_player rewrites the filed report in place, and the old values
    // are needed for the comparisons below.
    const SCOUTING_REPORT first = report;
    EXPECT_EQ(report.scout_player(false), 20);
    EXPECT_EQ(report.times_scouted, 2);
    ASSERT_EQ(player->scouting_reports.count(), 1);   // the organisation's first snapshot
    EXPECT_EQ(player->scouting_reports.get(0)->batting_overall, first.batting_overall);
    report.scout_player(false);
    EXPECT_EQ(player->scouting_reports.count(), 1);   // within 363 days of the last snapshot
    const BATTING_RATINGS &truth = player->true_batting_ratings;
    // Compares the third look with the first. Equality is allowed because whole-number ratings can
    // round to the same value, or be exact already.
    EXPECT_LE(distance(report.batting_overall.contact, truth.overall.contact),
              distance(first.batting_overall.contact, truth.overall.contact));
    EXPECT_LE(distance(report.batting_overall.eye, truth.overall.eye),
              distance(first.batting_overall.eye, truth.overall.eye));
    EXPECT_LE(distance(report.pitches[PITCH::FASTBALL], 90), distance(first.pitches[PITCH::FASTBALL], 90));
    // The report's date, its last look, decides: a look a year on is kept
    // by the next one.
    loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2021), CALENDAR_DAY(10));
    // The report still carries its 2020 date when this look starts, the same day as the snapshot,
    // so none is added. The look then moves the report's date to 2021.
    report.scout_player(false);
    EXPECT_EQ(player->scouting_reports.count(), 1);
    const SCOUTING_REPORT before = report;
    // Now the report being replaced is dated 365 days after the last snapshot, past the 363, so it
    // is kept as the second one.
    report.scout_player(true);
    ASSERT_EQ(player->scouting_reports.count(), 2);
    const SCOUTING_REPORT &snapshot = *player->scouting_reports.get(1);
    EXPECT_EQ(snapshot.batting_overall, before.batting_overall);
    EXPECT_TRUE(snapshot.scouting_date.same_day(before.scouting_date));
    // A snapshot keeps the ratings and date of the replaced report but not its count of looks.
    EXPECT_EQ(snapshot.times_scouted, 0);
    EXPECT_EQ(report.quick, 1);
}

// A repeated look is credited to the organisation's current director, even if another coach filed
// the report; with no director, the id already on the report stays.
TEST_F(ScoutedRatings, TheDirectorTakesOverTheReportUnlessThereIsNone)
{
    COACH *director = add_coach();
    director->team_id = team->team_id;
    director->league_id = 1;
    team->head_scout = director->player_id;
    EXPECT_EQ(get_scouting_director_id(*loaded.get_team(2)), director->player_id);   // the affiliate's parent
    SCOUTING_REPORT &report = filed(scout->player_id);
    report.compute_scouted_ratings(player->player_id, scout->player_id, false);
    report.scout_player(false);
    EXPECT_EQ(report.scout_id, director->player_id);
    // A head_scout of 0 means the post is empty. The report must keep the director's id from the
    // look before, not take over the 0.
    team->head_scout = 0;
    report.scout_player(false);
    EXPECT_EQ(report.scout_id, director->player_id);
}

TEST_F(ScoutedRatings, UnthrownPitchesOlderPlayersAndTheirGrades)
{
    // At 31 the player lets the test check that the potential grade does not exceed the current
    // one.
    player->age = 31;
    SCOUTING_REPORT report;
    ASSERT_EQ(report.compute_scouted_ratings(player->player_id, scout->player_id, false), 20);
    // A pitch with no true current rating is reported as 0 and not as a low guess, although its
    // talent of 60 is shown. The sinker has neither.
    EXPECT_EQ(report.pitches[PITCH::SLIDER], 0);
    EXPECT_EQ(report.pitch_talents[PITCH::SLIDER], 60);
    EXPECT_EQ(report.pitches[PITCH::SINKER], 0);
    EXPECT_GE(report.batting_talent.contact, report.batting_overall.contact);
    EXPECT_GE(report.batting_talent.power, report.batting_overall.power);
    EXPECT_GE(report.pitch_talents[PITCH::CURVEBALL], report.pitches[PITCH::CURVEBALL]);
    EXPECT_LE(report.potential_grade, report.current_grade);
    // Not scouted: kept as they are.
    EXPECT_EQ(report.batting_overall.babip, 100);
    EXPECT_EQ(report.fielding.infield_arm, 120);
    EXPECT_EQ(report.running.speed, 100);
    EXPECT_EQ(report.velocity, 9);
    // Stamina is seen with an error of at most 20 that moves in steps of two: 118 or 122 would
    // pass, 119 would not. The remainder of a negative even number is also 0, so the parity check
    // works on both sides.
    EXPECT_LE(distance(report.stamina, 120), 20);
    EXPECT_EQ((report.stamina - 120) % 2, 0);
}

// The agency's look (accuracy 0, seeds from the birth date, a Thursday)
// worked by hand: contact's width is 50 - 15 + 71 = 106, its factor
// 1 - 106/400 + (S4 % 106)/200 = 0.975, pushed by the -15 looks to 0.9.
TEST_F(ScoutedRatings, TheAgencysLookWorkedByHand)
{
    SCOUTING_REPORT agency;
    // A scout id of -1 asks for the agency's view, which needs no coach. The setup leaves accuracy
    // at 0, as the worked factors require.
    ASSERT_EQ(agency.compute_scouted_ratings(player->player_id, -1, false), 20);
    // 110 * 0.9 = 99. The set against left-handers starts from the same 110 and must give the same
    // number.
    EXPECT_EQ(agency.batting_overall.contact, 99);
    EXPECT_EQ(agency.batting_vsl.contact, 99);
    // 95 * 0.84 = 79.8 and 120 * 0.855 = 102.6, so the expected 80 and 103 also pin rounding to
    // the nearest whole number; cutting off would give 79 and 102.
    EXPECT_EQ(agency.batting_overall.gap, 80);     // factor 0.84
    EXPECT_EQ(agency.batting_overall.power, 103);  // factor 0.855
    EXPECT_EQ(agency.batting_talent.contact, 99);  // the age blend (96) stays below the current value
}

TEST_F(ScoutedRatings, TheAgencysLookAndTheLooksThatStop)
{
    SCOUTING_REPORT agency;
    EXPECT_EQ(agency.compute_scouted_ratings(player->player_id, -1, false), 20);
    // The agency's count is a fixed negative number instead of 1, which keeps its view coarser
    // than that of a scout.
    EXPECT_EQ(agency.times_scouted, -15);
    EXPECT_EQ(agency.team_id, 0);
    EXPECT_GT(agency.current_grade, 0);   // graded in the main league

    struct CASE {
        const char *name;
        int32_t player_id;
        int32_t scout_id;
    };
    COACH *loose = add_coach();
    const CASE cases[] = {
        {"unknown player", 99, scout->player_id},
        {"scout without a team", player->player_id, loose->player_id},
        {"missing scout", player->player_id, 42},
    };
    for (const CASE &item : cases) {
        SCOPED_TRACE(item.name);
        SCOUTING_REPORT report;
        // A look that cannot be made returns -1, but has already stamped the report with the
        // requested ids and the current date. The ratings and the count of looks remain at their
        // defaults.
        EXPECT_EQ(report.compute_scouted_ratings(item.player_id, item.scout_id, false), -1);
        EXPECT_EQ(report.player_id, item.player_id);
        EXPECT_EQ(report.scout_id, item.scout_id);
        EXPECT_TRUE(report.scouting_date.same_day(loaded.world->current_date));
        EXPECT_EQ(report.times_scouted, 0);
        EXPECT_EQ(report.batting_overall, BATTING_RATING_SET{});
    }
    // A player of no known league is still seen; only his level grade waits.
    player->set_team(0, 0, 0);
    SCOUTING_REPORT unplaced;
    // The result is 0 here, neither the 20 of a complete look nor the -1 of one that stopped, so
    // callers must tell three outcomes apart.
    EXPECT_EQ(unplaced.compute_scouted_ratings(player->player_id, scout->player_id, false), 0);
    EXPECT_EQ(unplaced.level_grade, 0);
}

TEST_F(ScoutedRatings, LoadingTheOrganisationsView)
{
    SCOUTING_REPORT &report = filed(scout->player_id);
    report.compute_scouted_ratings(player->player_id, scout->player_id, false);
    // The look above has already filled the displayed ratings. Clearing them makes the 77 below
    // proof that the load brought it back from the filed report.
    player->pitching_ratings = PITCHING_RATINGS{};
    EXPECT_TRUE(PLAYER::load_scouted_ratings(player->player_id, scout->player_id));
    EXPECT_EQ(player->pitching_ratings.misc.hold, 77);
    EXPECT_EQ(player->batting_ratings.overall, report.batting_overall);
    EXPECT_EQ(player->fielding_ratings, report.fielding);

    // No agency report is filed, so the load fails and blanks the displayed ratings; the previous
    // scout's view must not remain on show.
    EXPECT_FALSE(PLAYER::load_scouted_ratings(player->player_id, -1));
    EXPECT_EQ(player->batting_ratings, BATTING_RATINGS{});
    EXPECT_EQ(player->pitching_ratings, PITCHING_RATINGS{});
    EXPECT_EQ(player->scouted_running_ratings, RUNNING_RATING_SET{});

    // With accuracy at 3 the true ratings are shown, so the same call now succeeds without a filed
    // agency report.
    loaded.world->scouting_accuracy = 3;
    EXPECT_TRUE(PLAYER::load_scouted_ratings(player->player_id, -1));
    EXPECT_EQ(player->batting_ratings.overall, player->true_batting_ratings.overall);
}

// The rows fit a change of 45% of the width for one step of accuracy: 40 at 1 loses 18 and gives
// 22, 40 at -2 gains 36 and gives 76. The result has a floor of 1, since 5 at 2 would come to 0.5.
TEST(ScoutingAccuracy, ScalesAWidthAndKeepsItPositive)
{
    struct CASE {
        int width;
        int accuracy;
        int scaled;
    };
    const CASE cases[] = {{40, 0, 40}, {40, 1, 22}, {40, 2, 4}, {40, -2, 76}, {20, -1, 29}, {5, 2, 1}, {1, 2, 1}};
    for (const CASE &item : cases) {
        int width = item.width;
        apply_scouting_accuracy(&width, item.accuracy);
        EXPECT_EQ(width, item.scaled) << item.width << " at " << item.accuracy;
    }
}

} // namespace

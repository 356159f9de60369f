// player_ability_test.cpp - the 20..80 ability rating and its tier, the
// contract class from a player's lines, loyalty to a team and morale.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

#include "model/ratings/value_grades.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// A major league grading by class averages (no distribution), and a
// 27-year-old shortstop with every true and displayed rating at 100.
class PlayerAbility : public LoadedLeagueFixture {
protected:
    // The displayed and the true ratings get identical numbers, so a test that lowers a rating has
    // to change both sets. The league is graded by the averages that each test writes into its
    // grade tables, which is why no average is set here.
    PlayerAbility()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10));
        loaded.world->use_scouts = 0;
        league = add_league();
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = 2020;
        player = add_player("Ruiz", 6);
        player->age = 27;
        player->league_id = league->league_id;
        for (BATTING_RATINGS *ratings : {&player->batting_ratings, &player->true_batting_ratings})
            for (BATTING_RATING_SET *set : {&ratings->overall, &ratings->vsr, &ratings->vsl, &ratings->talent})
                *set = {100, 100, 100, 100, 50, 100, 100};
        for (FIELDING_RATING_SET *set : {&player->fielding_ratings, &player->true_fielding_ratings})
            *set = {100, 100, 100, 100, 100, 100, 100, 100, 100};
        player->running_ratings = {100, 100, 100};
    }

    // Computes a fresh value block into a local, leaving the player's stored one out of it. Tests
    // read the value from here and build the class average from it, so they hold no fixed value
    // that would break when the value formula changes.
    PLAYER_VALUES block()
    {
        PLAYER_VALUES values;
        player->compute_values(nullptr, &values, false);
        return values;
    }
    // The shortstops' average at which value is that share of it.
    static int16_t average_for(int value, double share) { return static_cast<int16_t>(round_to_int(value / share)); }

    // Adds a line with the fields the tests share and returns it so that the caller can fill in
    // the rest. The list owns the line; the returned pointer is good only while the line stays in
    // the list.
    template <typename LINE> LINE *add_line(OWNED_PTRARRAY<LINE> &lines, int16_t year)
    {
        auto line = std::make_unique<LINE>();
        line->year = year;
        line->league_id = league->league_id;
        line->split_id = 1;
        // Taken before the move, because the unique_ptr is null afterwards.
        LINE *added = line.get();
        lines.add(std::move(line));
        return added;
    }

    LEAGUE *league = nullptr;
    PLAYER *player = nullptr;
};

} // namespace

TEST_F(PlayerAbility, AnOddFineStepIsHalvedBeforeTheScale)
{
    const int value = block().ratings_value;
    ASSERT_GT(value, 0);
    // 0.9985 of the average is fine step 7 of grade 4 (0.96 .. 1.07).
    league->potential_grade_table[6] = average_for(value, 0.9985);
    // average_for rounds to a whole number, so the real share is a little off 0.9985. This stops
    // the test if rounding has pushed the value out of step 7, where the 57 below would no longer
    // follow: 7 / 2 gives 3, and 4 x 10 + 3 = 43.
    ASSERT_EQ((VALUE_GRADE{4, 7}), grade_against_average(value, league->potential_grade_table[6]));
    EXPECT_EQ(57, player->get_ability_rating(league->league_id, true));   // round(43 x 0.85) + 20
    EXPECT_EQ(57, player->get_current_ability_rating(0));                 // the main league
    // No league has this id. The answer 0 lies below the 20 where the scale starts, so it cannot
    // be mistaken for a rating.
    EXPECT_EQ(0, player->get_ability_rating(99, true));
}

TEST_F(PlayerAbility, AnOlderPlayersPotentialIsRaisedToHisCurrentRating)
{
    // At 1.2 times the class average the current rating is high enough for the lowered talent
    // below to fall clearly under it.
    league->potential_grade_table[6] = average_for(block().ratings_value, 1.2);
    // Must be read before the age and the talent change: it is the level the potential is later
    // raised to. The second argument picks the current rating (true) or the potential (false).
    const int current = player->get_ability_rating(league->league_id, true);
    player->age = 31;
    player->true_batting_ratings.talent = {60, 60, 60, 60, 50, 60, 60};
    player->batting_ratings.talent = player->true_batting_ratings.talent;
    // With the switch on, the lower potential is shown as it is; with it off, the same player's
    // potential comes back equal to the current rating.
    loaded.world->show_potential_below_actual = 1;
    EXPECT_LT(player->get_ability_rating(league->league_id, false), current);
    loaded.world->show_potential_below_actual = 0;
    EXPECT_EQ(current, player->get_ability_rating(league->league_id, false));
}

TEST_F(PlayerAbility, TiersFollowTheStarsAndLeaveTheSwitches)
{
    struct CASE {
        double share;   // of the class average
        double stars;
        int tier;
    };
    // Stars and tier grade overall_value against value_grade_table, whereas the ability rating
    // tests above use ratings_value and potential_grade_table.
    const int value = block().overall_value;
    ASSERT_GT(value, 0);
    // Both switches are turned on so that the checks in the loop can tell whether the star and
    // tier calls leave them as they were. With 0 here, a call that merely cleared them would go
    // unnoticed.
    loaded.world->use_scouts = 1;
    loaded.world->overall_vs_all_players = 1;
    // 0.72 of the average is grade 1 step 4 (rating 30); 0.98 grade 4 step 4 (56).
    for (const CASE &entry : {CASE{0.72, 1.5, 2}, CASE{0.98, 3.0, 5}}) {
        SCOPED_TRACE(entry.share);
        league->value_grade_table[6] = average_for(value, entry.share);
        EXPECT_DOUBLE_EQ(entry.stars, player->get_ability_stars());
        // In both cases the tier is twice the stars less one: 1.5 gives 2 and 3.0 gives 5.
        EXPECT_EQ(entry.tier, player->get_ability_tier());
        EXPECT_EQ(1, loaded.world->use_scouts);
        EXPECT_EQ(0, loaded.world->overall_by_ai_evaluation);
        EXPECT_EQ(1, loaded.world->overall_vs_all_players);
    }
    // The last pass of the loop left the 0.98 average in the table, so a player without a league,
    // whose old league is now inactive, must still get that pass's 3.0 stars and tier 5.
    player->league_id = 0;
    league->league_inactive = 1;
    EXPECT_DOUBLE_EQ(3.0, player->get_ability_stars());
    EXPECT_EQ(5, player->get_ability_tier());
}

TEST_F(PlayerAbility, ContractClassComesFromTheSeasonsLines)
{
    // The player is set up as a shortstop, yet 30 games at position 4 against 20 at position 6
    // make his class 4: the games decide, not the listed position.
    add_line(player->fielding_lines, 2020)->position = 4;
    player->fielding_lines.get(0)->g = 30;
    add_line(player->fielding_lines, 2020)->position = 6;
    player->fielding_lines.get(1)->g = 20;
    EXPECT_EQ(4, player->determine_role(league->league_id));

    // From here on the class comes from the pitching lines; the fielding lines added above stay in
    // place and no longer matter.
    player->position = POSITION_PITCHER;
    player->true_pitching_ratings.pitches[PITCH::FASTBALL] = 60;
    player->true_pitching_ratings.pitches[PITCH::SLIDER] = 55;
    BASIC_PITCHING_STATS *line = add_line(player->pitching_lines, 2019);   // last season counts without this one
    line->g = 10;
    struct CASE {
        uint8_t gs, saves;
        int role_class;
    };
    // Out of 10 games, 6 starts give class 11. With 5 starts and 4 saves the class is 13, and with
    // 2 starts and 3 saves it is 12. The one pitching line is rewritten in place for each case.
    for (const CASE &entry : {CASE{6, 0, 11}, CASE{5, 4, 13}, CASE{2, 3, 12}}) {
        SCOPED_TRACE(entry.role_class);
        line->gs = entry.gs;
        line->s = entry.saves;
        EXPECT_EQ(entry.role_class, player->determine_role(league->league_id));
    }
}

// A fielder's class is the position of most games this season, else last
// season, else his best position; the fielding totals are left as summing
// each position of those seasons in turn leaves them.
TEST_F(PlayerAbility, FieldersClassIsThePositionOfMostGamesAsSummedPositionByPosition)
{
    // One fielding line of a case; other_league moves it to a league that must not count.
    struct LINE {
        int16_t year;
        bool other_league;
        int16_t position;
        int16_t g;
    };
    struct CASE {
        const char *name;
        std::vector<LINE> lines;
        int role_class;
    };
    // Read before the cases run. It is the expected class when no line qualifies.
    const int best = player->get_best_position(false);
    const CASE cases[] = {
        {"most games", {{2020, false, 4, 30}, {2020, false, 6, 20}}, 4},
        {"a tie goes to the lower position", {{2020, false, 7, 15}, {2020, false, 3, 15}}, 3},
        {"lines of a position add up", {{2020, false, 4, 10}, {2020, false, 4, 10}, {2020, false, 6, 15}}, 4},
        {"last season when none this one", {{2019, false, 8, 12}, {2019, false, 9, 2}, {2019, false, 5, 3}}, 8},
        {"this season over last", {{2019, false, 8, 40}, {2020, false, 2, 1}}, 2},
        {"another league's lines do not count", {{2020, true, 2, 50}, {2020, false, 5, 1}}, 5},
        {"nor designated hitter or pitcher lines", {{2020, false, 10, 40}, {2020, false, 1, 40}}, best},
        {"nor older seasons", {{2018, false, 4, 99}}, best},
        {"the right fielder's totals stay", {{2020, false, 9, 5}, {2020, false, 9, 7}, {2020, false, 2, 3}}, 9},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.name);
        player->fielding_lines.clear();
        for (const LINE &spec : entry.lines) {
            BASIC_FIELDING_STATS *line = add_line(player->fielding_lines, spec.year);
            // Overrides the league id set by add_line. Adding 1000 gives an id different from the
            // tested league's.
            line->league_id = spec.other_league ? league->league_id + 1000 : league->league_id;
            line->position = spec.position;
            line->g = spec.g;
            // Putouts and assists follow from the games, so the expected sums can be checked by
            // hand: the right fielder's lines of 5 and 7 games give 12 games, 24 putouts and 6 + 8
            // = 14 assists.
            line->po = static_cast<int16_t>(2 * spec.g);
            line->a = static_cast<int16_t>(spec.g + 1);
        }
        // What the position-by-position sums leave: the last position of
        // this season when it decides, else of last season.
        const bool this_season = std::any_of(entry.lines.begin(), entry.lines.end(), [&](const LINE &line) {
            return line.year == 2020 && !line.other_league && line.position >= 2 && line.position <= 9;
        });
        // Position 9 is the last one in the position-by-position order, so this single call
        // produces the totals to expect, even in a case where another position wins the class.
        player->calc_fielding_stats_for_year(this_season ? 2020 : 2019, league->league_id, 0, 9, ANY_SUB_LEAGUE);
        // A copy, because determine_role writes to the same totals.
        const FIELDING_STATS expected = player->fielding_totals;
        // Neither total can be -1 after a summing, so determine_role has to write them itself for
        // the checks below to pass.
        player->fielding_totals.g = -1;
        player->fielding_totals.po = -1;
        EXPECT_EQ(entry.role_class, player->determine_role(league->league_id));
        EXPECT_EQ(expected.g, player->fielding_totals.g);
        EXPECT_EQ(expected.po, player->fielding_totals.po);
        EXPECT_EQ(expected.a, player->fielding_totals.a);
        EXPECT_EQ(expected.year, player->fielding_totals.year);
    }
}

TEST_F(PlayerAbility, LoyaltyGrowsWithSeasonsWithTheTeam)
{
    TEAM *team = add_loose_team();
    player->personality_loyalty = 100;
    // Team id 0 means no team: the answer is the middle value 50, although his loyalty is 100.
    EXPECT_EQ(50, player->get_loyalty_to_team(0));
    EXPECT_EQ(5, player->get_loyalty_to_team(team->team_id));   // 100 x 1 / 20
    // Forty seasons would carry the proportion above well past 100, so the result shows the upper
    // limit.
    for (int16_t year = 2001; year <= 2040; ++year)
        add_line(player->batting_lines, year)->team_id = team->team_id;
    EXPECT_EQ(100, player->get_loyalty_to_team(team->team_id));
}

TEST_F(PlayerAbility, MoraleSumsEventsAndComponentsWithinTheirLimits)
{
    // With no events and all components at zero, the base of 500 divided by 10 gives 50.
    EXPECT_EQ(50, player->compute_morale());
    player->morale_team_transactions = -700;
    EXPECT_EQ(1, player->compute_morale());   // (500 - 500) / 10 is below 1
    // compute_morale does more than read: it writes the limited component back to the player.
    EXPECT_EQ(-500, player->morale_team_transactions);
    player->morale_team_transactions = 0;
    player->morale_player_role = 7000;        // cut to 5000, a tenth counts
    auto event = std::make_unique<PLAYER_EVENT>();
    event->morale_value = -155;
    player->events.add(std::move(event));
    // The fraction is dropped, not rounded.
    EXPECT_EQ(84, player->compute_morale());  // (500 - 155 + 500) / 10 = 84.5
    EXPECT_EQ(5000, player->morale_player_role);
    // The stored morale joins the sum: 500 + 900 - 155 + 500 = 1745, and a tenth of that is far
    // over the limit of 100.
    player->morale = 900;
    EXPECT_EQ(100, player->compute_morale());
}

// The role's tenths decide a level only off a whole one: just below a
// whole level counts as the one beneath.
TEST_F(PlayerAbility, MoraleLevelsAtTheirEdges)
{
    struct CASE {
        int16_t morale;
        int16_t role;
        int level;
    };
    // The level is (500 + morale + role / 10) / 10 with the fraction dropped, kept within 1 and
    // 100. For {-190, -1} that is 309.9 / 10, so level 30; dropping the role's tenth too early
    // would leave 310 and give 31. For {-491, 9} it is 9.9 / 10, which is raised to 1.
    const CASE cases[] = {
        {-190, 0, 31},  {-190, -1, 30},  {-190, 9, 31},   {-191, 9, 30},  {-200, 100, 31},
        {0, -5, 49},    {0, 5, 50},      {-490, 0, 1},    {-491, 9, 1},   {-480, -1, 1},
        {-479, -1, 2},  {500, 0, 100},   {500, 1, 100},   {499, 9, 99},   {-1000, 0, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.morale << " " << c.role);
        // Both fields are set again for each case, since compute_morale may have limited what the
        // last one stored.
        player->morale = c.morale;
        player->morale_player_role = c.role;
        EXPECT_EQ(player->compute_morale(), c.level);
    }
}

// The events' sum is kept between calls: every change of the list is seen.
TEST_F(PlayerAbility, MoraleFollowsEveryChangeOfTheEvents)
{
    const auto event_of = [](int16_t value) {
        auto event = std::make_unique<PLAYER_EVENT>();
        event->morale_value = value;
        return event;
    };
    // Called before the first event so that a sum is already kept when the list starts to change;
    // each later call would return an old level if a change were missed.
    EXPECT_EQ(player->compute_morale(), 50);
    player->events.add(event_of(-100));
    EXPECT_EQ(player->compute_morale(), 40);
    player->events.add(event_of(30));
    EXPECT_EQ(player->compute_morale(), 43);
    // The replaced event takes its -100 out of the sum: -200 + 30 = -170, so 330 / 10 = 33.
    player->events.replace(0, event_of(-200));
    EXPECT_EQ(player->compute_morale(), 33);
    // Removes the event worth 30, leaving -200 and level 30.
    player->events.remove(1);
    EXPECT_EQ(player->compute_morale(), 30);
    player->clear_events();
    EXPECT_EQ(player->compute_morale(), 50);
}

// development_context_test.cpp - the development context: coaching scores,
// budgets, usage, and the ages and rates taken from the hidden numbers.
#include "model/ratings/development_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/people/player.h"
#include "utilities/game_random.h"
#include "values_league.h"

namespace {

// Checks what compute_coaching_influence works out for one person and leaves in the context that
// development_context() hands back. A test sets up a league, teams, coaches and a player, makes
// that call, then reads the context or asks the age and rate functions, which take no argument and
// so depend on the last call. After a change to the player or his surroundings the call is made
// again, except where a test wants the old context kept. The call can also change the player
// himself, by clearing fielding experience.
class DevelopmentContext : public ValuesLeague {
protected:
    DevelopmentContext()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        // Team budgets are judged against this average, so a development budget of 500 is half of
        // it and 2000 is twice.
        league->average_player_development_budget = 1000;
        minors = &add_league(LEAGUE_LEVEL_TRIPLE_A, 1);
        player.position = 6;
        player.age = 22;
        player.hidden_number_1 = 500;
        player.hidden_number_5 = 500;
        player.hidden_number_6 = 500;
    }

    // A team of the league; with an organization, an affiliate of it.
    TEAM &team_in(LEAGUE &of, TEAM *organization = nullptr)
    {
        // Tests hold this reference while they add further teams, so add_team must not move a team
        // it has already handed out.
        TEAM &team = add_team(of.league_id);
        if (organization)
            team.parent_team_id = organization->team_id;
        return team;
    }

    COACH &coach_with(int16_t rookies, int16_t fielding, int16_t hitting)
    {
        COACH &coach = *add_coach();
        coach.handle_rookies = rookies;
        // The three handling skills differ by one, so a sum shows which was read: with rookies 40,
        // a player treated as a veteran gets 42.
        coach.handle_players = static_cast<int16_t>(rookies + 1);
        coach.handle_veterans = static_cast<int16_t>(rookies + 2);
        coach.teach_fielding = fielding;
        coach.teach_hitting = hitting;
        // Kept 5 above hitting, so that a score built on the wrong teaching skill gives a
        // different total.
        coach.teach_pitching = static_cast<int16_t>(hitting + 5);
        return coach;
    }

    LEAGUE *league = nullptr;
    LEAGUE *minors = nullptr;
    PLAYER player;
};

TEST_F(DevelopmentContext, FreeAgentWithoutTeamHasNoCoaching)
{
    // The player has no team_id here, so the context must still be filled without a team, league
    // or staff to read from.
    compute_coaching_influence(&player);
    const DEVELOPMENT_CONTEXT &context = development_context();
    EXPECT_EQ(context.player, &player);
    EXPECT_EQ(context.team, nullptr);
    EXPECT_EQ(context.coaching, 0);
    EXPECT_EQ(context.fielding_coaching, 0);
    EXPECT_EQ(context.doctor_value, 0);
    EXPECT_EQ(context.season_year, 2020);   // the world's year without a league
    EXPECT_TRUE(context.develop_batting);
    EXPECT_FALSE(context.develop_pitching);
}

TEST_F(DevelopmentContext, CoachingOffStartsAt500AndFollowsTheBudget)
{
    world().use_coaches = 0;
    TEAM &top = team_in(*league);
    TEAM &affiliate = team_in(*minors, &top);
    // The player sits on the affiliate while the budget below is set on the parent club, so the
    // scores can only follow the organization's money.
    player.team_id = affiliate.team_id;
    struct CASE {
        int32_t budget;
        int coaching;
    };
    // Below the average the 500 shrinks in proportion: half the budget gives 250. Above it the
    // gain is slower: twice the average adds 100 and four times adds 300. Ten times still gives
    // 800, so the gain has stopped by then.
    for (const CASE &c : {CASE{1000, 500}, CASE{500, 250}, CASE{2000, 600}, CASE{4000, 800}, CASE{10000, 800}}) {
        SCOPED_TRACE(c.budget);
        top.finances.development_budget = c.budget;
        compute_coaching_influence(&player);
        EXPECT_EQ(development_context().coaching, c.coaching);
        EXPECT_EQ(development_context().fielding_coaching, 120);
        EXPECT_EQ(development_context().doctor_value, 150);
        EXPECT_EQ(development_context().organization, &top);
        EXPECT_EQ(development_context().league, league);   // the organization's
    }
    // The budget is still 10000 from the last row, which gave 800, so a result of 500 shows that
    // the adjustment is skipped when the league has financials off.
    league->rules_financials = 0;
    compute_coaching_influence(&player);
    EXPECT_EQ(development_context().coaching, 500);

    // A top-level club has no organization above it: no budget adjustment.
    league->rules_financials = 1;
    // The club's own budget is still 10000 here. The score stays at 500 because the adjustment
    // needs an organization above the player's team.
    player.team_id = top.team_id;
    compute_coaching_influence(&player);
    EXPECT_EQ(development_context().coaching, 500);
}

TEST_F(DevelopmentContext, CoachingSystemAddsTheStaffsSkills)
{
    TEAM &team = team_in(*league);
    // Staff are linked by player_id. At 22 the player draws on the rookies skill: the manager's 40
    // in full, a quarter of the bench coach's 20, and twice the hitting coach's 50, which makes
    // 145. For fielding the shares turn round: half the manager's 30 and all of the bench coach's
    // 10, which makes 25.
    team.manager = coach_with(40, 30, 0).player_id;
    team.bench_coach = coach_with(20, 10, 0).player_id;
    team.hitting_coach = coach_with(0, 0, 50).player_id;
    // His hitting skill of 70 must not count for a position player; it would make the doubled part
    // 140 instead of 100.
    team.pitching_coach = coach_with(0, 0, 70).player_id;
    player.team_id = team.team_id;
    compute_coaching_influence(&player);
    EXPECT_EQ(development_context().coaching, 40 + 20 / 4 + 2 * 50);
    EXPECT_EQ(development_context().fielding_coaching, 30 / 2 + 10);
    EXPECT_EQ(development_context().doctor_value, 0);   // no doctor anywhere

    player.age = 33;   // veterans' skill; a pitcher learns from the pitching coach
    player.position = POSITION_PITCHER;
    COACH &doctor = *add_coach();
    doctor.doctor_value = 90;
    team.doctor = doctor.player_id;
    compute_coaching_influence(&player);
    // 42 and 22 are the veterans skills of the same two coaches, and 75 is the pitching coach's 70
    // plus 5. The quarter is an integer division, 22 / 4 = 5, so the total is 197.
    EXPECT_EQ(development_context().coaching, 42 + 22 / 4 + 2 * 75);
    EXPECT_EQ(development_context().doctor_value, 90);
    EXPECT_TRUE(development_context().develop_pitching);
}

TEST_F(DevelopmentContext, GrowthLimitOfTheDiligentComesFromTheSecondNumber)
{
    player.personality_work_ethic = 200;
    player.personality_intelligence = 200;
    struct CASE {
        int32_t hidden_number_6;
        int limit;
    };
    // The rows stand on both sides of each step: 360 still gives 25 and 361 gives 26, 959 still
    // gives 26 and 960 gives 27.
    for (const CASE &c : {CASE{0, 25}, CASE{360, 25}, CASE{361, 26}, CASE{959, 26}, CASE{960, 27}, CASE{1999, 27}}) {
        SCOPED_TRACE(c.hidden_number_6);
        player.hidden_number_6 = c.hidden_number_6;
        compute_coaching_influence(&player);
        EXPECT_EQ(get_growth_age_limit(), c.limit);
        // The context holds one year more than the function returns, so the two must not be used
        // in place of each other.
        EXPECT_EQ(development_context().growth_age_limit, c.limit + 1);
    }
    // An average player with a low first number stops growing early.
    player.personality_work_ethic = 50;
    player.personality_intelligence = 50;
    // hidden_number_6 is still 1999 from the last row, which gave the diligent player 27, so the
    // drop to 18 comes from the other changes.
    player.hidden_number_5 = 1000;   // a = 0 < T1 = 10
    compute_coaching_influence(&player);
    EXPECT_EQ(get_growth_age_limit(), 18);
}

TEST_F(DevelopmentContext, AgingAgeByHiddenNumbers)
{
    set_game_random_seed(7);
    struct CASE {
        const char *what;
        uint8_t position;
        int32_t hidden_1;
        int32_t hidden_2;
        int low;   // the age drawn is low or low + 1
    };
    // The rows use hidden number 1 without its thousands, as 1005 counts as 5. In the third row
    // hidden number 2 is 5, and 5 mod 4 is 1, so the catcher keeps his 400 and the range of the
    // first row.
    const CASE cases[] = {
        {"a = 400", 6, 400, 0, 35},
        {"a catcher's 400 counts as 100", 2, 400, 0, 33},
        {"unless hidden 2 mod 4 is 1", 2, 400, 5, 35},
        {"a catcher at 300 stays", 2, 300, 0, 34},
        {"a = 5", 6, 1005, 0, 28},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        player.position = c.position;
        player.hidden_number_1 = c.hidden_1;
        player.hidden_number_2 = c.hidden_2;
        compute_coaching_influence(&player);
        // Each call draws the age afresh, so one call could only show one of the two allowed ages;
        // the repeats test the range.
        for (int draw = 0; draw < 20; ++draw) {
            const int age = get_aging_start_age();
            EXPECT_GE(age, c.low);
            EXPECT_LE(age, c.low + 1);
        }
    }
    // 44 or 45 from the table: the context holds 43, and a decline rate of
    // at least 4.
    player.position = 6;
    player.hidden_number_1 = 999;
    player.hidden_number_2 = 0;
    for (int draw = 0; draw < 10; ++draw) {
        // The aging age and decline rate are stored by this call, so it has to be inside the loop
        // for each pass to test a new draw.
        compute_coaching_influence(&player);
        EXPECT_EQ(development_context().aging_age, 43);
        EXPECT_GE(development_context().decline_rate, 4);
    }
}

TEST_F(DevelopmentContext, RatesFromHiddenNumbersPersonalityAndCoaching)
{
    // Development x = round((dice + work + intelligence / 2 + C) / 3.2).
    player.personality_work_ethic = 100;
    player.personality_intelligence = 100;
    // The player has no team, so C is 0 in both formulas. Here 2000 + 100 + 50 gives the 2150.
    player.hidden_number_5 = 1000;
    player.hidden_number_6 = 1000;   // dice 2000 mod 2500: x = round(2150 / 3.2) = 672 -> 6
    compute_coaching_influence(&player);
    EXPECT_EQ(get_development_rate(), 6);
    player.personality_work_ethic = 150;   // x 688 -> 6, and round(150 / 75) more
    compute_coaching_influence(&player);
    EXPECT_EQ(get_development_rate(), 8);
    // The dice also move to 2006, but x only goes from 688 to 689 and its part stays 6, so the
    // total is 6 + 2 + 3.
    player.hidden_number_6 = 1006;   // mod 15 = 1: 3 more
    compute_coaching_influence(&player);
    EXPECT_EQ(get_development_rate(), 11);

    // Decline x = round((work + intelligence / 2 + C + dice + speed / 2) / 3.2).
    player.personality_work_ethic = 0;
    player.personality_intelligence = 0;
    player.hidden_number_2 = 0;
    player.hidden_number_5 = 0;
    player.running_ratings.speed = 0;
    compute_coaching_influence(&player);
    EXPECT_EQ(get_decline_rate(), 10);
    // A higher x means a slower decline: 10 at x 0, 4 at x 781. hidden_number_6 is still 1006 and
    // has no part in this sum.
    player.hidden_number_5 = 2499;   // x 781 -> 4
    compute_coaching_influence(&player);
    EXPECT_EQ(get_decline_rate(), 4);

    player.age = 30;
    compute_coaching_influence(&player);
    const int aging = development_context().aging_age;
    // The age is changed without computing again, because a new call could draw another aging age
    // and move the edge. is_speed_decline_age must therefore read the age from the player the
    // context points to. With an aging age of 36 it holds at 25 and not at 24.
    player.age = static_cast<int16_t>(aging - 11);
    EXPECT_TRUE(is_speed_decline_age());
    player.age = static_cast<int16_t>(aging - 12);
    EXPECT_FALSE(is_speed_decline_age());
}

TEST_F(DevelopmentContext, SettledRegularsLoseTheOtherSidesExperience)
{
    player.position = POSITION_PITCHER;
    player.draft_year = 2010;
    for (int at = 1; at <= 9; ++at)
        player.fielding_experience[at] = 50;
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    // With no league the season is the world's 2020, so 2019 is last season and these games still
    // count as recent.
    line->year = 2019;
    line->level_id = 1;
    line->g = 11;
    player.pitching_lines.add(std::move(line));
    compute_coaching_influence(&player);
    EXPECT_EQ(player.fielding_experience[1], 50);
    // Only the pitcher's own place, index 1, keeps its experience; the hitter further down loses
    // exactly that one.
    for (int at = 2; at <= 9; ++at)
        EXPECT_EQ(player.fielding_experience[at], 0) << at;
    EXPECT_TRUE(development_context().develop_pitching);
    EXPECT_FALSE(development_context().develop_batting);

    PLAYER hitter;
    hitter.position = 6;
    hitter.draft_year = 2010;
    hitter.fielding_experience[1] = 30;
    auto batting = std::make_unique<BASIC_BATTING_STATS>();
    batting->year = 2020;
    batting->level_id = 1;
    batting->g = 11;
    hitter.batting_lines.add(std::move(batting));
    compute_coaching_influence(&hitter);
    EXPECT_EQ(hitter.fielding_experience[1], 0);
    EXPECT_TRUE(development_context().develop_batting);
}

// What he played lately is his games from last season on below college,
// whatever order his lines stand in: a hitter's pitching develops only
// when his pitching games weigh enough against the rest.
TEST_F(DevelopmentContext, RecentUsageCountsLastSeasonOnInAnyOrderOfLines)
{
    struct LINE {
        int16_t year;
        uint8_t level;
        uint8_t games;
    };
    struct CASE {
        const char *name;
        std::vector<LINE> batting;
        std::vector<LINE> pitching;
        bool develops_pitching;
    };
    // Six pitching games in the window are too few against 30 batting games but enough against 20,
    // where they are the 2 and 4 of two seasons and the 90 of 2018 are left out.
    const CASE cases[] = {
        {"a recent line listed before an older one", {}, {{2020, 1, 12}, {2012, 1, 1}}, true},
        {"a batting line out of order", {{2019, 1, 30}, {2011, 1, 0}}, {{2020, 1, 6}}, false},
        {"a long career's old games count for nothing",
         {{2012, 1, 150}, {2016, 1, 150}, {2020, 1, 10}},
         {{2008, 1, 200}, {2014, 1, 200}, {2019, 1, 2}},
         false},
        {"last season and this one add up", {{2019, 1, 20}}, {{2018, 1, 90}, {2019, 1, 2}, {2020, 2, 4}}, true},
        {"college lines do not count", {}, {{2019, 9, 40}, {2020, 9, 40}}, false},
    };
    for (const CASE &c : cases) {
        // A new player for each row, since lines are only ever added and would pile up from row to
        // row.
        PLAYER hitter;
        hitter.position = 6;
        for (const LINE &l : c.batting) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = l.year;
            line->level_id = l.level;
            line->g = l.games;
            hitter.batting_lines.add(std::move(line));
        }
        for (const LINE &l : c.pitching) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = l.year;
            line->level_id = l.level;
            line->g = l.games;
            hitter.pitching_lines.add(std::move(line));
        }
        compute_coaching_influence(&hitter);
        EXPECT_EQ(development_context().develop_pitching, c.develops_pitching) << c.name;
    }
}

TEST_F(DevelopmentContext, CoachIsOnlyRecorded)
{
    COACH &coach = *add_coach();
    coach.person_type = 1;
    // A coach goes through the same call as a player, but the result is 0 and the player pointer
    // must be null, so that nothing develops a player left from an earlier call.
    EXPECT_EQ(compute_coaching_influence(&coach), 0);
    EXPECT_EQ(development_context().coach, &coach);
    EXPECT_EQ(development_context().player, nullptr);
}

}   // namespace

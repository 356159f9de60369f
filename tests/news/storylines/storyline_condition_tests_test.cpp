// storyline_condition_tests_test.cpp - every kind of condition test, as
// tables of cases over a small league: the league and world codes, the
// person codes, the player codes, the coach codes and the team codes.
#include "news/storylines/storyline_conditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "condition_scene.h"
#include "model/people/small_player_records.h"
#include "support/test_home.h"

namespace {

using ARRANGE = void (*)(CONDITION_SCENE &scene);

// One row of a table. The name and argument make up a single condition, arrange puts the scene
// into the state under test, and passes is the expected answer. The situation is text for the
// failure message and has no effect on the check, so it has to be kept in step with arrange by
// hand.
struct CONDITION_CASE {
    const char *name;
    int16_t argument;
    const char *situation;
    ARRANGE arrange;
    bool passes;
};

// For rows where the scene's own values are enough. The runner calls arrange without looking, so a
// row needs a function here and cannot hold a null pointer.
void as_built(CONDITION_SCENE &) {}

using CHECK = bool (*)(CONDITION_SCENE &scene, const std::vector<STORYLINE_CONDITION> &conditions);

// Runs each row on its own and goes on after a failure, so one run shows all the rows that
// disagree. The arrange functions are plain function pointers, which is why the lambdas in the
// tables capture nothing and reach the data through the scene they are handed.
void run_cases(const std::vector<CONDITION_CASE> &cases, CHECK check)
{
    for (const CONDITION_CASE &each : cases) {
        // Names the row in a failure, for example "world_year_min 2010, in 2008"; without it a
        // mismatch would point at the shared line below for every row.
        SCOPED_TRACE(std::string(each.name) + " " + std::to_string(each.argument) + ", " + each.situation);
        // Built anew for each row, so an injury, a game or a changed league state cannot leak into
        // the next one and the rows may stand in any order.
        CONDITION_SCENE scene;
        each.arrange(scene);
        // The condition list is made from the row after the scene is arranged, and holds that one
        // condition, so no other code can decide the answer.
        EXPECT_EQ(check(scene, condition_list(each.name, each.argument)), each.passes);
    }
}

bool league_check(CONDITION_SCENE &scene, const std::vector<STORYLINE_CONDITION> &conditions)
{
    return check_league_conditions(&scene.database, scene.league, conditions);
}

// Used for the player codes and for the person codes, which apply to a player as they do to a
// coach.
bool player_check(CONDITION_SCENE &scene, const std::vector<STORYLINE_CONDITION> &conditions)
{
    return check_player_conditions(&scene.database, scene.player, conditions);
}

// Owner, personnel and person codes go through this check as well, with the scene's coach standing
// in each of those roles.
bool coach_check(CONDITION_SCENE &scene, const std::vector<STORYLINE_CONDITION> &conditions)
{
    return check_coach_conditions(&scene.database, scene.coach, conditions);
}

bool team_check(CONDITION_SCENE &scene, const std::vector<STORYLINE_CONDITION> &conditions)
{
    return check_team_conditions(&scene.database, scene.team, conditions);
}

class StorylineConditionTests : public TestHomeFixture {};

// The scene's day is Thursday 15 July 2010. For the world codes the bound is read from the
// argument's side: a min code passes while the argument is at or above the current value, a max
// code while it is at or below. So world_year_min 2010 passes in 2008 and 2010 and fails in 2011,
// and world_month_max 8 fails in July, month 7. A Thursday is day 5. Without a world date the year
// test fails.
TEST_F(StorylineConditionTests, LeagueAndWorldCodes)
{
    // The league codes take the bound the usual way: in the 2010 season league_year_min 2011 fails
    // and league_year_max 2010 passes. Days after the all-star game are signed, so a game on the
    // 20th gives -5. A missing all-star date fails even a minimum of -100, and a deadline already
    // past fails even a maximum of 100. For the schedule, 81 of 162 games is 50 percent and meets
    // a minimum of 50 but not 51.
    run_cases(
        {
            {"world_year_min", 2010, "in 2008", [](CONDITION_SCENE &s) { s.set_today(2008, 7, 15); }, true},
            {"world_year_min", 2010, "in 2010", as_built, true},
            {"world_year_min", 2010, "in 2011", [](CONDITION_SCENE &s) { s.set_today(2011, 7, 15); }, false},
            {"world_year_max", 2010, "in 2012", [](CONDITION_SCENE &s) { s.set_today(2012, 7, 15); }, true},
            {"world_year_max", 2010, "in 2009", [](CONDITION_SCENE &s) { s.set_today(2009, 7, 15); }, false},
            {"world_year", 2010, "in 2010", as_built, true},
            {"world_month_min", 7, "in July", as_built, true},
            {"world_month_min", 7, "in August", [](CONDITION_SCENE &s) { s.set_today(2010, 8, 15); }, false},
            {"world_month_max", 8, "in July", as_built, false},
            {"world_date_max", 15, "on the 15th", as_built, true},
            {"world_date_max", 16, "on the 15th", as_built, false},
            {"world_date_min", 14, "on the 15th", as_built, false},
            {"world_date", 15, "on the 15th", as_built, true},
            {"world_day_of_week", 5, "on a Thursday", as_built, true},
            {"world_day_of_week", 4, "on a Thursday", as_built, false},
            {"world_year", 2010, "without a world date", [](CONDITION_SCENE &s) { s.database.world->current_date = {}; },
             false},
            {"only_in_season", 1, "in the season", as_built, true},
            {"only_in_season", 1, "in spring",
             [](CONDITION_SCENE &s) { s.league->league_state = LEAGUE_STATE_SPRING_TRAINING; }, false},
            {"only_in_spring", 1, "in spring",
             [](CONDITION_SCENE &s) { s.league->league_state = LEAGUE_STATE_SPRING_TRAINING; }, true},
            {"only_in_offseason", 1, "in the season", as_built, false},
            {"only_in_offseason", 1, "in the offseason",
             [](CONDITION_SCENE &s) { s.league->league_state = LEAGUE_STATE_OFFSEASON; }, true},
            {"not_in_spring", 1, "in spring",
             [](CONDITION_SCENE &s) { s.league->league_state = LEAGUE_STATE_SPRING_TRAINING; }, false},
            {"not_in_spring", 1, "in the season", as_built, true},
            {"not_in_season", 1, "in the season", as_built, false},
            {"not_in_season", 2, "in the season", as_built, true},
            {"not_in_offseason", 1, "in the offseason",
             [](CONDITION_SCENE &s) { s.league->league_state = LEAGUE_STATE_OFFSEASON; }, false},
            {"league_year", 2010, "in its 2010 season", as_built, true},
            {"league_year_min", 2011, "in its 2010 season", as_built, false},
            {"league_year_max", 2010, "in its 2010 season", as_built, true},
            {"is_minor_league", 1, "a top league", as_built, false},
            {"is_minor_league", 1, "below a parent", [](CONDITION_SCENE &s) { s.league->parent_league_id = 9; }, true},
            {"is_minor_league", 0, "below a parent", [](CONDITION_SCENE &s) { s.league->parent_league_id = 9; },
             false},
            {"is_minor_league", 0, "a top league", as_built, true},
            {"is_minor_league", 2, "a top league", as_built, true},
            {"league_level", 1, "a top league", as_built, true},
            {"league_level", 2, "a top league", as_built, false},
            {"league_nation_id", 5, "of nation 5", as_built, true},
            {"league_nation_id", 7, "of nation 5", as_built, false},
            {"league_days_after_allstar_game_min", 3, "three days after", as_built, true},
            {"league_days_after_allstar_game_min", 4, "three days after", as_built, false},
            {"league_days_after_allstar_game_max", -5, "five days before",
             [](CONDITION_SCENE &s) { s.league->allstar_date.day = 20; }, true},
            {"league_days_after_allstar_game_min", -100, "without an all-star date",
             [](CONDITION_SCENE &s) { s.league->allstar_date = {}; }, false},
            {"league_days_until_trading_deadline_min", 16, "16 days ahead", as_built, true},
            {"league_days_until_trading_deadline_min", 17, "16 days ahead", as_built, false},
            {"league_days_until_trading_deadline_max", 0, "on the deadline",
             [](CONDITION_SCENE &s) { s.league->trade_deadline_date.day = 15; }, true},
            {"league_days_until_trading_deadline_max", 100, "after the deadline",
             [](CONDITION_SCENE &s) { s.league->trade_deadline_date.day = 10; }, false},
            {"league_pct_schedule_completed_min", 50, "81 of 162 games", [](CONDITION_SCENE &s) { s.team->g = 81; },
             true},
            {"league_pct_schedule_completed_min", 51, "81 of 162 games", [](CONDITION_SCENE &s) { s.team->g = 81; },
             false},
            {"league_pct_schedule_completed_max", 51, "82 of 162 games", [](CONDITION_SCENE &s) { s.team->g = 82; },
             true},
        },
        league_check);
}

// The season codes act on an argument of 1. With another value they pass whatever the state is, so
// a 0 does not mean the opposite season.
TEST_F(StorylineConditionTests, SeasonArgumentsOtherThanOneAskForNothing)
{
    // Walks from the first state to the last by number, so it covers every state between the two
    // constants.
    for (uint8_t state = LEAGUE_STATE_PRESEASON; state <= LEAGUE_STATE_OFFSEASON; ++state) {
        SCOPED_TRACE(state);
        CONDITION_SCENE scene;
        scene.league->league_state = state;
        EXPECT_TRUE(league_check(scene, condition_list("only_in_season", 0)));
        // A negative argument is tried on a "not" code, so both families are seen to ignore what
        // is not 1.
        EXPECT_TRUE(league_check(scene, condition_list("not_in_spring", -1)));
    }
}

// Person codes are run on the player, who is 27, of nation 7, in a league of nation 5. A minimum
// or maximum age includes the bound itself: 27 meets a minimum of 27, and a maximum of 26 refuses
// him.
TEST_F(StorylineConditionTests, PersonCodes)
{
    // The distance is measured on a throwaway scene instead of being written down. Each row builds
    // its scene the same way, so the figure holds for all of them and follows along if the cities
    // in the scene change.
    const int32_t miles = [] {
        CONDITION_SCENE scene;
        return CITY::get_distance(scene.birth_city, *scene.team_city);
    }();
    // Stops the test if the two cities are not clearly apart. The rows below step one mile to
    // either side of this figure, which means little if the distance came out as zero.
    ASSERT_GT(miles, 100);
    // Builds a row whose argument is the true distance plus an offset. Both distance codes leave
    // out the bound itself: one mile less passes the minimum and one mile more passes the maximum,
    // while the exact distance fails both.
    const auto distance_cases = [miles](const char *name, int offset, bool passes) {
        // The sum is an int and the argument has 16 bits, and braces do not allow a silent
        // narrowing, hence the cast. The distance must stay below 32767 for the row to mean what
        // it says.
        return CONDITION_CASE{name, static_cast<int16_t>(miles + offset), "born that far away", as_built, passes};
    };
    // Two rules to keep in mind here. person_nation_id passes for a person of another nation than
    // the argument, so 5 refuses a man of nation 5 and accepts one of nation 7. And where the data
    // for a test is missing the row fails whatever the argument: no birth city, a city without a
    // state, a team without a city or no team at all. The body index of 27.09 is compared with its
    // fraction, so it is over 27 and under 28.
    run_cases(
        {
            {"person_age_min", 27, "aged 27", as_built, true},
            {"person_age_min", 28, "aged 27", as_built, false},
            {"person_age_max", 26, "aged 27", as_built, false},
            {"person_greed_min", 90, "greed 90", [](CONDITION_SCENE &s) { s.player->personality_greed = 90; }, true},
            {"person_loyalty_max", 89, "loyalty 90", [](CONDITION_SCENE &s) { s.player->personality_loyalty = 90; },
             false},
            {"person_nation_id", 5, "of nation 5", [](CONDITION_SCENE &s) { s.player->nation_id = 5; }, false},
            {"person_nation_id", 5, "of nation 7", as_built, true},
            {"person_foreign", 0, "of nation 7 in a league of nation 5", as_built, true},
            {"person_foreign", 1, "of the league's nation", [](CONDITION_SCENE &s) { s.player->nation_id = 5; },
             false},
            {"person_foreign", 1, "without a league", [](CONDITION_SCENE &s) { s.player->league_id = 0; }, false},
            {"person_state_id", 4, "born in state 4", as_built, true},
            {"person_state_id", 3, "born in state 4", as_built, false},
            {"person_state_id", 4, "without a birth city", [](CONDITION_SCENE &s) { s.player->city_of_birth_id = 0; },
             false},
            {"person_state_id", 0, "born in a city without a state",
             [](CONDITION_SCENE &s) { s.birth_city->state = nullptr; }, false},
            distance_cases("person_hometown_distance_from_team_min", -1, true),
            distance_cases("person_hometown_distance_from_team_min", 0, false),
            distance_cases("person_hometown_distance_from_team_max", 1, true),
            distance_cases("person_hometown_distance_from_team_max", 0, false),
            {"person_hometown_distance_from_team_min", 0, "with a team of no city",
             [](CONDITION_SCENE &s) { s.team->city_id = 99; }, false},
            {"person_hometown_distance_from_team_max", 30000, "without a team",
             [](CONDITION_SCENE &s) { s.player->team_id = 0; }, false},
            {"person_bmi_max", 28, "of index 27.09", as_built, true},
            {"person_bmi_min", 27, "of index 27.09", as_built, true},
            {"person_bmi_min", 28, "of index 27.09", as_built, false},
        },
        player_check);
}

// In contrast to person_nation_id, player_nationality_id passes when the nation is the one named.
// The yes or no codes are not all alike either, so the rows try 0 and other values where the
// answer depends on them.
TEST_F(StorylineConditionTests, PlayerCodes)
{
    // For player_is_injured 1 asks for an injured player and 0 for a healthy one, while 2 fails
    // for both. Days of service count beyond full years: 10 days already break a maximum of 0, but
    // 3 full years still meet a maximum of 3. The farm team row changes the team id alone, so the
    // player's team no longer matches his organisation and he counts as in the minors.
    run_cases(
        {
            {"player_nationality_id", 7, "of nation 7", as_built, true},
            {"player_nationality_id", 5, "of nation 7", as_built, false},
            {"player_personality_is_captain", 0, "a captain",
             [](CONDITION_SCENE &s) {
                 // Loyalty 100, work ethic 120 and leadership 150 together make him a captain. The
                 // row passes with an argument of 0, so 0 does not ask for a player who is no
                 // captain, unlike the injury code.
                 s.player->personality_loyalty = 100;
                 s.player->personality_work_ethic = 120;
                 s.player->personality_leader = 150;
             },
             true},
            {"player_personality_is_captain", 1, "of no type", as_built, false},
            {"player_personality_is_selfish", 1, "greedy and disloyal",
             [](CONDITION_SCENE &s) {
                 // Greed 200 and work ethic 80 are what this row changes; loyalty keeps the value
                 // the scene gave it.
                 s.player->personality_greed = 200;
                 s.player->personality_work_ethic = 80;
             },
             true},
            {"player_is_injured", 1, "injured", [](CONDITION_SCENE &s) { s.player->injury_is_injured = 1; }, true},
            {"player_is_injured", 1, "healthy", as_built, false},
            {"player_is_injured", 0, "healthy", as_built, true},
            {"player_is_injured", 2, "injured", [](CONDITION_SCENE &s) { s.player->injury_is_injured = 1; }, false},
            {"player_is_injured", 2, "healthy", as_built, false},
            {"player_is_lefthanded", 1, "throwing left", [](CONDITION_SCENE &s) { s.player->throws = 2; }, true},
            {"player_is_on_trade_block", 1, "on the block", [](CONDITION_SCENE &s) { s.player->trade_status = 2; },
             true},
            {"player_is_on_untouchable_list", 1, "on the block",
             [](CONDITION_SCENE &s) { s.player->trade_status = 2; }, false},
            {"player_morale_min", 70, "at morale 70", [](CONDITION_SCENE &s) { s.player->reset_morale(70, true); },
             true},
            {"player_morale_min", 71, "at morale 70", [](CONDITION_SCENE &s) { s.player->reset_morale(70, true); },
             false},
            {"player_on_active", 1, "on the active roster",
             [](CONDITION_SCENE &s) { s.team->active_roster[5] = s.player->player_id; }, true},
            {"player_on_active", 1, "off the active roster", as_built, false},
            {"player_on_secondary", 0, "without an organisation",
             [](CONDITION_SCENE &s) { s.player->make_free_agent(); }, true},
            {"player_in_minors", 1, "on a farm team", [](CONDITION_SCENE &s) { s.player->team_id = 2; }, true},
            {"player_in_minors", 1, "on his organisation's team", as_built, false},
            {"player_is_on_major_league_team", 1, "on his organisation's team", as_built, true},
            {"player_is_on_major_league_team", 1, "a free agent", [](CONDITION_SCENE &s) { s.player->make_free_agent(); },
             false},
            {"player_mlb_service_max", 0, "with no service", as_built, true},
            {"player_mlb_service_max", 0, "with 10 days", [](CONDITION_SCENE &s) { s.player->mlb_service_days = 10; },
             false},
            {"player_mlb_service_max", 3, "with 3 years", [](CONDITION_SCENE &s) { s.player->mlb_service_years = 3; },
             true},
            {"player_mlb_service_max", 3, "with 4 years", [](CONDITION_SCENE &s) { s.player->mlb_service_years = 4; },
             false},
            {"player_pro_service_max", -1, "with 1 year", [](CONDITION_SCENE &s) { s.player->pro_service_years = 1; },
             false},
            {"player_pro_service_min", 1, "with 1 year", [](CONDITION_SCENE &s) { s.player->pro_service_years = 1; },
             true},
            {"player_last_contract_year", 1, "in year 3 of 3",
             [](CONDITION_SCENE &s) {
                 // The current year counts from 0, so 2 is the third of three years and nothing
                 // follows it.
                 s.player->contract.years = 3;
                 s.player->contract.current_year = 2;
             },
             true},
            {"player_last_contract_year", 1, "in year 3 of a minor-league 3",
             [](CONDITION_SCENE &s) {
                 s.player->contract.years = 3;
                 s.player->contract.current_year = 2;
                 // The contract is otherwise the one from the row before, so this flag alone turns
                 // the answer: the last year of a contract that is not a major one does not count.
                 s.player->contract.is_major = 0;
             },
             false},
            {"player_contract_left_min", 2, "in year 3 of 5",
             [](CONDITION_SCENE &s) {
                 // What is left excludes the year being played: 5 years less the 3 begun leaves 2,
                 // which just meets the minimum.
                 s.player->contract.years = 5;
                 s.player->contract.current_year = 2;
             },
             true},
            {"player_contract_left_min", 3, "in year 3 of 5",
             [](CONDITION_SCENE &s) {
                 // The same contract against a bound one higher: 2 years left are short of 3,
                 // which shows that the current year is not counted in.
                 s.player->contract.years = 5;
                 s.player->contract.current_year = 2;
             },
             false},
            {"player_contract_value_max", 30000, "paid 25000",
             [](CONDITION_SCENE &s) {
                 // One year with its salary in entry 0, the entry of the first year. The limit of
                 // 30000 is near the top of what a 16-bit argument can hold.
                 s.player->contract.years = 1;
                 s.player->contract.salary[0] = 25000;
             },
             true},
            {"player_fa_eligible", 1, "after 6 years", [](CONDITION_SCENE &s) { s.player->mlb_service_years = 6; },
             true},
            {"player_fa_eligible", 1, "after 5 years", [](CONDITION_SCENE &s) { s.player->mlb_service_years = 5; },
             false},
            {"player_fa_eligible", 0, "without a league", [](CONDITION_SCENE &s) { s.player->make_free_agent(); },
             false},
            {"player_is_upcoming_fa", 1, "in the last year after 6",
             [](CONDITION_SCENE &s) {
                 // Both halves are needed: 6 years of service, the count that player_fa_eligible
                 // accepts while refusing 5, and a contract in its last year.
                 s.player->mlb_service_years = 6;
                 s.player->contract.years = 1;
             },
             true},
            {"player_is_upcoming_fa", 1, "with an extension signed",
             [](CONDITION_SCENE &s) {
                 s.player->mlb_service_years = 6;
                 s.player->contract.years = 1;
                 // Service and contract are the same as in the row before; the two years of an
                 // extension are enough to keep him from being an upcoming free agent.
                 s.player->contract_extension.years = 2;
             },
             false},
            {"player_foreign", 1, "of nation 7 in a league of nation 5", as_built, true},
            {"player_foreign", 1, "of the league's nation", [](CONDITION_SCENE &s) { s.player->nation_id = 5; },
             false},
            {"player_foreign", 1, "in a farm league of a foreign parent",
             [](CONDITION_SCENE &s) {
                 // The farm league has the player's own nation and its parent has another. He
                 // still counts as foreign, so the parent's nation decides and not that of the
                 // league he plays in.
                 LEAGUE *farm = s.add_league();
                 farm->nation_id = CONDITION_SCENE::PLAYER_NATION;
                 // Without this link the farm league would stand on its own and its nation, equal
                 // to the player's, would be the one compared.
                 farm->parent_league_id = s.league->league_id;
                 s.player->league_id = farm->league_id;
             },
             true},
            {"player_foreign", 1, "a free agent, last in the league",
             [](CONDITION_SCENE &s) { s.player->make_free_agent(); }, true},
            {"player_foreign", 0, "never in a league",
             [](CONDITION_SCENE &s) {
                 // Both ids have to be cleared. The free agent in the row before has no current
                 // league but is still judged by his last one, so leaving that id set would give
                 // him a league to compare with.
                 s.player->league_id = 0;
                 s.player->last_league_id = 0;
             },
             false},
            {"player_in_feeder", 1, "in a feeder league",
             [](CONDITION_SCENE &s) { s.league->feeder_for_league_id = 8; }, true},
            {"player_in_feeder", 0, "without a league", [](CONDITION_SCENE &s) { s.player->league_id = 0; }, true},
            {"player_is_allstar", 1, "an All-Star of the main league",
             [](CONDITION_SCENE &s) {
                 auto award = std::make_unique<PLAYER_AWARD>();
                 // The award has to come from the player's own league. The next row adds the same
                 // kind of award for league 8 and fails.
                 award->league_id = s.league->league_id;
                 award->award_id = 9;
                 // The player's list takes the award over, so the local pointer is empty from here
                 // on.
                 s.player->awards.add(std::move(award));
             },
             true},
            {"player_is_allstar", 1, "an All-Star of another league",
             [](CONDITION_SCENE &s) {
                 auto award = std::make_unique<PLAYER_AWARD>();
                 award->league_id = 8;
                 award->award_id = 9;
                 s.player->awards.add(std::move(award));
             },
             false},
            {"player_year_in_college", 2, "a sophomore in college",
             [](CONDITION_SCENE &s) {
                 // Experience of 2 is a sophomore year only in a league of college level. The next
                 // row keeps the 2 in a professional league and fails.
                 s.player->experience = 2;
                 s.league->league_level = LEAGUE_LEVEL_COLLEGE;
             },
             true},
            {"player_year_in_college", 2, "in his second pro year", [](CONDITION_SCENE &s) { s.player->experience = 2; },
             false},
            {"player_bmi_max", 27, "of index 27.09", as_built, false},
            {"player_bmi_min", 27, "of index 27.09", as_built, true},
        },
        player_check);
}

// Shows that the arguments 1 and 14 stand for groups of positions while 7 stands for itself alone.
TEST_F(StorylineConditionTests, PlayerPositionGroups)
{
    // One scene serves the whole loop, because the position is the only thing changed and each
    // round overwrites it.
    CONDITION_SCENE scene;
    for (uint8_t code = 1; code <= 16; ++code) {
        SCOPED_TRACE(code);
        scene.player->position = code;
        // Code 12, for example, passes for argument 1 and fails for 14 and 7. Codes 15 and 16 fall
        // into neither this group nor the next.
        const bool pitcher = code == 1 || (code >= 11 && code <= 13);
        // The group takes in 2 to 10 as well as 14 itself, so code 7 passes both for argument 14
        // and for argument 7.
        const bool fielder = (code >= 2 && code <= 10) || code == 14;
        EXPECT_EQ(player_check(scene, condition_list("player_position", 1)), pitcher);
        EXPECT_EQ(player_check(scene, condition_list("player_position", 14)), fielder);
        // A single fielding position is matched exactly: the neighbours 6 and 8 fail although they
        // belong to the same group.
        EXPECT_EQ(player_check(scene, condition_list("player_position", 7)), code == 7);
        // Arguments outside the range of codes, whether zero, negative or too large, place no
        // demand and pass for each position.
        for (const int16_t any : {0, -3, 17})
            EXPECT_TRUE(player_check(scene, condition_list("player_position", any))) << any;
    }
}

// The milestone windows and the "career" figures read this season's lines
// of his league only.
TEST_F(StorylineConditionTests, PlayerStatisticsCodes)
{
    // Take the windows from these rows and not from the numbers in a code's name. They lie below
    // the mark and leave it out: 200 wins fail where 196 pass. An argument of 0 turns the answer
    // round. The hits window opens 7 short of a mark, so 1993 passes and 992, 8 short of 1000,
    // fails. Stolen bases pass just before 1300 but not before 1400. A line from 2009 or from
    // league 8 adds nothing to a milestone.
    run_cases(
        {
            {"player_within_1_of_every_100th_w_starting_at_200", 1, "196 wins this season",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->w = 196; }, true},
            {"player_within_1_of_every_100th_w_starting_at_200", 1, "200 wins this season",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->w = 200; }, false},
            {"player_within_1_of_every_100th_w_starting_at_200", 0, "200 wins this season",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->w = 200; }, true},
            {"player_within_1_of_every_100th_w_starting_at_200", 1, "196 wins last season",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2009)->w = 196; }, false},
            {"player_within_1_of_every_100th_w_starting_at_200", 1, "196 wins in another league",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010, 8)->w = 196; }, false},
            {"player_within_1_of_every_100th_s_starting_at_400", 1, "199 saves",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->s = 199; }, true},
            {"player_within_5_of_every_100th_hr_starting_at_300", 1, "299 home runs over two stints",
             [](CONDITION_SCENE &s) {
                 // Two lines of the same season and league are added up: 150 and 149 make 299,
                 // which is one short of 300 and inside the window. Neither line would get there
                 // alone.
                 s.add_line(s.player->batting_lines, 2010)->hr = 150;
                 s.add_line(s.player->batting_lines, 2010)->hr = 149;
             },
             true},
            {"player_within_5_of_every_100th_hr_starting_at_300", 1, "294 home runs over two stints",
             [](CONDITION_SCENE &s) {
                 // 150 and 144 make 294, six short of 300 and so just outside a window of five.
                 s.add_line(s.player->batting_lines, 2010)->hr = 150;
                 s.add_line(s.player->batting_lines, 2010)->hr = 144;
             },
             false},
            {"player_within_7_of_every_1000th_hit_starting_at_2000", 1, "2993 hits",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->h = 2993; }, true},
            {"player_within_7_of_every_1000th_hit_starting_at_2000", 1, "1993 hits",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->h = 1993; }, true},
            {"player_within_7_of_every_1000th_hit_starting_at_2000", 1, "992 hits",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->h = 992; }, false},
            {"player_within_10_of_every_1000th_rbi_starting_at_1000", 1, "990 runs batted in",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->rbi = 990; }, true},
            {"player_within_5_of_every_100th_sb_starting_at_500", 1, "1299 stolen bases",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->sb = 1299; }, true},
            {"player_within_5_of_every_100th_sb_starting_at_500", 1, "1399 stolen bases",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2010)->sb = 1399; }, false},
            {"player_within_15_of_every_1000th_k_starting_at_2000", 1, "995 strikeouts",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->k = 995; }, true},
            {"player_within_15_of_every_1000th_k_starting_at_2000", 1, "1985 strikeouts",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2010)->k = 1985; }, false},
            {"player_career_batting_avg_min", 300, "30 hits in 100 at bats",
             [](CONDITION_SCENE &s) {
                 // Averages are given in thousandths: 30 hits in 100 at bats is .300, or 300, and
                 // meets a minimum of the same figure.
                 BASIC_BATTING_STATS *line = s.add_line(s.player->batting_lines, 2010);
                 line->ab = 100;
                 line->h = 30;
             },
             true},
            {"player_career_batting_avg_min", 300, "a .250 season after a .400 one",
             [](CONDITION_SCENE &s) {
                 // The strong earlier season is there to be ignored. Taken together, 225 hits in
                 // 600 at bats would be .375 and pass.
                 BASIC_BATTING_STATS *earlier = s.add_line(s.player->batting_lines, 2009);
                 earlier->ab = 500;
                 earlier->h = 200;
                 // The line that counts: 25 hits in 100 at bats is 250 in thousandths, below the
                 // 300 asked for.
                 BASIC_BATTING_STATS *line = s.add_line(s.player->batting_lines, 2010);
                 line->ab = 100;
                 line->h = 25;
             },
             false},
            {"player_career_era_max", 300, "9 earned runs in 27 innings",
             [](CONDITION_SCENE &s) {
                 // The earned run average is given in hundredths: 9 runs times 9 over 27 innings
                 // is 3.00, or 300, and a maximum includes its bound.
                 BASIC_PITCHING_STATS *line = s.add_line(s.player->pitching_lines, 2010);
                 line->ip = 27;
                 line->er = 9;
             },
             true},
            {"player_career_ab_min", 300, "none this season, 400 the last",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2009)->ab = 400; }, false},
            {"player_ab_min", 300, "none this season, 400 the last",
             [](CONDITION_SCENE &s) { s.add_line(s.player->batting_lines, 2009)->ab = 400; }, true},
            {"player_ab_min", 300, "50 this season, 400 the last",
             [](CONDITION_SCENE &s) {
                 // Last season stands in just while this season has nothing, as in the row before,
                 // where 400 at bats from 2009 pass. Here it is present but not used.
                 s.add_line(s.player->batting_lines, 2009)->ab = 400;
                 // A start of 50 at bats is enough to make this season the one that counts, and 50
                 // is short of 300; the 400 are neither used nor added.
                 s.add_line(s.player->batting_lines, 2010)->ab = 50;
             },
             false},
            {"player_ip_max", 100, "none this season, 150 the last",
             [](CONDITION_SCENE &s) { s.add_line(s.player->pitching_lines, 2009)->ip = 150; }, false},
        },
        player_check);
}

// The coach, owner and personnel codes share one kind of record, so these rows arrange the scene's
// coach in each role and use the same check throughout.
TEST_F(StorylineConditionTests, CoachOwnerAndPersonnelCodes)
{
    // The owner codes read the two spare skill fields: skill_spare_2 for patience and
    // skill_spare_1 for spending. In play_games the last letter is the latest game, so "LW" is a
    // team coming off a win. Before the first game a 0 passes for the last game won, but without a
    // team the same 0 fails. Without a league, on the other hand, a 0 passes for the major league
    // team code.
    run_cases(
        {
            {"coach_handle_veterans_min", 50, "handling 50", as_built, true},
            {"coach_handle_veterans_min", 51, "handling 50", as_built, false},
            {"coach_years_with_team_min", 2, "two seasons with it",
             [](CONDITION_SCENE &s) {
                 // Asking for the entry with true is enough to put the season into his history, so
                 // the call is made for its effect and its result is dropped.
                 s.coach->get_history_entry(2008, s.team->team_id, true);
                 s.coach->get_history_entry(2009, s.team->team_id, true);
                 s.coach->get_history_entry(2007, s.other_team->team_id, true);
             },
             true},
            {"coach_years_with_team_max", 1, "two seasons with it",
             [](CONDITION_SCENE &s) {
                 // The same two seasons seen from the other side: 2 is more than the maximum of 1.
                 s.coach->get_history_entry(2008, s.team->team_id, true);
                 s.coach->get_history_entry(2009, s.team->team_id, true);
             },
             false},
            {"owner_patience_min", 6, "of patience 6", [](CONDITION_SCENE &s) { s.coach->skill_spare_2 = 6; }, true},
            {"owner_fiscal_max", 3, "of spending 4", [](CONDITION_SCENE &s) { s.coach->skill_spare_1 = 4; }, false},
            {"personnel_team_won_last_game", 1, "after a win",
             [](CONDITION_SCENE &s) { s.play_games("LW"); }, true},
            {"personnel_team_won_last_game", 1, "after a loss",
             [](CONDITION_SCENE &s) { s.play_games("WL"); }, false},
            {"personnel_team_won_last_game", 0, "before the first game", as_built, true},
            {"personnel_team_won_last_game", 0, "without a team", [](CONDITION_SCENE &s) { s.coach->make_free_agent(); },
             false},
            {"personnel_in_minors", 1, "in a league with a parent",
             [](CONDITION_SCENE &s) { s.league->parent_league_id = 9; }, true},
            {"personnel_in_feeder", 1, "in a top league", as_built, false},
            {"personnel_on_major_league_team", 1, "in a top league", as_built, true},
            {"personnel_on_major_league_team", 1, "in a feeder league",
             [](CONDITION_SCENE &s) { s.league->feeder_for_league_id = 9; }, false},
            {"personnel_on_major_league_team", 0, "without a league",
             [](CONDITION_SCENE &s) { s.coach->make_free_agent(); }, true},
            {"personnel_last_contract_year", 1, "with a year left", [](CONDITION_SCENE &s) { s.coach->contract_years = 1; },
             true},
            {"personnel_last_contract_year", 1, "with 2 years left",
             [](CONDITION_SCENE &s) { s.coach->contract_years = 2; }, false},
            {"personnel_contract_left_min", 2, "with 2 years left",
             [](CONDITION_SCENE &s) { s.coach->contract_years = 2; }, true},
            {"personnel_years_in_league_min", 2, "two seasons in it",
             [](CONDITION_SCENE &s) {
                 // The league has to be written into the entry as well, because this code counts
                 // seasons by league where the one above counts them by team.
                 s.coach->get_history_entry(2008, s.team->team_id, true)->league_id = s.league->league_id;
                 s.coach->get_history_entry(2009, s.team->team_id, true)->league_id = s.league->league_id;
             },
             true},
            {"personnel_is_former_player", 1, "a former player",
             [](CONDITION_SCENE &s) { s.coach->former_player_id = 12; }, true},
            {"personnel_fa", 1, "on a team", as_built, false},
            {"person_age_min", 60, "aged 61", as_built, true},
            {"person_nation_id", 0, "of nation 0", as_built, false},
        },
        coach_check);
}

// The last-game and recent-games codes pass with no game played, even a demand for 9 days since
// the last game or for a full park. A team without games is therefore not held back by them.
TEST_F(StorylineConditionTests, TeamCodes)
{
    // Recent form covers the latest games up to the number in the name: "LWWWLL" counts as WWWLL,
    // 3 of 5 or 600. With 10 games played the 20-game code uses those 10, so 4-6 is 400 and short
    // of 500. A tie takes up one of the five places without being a win. Attendance is a
    // percentage of the park: 16000 of 20000 is 80. Streaks are signed, so -4 is a losing streak
    // of 4 and no winning streak.
    run_cases(
        {
            {"team_record_min", 500, ".480 after 30 games",
             [](CONDITION_SCENE &s) {
                 // Records are given in thousandths and, for these two codes, the argument is held
                 // against the percentage: the minimum code passes while the team is at or below
                 // it, so .480 passes for 500.
                 s.team->g = 30;
                 s.team->pct = 0.480;
             },
             true},
            {"team_record_min", 500, ".480 after 15 games",
             [](CONDITION_SCENE &s) {
                 // The percentage is the one that passed in the row above; the 15 games played are
                 // what refuses it, being too few for the record to count.
                 s.team->g = 15;
                 s.team->pct = 0.480;
             },
             false},
            {"team_record_min", 500, ".520 after 30 games",
             [](CONDITION_SCENE &s) {
                 // Enough games this time, so the percentage decides: 520 is above the 500 in the
                 // argument and the minimum code fails.
                 s.team->g = 30;
                 s.team->pct = 0.520;
             },
             false},
            {"team_record_max", 500, ".520 after 30 games",
             [](CONDITION_SCENE &s) {
                 // The same record passes the maximum code, which asks for a team at or above the
                 // argument.
                 s.team->g = 30;
                 s.team->pct = 0.520;
             },
             true},
            {"team_record_max", 0, ".520 after 20 games",
             [](CONDITION_SCENE &s) {
                 // A percentage of .520 is above the bound of 0, so it is not what refuses the
                 // team: 20 games are still too few where 30 are enough.
                 s.team->g = 20;
                 s.team->pct = 0.520;
             },
             false},
            {"team_last_5_games_winning_pct_min", 600, "3-2", [](CONDITION_SCENE &s) { s.play_games("WLWLW"); }, true},
            {"team_last_5_games_winning_pct_min", 600, "2-2 and a tie",
             [](CONDITION_SCENE &s) { s.play_games("WLTWL"); }, false},
            {"team_last_5_games_winning_pct_min", 600, "a loss, then 3-2",
             [](CONDITION_SCENE &s) { s.play_games("LWWWLL"); }, true},
            {"team_last_5_games_winning_pct_min", 600, "3-2, then a spring loss",
             [](CONDITION_SCENE &s) {
                 // Five games with three wins give 600, exactly the bound.
                 s.play_games("WLWLW");
                 // A spring loss after those five must be left out. Counted in, the last five
                 // would be LWLWL, or 400, and the row would fail.
                 s.add_game(9, s.team->team_id, 0, s.other_team->team_id, 4, GT_SPRING);
             },
             true},
            {"team_last_5_games_winning_pct_min", 600, "before the first game", as_built, true},
            {"team_last_10_games_winning_pct_max", 400, "4-6", [](CONDITION_SCENE &s) { s.play_games("WWWWLLLLLL"); },
             true},
            {"team_last_20_games_winning_pct_min", 500, "4-6", [](CONDITION_SCENE &s) { s.play_games("WWWWLLLLLL"); },
             false},
            {"team_last_game_won", 1, "after a win", [](CONDITION_SCENE &s) { s.play_games("LW"); }, true},
            {"team_last_game_won", 1, "after a tie", [](CONDITION_SCENE &s) { s.play_games("WT"); }, false},
            {"team_last_game_won", 1, "before the first game", as_built, true},
            {"team_last_game_at_home", 1, "after a road game",
             [](CONDITION_SCENE &s) { s.add_game(3, s.other_team->team_id, 1, s.team->team_id, 2); }, false},
            {"team_days_since_last_game", 3, "last played on the 12th",
             [](CONDITION_SCENE &s) { s.add_game(12, s.team->team_id, 1, s.other_team->team_id, 2); }, true},
            {"team_days_since_last_game", 2, "last played on the 12th",
             [](CONDITION_SCENE &s) { s.add_game(12, s.team->team_id, 1, s.other_team->team_id, 2); }, false},
            {"team_days_since_last_game", 9, "before the first game", as_built, true},
            {"team_last_game_attendance_pct_min", 80, "16000 at a park of 20000",
             [](CONDITION_SCENE &s) { s.add_game(12, s.team->team_id, 1, s.other_team->team_id, 2)->attendance = 16000; },
             true},
            {"team_last_game_attendance_pct_min", 81, "16000 at a park of 20000",
             [](CONDITION_SCENE &s) { s.add_game(12, s.team->team_id, 1, s.other_team->team_id, 2)->attendance = 16000; },
             false},
            {"team_last_game_attendance_pct_max", 80, "16000 at a park of 20000",
             [](CONDITION_SCENE &s) { s.add_game(12, s.team->team_id, 1, s.other_team->team_id, 2)->attendance = 16000; },
             true},
            {"team_last_game_attendance_pct_min", 0, "at a home team without a park",
             [](CONDITION_SCENE &s) {
                 // The scene's team is the visitor here, so the park that matters is the other
                 // team's.
                 s.add_game(12, s.other_team->team_id, 1, s.team->team_id, 2);
                 // Pointing the home team at a park that does not exist leaves no capacity to
                 // compare with, and then even a minimum of 0 fails.
                 s.other_team->park_id = 7;
             },
             false},
            {"team_last_game_attendance_pct_min", 100, "before the first game", as_built, true},
            {"team_losing_streak_min", 3, "on a 4-game losing streak", [](CONDITION_SCENE &s) { s.team->streak = -4; },
             true},
            {"team_losing_streak_min", 3, "on a 4-game winning streak", [](CONDITION_SCENE &s) { s.team->streak = 4; },
             false},
            {"team_winning_streak_min", 4, "on a 4-game winning streak", [](CONDITION_SCENE &s) { s.team->streak = 4; },
             true},
            {"team_in_playoffs", 1, "in the season after a playoff year",
             [](CONDITION_SCENE &s) {
                 // Outside the playoffs the answer comes from the history: the recorded season
                 // that reached them is enough. The next row has no such season and fails.
                 auto season = std::make_unique<TEAM_HISTORY>(s.team->team_id);
                 season->made_playoffs = 1;
                 s.team->history.add(std::move(season));
             },
             true},
            {"team_in_playoffs", 1, "in the season after a year without", as_built, false},
            {"team_in_playoffs", 1, "in the playoffs, out of them",
             [](CONDITION_SCENE &s) {
                 // The history is the same as two rows above, so the league state set below is the
                 // only difference between the two.
                 auto season = std::make_unique<TEAM_HISTORY>(s.team->team_id);
                 season->made_playoffs = 1;
                 s.team->history.add(std::move(season));
                 // Once the playoffs are on, a past appearance no longer helps; the team has to be
                 // in the current ones, and this one is not.
                 s.league->league_state = LEAGUE_STATE_PLAYOFFS;
             },
             false},
            {"team_in_playoffs", 0, "without a league", [](CONDITION_SCENE &s) { s.team->league_id = 0; }, false},
            {"team_money_availabe", 0, "when nobody offers money", as_built, true},
            {"team_state_id", 3, "in a city of state 3", as_built, true},
            {"team_state_id", 3, "of no city", [](CONDITION_SCENE &s) { s.team->city_id = 0; }, false},
            {"team_city_id", 1, "in city 1", as_built, true},
            {"team_focus", 2, "rebuilding", [](CONDITION_SCENE &s) { s.team->team_focus = 2; }, true},
            {"team_games_out_of_playoffs_max", 2, "1.5 games out", [](CONDITION_SCENE &s) { s.team->gb = 1.5; }, true},
            {"team_games_out_of_playoffs_max", 1, "1.5 games out", [](CONDITION_SCENE &s) { s.team->gb = 1.5; },
             false},
            {"team_missed_playoffs_years_min", 2, "two seasons without",
             [](CONDITION_SCENE &s) {
                 // The seasons are added without marking the playoffs as reached, so each counts
                 // as a miss and the two together meet the minimum of 2.
                 for (int seasons = 0; seasons < 2; ++seasons)
                     s.team->history.add(std::make_unique<TEAM_HISTORY>(s.team->team_id));
             },
             true},
            {"team_batting_avg_min", 260, "batting .260",
             [](CONDITION_SCENE &s) { s.team->season_stats.batting.avg = 0.260; }, true},
            {"team_era_max", 349, "of ERA 3.50", [](CONDITION_SCENE &s) { s.team->season_stats.pitching.era = 3.5; },
             false},
            {"team_rank_runs_scored_last_season_min", 1, "in a league of teams without seasons", as_built, false},
        },
        team_check);
}

}  // namespace

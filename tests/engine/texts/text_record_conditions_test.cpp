// text_record_conditions_test.cpp - every condition id against a fixture
// player, coach, offer, team and game: met, not met, and without its object.
#include <cmath>

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "text_records_fixture.h"

namespace {

// NaN compares equal to nothing, itself included, so the loop below has to detect it with
// std::isnan. It then passes 0 in place of the met value and leaves the unmet check out.
constexpr double ANY = NAN;   // the condition's value is not read, or no such case

// Puts every object into a known state whose numbers the tests below quote. GoogleTest builds the
// fixture anew for each test, so a test may overwrite these fields without disturbing the next
// one.
class TextRecordConditions : public TextRecordsFixture {
protected:
    TextRecordConditions()
    {
        player->age = 32;
        player->mlb_service_years = 6;
        player->contract.years = 2;
        player->contract.current_year = 1;
        player->running_ratings.speed = 120;
        player->true_batting_ratings.vsl.power = 100;
        // One part of 100 to three parts of 140 gives (100 + 420) / 4 = 130, where a plain mean
        // would give 120. Rows 22 and 23 therefore depend on this weighting.
        player->true_batting_ratings.vsr.power = 140;   // overall 130
        // The grades noted here are the value divided by 40 and rounded to the nearest: 150 / 40 =
        // 3.75 gives 4, and 59 / 40 = 1.475 gives 1. Changing a value means working out its rows
        // in the table again.
        player->personality_leader = 150;               // grade 4
        player->personality_greed = 150;                // 4
        player->personality_loyalty = 59;               // 1
        player->personality_play_for_winner = 80;       // 2
        player->personality_intelligence = 40;          // 1
        player->personality_work_ethic = 200;           // 5
        player->true_pitching_ratings.misc.velocity = 15;   // 95 mph
        player->bats = 2;
        player->throws = 1;
        player->true_batting_ratings.misc.hitter_type = 2;
        player->true_fielding_ratings.catcher_arm = 130;    // arm grade 3
        player->injury_dtd_injury = 1;
        player->injury_left = 40;
        player->true_batting_ratings.overall.contact = 140;   // seven-step 5
        made->pitcher->throws = 1;
        player->free_agent = 0;

        game->innings = 7;
        game->runs0 = 3;   // the away team bats and leads 3 to 2
        game->runs1 = 2;
        made->batting_side = 0;
        made->fielding_side = 1;
        made->balls = 1;
        made->strikes = 2;
        made->outs = 1;
        made->runner[0] = database.get_player(15);
        made->runner[2] = database.get_player(16);
        pitch.pitch_type = 2;
        pitch.location_y_cell = 4;
        made->ball_depth = 3;
        made->batted_ball_type = 2;
        // Condition 57 takes group values as well as single positions: fielder 8 meets 11 but not
        // 10.
        made->fielder = 8;
        made->ball_direction = 4;
        made->ball_column = 5;
        made->half_inning_start = 1;
        world().use_scouts = 0;   // the scout's view is the true one
    }

    // The injury conditions look for the player among the players (kind 2)
    // when they are the first to ask: slot 5 holds him so.
    void use_everything()
    {
        use({{player, TEXT_ARGUMENT_PERSON}, {coach, TEXT_ARGUMENT_COACH}, {made.get(), TEXT_ARGUMENT_GAME},
             {&team(AWAY_TEAM), TEXT_ARGUMENT_TEAM}, {&offer, TEXT_ARGUMENT_CONTRACT}});
        // This must follow use(), which clears the argument list before it fills the first slots.
        // The same player is now present twice, in slot 0 as a person and in slot 5 as a player.
        arguments.objects[5] = player;
        arguments.kinds[5] = TEXT_ARGUMENT_PLAYER;
    }
};

// Takes each row through three requests: one with all objects and a value that passes, the same
// with a value that fails, and one with an empty argument list.
TEST_F(TextRecordConditions, EveryIdMetUnmetAndWithoutItsObject)
{
    // Tier and stats grade are asked of the player instead of written as numbers, so their rows
    // follow the fixture's ratings. The rows then step one up or down from them to find a failing
    // value.
    const int tier = player->get_ability_tier();
    const int stats_grade = round_to_int(player->get_current_stats_value() * 0.125);
    // The last field records what an empty request gives: true where the condition is skipped and
    // so does not bar the text, false where it needs its object.
    struct ROW {
        int32_t id;
        double met;
        double unmet;
        bool holds_without_object;
    };
    // Many conditions come in pairs, a lower bound and an upper bound on the same figure. For age
    // 32, id 7 passes at 32 and fails at 33, while id 8 passes at 32 and fails at 31. Row 26 is
    // the offer's yearly average, (1000000 + 2000000 + 3000000) / 3 = 2000000. Ids 65 and 66
    // depend on a scheduled game and have their own test below.
    const ROW rows[] = {
        {7, 32, 33, false},   {8, 32, 31, false},  {9, 6, 7, false},    {10, 6, 5, false},
        {11, 1, 0, false},    {12, double(stats_grade), stats_grade + 1.0, false},
        {13, double(stats_grade), stats_grade + 1.0, false}, {14, double(stats_grade), stats_grade - 1.0, false},
        {15, double(tier), tier + 1.0, false}, {16, double(tier), tier + 1.0, false},
        {17, double(tier), tier - 1.0, false}, {18, 15, 16, false},  {20, 120, 121, false},
        {21, 120, 119, false}, {22, 130, 131, false}, {23, 130, 129, false}, {24, 1, 0, false},
        {25, 3, 4, false},     {26, 2000000, 2000001, false}, {27, 4, 5, false}, {28, 4, 3, false},
        {29, 4, 5, false},     {30, 4, 3, false},   {31, 1, 2, false},   {32, 1, 0, false},
        {33, 2, 3, false},     {34, 2, 1, false},   {35, 1, 0, false},   {36, 1, 2, false},
        {37, 5, 4, false},     {38, 5, 6, false},   {39, -2, -3, false}, {40, 1, 0, false},
        {43, 2, 1, true},      {44, 0, 1, false},   {45, 0, 1, false},   {46, 0, 1, false},
        {47, 0, 1, false},     {48, 0, 1, false},   {49, 0, 1, false},   {50, 1, 0, false},
        {51, 0, 1, false},     {52, 0, 1, false},   {53, 0, 1, false},   {54, 0, 1, false},
        {55, 3, 2, true},      {56, 2, 0, true},    {57, 11, 10, true},  {58, 4, 3, true},
        {59, 4, 5, true},      {60, 1, 0, true},    {61, 2, 1, true},    {62, 1, 0, true},
        {63, 1, 0, false},     {64, 40, 41, false}, {68, 0, 1, true},    {69, 1, 2, true},
        {70, 1, 0, true},      {72, 2, 3, false},   {73, ANY, ANY, true}, {74, 2, 1, false},
        {75, 1, 2, false},     {76, 1, 0, false},   {79, 15, 14, false}, {80, 0, 1, true},
        {81, 7, 8, true},      {82, 1, 0, true},    {83, 1, 2, true},    {84, 1, 0, true},
        {85, 0, 1, true},      {86, 1, 0, true},    {87, 1, 0, true},    {88, 2, 1, false},
        {89, 3, 2, false},     {92, 0, 1, true},    {99, 5, 4, true},
    };
    // Equal to the six service years given to the player in the constructor, so the two figures
    // meet exactly at the boundary.
    league->rules_fa_minimum_years = 6;
    for (const ROW &row : rows) {
        SCOPED_TRACE(testing::Message() << "condition " << row.id);
        // Needed in every round, because the round before ended with an empty argument list.
        use_everything();
        EXPECT_TRUE(holds(row.id, std::isnan(row.met) ? 0 : row.met));
        if (!std::isnan(row.unmet)) {
            EXPECT_FALSE(holds(row.id, row.unmet));
        }
        use({});
        // The value is the one that passed above, so a different result can come only from the
        // missing objects.
        EXPECT_EQ(holds(row.id, std::isnan(row.met) ? 0 : row.met), row.holds_without_object);
    }
}

TEST_F(TextRecordConditions, EdgeCasesOfTheGrades)
{
    use({{player, TEXT_ARGUMENT_PERSON}});
    for (int age = 28; age <= 36; ++age) {
        player->age = static_cast<int16_t>(age);
        // Id 7 asks for at least 30 and id 8 for at most 34, so together they cut out a range with
        // both ends included: 30 and 34 pass, 29 and 35 fail.
        EXPECT_EQ(holds(7, 30) && holds(8, 34), age >= 30 && age <= 34) << "age " << age;
    }
    player->personality_loyalty = 59;   // 1.475 rounds to 1
    EXPECT_TRUE(holds(32, 1));
    player->personality_loyalty = 60;   // 1.5 rounds up
    EXPECT_TRUE(holds(31, 2));
    player->personality_greed = 150;    // 165 / 40 = 4.125, cut to 4
    // Id 29 is the lower bound and id 30 the upper, so holding both at 4 pins the grade to exactly
    // 4.
    EXPECT_TRUE(holds(29, 4) && holds(30, 4));
    // Velocity: a value above 20 is miles per hour, else the code.
    player->true_pitching_ratings.misc.velocity = 15;
    EXPECT_TRUE(holds(18, 95) && !holds(18, 96));
    // The same player passes with 15 as with 95: a small condition value is compared with the
    // stored code, a large one with the speed that the code stands for.
    EXPECT_TRUE(holds(18, 15) && !holds(18, 16));
    player->true_pitching_ratings.misc.velocity = 16;
    EXPECT_TRUE(holds(18, 96) && holds(79, 96) && !holds(79, 95));
}

// The value of condition 24 is a yes or no, not a kind to match: an offer of kind 1 passes with 2,
// and 0 passes only for kind 0.
TEST_F(TextRecordConditions, OfferKinds)
{
    use({{&offer, TEXT_ARGUMENT_CONTRACT}});
    offer.kind = 1;
    EXPECT_TRUE(holds(24, 2));   // any kind but 0
    EXPECT_FALSE(holds(24, 0));
    offer.kind = 0;
    EXPECT_TRUE(holds(24, 0));
    EXPECT_FALSE(holds(24, 2));
    offer.years = 0;   // no years: an average of 0
    EXPECT_TRUE(holds(26, 0));
    EXPECT_FALSE(holds(26, 1));
}

TEST_F(TextRecordConditions, FieldersLeadsAndMissingGames)
{
    use({{made.get(), TEXT_ARGUMENT_GAME}, {&team(AWAY_TEAM), TEXT_ARGUMENT_TEAM}});
    // Value 10 covers fielders 1 and 2 but not 7, and 11 covers 7. Value 12 takes neither 2 nor 9.
    // A value such as 4 names that one position.
    const struct {
        int fielder;
        double value;
        bool met;
    } fielders[] = {{2, 10, true}, {1, 10, true}, {7, 10, false}, {7, 11, true}, {2, 12, false}, {9, 12, false},
                    {4, 4, true}};
    for (const auto &c : fielders) {
        made->fielder = c.fielder;
        EXPECT_EQ(holds(57, c.value), c.met) << c.fielder << " against " << c.value;
    }
    // The visitors lead 3 to 2, then the score is tied.
    game->runs0 = 3;
    game->runs1 = 2;
    EXPECT_TRUE(holds(62, 1));
    EXPECT_FALSE(holds(62, 0));
    // The same score seen from the other side: the home team trails 2 to 3, so it has no lead and
    // 0 is the value that holds.
    use({{made.get(), TEXT_ARGUMENT_GAME}, {&team(HOME_TEAM), TEXT_ARGUMENT_TEAM}});
    EXPECT_TRUE(holds(62, 0));
    game->runs1 = 3;
    EXPECT_TRUE(holds(62, 0));
    EXPECT_FALSE(holds(62, 1));
    EXPECT_FALSE(holds(62, 2));
    // Without a pitch, the pitch's conditions are not met.
    made->pitch = nullptr;
    // A game without a pitch is stricter than no game at all: the table expects ids 43 and 70 to
    // hold on an empty request, but here they fail.
    EXPECT_FALSE(holds(43, 1));
    EXPECT_FALSE(holds(70, 1));
    // No game: a bases condition fails, a count condition is skipped.
    use({});
    EXPECT_FALSE(holds(47, 1));
    EXPECT_TRUE(holds(60, 3));
}

// Id 65 also depends on the team's place. In first place, 49 days out is 29 past the season's end
// and passes, while 48 is 28 past and fails. In second place even 60 days fail. Id 66 needs only
// an injury that outlasts the season, so 20 days, ending with it, fail.
TEST_F(TextRecordConditions, InjuriesAgainstTheSeasonsEnd)
{
    // The season ends with the last scheduled game, 20 days from today.
    add_game(GT_REGULAR, 7, 5);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    team(AWAY_TEAM).pos = 1;
    use({{player, TEXT_ARGUMENT_PLAYER}});
    player->injury_left = 49;
    EXPECT_TRUE(holds(65, 0));
    EXPECT_TRUE(holds(66, 0));
    player->injury_left = 48;
    EXPECT_FALSE(holds(65, 0));
    team(AWAY_TEAM).pos = 2;
    player->injury_left = 60;
    EXPECT_FALSE(holds(65, 0));
    player->injury_left = 20;
    EXPECT_FALSE(holds(66, 0));
    // Once the playoffs have begun, the same 60 days no longer count for id 66.
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    player->injury_left = 60;
    EXPECT_FALSE(holds(66, 0));
    // A free agent, and a league id that names no league, are in no top league.
    player->free_agent = 1;
    EXPECT_FALSE(holds(76, 1));
    // Restored so that the unknown league id alone decides the next two checks.
    player->free_agent = 0;
    player->league_id = 99;
    EXPECT_FALSE(holds(76, 1));
    // Both 1 and 0 fail, so a player without a league meets neither form of the condition.
    EXPECT_FALSE(holds(76, 0));
}

TEST_F(TextRecordConditions, ScoutsViewReplacesTheShownRatings)
{
    player->true_batting_ratings.overall.contact = 140;
    player->batting_ratings.overall.contact = 0;
    use({{player, TEXT_ARGUMENT_PLAYER}, {coach, TEXT_ARGUMENT_COACH}});
    EXPECT_TRUE(holds(99, 5));
    // Testing the condition has a side effect: it writes the scout's view over the player's shown
    // rating, which was 0. Scouts are switched off in the constructor, so that view equals the
    // true 140.
    EXPECT_EQ(player->batting_ratings.overall.contact, 140);   // he keeps the scout's view
    player->true_batting_ratings.overall.contact = 20;
    EXPECT_TRUE(holds(99, 1));   // every test looks again
    use({{player, TEXT_ARGUMENT_PLAYER}});
    // A contact of 20 is grade 1, so 7 could not pass if the rating were looked at.
    EXPECT_TRUE(holds(99, 7));   // no scout: skipped
}

}  // namespace

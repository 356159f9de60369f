// text_record_conditions.cpp - the condition tests of the text file: a
// player's age, service, grades and personality, a contract offer, a
// scout's view, and the count, bases, inning and score of the game.
#include <cmath>
#include <cstdint>

#include "engine/game.h"
#include "engine/texts/text_game_view.h"
#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/text_category.h"
#include "utilities/text_conditions.h"

namespace {

using OBJECTS = TEXT_CONDITION_OBJECTS;

// ---- the objects, each looked up once per test

PERSON *person_of(OBJECTS *objects)
{
    // The flag, not a null pointer, records that the lookup was done, so a missing person is not
    // searched for again. The other lookups below follow the same pattern, each with its own slot
    // and flag in objects.
    if (!objects->person_looked_up) {
        objects->person = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_PERSON, objects->category, 1);
        objects->person_looked_up = true;
    }
    return static_cast<PERSON *>(objects->person);
}

// Goes through the person slot, so it returns null both when there is no person and when the
// person is not a player.
PLAYER *record_player_of(OBJECTS *objects)
{
    return text_person_as_player(person_of(objects));
}

// The injury conditions ask for the storyline's player when no person has
// been looked up yet.
PLAYER *injured_player_of(OBJECTS *objects)
{
    // The player found here is stored in the person slot. Later tests that share these objects
    // therefore read him as their person, and if a person was looked up earlier, this argument
    // kind is never asked for.
    if (!objects->person_looked_up) {
        objects->person = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_PLAYER, objects->category, 1);
        objects->person_looked_up = true;
    }
    return record_player_of(objects);
}

GAME *game_of(OBJECTS *objects)
{
    if (!objects->game_looked_up) {
        objects->game = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_GAME, objects->category, 1);
        objects->game_looked_up = true;
    }
    return static_cast<GAME *>(objects->game);
}

TEAM *record_team_of(OBJECTS *objects)
{
    if (!objects->team_looked_up) {
        objects->team = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_TEAM, objects->category, 1);
        objects->team_looked_up = true;
    }
    return static_cast<TEAM *>(objects->team);
}

CONTRACT_OFFER *offer_of(OBJECTS *objects)
{
    if (!objects->offer_looked_up) {
        objects->offer = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_CONTRACT, objects->category, 1);
        objects->offer_looked_up = true;
    }
    return static_cast<CONTRACT_OFFER *>(objects->offer);
}

// The scout, looked up once; his view of the player replaces the player's
// displayed ratings at that moment, and the player keeps it.
COACH *scout_of(OBJECTS *objects)
{
    // The flag guards the loading of ratings as well as the lookup, so the ratings are replaced
    // once per set of objects. A caller should make sure there is a player first, as scouted does,
    // because the load is not tried again on a later call.
    if (!objects->scout_looked_up) {
        objects->scout = TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_COACH, objects->category, 1);
        objects->scout_looked_up = true;
        const PLAYER *player = record_player_of(objects);
        if (player && objects->scout)
            PLAYER::load_scouted_ratings(player->player_id, static_cast<COACH *>(objects->scout)->player_id);
    }
    return static_cast<COACH *>(objects->scout);
}

// ---- comparisons

enum class COMPARE { AT_LEAST, AT_MOST, EQUALS, EQUALS_BYTE };

// The reading is the left side: AT_LEAST with a reading of 30 and a value of 28 holds. EQUALS is
// exact, so a value of 2.5 never matches a whole-number reading.
bool compare(double number, const TEXT_CONDITION &condition, COMPARE how)
{
    switch (how) {
    case COMPARE::AT_LEAST: return number >= condition.value;
    case COMPARE::AT_MOST: return number <= condition.value;
    case COMPARE::EQUALS: return number == condition.value;
    default: {
        // The value's whole part, cut to its low byte, against the field's byte.
        const double whole = std::trunc(condition.value);
        // Written as a negated range test so that NaN fails too. The check has to come before the
        // cast, since converting a double that does not fit the integer type is undefined.
        if (!(whole > -2147483648.0 && whole < 2147483648.0))
            return false;
        // Going through a 64-bit integer makes the cut to a byte well defined for negative values
        // as well. A value of 1.9 becomes 1, 257 also becomes 1, and -1 becomes 255.
        const auto value_byte = static_cast<uint8_t>(static_cast<int64_t>(whole));
        return value_byte == static_cast<uint8_t>(static_cast<int64_t>(number));
    }
    }
}

// A number read from the request's objects; false when its object is
// missing.
using READ = bool (*)(OBJECTS *objects, double *number);

// The test of one condition id: its reading compared with the value; a
// missing object fails the condition or, when skipped, lets it hold.
template <READ read, COMPARE how, bool skipped_when_missing>
bool test(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    // Each set of template arguments makes a separate plain function that can stand in the table.
    // When read returns false the number means nothing, and the fixed answer is given without
    // comparing.
    double number = 0;
    if (!read(objects, &number))
        return skipped_when_missing;
    return compare(number, condition, how);
}

// A yes/no reading compared with a value of 1 (yes) or 0 (no).
double yes_no(bool answer)
{
    // Under EQUALS a value other than 0 or 1 matches neither answer.
    return answer ? 1.0 : 0.0;
}

// ---- grades

int personality_grade(uint8_t value)
{
    // Scales first, then divides as integers, so the grade is cut, not rounded. A value of 70
    // becomes 77 and grade 1, 200 becomes 220 and grade 5, and the highest byte, 255, gives grade
    // 7.
    return round_to_int(value * 1.1) / 40;
}

int loyalty_grade(uint8_t value)
{
    // Rounds where the other personality grades cut, so the two scales differ. A value of 70 is
    // 1.75 and gives 2 here, against 1 above.
    return round_to_int(value / 40.0);
}

int arm_grade(int rating)
{
    // Cut to a whole grade, then held within 1 to 5. A rating of 119 gives 2, 30 would give 0 and
    // becomes 1, and 250 would give 6 and becomes 5.
    const int grade = rating / 40;
    return grade < 1 ? 1 : (grade > 5 ? 5 : grade);
}

int seven_step_grade(int rating)
{
    // Rounded, then held within 1 to 7. A rating of 100 is about 3.57 and gives 4, 0 becomes 1,
    // and 250 would give 9 and becomes 7.
    const int grade = round_to_int(rating / 28.0);
    return grade < 1 ? 1 : (grade > 7 ? 7 : grade);
}

// ---- readings of the person

#define PERSON_READING(function, expression)                 \
    bool function(OBJECTS *objects, double *number)          \
    {                                                        \
        const PERSON *person = person_of(objects);           \
        if (!person)                                         \
            return false;                                    \
        *number = (expression);                              \
        return true;                                         \
    }

// The expression may use player freely, as it is evaluated only after the null check. A person who
// is not a player counts as missing here, whereas PERSON_READING accepts him.
#define PLAYER_READING(function, expression)                 \
    bool function(OBJECTS *objects, double *number)          \
    {                                                        \
        PLAYER *player = record_player_of(objects);                 \
        if (!player)                                         \
            return false;                                    \
        *number = (expression);                              \
        return true;                                         \
    }

// These readings become template arguments of test, so each must keep the READ signature. Power
// weighs the vsr rating three times as heavily as the vsl one: 140 and 100 give 105 + 25 = 130.
// The stats grade is an eighth of the value, rounded, so 42 gives 5.
PERSON_READING(age, person->age)
PERSON_READING(bats, person->bats)
PERSON_READING(throws, person->throws)
PERSON_READING(leader_grade, personality_grade(person->personality_leader))
PERSON_READING(greed_grade, personality_grade(person->personality_greed))
PERSON_READING(loyalty, loyalty_grade(person->personality_loyalty))
PERSON_READING(winner_grade, personality_grade(person->personality_play_for_winner))
PERSON_READING(intelligence_grade, personality_grade(person->personality_intelligence))
PERSON_READING(work_ethic_grade, personality_grade(person->personality_work_ethic))
PLAYER_READING(service_years, player->mlb_service_years)
PLAYER_READING(stats_grade, round_to_int(player->get_current_stats_value() * 0.125))
PLAYER_READING(ability_tier, player->get_ability_tier())
PLAYER_READING(velocity_code, player->true_pitching_ratings.misc.velocity)
PLAYER_READING(speed, player->running_ratings.speed)
PLAYER_READING(power, 0.25 * player->true_batting_ratings.vsl.power + 0.75 * player->true_batting_ratings.vsr.power)
PLAYER_READING(position, player->position)
PLAYER_READING(batter_type, player->true_batting_ratings.misc.hitter_type)

bool arm(OBJECTS *objects, double *number)
{
    // Not a PLAYER_READING because the rating to grade depends on the position.
    const PLAYER *player = record_player_of(objects);
    if (!player)
        return false;
    const FIELDING_RATING_SET &ratings = player->true_fielding_ratings;
    // Position 2 uses the catcher's arm and 7 or higher the outfield arm. Everything else,
    // position 1 included, falls to the infield arm.
    const int rating = player->position == 2   ? ratings.catcher_arm
                       : player->position >= 7 ? ratings.outfield_arm
                                               : ratings.infield_arm;
    *number = arm_grade(rating);
    return true;
}

// A player becomes a free agent after this season: his contract ends with
// it, no extension follows, and his league counts his service enough.
bool becomes_free_agent(const PLAYER &player)
{
    // Two or more years left, or any extension, settles the answer before the league is needed.
    if (player.contract.years_left() > 1 || player.contract_extension.years > 0)
        return false;
    // A league that is not loaded counts as no free agency.
    const LEAGUE *league = get_loaded_league(player.league_id);
    return league && league->is_free_agent_at_season_end(player.player_id);
}

bool free_agent_after_season(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const PLAYER *player = record_player_of(objects);
    // Any value but 0 asks for a coming free agent, and 0 asks for a player who is not one.
    // Without a player both forms fail, so 0 is not the plain opposite.
    return player && becomes_free_agent(*player) == (condition.value != 0);
}

// Velocity as the code 0..20, or as miles per hour for a value above 20.
template <COMPARE how> bool velocity(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    double code = 0;
    // A missing player fails the test for both directions of the comparison.
    if (!velocity_code(objects, &code))
        return false;
    constexpr double HIGHEST_CODE = 20;
    // The condition's value, not the player's, chooses the unit. A value of 15 is compared with
    // the stored code, while 92 is compared with the number get_code_letter gives for that code,
    // less one.
    const double reading = condition.value > HIGHEST_CODE ? get_code_letter(static_cast<int>(code)) - 1 : code;
    return compare(reading, condition, how);
}

// ---- readings of the offer

bool offer_kind(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const CONTRACT_OFFER *offer = offer_of(objects);
    if (!offer)
        return false;
    // Only zero and non-zero matter, so a value of 3 asks the same as 1 and does not look for kind
    // 3.
    return condition.value == 0 ? offer->kind == 0 : offer->kind != 0;
}

bool offer_years(OBJECTS *objects, double *number)
{
    // The number is written only when an offer exists; the return value tells test whether it may
    // be used. The other offer readings work the same way.
    const CONTRACT_OFFER *offer = offer_of(objects);
    if (offer)
        *number = offer->years;
    return offer != nullptr;
}

bool offer_average_salary(OBJECTS *objects, double *number)
{
    const CONTRACT_OFFER *offer = offer_of(objects);
    // An offer of no years reads as 0, which avoids a division by zero. A total of 12,000,000 over
    // 3 years reads as 4,000,000.
    if (offer)
        *number = offer->years > 0 ? offer->get_total_value() / offer->years : 0;
    return offer != nullptr;
}

bool offer_shortfall(OBJECTS *objects, double *number)
{
    const CONTRACT_OFFER *offer = offer_of(objects);
    if (offer)
        *number = offer->response_gap;
    return offer != nullptr;
}

bool offer_assessment(OBJECTS *objects, double *number)
{
    const CONTRACT_OFFER *offer = offer_of(objects);
    if (offer)
        *number = offer->response_detail;
    return offer != nullptr;
}

// ---- readings of the game

#define GAME_READING(function, expression)                   \
    bool function(OBJECTS *objects, double *number)          \
    {                                                        \
        const GAME *game = game_of(objects);                 \
        if (!game)                                           \
            return false;                                    \
        *number = (expression);                              \
        return true;                                         \
    }

// Packs the runners into one number: 1 for first base, 2 for second, 4 for third. Runners on first
// and third give 5. The readings compare the whole mask, so first_only fails as soon as another
// base is taken.
int bases_mask(const GAME &game)
{
    return (game.runner[0] ? 1 : 0) | (game.runner[1] ? 2 : 0) | (game.runner[2] ? 4 : 0);
}

// Of the counts up to 3-2, balls first, two_strikes_ahead holds at 0-2 alone and two_balls_ahead
// at 2-0, 3-0 and 3-1. The yes/no readings give 1 or 0 and can be asked for either way by the
// condition's value. The grounder direction is lowered by one, so a game code of 1 matches a value
// of 0.
GAME_READING(two_strikes_ahead, yes_no(game->strikes >= game->balls + 2))
GAME_READING(two_balls_ahead, yes_no(game->balls >= game->strikes + 2 && game->strikes < 2))
GAME_READING(full_count, yes_no(game->balls == 3 && game->strikes == 2))
GAME_READING(bases_loaded, yes_no(bases_mask(*game) == 7))
GAME_READING(first_only, yes_no(bases_mask(*game) == 1))
GAME_READING(first_and_second, yes_no(bases_mask(*game) == 3))
GAME_READING(first_and_third, yes_no(bases_mask(*game) == 5))
GAME_READING(second_only, yes_no(bases_mask(*game) == 2))
GAME_READING(second_and_third, yes_no(bases_mask(*game) == 6))
GAME_READING(third_only, yes_no(bases_mask(*game) == 4))
GAME_READING(bases_empty, yes_no(bases_mask(*game) == 0))
GAME_READING(flyball_depth, text_game_flyball_depth(*game))
GAME_READING(play_code, text_game_play_code(*game))
GAME_READING(flyball_direction, text_game_flyball_direction(*game))
GAME_READING(grounder_direction, text_game_grounder_direction(*game) - 1)
GAME_READING(balls, game->balls)
GAME_READING(strikes, game->strikes)
GAME_READING(series_flag, text_game_series_flag(*game))
GAME_READING(outs, game->outs)
GAME_READING(last_play, text_game_last_play_code(*game))
GAME_READING(inning, text_game_inning(*game))
GAME_READING(seventh_or_later, yes_no(text_game_inning(*game) >= 7))
GAME_READING(tenth_or_later, yes_no(text_game_inning(*game) >= 10))
GAME_READING(lead, text_game_lead(*game))
GAME_READING(half_inning, game->batting_side)
GAME_READING(half_inning_start, game->half_inning_start)

// The pitch exists only while one is being told; without it these fail.
bool pitch_type(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    // Written out because the two missing objects count differently: no game lets the condition
    // hold, a game without a pitch fails it. The template test has one rule only.
    const GAME *game = game_of(objects);
    if (!game)
        return true;
    return game->pitch && compare(game->pitch->pitch_type, condition, COMPARE::EQUALS);
}

bool pitch_height(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const GAME *game = game_of(objects);
    if (!game)
        return true;
    if (!game->pitch)
        return false;
    // Cells up to 2 give band 0, cells 3 to 5 band 1 and higher cells band 2, so cell 4 matches a
    // value of 1.
    const int zone = game->pitch->location_y_cell;
    return compare(zone <= 2 ? 0 : (zone <= 5 ? 1 : 2), condition, COMPARE::EQUALS);
}

bool fielder_position(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const GAME *game = game_of(objects);
    if (!game)
        return true;
    const int position = text_game_fielder_position(*game);
    // Values below 10 name one exact position, while 10 and 11 stand for groups: 1 to 6, and 7 or
    // higher. Position 8 thus matches both 8 and 11. Any other value fails.
    if (condition.value < 10)
        return position == condition.value;
    if (condition.value == 10)
        return position >= 1 && position <= 6;
    if (condition.value == 11)
        return position >= 7;
    return false;
}

bool team_leads(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const GAME *game = game_of(objects);
    const TEAM *team = record_team_of(objects);
    // Either object missing lets the condition hold, whatever the value.
    if (!game || !team)
        return true;
    // Teams are compared by address, and one that is not teams[1] is taken as side 0.
    const int side = team == game->teams[1] ? 1 : 0;
    // Strictly more runs are needed, so in a 4-4 tie neither team leads and a value of 0 holds for
    // both.
    const bool leads = text_game_runs(*game, side) > text_game_runs(*game, 1 - side);
    if (condition.value == 1)
        return leads;
    if (condition.value == 0)
        return !leads;
    return false;
}

bool fewer_than_two_outs(const TEXT_CONDITION &, OBJECTS *objects)
{
    // The condition's value is not read. Without a game the test holds.
    const GAME *game = game_of(objects);
    return !game || game->outs < 2;
}

template <bool pitcher> bool hand_of_at_bat(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const GAME *game = game_of(objects);
    if (!game)
        return true;
    const PLAYER *player = pitcher ? game->pitcher : game->batter;
    // The stored side is lowered by one before comparing, unlike in the bats and throws readings:
    // a stored 2 matches a value of 1 here and 2 there. A game with no pitcher or batter set
    // fails.
    return player && compare((pitcher ? player->throws : player->bats) - 1, condition, COMPARE::EQUALS);
}

// ---- injuries and the season

bool injury_day_to_day(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const PLAYER *player = injured_player_of(objects);
    // The byte comparison ignores a fraction in the value, so 1.5 counts as 1.
    return player && compare(player->injury_dtd_injury, condition, COMPARE::EQUALS_BYTE);
}

bool injury_days_left(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    // Uses the same person slot as the other injury tests, so one lookup serves them all.
    const PLAYER *player = injured_player_of(objects);
    return player && compare(player->injury_left, condition, COMPARE::AT_LEAST);
}

// Days from the world's today to the end of the player's league's season;
// false without the league or the world.
bool days_to_season_end(const PLAYER &player, const LEAGUE **league, int *days)
{
    *league = get_loaded_league(player.league_id);
    // The league is stored before this check and may be set even when the function returns false,
    // while the days are written only on success. Callers must test the result before using
    // either.
    const WORLD *world = get_loaded_world();
    if (!*league || !world)
        return false;
    *days = (*league)->get_season_end_date().days_between(world->current_date);
    return true;
}

bool out_past_playoffs(const TEXT_CONDITION &, OBJECTS *objects)
{
    const PLAYER *player = injured_player_of(objects);
    const LEAGUE *league = nullptr;
    int days = 0;
    // The order matters: league is dereferenced only after days_to_season_end has succeeded, which
    // guarantees that it is not null.
    if (!player || !days_to_season_end(*player, &league, &days) || league->league_state > LEAGUE_STATE_PLAYOFFS)
        return false;
    const TEAM *team = get_loaded_team(player->team_id);
    // The injury must outlast the season's end by more than 28 days, and the team's pos must be 1.
    // With 40 days to go, 68 days of injury fail and 69 hold.
    return player->injury_left > 28 + days && team && team->pos == 1;
}

bool out_for_season(const TEXT_CONDITION &, OBJECTS *objects)
{
    const PLAYER *player = injured_player_of(objects);
    const LEAGUE *league = nullptr;
    int days = 0;
    // Stops applying once the league has passed the regular season, earlier than the test above,
    // which still runs during the playoffs.
    if (!player || !days_to_season_end(*player, &league, &days)
        || league->league_state > LEAGUE_STATE_REGULAR_SEASON)
        return false;
    // The injury must be strictly longer than the season. With 40 days to go, 40 fails and 41
    // holds.
    return player->injury_left > days;
}

bool in_top_league(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const PLAYER *player = record_player_of(objects);
    // A free agent or a player without a league fails for a value of 0 as well, so 0 means a
    // player in a league below the top, not everyone else.
    if (!player || player->free_agent || player->league_id == 0)
        return false;
    const LEAGUE *league = get_loaded_league(player->league_id);
    // A league without a parent is a top league.
    return league && compare(yes_no(league->parent_league_id == 0), condition, COMPARE::EQUALS_BYTE);
}

// ---- the scout's view

template <int rating_of(const PLAYER &)> bool scouted(const TEXT_CONDITION &condition, OBJECTS *objects)
{
    const PLAYER *player = record_player_of(objects);
    // The order matters twice: the player is checked before scout_of, which needs him to load the
    // ratings, and scout_of runs before rating_of reads them. Swapped, the first scouted test
    // would grade the old ratings. A missing player or scout lets the condition hold.
    if (!player || !scout_of(objects))
        return true;
    return compare(seven_step_grade(rating_of(*player)), condition, COMPARE::EQUALS);
}

// Small named functions, because scouted takes the address of its reader as a template argument.
// They read the displayed ratings that scout_of fills, not the true_ sets used by the power,
// velocity and arm readings.
int stuff(const PLAYER &p) { return p.pitching_ratings.overall.stuff; }
int stuff_talent(const PLAYER &p) { return p.pitching_ratings.talent.stuff; }
int control(const PLAYER &p) { return p.pitching_ratings.overall.control; }
int control_talent(const PLAYER &p) { return p.pitching_ratings.talent.control; }
int movement(const PLAYER &p) { return p.pitching_ratings.overall.movement; }
int movement_talent(const PLAYER &p) { return p.pitching_ratings.talent.movement; }
int contact(const PLAYER &p) { return p.batting_ratings.overall.contact; }
int contact_talent(const PLAYER &p) { return p.batting_ratings.talent.contact; }
int power_shown(const PLAYER &p) { return p.batting_ratings.overall.power; }
int power_talent(const PLAYER &p) { return p.batting_ratings.talent.power; }
int eye(const PLAYER &p) { return p.batting_ratings.overall.eye; }
int eye_talent(const PLAYER &p) { return p.batting_ratings.talent.eye; }
// Reads the scouted running ratings, while the speed reading above uses running_ratings.
int speed_shown(const PLAYER &p) { return p.scouted_running_ratings.speed; }
int own_position(const PLAYER &p) { return p.get_position_rating(p.position, true); }

// Ties a condition id to its test. Generated and hand-written tests share one function type, so
// both fit in the same table.
struct CONDITION_ENTRY {
    int32_t id;
    TEXT_CONDITION_TEST test;
};

using RECORD_C = COMPARE;
constexpr bool RECORD_F = false;   // fails without its object
constexpr bool RECORD_S = true;    // skipped without its object

// The id is the contract with the text file, so an entry must keep its number. Ids are not
// continuous, and the order of a pair varies: 27 is at least and 28 at most, but 35 is at most and
// 36 at least. The game readings 44 to 54 fail without a game, while those made with test from 55
// on hold.
const CONDITION_ENTRY CONDITIONS[] = {
    {7, test<age, RECORD_C::AT_LEAST, RECORD_F>},
    {8, test<age, RECORD_C::AT_MOST, RECORD_F>},
    {9, test<service_years, RECORD_C::AT_LEAST, RECORD_F>},
    {10, test<service_years, RECORD_C::AT_MOST, RECORD_F>},
    {11, free_agent_after_season},
    {12, test<stats_grade, RECORD_C::EQUALS, RECORD_F>},
    {13, test<stats_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {14, test<stats_grade, RECORD_C::AT_MOST, RECORD_F>},
    {15, test<ability_tier, RECORD_C::EQUALS, RECORD_F>},
    {16, test<ability_tier, RECORD_C::AT_LEAST, RECORD_F>},
    {17, test<ability_tier, RECORD_C::AT_MOST, RECORD_F>},
    {18, velocity<RECORD_C::AT_LEAST>},
    {20, test<speed, RECORD_C::AT_LEAST, RECORD_F>},
    {21, test<speed, RECORD_C::AT_MOST, RECORD_F>},
    {22, test<power, RECORD_C::AT_LEAST, RECORD_F>},
    {23, test<power, RECORD_C::AT_MOST, RECORD_F>},
    {24, offer_kind},
    {25, test<offer_years, RECORD_C::AT_LEAST, RECORD_F>},
    {26, test<offer_average_salary, RECORD_C::AT_LEAST, RECORD_F>},
    {27, test<leader_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {28, test<leader_grade, RECORD_C::AT_MOST, RECORD_F>},
    {29, test<greed_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {30, test<greed_grade, RECORD_C::AT_MOST, RECORD_F>},
    {31, test<loyalty, RECORD_C::AT_LEAST, RECORD_F>},
    {32, test<loyalty, RECORD_C::AT_MOST, RECORD_F>},
    {33, test<winner_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {34, test<winner_grade, RECORD_C::AT_MOST, RECORD_F>},
    {35, test<intelligence_grade, RECORD_C::AT_MOST, RECORD_F>},
    {36, test<intelligence_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {37, test<work_ethic_grade, RECORD_C::AT_MOST, RECORD_F>},
    {38, test<work_ethic_grade, RECORD_C::AT_LEAST, RECORD_F>},
    {39, test<offer_shortfall, RECORD_C::EQUALS, RECORD_F>},
    {40, test<offer_assessment, RECORD_C::EQUALS, RECORD_F>},
    {43, pitch_type},
    {44, test<two_strikes_ahead, RECORD_C::EQUALS, RECORD_F>},
    {45, test<two_balls_ahead, RECORD_C::EQUALS, RECORD_F>},
    {46, test<full_count, RECORD_C::EQUALS, RECORD_F>},
    {47, test<bases_loaded, RECORD_C::EQUALS, RECORD_F>},
    {48, test<first_only, RECORD_C::EQUALS, RECORD_F>},
    {49, test<first_and_second, RECORD_C::EQUALS, RECORD_F>},
    {50, test<first_and_third, RECORD_C::EQUALS, RECORD_F>},
    {51, test<second_only, RECORD_C::EQUALS, RECORD_F>},
    {52, test<second_and_third, RECORD_C::EQUALS, RECORD_F>},
    {53, test<third_only, RECORD_C::EQUALS, RECORD_F>},
    {54, test<bases_empty, RECORD_C::EQUALS, RECORD_F>},
    {55, test<flyball_depth, RECORD_C::EQUALS, RECORD_S>},
    {56, test<play_code, RECORD_C::EQUALS, RECORD_S>},
    {57, fielder_position},
    {58, test<flyball_direction, RECORD_C::EQUALS, RECORD_S>},
    {59, test<grounder_direction, RECORD_C::EQUALS, RECORD_S>},
    {60, test<balls, RECORD_C::EQUALS, RECORD_S>},
    {61, test<strikes, RECORD_C::EQUALS, RECORD_S>},
    {62, team_leads},
    {63, injury_day_to_day},
    {64, injury_days_left},
    {65, out_past_playoffs},
    {66, out_for_season},
    {68, test<series_flag, RECORD_C::EQUALS, RECORD_S>},
    {69, test<outs, RECORD_C::EQUALS, RECORD_S>},
    {70, pitch_height},
    {71, test<last_play, RECORD_C::EQUALS, RECORD_S>},
    {72, test<position, RECORD_C::EQUALS, RECORD_F>},
    {73, fewer_than_two_outs},
    {74, test<bats, RECORD_C::EQUALS, RECORD_F>},
    {75, test<throws, RECORD_C::EQUALS, RECORD_F>},
    {76, in_top_league},
    {79, velocity<RECORD_C::AT_MOST>},
    {80, hand_of_at_bat<true>},
    {81, test<inning, RECORD_C::EQUALS, RECORD_S>},
    {82, test<seventh_or_later, RECORD_C::EQUALS_BYTE, RECORD_S>},
    {83, test<lead, RECORD_C::AT_LEAST, RECORD_S>},
    {84, test<lead, RECORD_C::AT_MOST, RECORD_S>},
    {85, test<half_inning, RECORD_C::EQUALS, RECORD_S>},
    {86, test<half_inning_start, RECORD_C::EQUALS_BYTE, RECORD_S>},
    {87, hand_of_at_bat<false>},
    {88, test<batter_type, RECORD_C::EQUALS, RECORD_F>},
    {89, test<arm, RECORD_C::EQUALS, RECORD_F>},
    {92, test<tenth_or_later, RECORD_C::EQUALS_BYTE, RECORD_S>},
    {93, scouted<stuff>},
    {94, scouted<stuff_talent>},
    {95, scouted<control>},
    {96, scouted<control_talent>},
    {97, scouted<movement>},
    {98, scouted<movement_talent>},
    {99, scouted<contact>},
    {100, scouted<contact_talent>},
    {101, scouted<power_shown>},
    {102, scouted<power_talent>},
    {103, scouted<eye>},
    {104, scouted<eye_talent>},
    {105, scouted<speed_shown>},
    {106, scouted<own_position>},
};

}  // namespace

// Walks the same table for both directions, storing null to remove a test. Installing twice only
// stores the same pointers again.
void install_record_conditions(bool install)
{
    for (const CONDITION_ENTRY &entry : CONDITIONS)
        set_text_condition_test(entry.id, install ? entry.test : nullptr);
}

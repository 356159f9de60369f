// storyline_condition_tests.h - how one condition code is tested: the
// subject it reads, the value its reader takes from that subject and the
// comparison of the value with the argument. The condition table
// (storyline_vocabulary.cpp) names one test per code.
#pragma once

#include <cstdint>

#include "news/storylines/storyline_vocabulary.h"

// Turns one condition into a yes or no in two steps. A reader takes a value from the subject as a
// double, or reports that there is nothing to compare; a comparison template then sets that value
// against the int16 argument. Naming a reader as the template argument yields a plain function, so
// a table row can hold it just as it holds a hand-written test of the same signature. The subject
// has to be filled before the test is called, and the templates keep no state between calls.
class CALENDAR_DATE;
class COACH;
class DATABASE;
class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

// The subject a condition is evaluated against; an evaluator sets what its
// kind of subject gives (a player is also the person).
struct STORYLINE_CONDITION_SUBJECT {
    // The pointers are borrowed: the struct frees nothing, so the objects must outlive the test
    // call. Each starts as null and stays so unless the evaluator sets it, so a reader belongs
    // only with evaluators that supply what it reads.
    DATABASE *database = nullptr;
    PERSON *person = nullptr;
    PLAYER *player = nullptr;
    COACH *coach = nullptr;
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;
};

// What a reader found: a value to compare, or that the test fails without
// comparing (a league, city or team it needs is missing) or passes (there
// is nothing to test, such as a team's last game before its first).
enum class CONDITION_OUTCOME : uint8_t { COMPARE, FAILS, PASSES };

// Keeps the outcome apart from the value, so no number has to be reserved to mean missing; 0 and
// negative values remain ordinary results. The value counts only when the outcome is COMPARE.
struct CONDITION_VALUE {
    CONDITION_OUTCOME outcome = CONDITION_OUTCOME::COMPARE;
    // A double holds every int16 argument exactly and also lets fractions through: 2.5 is above 2,
    // below 3 and equal to neither.
    double value = 0;
};

constexpr CONDITION_VALUE condition_value(double value) { return {CONDITION_OUTCOME::COMPARE, value}; }
// Gives exactly 1 or 0, which flag relies on because it tests for equality. A raw count of 3
// passed through condition_value instead would fail a flag test for 1.
constexpr CONDITION_VALUE condition_flag(bool holds) { return condition_value(holds ? 1 : 0); }
// Makes a test and its opposite both false: equals and differs each return false on this outcome,
// whatever the argument.
constexpr CONDITION_VALUE CONDITION_FAILS = {CONDITION_OUTCOME::FAILS, 0};
// The reverse case: at_least and below both return true on this outcome. The 0 in either constant
// is a filler that is not compared.
constexpr CONDITION_VALUE CONDITION_PASSES = {CONDITION_OUTCOME::PASSES, 0};

using CONDITION_READER = CONDITION_VALUE (*)(const STORYLINE_CONDITION_SUBJECT &subject);
using CONDITION_TEST = bool (*)(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument);

// ---- The comparisons, each over one reader.
template <typename COMPARE> bool compare_condition_value(const CONDITION_VALUE &found, COMPARE compare)
{
    // Settled before compare runs, so the filler value does not meet the argument. Without this
    // step at_most with argument 5 would accept a missing team, since 0 <= 5.
    if (found.outcome != CONDITION_OUTCOME::COMPARE)
        return found.outcome == CONDITION_OUTCOME::PASSES;
    return compare(found.value);
}

// The limit itself passes: argument 30 accepts 30 and 30.5 but not 29.9. READ is fixed at compile
// time, so at_least<read_person_age> has the signature of CONDITION_TEST and needs no extra data
// at run time.
template <CONDITION_READER READ> bool at_least(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value >= argument; });
}

// The limit itself passes here too. A negative value passes every argument from 0 up, which
// matters for readers that count days or differences.
template <CONDITION_READER READ> bool at_most(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value <= argument; });
}

// Strict: argument 30 rejects 30 and accepts 30.1. For whole values it matches at_least with 31,
// but for fractions it does not, as 30.1 shows.
template <CONDITION_READER READ> bool above(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value > argument; });
}

// Strict as well. It is not simply the negation of at_least, because FAILS makes both false and
// PASSES makes both true.
template <CONDITION_READER READ> bool below(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value < argument; });
}

// Exact equality between doubles, which suits whole values such as levels, ids and flags. A
// computed 300.4 does not equal 300, so a scaled average is better tested with a range comparison.
template <CONDITION_READER READ> bool equals(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value == argument; });
}

// A value that could not be read does not count as different: FAILS gives false here, so a subject
// without the needed data is not let in by a condition that excludes one value.
template <CONDITION_READER READ> bool differs(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    return compare_condition_value(READ(subject), [argument](double value) { return value != argument; });
}

// The property, 1 when it holds and 0 when not, equals the argument: 1 asks
// for it, 0 for its absence, and any other argument never passes.
template <CONDITION_READER READ> bool flag(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    // The outcome still comes first: PASSES satisfies 1 and 0 alike, and FAILS satisfies neither.
    // Asking for absence with 0 is therefore not met by missing data.
    return equals<READ>(subject, argument);
}

// As flag, but arguments other than 0 and 1 pass.
template <CONDITION_READER READ> bool flag_or_any(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    // The short circuit skips the reader, so argument 2 passes even where READ would have reported
    // FAILS. The reader runs only for 0 and 1.
    return (argument != 0 && argument != 1) || flag<READ>(subject, argument);
}

// Argument 1 asks for the property; any other argument passes.
template <CONDITION_READER READ> bool only_with_one(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument)
{
    // Argument 0 does not ask for absence here, unlike in flag; it returns true without calling
    // READ. Changing a row from this template to flag would make its conditions with argument 0
    // stricter.
    return argument != 1 || flag<READ>(subject, 1);
}

// The property holds; the argument is not used.
template <CONDITION_READER READ> bool holds(const STORYLINE_CONDITION_SUBJECT &subject, int16_t)
{
    // Hands 1 to flag in place of the stored argument, so a condition saved with argument 0 still
    // demands the property.
    return flag<READ>(subject, 1);
}
// ---- end of the comparisons

// One row of the condition table. A costly test sums statistics lines or
// walks the schedule or a league's teams; the evaluators test it after the
// cheap ones. The storyline codes and the codes without a name have no test.
struct STORYLINE_CONDITION_ROW {
    // The same number as STORYLINE_CONDITION::code, which is written to storage; renumbering a row
    // would change the meaning of conditions already saved.
    int32_t code;
    // Points to text the row does not own, which must live as long as the row.
    const char *name;
    STORYLINE_CONDITION_FAMILY family;
    bool is_costly;
    // Either a comparison over a reader, such as at_least<read_person_age>, or a function written
    // for one code. Since some codes have no test, a caller must make sure there is one before
    // calling through the pointer.
    CONDITION_TEST test;
};

// The row of a code 1..190; null for any other.
const STORYLINE_CONDITION_ROW *find_storyline_condition_row(int32_t code);

// ---- League and world readers (storyline_league_conditions.cpp).
// Whole days from one day to another, negative when it lies before; the
// times of day are left out.
int calendar_days_from(const CALENDAR_DATE &from, const CALENDAR_DATE &to);
// The season readers come in positive and negated forms. A row built with holds ignores its
// argument, so it can ask for absence only through a negated reader; with flag, argument 0 on the
// positive reader would do.
CONDITION_VALUE read_league_in_season(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_in_offseason(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_in_spring(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_not_in_season(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_not_in_spring(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_not_in_offseason(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_year(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_has_parent(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_level(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_nation(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_days_after_allstar_game(const STORYLINE_CONDITION_SUBJECT &subject);
// The comparison sees only a signed number: at_most with argument 5 accepts -3 as readily as 3.
// Whether a day already past may satisfy a condition therefore has to be settled in the reader or
// by a second condition.
CONDITION_VALUE read_league_days_until_trading_deadline(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_league_pct_schedule_completed(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_world_year(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_world_month(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_world_day(const STORYLINE_CONDITION_SUBJECT &subject);   // of the month
CONDITION_VALUE read_world_day_of_week(const STORYLINE_CONDITION_SUBJECT &subject);

// ---- Person readers (storyline_person_conditions.cpp).
CONDITION_VALUE read_person_age(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_greed(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_loyalty(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_bmi(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_foreign(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_nation(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_person_birth_state(const STORYLINE_CONDITION_SUBJECT &subject);
// A missing place must not come back as distance 0, because 0 passes at_most for every argument
// from 0 up; CONDITION_FAILS is the outcome for that case.
CONDITION_VALUE read_person_hometown_distance(const STORYLINE_CONDITION_SUBJECT &subject);

// ---- Player readers and tests (storyline_player_conditions.cpp).
CONDITION_VALUE read_player_leadership(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_morale(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_in_feeder(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_draft_eligible(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_last_contract_year(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_active(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_secondary(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_contract_left(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_mlb_service_years(const STORYLINE_CONDITION_SUBJECT &subject);
// Takes the argument itself and returns the verdict, so it goes into a table row directly and not
// through a comparison template. A reader cannot see the argument, so a rule that depends on it
// needs this form.
bool test_player_mlb_service_max(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument);
CONDITION_VALUE read_player_season_performance(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_fa_eligible(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_free_agent(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_upcoming_fa(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_work_ethic(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_intelligence(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_desire_for_winner(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_foreign(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_nationality(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_quality(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_pro_service_years(const STORYLINE_CONDITION_SUBJECT &subject);
bool test_player_pro_service_max(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument);
CONDITION_VALUE read_player_in_minors(const STORYLINE_CONDITION_SUBJECT &subject);
// Also a complete test: the meaning of the argument is decided inside it, and the outcomes FAILS
// and PASSES play no part in what it returns.
bool test_player_position(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument);
CONDITION_VALUE read_player_is_captain(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_cancer(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_selfish(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_humble(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_fan_favorite(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_local_popularity(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_national_popularity(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_injury_proneness(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_injured(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_has_cei(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_has_ntc(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_retired(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_hall_of_famer(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_lefthanded(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_attended_college(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_major_league_team(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_waivers(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_dfa(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_trade_block(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_on_untouchable_list(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_hidden_talent(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_is_allstar(const STORYLINE_CONDITION_SUBJECT &subject);
bool test_player_year_in_college(const STORYLINE_CONDITION_SUBJECT &subject, int16_t argument);
// The argument is an int16 and ends at 32767, so the unit this reader returns decides which
// amounts a condition can express. Changing the unit would shift every stored threshold.
CONDITION_VALUE read_player_contract_value(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_has_recent_offer(const STORYLINE_CONDITION_SUBJECT &subject);

// ---- Player statistics readers (storyline_player_stats_conditions.cpp):
// this season's totals in his league.
CONDITION_VALUE read_player_innings_pitched(const STORYLINE_CONDITION_SUBJECT &subject);   // else last season's
CONDITION_VALUE read_player_at_bats(const STORYLINE_CONDITION_SUBJECT &subject);           // else last season's
CONDITION_VALUE read_player_near_hit_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_home_run_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_rbi_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_stolen_base_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_win_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_strikeout_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_player_near_save_milestone(const STORYLINE_CONDITION_SUBJECT &subject);
// An average of .300 reads as 300. Without the scale every average would lie between 0 and 1,
// where a whole-number argument cannot tell .250 from .300.
CONDITION_VALUE read_player_season_batting_avg(const STORYLINE_CONDITION_SUBJECT &subject);   // x 1000
// Stays with this season, whereas read_player_at_bats can give last season's total. A minimum
// meant to back up this season's average belongs with this reader, or last year's at bats could
// vouch for a handful of new ones.
CONDITION_VALUE read_player_season_at_bats(const STORYLINE_CONDITION_SUBJECT &subject);
// An ERA of 3.50 reads as 350, so below with argument 350 accepts 3.49 and rejects 3.50. Lower is
// better here, so a condition for good pitching uses at_most or below.
CONDITION_VALUE read_player_season_era(const STORYLINE_CONDITION_SUBJECT &subject);   // x 100
CONDITION_VALUE read_player_season_innings(const STORYLINE_CONDITION_SUBJECT &subject);

// ---- Coach, owner and personnel readers (storyline_staff_conditions.cpp).
CONDITION_VALUE read_coach_handle_veterans(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_coach_handle_rookies(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_coach_handle_players(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_coach_years_with_team(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_owner_patience(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_owner_fiscal(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_is_former_player(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_is_retired(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_team_won_last_game(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_contract_left(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_is_free_agent(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_in_feeder(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_in_minors(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_last_contract_year(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_years_in_league(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_quality(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_on_major_league_team(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_personnel_contract_value(const STORYLINE_CONDITION_SUBJECT &subject);

// ---- Team readers (storyline_team_conditions.cpp).
CONDITION_VALUE read_team_record(const STORYLINE_CONDITION_SUBJECT &subject);   // pct x 1000
CONDITION_VALUE read_team_in_playoffs(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_losing_streak(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_winning_streak(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_money_available(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_nation(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_state(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_city(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_focus(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_games_out_of_playoffs(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_days_since_last_game(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_last_game_at_home(const STORYLINE_CONDITION_SUBJECT &subject);
// Before a team's first game there is no result to test, the case CONDITION_PASSES exists for. On
// that outcome flag returns true for argument 1 and for argument 0, so conditions asking for a win
// and for a loss can both hold.
CONDITION_VALUE read_team_last_game_won(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_last_game_attendance_pct(const STORYLINE_CONDITION_SUBJECT &subject);
// Three wins in five read as 600. Over five full games the value moves in steps of 200, so
// at_least with any argument from 601 to 800 asks for four wins.
CONDITION_VALUE read_team_last_5_games_pct(const STORYLINE_CONDITION_SUBJECT &subject);   // x 1000
CONDITION_VALUE read_team_last_10_games_pct(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_last_20_games_pct(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_magic_number(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_missed_playoffs_years(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_no_championships_years(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_batting_avg(const STORYLINE_CONDITION_SUBJECT &subject);   // x 1000
// Uses a different scale from the batting average above: 4.00 reads as 400 here, while .250 reads
// as 250 there. Arguments cannot be carried over between the two.
CONDITION_VALUE read_team_era(const STORYLINE_CONDITION_SUBJECT &subject);           // x 100
CONDITION_VALUE read_team_rank_runs_scored(const STORYLINE_CONDITION_SUBJECT &subject);
CONDITION_VALUE read_team_rank_runs_allowed(const STORYLINE_CONDITION_SUBJECT &subject);

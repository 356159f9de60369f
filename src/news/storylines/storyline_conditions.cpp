// storyline_conditions.cpp - condition lists tested against the subjects
// of a storyline: each kind of subject by its evaluator, and the storyline-
// and article-level checks with their own codes.
#include "news/storylines/storyline_conditions.h"

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/ongoing_story.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_condition_tests.h"
#include "news/storylines/storyline_engine.h"
#include "utilities/calendar_date.h"

namespace {

using F = STORYLINE_CONDITION_FAMILY;
using CONDITIONS = std::vector<STORYLINE_CONDITION>;

// What an evaluator does with a code of a family.
enum class ANSWER : uint8_t { TESTS, ASKS_PERSON, PASSES };
using ANSWERS = ANSWER (*)(F family);

// A PLAYER code runs its row's own test. Every other code, even a team or league one, goes to
// check_person_condition, which tests the PERSON family and passes the rest.
ANSWER player_answers(F family) { return family == F::PLAYER ? ANSWER::TESTS : ANSWER::ASKS_PERSON; }

// Three families share this evaluator because check_slot sends coach and owner slots alike through
// check_coach_conditions.
ANSWER coach_answers(F family)
{
    return family == F::COACH || family == F::OWNER || family == F::PERSONNEL ? ANSWER::TESTS : ANSWER::ASKS_PERSON;
}

// Foreign codes pass instead of failing, so one article list can mix player and team codes and
// each is judged only at the slots it concerns.
ANSWER team_answers(F family) { return family == F::TEAM ? ANSWER::TESTS : ANSWER::PASSES; }

// This is the only evaluator that tests WORLD codes; in a team's, player's or coach's list they
// pass without effect.
ANSWER league_answers(F family) { return family == F::LEAGUE || family == F::WORLD ? ANSWER::TESTS : ANSWER::PASSES; }

ANSWER person_answers(F family) { return family == F::PERSON ? ANSWER::TESTS : ANSWER::PASSES; }

// Without a database nothing is ignored and the conditions stay in force.
bool conditions_ignored(const DATABASE *database) { return database && database->ignore_storyline_conditions; }

bool test_condition(const STORYLINE_CONDITION_SUBJECT &subject, const STORYLINE_CONDITION &condition,
                    ANSWERS answers)
{
    const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(condition.code);
    if (!row || !row->test)
        return true;   // a code outside every family, or one of the storyline's own
    // The same code can count for one subject and not for another. A TEAM code in a player's list
    // gets ASKS_PERSON here, then PASSES from person_answers, and so ends as true.
    switch (answers(row->family)) {
    case ANSWER::TESTS: return row->test(subject, condition.argument);
    // This goes one step deep at most, because person_answers never returns ASKS_PERSON.
    case ANSWER::ASKS_PERSON: return check_person_condition(subject.person, subject.database, &condition);
    case ANSWER::PASSES: break;
    }
    return true;
}

bool is_costly(const STORYLINE_CONDITION &condition)
{
    // A code without a row counts as cheap; test_condition passes it at once.
    const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(condition.code);
    return row && row->is_costly;
}

// Every condition must pass. The result is that of testing them in list
// order, since a test changes nothing another one reads; the costly ones
// come last so that a cheap failure saves them.
bool test_list(const STORYLINE_CONDITION_SUBJECT &subject, const void *object, const CONDITIONS &conditions,
               ANSWERS answers)
{
    // The order of these three checks matters: a null subject passes an empty list, but fails a
    // filled one even while the conditions are ignored.
    if (conditions.empty())
        return true;
    if (!object)
        return false;
    if (conditions_ignored(subject.database))
        return true;
    // The first round takes the cheap conditions, the second the costly ones. For cheap A, costly
    // B and cheap C the order is A, C, B, and when C fails B is never tested.
    for (const bool costly : {false, true})
        for (const STORYLINE_CONDITION &condition : conditions)
            if (is_costly(condition) == costly && !test_condition(subject, condition, answers))
                return false;
    return true;
}

// min_usage_interval_days N: the last use lies fewer than N days before the
// storyline step date.
bool usage_interval_running(const STORYLINE_CONDITION &condition, const CALENDAR_DATE &last_use)
{
    // An argument of 0 or less sets no interval, and an unset date gives no day to count from, so
    // neither holds anything back.
    if (condition.argument <= 0 || !last_use.is_set())
        return false;
    CALENDAR_DATE interval_end = last_use;
    interval_end.add_days(condition.argument);
    // For a last use on the 10th and an argument of 5 the interval ends on the 15th: the 10th to
    // the 14th still block, the 15th is free. The step date must therefore be set before
    // conditions are checked.
    return storyline_step_date().is_before(interval_end);
}

constexpr int32_t HAPPENS_ONLY_ONCE = static_cast<int32_t>(STORYLINE_CONDITION_CODE::STORYLINE_HAPPENS_ONLY_ONCE);
constexpr int32_t MIN_USAGE_INTERVAL = static_cast<int32_t>(STORYLINE_CONDITION_CODE::MIN_USAGE_INTERVAL_DAYS);

STORYLINE_SUBJECT_KIND kind_of(const STORYLINE_SUBJECT_SLOT &slot) { return get_storyline_subject_kind(slot.type); }

// The league of the first slot; null when the first slot holds no league.
LEAGUE *first_league_subject(const STORYLINE &storyline)
{
    // STORYLINE_VIEW sets the binding and nulls it again at its end, so a storyline examined
    // without a binding has no league.
    const STORYLINE_SUBJECT_SLOTS *slots = storyline.subject_binding;
    if (!slots || kind_of((*slots)[0]) != STORYLINE_SUBJECT_KIND::LEAGUE)
        return nullptr;
    // The kind check above is what permits this cast from an untyped pointer. The object may still
    // be null, which callers treat like a missing league.
    return static_cast<LEAGUE *>((*slots)[0].object);
}

// The first team subject exists and a human manager runs it.
bool has_human_team_subject(const DATABASE *database, const STORYLINE &storyline)
{
    if (!database || !storyline.subject_binding)
        return false;
    // The loop returns at the first team slot whatever the outcome, so a human-run team in a later
    // slot does not help.
    for (const STORYLINE_SUBJECT_SLOT &slot : *storyline.subject_binding) {
        if (kind_of(slot) != STORYLINE_SUBJECT_KIND::TEAM)
            continue;
        const TEAM *team = static_cast<const TEAM *>(slot.object);
        // A nonzero human_id is not enough; the database must also find a manager under it.
        return team && team->human_id != 0 && database->get_human_manager(team->human_id);
    }
    return false;
}

bool check_slot(DATABASE *database, const STORYLINE_SUBJECT_SLOT &slot, const CONDITIONS &conditions)
{
    switch (kind_of(slot)) {
    case STORYLINE_SUBJECT_KIND::PLAYER:
        // The untyped pointer is taken as a PERSON first and only then cast down to PLAYER. A
        // direct cast to PLAYER would skip any offset between the two types.
        return check_player_conditions(database, static_cast<PLAYER *>(static_cast<PERSON *>(slot.object)),
                                       conditions);
    case STORYLINE_SUBJECT_KIND::COACH:
    case STORYLINE_SUBJECT_KIND::OWNER:
        return check_coach_conditions(database, static_cast<COACH *>(static_cast<PERSON *>(slot.object)),
                                      conditions);
    case STORYLINE_SUBJECT_KIND::TEAM:
        return check_team_conditions(database, static_cast<TEAM *>(slot.object), conditions);
    case STORYLINE_SUBJECT_KIND::LEAGUE:
        return check_league_conditions(database, static_cast<LEAGUE *>(slot.object), conditions);
    // An unused slot passes, so a storyline need not fill all its slots.
    case STORYLINE_SUBJECT_KIND::NONE:
        break;
    }
    return true;
}

}  // namespace

bool check_player_conditions(DATABASE *database, PLAYER *player, const CONDITIONS &conditions)
{
    STORYLINE_CONDITION_SUBJECT subject;
    subject.database = database;
    // One object is set under two pointers: the player tests read player, while codes handed on to
    // check_person_condition use person.
    subject.person = player;
    subject.player = player;
    return test_list(subject, player, conditions, player_answers);
}

bool check_team_conditions(DATABASE *database, TEAM *team, const CONDITIONS &conditions)
{
    STORYLINE_CONDITION_SUBJECT subject;
    subject.database = database;
    subject.team = team;
    return test_list(subject, team, conditions, team_answers);
}

bool check_league_conditions(DATABASE *database, LEAGUE *league, const CONDITIONS &conditions)
{
    STORYLINE_CONDITION_SUBJECT subject;
    subject.database = database;
    subject.league = league;
    return test_list(subject, league, conditions, league_answers);
}

bool check_coach_conditions(DATABASE *database, COACH *coach, const CONDITIONS &conditions)
{
    STORYLINE_CONDITION_SUBJECT subject;
    subject.database = database;
    subject.person = coach;
    subject.coach = coach;
    return test_list(subject, coach, conditions, coach_answers);
}

bool check_person_condition(PERSON *person, DATABASE *database, const STORYLINE_CONDITION *condition)
{
    // These checks repeat part of test_list because this function can also be called directly for
    // a single condition.
    if (!person || !condition)
        return false;
    if (conditions_ignored(database))
        return true;
    STORYLINE_CONDITION_SUBJECT subject;
    subject.database = database;
    subject.person = person;
    return test_condition(subject, *condition, person_answers);
}

bool check_storyline_conditions(DATABASE *database, const STORYLINE &storyline, const CALENDAR_DATE &last_start_date,
                                const CONDITIONS &conditions)
{
    // Also without conditions: a question nobody can answer would keep its
    // story waiting for a reply for ever.
    if (storyline.is_interactive && !has_human_team_subject(database, storyline))
        return false;
    if (conditions.empty())
        return true;
    // The league is required as soon as there is any condition, even one that only concerns the
    // storyline's own usage.
    LEAGUE *league = first_league_subject(storyline);
    if (!league)
        return false;
    // These two codes look at the storyline's history, not the league. They are tested ahead of
    // check_league_conditions, where the ignore flag is read, so that flag does not lift them.
    for (const STORYLINE_CONDITION &condition : conditions) {
        // Only the argument 1 arms this code; with 0 a used storyline may start again.
        if (condition.code == HAPPENS_ONLY_ONCE && condition.argument == 1 && storyline.usage_count != 0)
            return false;
        if (condition.code == MIN_USAGE_INTERVAL && usage_interval_running(condition, last_start_date))
            return false;
    }
    // The full list is passed on, the storyline's own codes included, since test_condition passes
    // a code whose row has no test.
    return check_league_conditions(database, league, conditions);
}

bool check_article_conditions(DATABASE *database, const STORYLINE &storyline, const CALENDAR_DATE &last_used_date,
                              const CONDITIONS &conditions)
{
    if (conditions.empty())
        return true;
    if (!first_league_subject(storyline))
        return false;
    for (const STORYLINE_CONDITION &condition : conditions)
        if (condition.code == MIN_USAGE_INTERVAL && usage_interval_running(condition, last_used_date))
            return false;
    // The binding can be dereferenced here because first_league_subject returns null without one,
    // and that case has already failed.
    for (const STORYLINE_SUBJECT_SLOT &slot : *storyline.subject_binding)
        if (!check_slot(database, slot, conditions))
            return false;
    return true;
}

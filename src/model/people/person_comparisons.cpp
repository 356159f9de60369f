// person_comparisons.cpp - how persons order by name and personal data.
#include "model/people/person_comparisons.h"

#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/people/statistic_code_comparators.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/text_services.h"

namespace {

// Compares two persons by name, id, league level or a personal value, as untyped callbacks for
// sorting lists, and fetches the texts that other list orders use. The personal-data callbacks are
// generated from the table in the header; on equal keys they fall back to the name order, which
// itself falls back to the id. A null element compares equal to anything. The cast here is
// unchecked, so the list elements must point to the PERSON itself.
const PERSON *as_person(const void *element) { return static_cast<const PERSON *>(element); }

int32_t birth_date_key(const PERSON &person)
{
    const CALENDAR_DATE &date = person.date_of_birth;
    // 4 July 1998 becomes 19980704. Month and day each stay below 100, so they never spill into
    // the next part and the number order is the date order.
    return static_cast<int32_t>(date.year) * 10000 + date.month * 100 + date.day;
}

int league_level(const PERSON &person)
{
    const DATABASE *database = app_state.database;
    // The league is found through the team's league_id, not the person's own, and any missing link
    // on the way ends in level 0.
    const TEAM *team = database && person.team_id > 0 ? database->get_team(person.team_id) : nullptr;
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    return league ? league->league_level : 0;
}

}   // namespace

int compare_persons_by_name(const PERSON *a, const PERSON *b, bool descending)
{
    if (!a || !b)
        return 0;
    int order = compare_text_accent_folded(a->get_last_name(), b->get_last_name(), true);
    if (order == 0)
        order = compare_text_accent_folded(a->get_first_name(), b->get_first_name(), true);
    if (order != 0)
        return descending ? -order : order;
    // The flag is deliberately not applied here: only the name result is negated above. Persons 5
    // and 9 with the same name come as 9, 5 in both directions.
    return compare_values(a->player_id, b->player_id, false);
}

int16_t compare_persons_by_name(const void *a, const void *b, intptr_t descending)
{
    // A nonzero flag means Z to A here, while in the manager order below it means A to Z.
    return static_cast<int16_t>(compare_persons_by_name(as_person(a), as_person(b), descending != 0));
}

int16_t compare_persons_by_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(compare_values(as_person(a)->player_id, as_person(b)->player_id, ascending != 0));
}

int16_t compare_human_managers_by_name(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // A missing last-name entry reads as the empty text, the smallest name.
    const int bytes = std::strcmp(as_person(a)->get_last_name(), as_person(b)->get_last_name());
    // Only the sign of strcmp is meaningful, so it is turned into a pair of 0 and 1 that
    // compare_values can order by the flag. "Adams" against "Baker" compares 0 with 1, which puts
    // Baker first with a flag of 0.
    if (bytes != 0)
        return static_cast<int16_t>(compare_values(bytes > 0 ? 1 : 0, bytes < 0 ? 1 : 0, ascending != 0));
    return compare_persons_by_id(a, b, ascending);
}

int16_t compare_persons_by_league_level(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // There is no tie-break: persons of the same level compare equal, and their order is left to
    // the sort.
    return static_cast<int16_t>(compare_values(league_level(*as_person(a)), league_level(*as_person(b)), ascending != 0));
}

// The key is pasted in as an expression that uses the name person, so the lambda's parameter must
// keep that name. The tie-break passes the same flag on, where it means descending: with 0, larger
// keys come first and equal ones run A to Z; with 1, smaller keys come first and equal ones run Z
// to A.
#define KVRN_DEFINE_PERSON_COMPARATOR(name, key)                                                                  \
    int16_t name(const void *a, const void *b, intptr_t ascending)                                                \
    {                                                                                                             \
        if (!a || !b)                                                                                             \
            return 0;                                                                                             \
        const auto key_of = [](const PERSON &person) { return key; };                                             \
        const int order = compare_values(key_of(*as_person(a)), key_of(*as_person(b)), ascending != 0);           \
        return static_cast<int16_t>(order != 0 ? order                                                            \
                                               : compare_persons_by_name(as_person(a), as_person(b), ascending != 0)); \
    }
KVRN_PERSON_DATA_COMPARATORS(KVRN_DEFINE_PERSON_COMPARATOR)
#undef KVRN_DEFINE_PERSON_COMPARATOR

void get_person_sort_text(const PERSON &person, PERSON_TEXT kind, std::string *text)
{
    // Cleared before any return, so that a reused buffer never keeps the previous person's text.
    text->clear();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    const char *value = "";
    switch (kind) {
    case PERSON_TEXT::NATION_NAME:
        if (database->world)
            value = database->world->get_nation_name(person.nation_id);
        break;
    case PERSON_TEXT::TEAM_NAME:
        value = person.team_id > 0 ? database->get_team_name(person.team_id, false).c_str() : "";
        break;
    case PERSON_TEXT::TEAM_ABBREVIATION:
        value = person.team_id > 0 ? database->get_team_abbr(person.team_id).c_str() : "";
        break;
    case PERSON_TEXT::LEAGUE_NAME: value = database->get_league_name(person.league_id).c_str(); break;
    case PERSON_TEXT::LEAGUE_ABBREVIATION: value = database->get_league_abbr(person.league_id).c_str(); break;
    }
    // Only a text that is exactly one blank or one dash counts as a filler; a name that merely
    // contains one is kept. A null value leaves the text empty.
    if (value && std::strcmp(value, " ") != 0 && std::strcmp(value, "-") != 0)
        text->assign(value);
}

// geography_comparisons.cpp - how nations and cities order by each key.
#include "model/world/geography_comparisons.h"

#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/text_services.h"

namespace {

// Orders nations, cities and other named records for sorting. compare_nations and compare_cities
// hold the ascending order for each key, and the list comparators further down cast untyped
// elements, apply the flag as a direction and narrow the result to int16_t. Name and state orders
// of cities have their own path through fold_city_names, because their last tie on id must ignore
// the direction. A missing record compares equal to whatever it is compared with.
template <typename T> int compare_numbers(T left, T right)
{
    return left < right ? -1 : left > right ? 1 : 0;
}

// A missing text is the empty text, the smallest: a nameless record
// between two others must not leave those two out of order.
int compare_folded(const VOND_STRING &left, const VOND_STRING &right)
{
    return compare_text_accent_folded(left.c_str(), right.c_str(), true);
}

// Reduces the result to -1, 0 or 1, so that it can be negated and narrowed to int16_t without
// losing its sign. A raw difference of 65536, for instance, would narrow to 0 and read as equal.
int compare_exact(const VOND_STRING &left, const VOND_STRING &right)
{
    const int order = left.compare(right);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// These casts check nothing: the list must really hold pointers to the type the comparator
// expects.
const NATION *as_nation(const void *element) { return static_cast<const NATION *>(element); }
const CITY *as_city(const void *element) { return static_cast<const CITY *>(element); }
const GEOGRAPHIC_BASE *as_place(const void *element) { return static_cast<const GEOGRAPHIC_BASE *>(element); }

// Texts A to Z with a flag of 0; numbers larger first with a flag of 0.
template <NATION_SORT_KEY KEY, bool TEXT> int16_t compare_nations_by(const void *a, const void *b, intptr_t flag)
{
    // For populations 5 and 9 with a flag of 0, the ascending order is -1 and TEXT is false, so
    // the result is turned to 1 and the 9 goes first. With texts the same flag leaves the order as
    // it is.
    const bool ascending = TEXT ? flag == 0 : flag != 0;
    return static_cast<int16_t>(compare_nations_in_order(as_nation(a), as_nation(b), KEY, ascending));
}

// A flag of 0 means descending here, so the larger latitude or longitude comes first.
template <CITY_SORT_KEY KEY> int16_t compare_cities_by(const void *a, const void *b, intptr_t flag)
{
    return static_cast<int16_t>(compare_cities_in_order(as_city(a), as_city(b), KEY, flag != 0));
}

// Folded name order; equal names put the larger id first either way.
int fold_city_names(const CITY *left, const CITY *right, intptr_t flag)
{
    if (!left || !right)
        return 0;
    const int order = compare_folded(left->name, right->name);
    if (order != 0)
        return flag != 0 ? -order : order;
    // The arguments are swapped and the flag is left out on purpose of the tie rule: ids 4 and 9
    // give 1, which puts 9 first in both directions. compare_cities breaks the same tie the other
    // way, smaller id first.
    return compare_numbers(right->id, left->id);
}

// Returns a reference, so the empty text has to be static to outlive the call. A nation without a
// continent therefore sorts before those whose continent has a name.
const VOND_STRING &continent_name(const NATION &nation)
{
    static const VOND_STRING none;
    return nation.continent ? nation.continent->name : none;
}

}   // namespace

int compare_nations(const NATION *left, const NATION *right, NATION_SORT_KEY key)
{
    if (!left || !right)
        return 0;
    switch (key) {
    case NATION_SORT_KEY::SHORT_NAME:
        return compare_folded(left->short_name, right->short_name);
    case NATION_SORT_KEY::ABBREVIATION:
        return compare_exact(left->abbreviation, right->abbreviation);
    case NATION_SORT_KEY::CONTINENT_NAME:
        return compare_exact(continent_name(*left), continent_name(*right));
    case NATION_SORT_KEY::POPULATION:
        return compare_numbers(left->population, right->population);
    case NATION_SORT_KEY::CITY_COUNT:
        return compare_numbers(left->cities.size(), right->cities.size());
    case NATION_SORT_KEY::POOL_PLAYER_COUNT:
        return compare_numbers(left->amateur_pool.size(), right->amateur_pool.size());
    case NATION_SORT_KEY::QUALITY_TOTAL:
        return compare_numbers(left->quality_total, right->quality_total);
    // Equal qualities fall back to the short name, so the order of tied nations does not depend on
    // where they stood before the sort, unless their names match as well.
    case NATION_SORT_KEY::BASEBALL_QUALITY: {
        const int order = compare_numbers(left->baseball_quality, right->baseball_quality);
        return order != 0 ? order : compare_folded(left->short_name, right->short_name);
    }
    case NATION_SORT_KEY::DEMONYM:
        return compare_exact(left->demonym, right->demonym);
    case NATION_SORT_KEY::LEAGUE_COUNT:
        return compare_numbers(left->league_count, right->league_count);
    case NATION_SORT_KEY::TEAM_COUNT:
        return compare_numbers(left->team_count, right->team_count);
    case NATION_SORT_KEY::PLAYER_COUNT:
        return compare_numbers(left->player_count, right->player_count);
    }
    // Reached only with a key value outside the cases above, which makes the two records equal.
    return 0;
}

int compare_cities(const CITY *left, const CITY *right, CITY_SORT_KEY key)
{
    if (!left || !right)
        return 0;
    switch (key) {
    case CITY_SORT_KEY::NAME: {
        const int order = compare_folded(left->name, right->name);
        return order != 0 ? order : compare_numbers(left->id, right->id);
    }
    case CITY_SORT_KEY::STATE_NAME: {
        if (!left->state || !right->state) {
            // False is smaller than true, so a city without a state gives -1 against one that has
            // a state. When both lack one the result is 0 and the name decides below.
            const int order = compare_numbers(left->state != nullptr, right->state != nullptr);
            if (order != 0)
                return order;
        } else {
            const int order = compare_folded(left->state->name, right->state->name);
            if (order != 0)
                return order;
        }
        // Goes one level deep only, since the NAME case does not call back. It also brings in the
        // tie on id.
        return compare_cities(left, right, CITY_SORT_KEY::NAME);
    }
    case CITY_SORT_KEY::POPULATION:
        return compare_numbers(left->population, right->population);
    case CITY_SORT_KEY::LATITUDE:
        return compare_numbers(left->latitude, right->latitude);
    case CITY_SORT_KEY::LONGITUDE:
        return compare_numbers(left->longitude, right->longitude);
    }
    return 0;
}

int16_t compare_nations_by_short_name(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::SHORT_NAME, true>(a, b, flag);
}

int16_t compare_nations_by_abbreviation(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::ABBREVIATION, true>(a, b, flag);
}

int16_t compare_nations_by_demonym(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::DEMONYM, true>(a, b, flag);
}

int16_t compare_nations_by_continent_name(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::CONTINENT_NAME, true>(a, b, flag);
}

int16_t compare_nations_by_population(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::POPULATION, false>(a, b, flag);
}

int16_t compare_nations_by_count_a(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::CITY_COUNT, false>(a, b, flag);
}

int16_t compare_nations_by_count_b(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::POOL_PLAYER_COUNT, false>(a, b, flag);
}

int16_t compare_nations_by_count_c(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::QUALITY_TOTAL, false>(a, b, flag);
}

// The direction is applied after the tie is broken, so it turns the short names too. With a flag
// of 0 and equal quality, "Japan" comes before "Cuba".
int16_t compare_nations_by_baseball_quality(const void *a, const void *b, intptr_t flag)
{
    return compare_nations_by<NATION_SORT_KEY::BASEBALL_QUALITY, false>(a, b, flag);
}

int16_t compare_cities_by_name(const void *a, const void *b, intptr_t flag)
{
    return static_cast<int16_t>(fold_city_names(as_city(a), as_city(b), flag));
}

// Follows the same steps as the STATE_NAME key, but does not call compare_cities and negate the
// result, because that would also turn the tie on id.
int16_t compare_cities_by_region_name(const void *a, const void *b, intptr_t flag)
{
    const CITY *left = as_city(a);
    const CITY *right = as_city(b);
    if (!left || !right)
        return 0;
    int order = 0;
    if (!left->state || !right->state)
        order = compare_numbers(left->state != nullptr, right->state != nullptr);
    else
        order = compare_folded(left->state->name, right->state->name);
    // Only the state part is turned here. fold_city_names applies the flag itself, so its result
    // must not be negated a second time.
    if (order != 0)
        return static_cast<int16_t>(flag != 0 ? -order : order);
    return static_cast<int16_t>(fold_city_names(left, right, flag));
}

int16_t compare_cities_by_latitude(const void *a, const void *b, intptr_t flag)
{
    return compare_cities_by<CITY_SORT_KEY::LATITUDE>(a, b, flag);
}

int16_t compare_cities_by_longitude(const void *a, const void *b, intptr_t flag)
{
    return compare_cities_by<CITY_SORT_KEY::LONGITUDE>(a, b, flag);
}

// Compares the name field of the shared base, so a nation is placed by its name and not by its
// short_name. Equal names give 0, with no tie on id.
int16_t compare_geography_by_name(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const int order = compare_folded(as_place(a)->name, as_place(b)->name);
    return static_cast<int16_t>(flag != 0 ? -order : order);
}

int16_t compare_geography_by_population(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const int order = compare_numbers(as_place(a)->population, as_place(b)->population);
    // The sign is the reverse of the name comparators: a flag of 0 negates the ascending order,
    // which brings the larger population to the front.
    return static_cast<int16_t>(flag != 0 ? order : -order);
}

// Uses the exact comparison, not the folded one, so case matters: in byte order "Zulu" comes
// before "arabic".
int16_t compare_languages_by_name(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const int order = compare_exact(static_cast<const WORLD_LANGUAGE *>(a)->name,
                                    static_cast<const WORLD_LANGUAGE *>(b)->name);
    return static_cast<int16_t>(flag != 0 ? -order : order);
}

int16_t compare_parks_by_name(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const int order = compare_exact(static_cast<const PARK *>(a)->name, static_cast<const PARK *>(b)->name);
    return static_cast<int16_t>(flag != 0 ? -order : order);
}

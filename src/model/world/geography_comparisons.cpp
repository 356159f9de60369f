// geography_comparisons.cpp - how nations and cities order by each key.
#include "model/world/geography_comparisons.h"

#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "platform/text_services.h"

namespace {

template <typename T> int compare_numbers(T left, T right)
{
    return left < right ? -1 : left > right ? 1 : 0;
}

int compare_folded(const VOND_STRING &left, const VOND_STRING &right)
{
    if (left.is_empty() || right.is_empty())
        return 0;
    return compare_text_accent_folded(left.c_str(), right.c_str(), true);
}

int compare_exact(const VOND_STRING &left, const VOND_STRING &right)
{
    if (left.is_empty() || right.is_empty())
        return 0;
    return left.compare(right);
}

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
    case NATION_SORT_KEY::BASEBALL_QUALITY: {
        const int order = compare_numbers(left->baseball_quality, right->baseball_quality);
        return order != 0 ? order : compare_folded(left->short_name, right->short_name);
    }
    case NATION_SORT_KEY::DEMONYM:
        return compare_exact(left->demonym, right->demonym);
    }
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
            const int order = compare_numbers(left->state != nullptr, right->state != nullptr);
            if (order != 0)
                return order;
        } else {
            const int order = compare_folded(left->state->name, right->state->name);
            if (order != 0)
                return order;
        }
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

// league_rating_scales.cpp - the rating scales of every league.
#include "model/world/league_rating_scales.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/world/world.h"

namespace {

std::vector<int64_t> list_entries(const OWNED_PTRARRAY<LEAGUE_VALUE> &list)
{
    std::vector<int64_t> entries;
    entries.reserve(static_cast<size_t>(list.count()));
    for (int32_t i = 0; i < list.count(); ++i)
        if (const LEAGUE_VALUE *entry = list.get(i))
            entries.push_back((static_cast<int64_t>(entry->position) << 32) | static_cast<uint32_t>(entry->value));
    return entries;
}

LEAGUE_RATING_SCALES scales_of(const LEAGUE &league)
{
    LEAGUE_RATING_SCALES scales;
    std::copy(std::begin(league.value_grade_table), std::end(league.value_grade_table), scales.value_grade_table);
    std::copy(std::begin(league.value_table_b), std::end(league.value_table_b), scales.value_table_b);
    std::copy(std::begin(league.potential_grade_table), std::end(league.potential_grade_table),
              scales.potential_grade_table);
    std::copy(std::begin(league.stats_value_table), std::end(league.stats_value_table), scales.stats_value_table);
    std::copy(std::begin(league.avg_rating_fielding), std::end(league.avg_rating_fielding), scales.fielding);
    const int32_t averages[] = {league.avg_rating_contact,    league.avg_rating_gap,   league.avg_rating_power,
                                league.avg_rating_eye,        league.avg_rating_strikeouts,
                                league.avg_rating_stuff,      league.avg_rating_movement,
                                league.avg_rating_control,    league.avg_rating_overall};
    std::copy(std::begin(averages), std::end(averages), scales.averages);
    scales.babip = league.avg_rating_babip;
    scales.age = league.avg_rating_age;
    scales.average_a = league.league_average_a;
    scales.average_b = league.league_average_b;
    scales.values = list_entries(league.league_values);
    scales.potential_values = list_entries(league.league_potential_values);
    return scales;
}

}   // namespace

void recalc_league_rating_scales(WORLD *world)
{
    if (!world)
        return;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i); league && !league->league_inactive)
            league->compute_average_ratings();
}

std::vector<LEAGUE_RATING_SCALES> take_league_rating_scales(const WORLD *world)
{
    std::vector<LEAGUE_RATING_SCALES> scales;
    if (!world)
        return scales;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (const LEAGUE *league = world->leagues.get(i))
            scales.push_back(scales_of(*league));
    return scales;
}

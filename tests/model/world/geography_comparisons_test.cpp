// geography_comparisons_test.cpp - nations and cities as list comparators:
// names A to Z with a flag of 0, nameless records in one place, equal city
// names by the larger id.
#include "model/world/geography_comparisons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"

namespace {

// Runs the name and population comparators over small lists and checks the order they give. The
// helper copies the record pointers into a PTRARRAY of its own, sorts that with a comparator and
// flag, and returns the ids in sorted order, so a test compares plain numbers and can reuse its
// input. Name comparators run A to Z at flag 0 and the other way at 1.
template <typename RECORD> std::vector<int32_t> sorted(const std::vector<RECORD *> &records, PTRARRAY::COMPARE compare,
                                                       intptr_t flag)
{
    PTRARRAY list;
    for (RECORD *record : records)
        list.add(record);
    list.sort(compare, flag);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count(); ++i)
        ids.push_back(list.get_as<RECORD>(i)->id);
    return ids;
}

TEST(GeographyComparisons, ANamelessNationSortsAsTheEmptyNameInEveryInputOrder)
{
    // It once compared equal to every nation and left the others unordered.
    std::vector<std::unique_ptr<NATION>> nations;
    // Ids follow the input order from 1, so the nameless nation is 2. Arcadia's accented first
    // byte is larger than 'B', yet it must land before Borland, which plain byte order would not
    // do.
    for (const char *name : {"Borland", "", "\xC1rcadia"}) {
        nations.push_back(std::make_unique<NATION>());
        nations.back()->id = static_cast<int32_t>(nations.size());
        nations.back()->short_name.set(name);
    }
    std::vector<NATION *> input = {nations[0].get(), nations[1].get(), nations[2].get()};
    // next_permutation stops after the highest order, so the pointers must start in ascending
    // order for the loop to reach all six arrangements.
    std::sort(input.begin(), input.end());
    do {
        ASSERT_EQ(sorted(input, compare_nations_by_short_name, 0), (std::vector<int32_t>{2, 3, 1}));
        ASSERT_EQ(sorted(input, compare_nations_by_short_name, 1), (std::vector<int32_t>{1, 3, 2}));
    } while (std::next_permutation(input.begin(), input.end()));

    nations[0]->population = 5;
    nations[2]->population = 9;
    // For population, flag 0 means largest first: 9, then 5, then the nation whose population was
    // not set.
    EXPECT_EQ(sorted(input, compare_nations_by_population, 0), (std::vector<int32_t>{3, 1, 2}));
}

TEST(GeographyComparisons, EqualCityNamesPutTheLargerIdFirstEitherWay)
{
    std::vector<std::unique_ptr<CITY>> cities;
    for (const char *name : {"Oskar", "oskar", "Alder"}) {
        cities.push_back(std::make_unique<CITY>());
        cities.back()->id = static_cast<int32_t>(cities.size());
        cities.back()->name.set(name);
    }
    const std::vector<CITY *> input = {cities[0].get(), cities[1].get(), cities[2].get()};
    // "Oskar" and "oskar" tie when case is ignored, so id 2 precedes id 1 under both flags; the
    // flag only moves Alder from the front to the back.
    EXPECT_EQ(sorted(input, compare_cities_by_name, 0), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(sorted(input, compare_cities_by_name, 1), (std::vector<int32_t>{2, 1, 3}));
}

TEST(GeographyComparisons, ParksAndLanguagesByExactName)
{
    PARK parks[3];
    parks[0].name.set("fenway");
    parks[1].name.set("Fenway");
    PTRARRAY list;
    for (PARK &park : parks)
        list.add(&park);
    list.sort(compare_parks_by_name, 0);
    EXPECT_EQ(list.get(0), &parks[2]);   // no name: the empty text first
    EXPECT_EQ(list.get(1), &parks[1]);   // byte order: capitals first
    list.sort(compare_parks_by_name, 1);
    EXPECT_EQ(list.get(0), &parks[0]);

    WORLD_LANGUAGE languages[2];
    languages[0].name.set("Spanish");
    languages[1].name.set("English");
    // Called directly, the comparator shows its sign: positive puts Spanish after English, and
    // flag 1 turns that round.
    EXPECT_GT(compare_languages_by_name(&languages[0], &languages[1], 0), 0);
    EXPECT_LT(compare_languages_by_name(&languages[0], &languages[1], 1), 0);
}

}   // namespace

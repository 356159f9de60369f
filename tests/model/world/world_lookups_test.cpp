// world_lookups_test.cpp - finding leagues and nations, the caches behind
// them, random nations, adds and the nation flags.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/image.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

// The world takes ownership, so the plain pointer is taken before the move and stays good while
// the nation is in the list. An id of 0 asks the world to give one; another id is kept as it is.
// Name and short name are the same, so sorting by short name sorts by the name passed in.
NATION *add_nation(WORLD &world, int32_t id, const char *name, int32_t quality = 0)
{
    auto nation = std::make_unique<NATION>();
    nation->id = id;
    nation->name.set(name);
    nation->short_name.set(name);
    nation->baseball_quality = quality;
    nation->quality_total = quality;   // plain weights for the draws
    NATION *added = nation.get();
    EXPECT_TRUE(world.add_nation(std::move(nation)));
    return added;
}

// Puts the league straight into the list and touches no cache, so the tests see how get_league
// itself notices a changed list.
LEAGUE *add_league(WORLD &world, int32_t league_id)
{
    auto league = std::make_unique<LEAGUE>();
    league->league_id = league_id;
    LEAGUE *added = league.get();
    world.leagues.add(std::move(league));
    return added;
}

}   // namespace

TEST(WorldLeagues, CacheHoldsIdsBelow200)
{
    WORLD world(nullptr);
    LEAGUE *five = add_league(world, 5);
    LEAGUE *high = add_league(world, 250);
    EXPECT_EQ(world.get_league(-1), nullptr);
    EXPECT_EQ(world.get_league(7), nullptr);
    // A miss leaves the slot null, so a league 7 added later can still be found.
    EXPECT_EQ(world.league_cache[7], nullptr);

    EXPECT_EQ(world.get_league(5), five);
    // The slot for 5 still points at this league, so asking for 5 returns it although its id is
    // now 6. Code that renumbers or removes a league has to clear the slot itself.
    five->league_id = 6;   // the cache answers without looking again
    EXPECT_EQ(world.get_league(5), five);
    EXPECT_EQ(world.league_cache[5], five);

    EXPECT_EQ(world.get_league(250), high);
    // The id is above the cached range, so the list is searched on each call: 250 is gone at once
    // and 251 is found without any clearing.
    high->league_id = 251;   // never cached: the next call searches again
    EXPECT_EQ(world.get_league(250), nullptr);
    EXPECT_EQ(world.get_league(251), high);
}

TEST(WorldLeagues, AMissOfLeagueZeroLastsUntilTheListChanges)
{
    WORLD world(nullptr);
    add_league(world, 5);
    EXPECT_EQ(world.get_league(0), nullptr);
    // A miss for league 0 is remembered in this flag, which saves searching the list again while
    // it stays unchanged.
    EXPECT_EQ(world.no_league_zero_known, 1);
    // Each change of the list looks again.
    LEAGUE *zero = add_league(world, 0);
    // The helper only added to the list, so the remembered miss has to give way because the list
    // changed, not because somebody reset the flag.
    EXPECT_EQ(world.get_league(0), zero);
    // Deleting a league clears the cache, as the database's delete does.
    world.leagues.remove(1);
    world.league_cache[0] = nullptr;
    EXPECT_EQ(world.get_league(0), nullptr);
    LEAGUE *another = add_league(world, 0);
    EXPECT_EQ(world.get_league(0), another);
}

TEST(WorldNations, IdLookupBySearchAndBinarySearch)
{
    WORLD world(nullptr);
    // Added out of order on purpose, so the first lookup has to work on an unsorted list and the
    // later ones on a sorted one.
    for (int32_t id : {4, 17, 2, 9, 30})
        add_nation(world, id, "N");
    EXPECT_EQ(world.get_nation(9)->id, 9);
    world.sort_nations_by_id();
    ASSERT_EQ(world.nations_sorted_by_id, 1);
    for (int32_t id : {4, 17, 2, 9, 30})
        EXPECT_EQ(world.get_nation(id)->id, id);
    // Covers the ways a binary search can miss in 2, 4, 9, 17, 30: below the first, between 2 and
    // 4, above the last, and a negative id.
    for (int32_t id : {0, 3, 31, -1})
        EXPECT_EQ(world.get_nation(id), nullptr);
    // Sorting by another key has to drop the flag. If it stayed at 1, the next lookup would run a
    // binary search over a list no longer kept in id order.
    world.sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    EXPECT_EQ(world.nations_sorted_by_id, 0);
    EXPECT_EQ(world.get_nation(30)->id, 30);
    // Five nations take positions 0 to 4, so 5 is the first position past the end.
    EXPECT_EQ(world.get_nation_at(5), nullptr);
    EXPECT_EQ(world.get_nation_at(-1), nullptr);
}

TEST(WorldNations, UsaIsFoundByNameWhenNotFirst)
{
    WORLD world(nullptr);
    add_nation(world, 1, "Mexico");
    // Has the right name but not the flag, and is listed before the nation that has both. The
    // answer has to be 3, so the flag counts for more than the list order.
    add_nation(world, 2, "United States");
    NATION *usa = add_nation(world, 3, "United States");
    usa->this_is_the_usa = 1;
    EXPECT_EQ(world.get_usa_nation_id(), 3);
    EXPECT_EQ(world.get_nation_id_by_name("united states"), 3);
    EXPECT_EQ(world.usa_found, 1);
    EXPECT_EQ(world.get_nation_id_by_name("UNITED STATES"), 3);
    EXPECT_EQ(world.get_nation_id_by_name("mexico"), 1);
    // 0 means that no nation was found. An empty name, a null pointer and an unknown name all end
    // there.
    EXPECT_EQ(world.get_nation_id_by_name(""), 0);
    EXPECT_EQ(world.get_nation_id_by_name(nullptr), 0);
    EXPECT_EQ(world.get_nation_id_by_name("Atlantis"), 0);
}

TEST(WorldNations, UsaSeedFallsBackToTheNames)
{
    // No nation here has the USA flag set, so the names decide. In the first case the full name
    // wins, in the second a name that merely contains it is enough, and in the third nothing fits
    // and no nation is seeded.
    const struct {
        const char *names[3];
        int32_t seeded_id;
    } cases[] = {
        {{"Canada", "The United States", "United States Minor Islands"}, 2},
        {{"Canada", "United States Minor Islands", "Peru"}, 2},
        {{"Canada", "Peru", "Chile"}, 0},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.names[1]);
        WORLD world(nullptr);
        for (int32_t i = 0; i < 3; ++i)
            add_nation(world, i + 1, entry.names[i]);
        // Asking for any name triggers the seeding, here one that is not the USA.
        EXPECT_EQ(world.get_nation_id_by_name("Canada"), 1);
        EXPECT_EQ(world.usa_found, entry.seeded_id ? 1 : 0);
        if (entry.seeded_id) {
            // The seeded nation stands at the front of the index although Canada was the one asked
            // for.
            EXPECT_EQ(world.nation_index.front()->id, entry.seeded_id);
        }
    }
}

TEST(WorldNations, NameIndexHoldsTwentyNations)
{
    WORLD world(nullptr);
    char name[16];
    for (int32_t id = 1; id <= 25; ++id) {
        std::snprintf(name, sizeof name, "Nation %d", id);
        add_nation(world, id, name);
    }
    // The first 20 lookups fill the index. The 21st is still answered, from the list, but is not
    // entered.
    for (int32_t id = 1; id <= 21; ++id) {
        std::snprintf(name, sizeof name, "nation %d", id);
        EXPECT_EQ(world.get_nation_id_by_name(name), id);
    }
    EXPECT_EQ(world.nation_index.size(), 20u);
    EXPECT_EQ(world.nation_index.back()->id, 20);
    // Asking again for a nation outside the full index neither fails nor pushes another one out.
    EXPECT_EQ(world.get_nation_id_by_name("Nation 21"), 21);
    EXPECT_EQ(world.nation_index.size(), 20u);
}

TEST(WorldNations, TextGettersRotateThreeBuffers)
{
    WORLD world(nullptr);
    NATION *nation = add_nation(world, 8, "Peru");
    nation->abbreviation.set("PER");
    nation->demonym.set("Peruvian");
    // The returned text lives in one of three buffers used in turn. Calls one to three take one
    // each, and the fourth gets the first address again, so a result stays valid only through the
    // next two calls. The miss for id 99 takes a turn too.
    const char *first = world.get_nation_name(8);
    world.get_nation_name(8);
    world.get_nation_name(99);
    EXPECT_EQ(world.get_nation_name(8), first);
    EXPECT_STREQ(first, "Peru");
    EXPECT_STREQ(world.get_nation_name(99), "");
    EXPECT_STREQ(world.get_nation_abbr(8), "PER");
    EXPECT_STREQ(world.get_nation_demonym(8), "Peruvian");
    EXPECT_EQ(world.get_nation_flag_image(8), &nation->flag_image);
    // An unknown id still gives an image pointer while the world has nations. Only the world
    // without nations below answers null.
    EXPECT_NE(world.get_nation_flag_image(99), nullptr);
    const WORLD empty(nullptr);
    EXPECT_EQ(empty.get_nation_flag_image(99), nullptr);
}

TEST(WorldNations, RandomNationEdges)
{
    WORLD empty(nullptr);
    EXPECT_EQ(empty.pick_random_nation(0, false), 0);

    WORLD weightless(nullptr);
    for (int32_t id : {3, 4, 5})
        add_nation(weightless, id, "Zero");
    // Nation 3 is excluded, which leaves 4 and 5. Their weights add up to 0, so there is nothing
    // to draw from and the first one collected is returned.
    EXPECT_EQ(weightless.pick_random_nation(3, false), 4);   // the first collected
    EXPECT_EQ(weightless.pick_random_nation(0, true), 5);    // none good: the list's last

    WORLD only_excluded(nullptr);
    add_nation(only_excluded, 9, "Alone", 4);
    // With nobody else to choose, the excluded nation itself is returned instead of 0.
    EXPECT_EQ(only_excluded.pick_random_nation(9, false), 9);

    WORLD weighted(nullptr);
    add_nation(weighted, 1, "Small", 1);
    // Sets the draw weight apart from the quality: Small weighs 1, Large 999 and Good 0. Nation 3
    // can therefore never come out of the weighted draw.
    add_nation(weighted, 2, "Large", 5)->quality_total = 999;
    add_nation(weighted, 3, "Good", 3)->quality_total = 0;
    set_game_random_seed(11);
    int large = 0;
    for (int i = 0; i < 1000; ++i) {
        const int32_t picked = weighted.pick_random_nation(0, false);
        ASSERT_TRUE(picked == 1 || picked == 2) << picked;
        large += picked == 2;
    }
    // Large has 999 parts in 1000, so about 999 of the 1000 draws are expected. The limit of 980
    // leaves room for chance, and the fixed seed makes the run repeatable.
    EXPECT_GT(large, 980);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(weighted.pick_random_nation(2, true), 3);
}

TEST(WorldAdds, AddsGiveIdsAndRefuseMissingLinks)
{
    WORLD world(nullptr);
    // Id 0 means not yet numbered. The world gives 1 and then 2, following the nations it already
    // holds.
    NATION *nation = add_nation(world, 0, "First");
    EXPECT_EQ(nation->id, 1);
    EXPECT_EQ(add_nation(world, 0, "Second")->id, 2);
    EXPECT_FALSE(world.add_nation(nullptr));

    EXPECT_FALSE(world.add_state(std::make_unique<STATE>(), nullptr));
    auto state = std::make_unique<STATE>();
    STATE *added_state = state.get();
    ASSERT_TRUE(world.add_state(std::move(state), nation));
    EXPECT_EQ(added_state->id, 1);
    EXPECT_EQ(added_state->nation, nation);
    EXPECT_EQ(world.get_state(1), added_state);
    EXPECT_EQ(world.get_state(2), nullptr);

    auto orphan = std::make_unique<CITY>();
    orphan->population = 10;
    // A refused city must leave no trace: it is not in the list, and its 10 people are not in the
    // nation's total either.
    EXPECT_FALSE(world.add_city(std::move(orphan), nation, nullptr));
    EXPECT_EQ(world.cities.count(), 0);
    EXPECT_EQ(nation->city_population_total, 0);

    auto city = std::make_unique<CITY>();
    city->name.set("Capital");
    city->population = 10;
    ASSERT_TRUE(world.add_city(std::move(city), nation, added_state));
    EXPECT_EQ(world.get_city_id_by_name("capital", 1), 1);
    EXPECT_EQ(world.get_city_of_nation(1, 1), world.get_city(1));
    EXPECT_EQ(world.get_city_of_nation(2, 1), nullptr);
    // The state added above was never given a name, yet an empty search text does not match it.
    EXPECT_EQ(world.get_state_id_by_name_in_nation("", 1), 0);

    world.add_default_continents();
    ASSERT_EQ(world.continents.count(), 6);
    EXPECT_EQ(world.get_continent_id_by_name("south america"), 6);
    EXPECT_EQ(world.get_continent(1)->id, 1);
}

TEST(WorldLookups, ACityIsFoundByItsIdAfterTheListIsReorderedRenumberedOrGrown)
{
    WORLD world(nullptr);
    NATION *nation = add_nation(world, 0, "First");
    auto state = std::make_unique<STATE>();
    STATE *added_state = state.get();
    ASSERT_TRUE(world.add_state(std::move(state), nation));
    CITY *cities[3] = {};
    // The middle city is the largest, so sorting by population moves cities in either direction:
    // 30, 20, 10 or 10, 20, 30.
    const int32_t populations[3] = {10, 30, 20};
    for (int i = 0; i < 3; ++i) {
        auto city = std::make_unique<CITY>();
        city->population = populations[i];
        cities[i] = city.get();
        ASSERT_TRUE(world.add_city(std::move(city), nation, added_state));
    }
    // Looks up each city before anything changes, so whatever the lookup remembers about positions
    // is in place and can go stale in the steps below.
    for (CITY *city : cities)
        EXPECT_EQ(world.get_city(city->id), city);
    world.sort_cities_by_population();
    // Makes sure that the sort really moved something. If the order had stayed the same, the
    // lookups after it would prove nothing.
    ASSERT_TRUE(world.cities.get(0) != cities[0] || world.cities.get(1) != cities[1]);   // reordered
    for (CITY *city : cities)
        EXPECT_EQ(world.get_city(city->id), city);
    const int32_t old_id = cities[2]->id;
    cities[2]->id = 40;   // renumbered in place
    // The remembered entry for the old id still leads to this city, so the lookup has to compare
    // the city's present id before it answers.
    EXPECT_EQ(world.get_city(old_id), nullptr);
    EXPECT_EQ(world.get_city(40), cities[2]);
    auto grown = std::make_unique<CITY>();
    grown->population = 5;
    CITY *fourth = grown.get();
    ASSERT_TRUE(world.add_city(std::move(grown), nation, added_state));
    EXPECT_EQ(world.get_city(fourth->id), fourth);
    // Ids start at 1, so 0 and negative values are misses and must not be used as positions.
    EXPECT_EQ(world.get_city(0), nullptr);
    EXPECT_EQ(world.get_city(-1), nullptr);
}

// A nation by id as the list has it, unsorted, through the index by id:
// after a sort, a renumbering in place, a grown list, and with ids twice.
TEST(WorldLookups, ANationIsFoundByItsIdAfterTheListIsReorderedRenumberedOrGrown)
{
    WORLD world(nullptr);
    // The ids are given in the order written, because a braced list is evaluated from left to
    // right. The names are out of order, so the sort by short name has work to do.
    NATION *nations[3] = {add_nation(world, 0, "Cc"), add_nation(world, 0, "Aa"), add_nation(world, 0, "Bb")};
    for (NATION *nation : nations)
        EXPECT_EQ(world.get_nation(nation->id), nation);
    world.sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    ASSERT_EQ(world.nations.get(0), nations[1]);   // reordered
    for (NATION *nation : nations)
        EXPECT_EQ(world.get_nation(nation->id), nation);
    const int32_t old_id = nations[2]->id;
    nations[2]->id = 40;   // renumbered in place
    EXPECT_EQ(world.get_nation(old_id), nullptr);
    EXPECT_EQ(world.get_nation(40), nations[2]);
    NATION *fourth = add_nation(world, 0, "Dd");
    EXPECT_EQ(world.get_nation(fourth->id), fourth);
    EXPECT_EQ(world.get_nation(0), nullptr);
    EXPECT_EQ(world.get_nation(-1), nullptr);
    EXPECT_EQ(world.get_nation(999), nullptr);
    // add_nation takes a given id without checking that it is unique. Nation Bb was renumbered to
    // 40 and is listed earlier, so it is the one found.
    add_nation(world, 40, "Ee");   // an id twice: the list is searched, the first listed found
    EXPECT_EQ(world.get_nation(40), nations[2]);
}

// The city of a nation is the one its own list holds, whether the world's
// index by id stands or not: a city pointing at the nation from outside its
// list, another nation's city and a city renumbered in place are answered
// as the list has them.
TEST(WorldLookups, ANationsCityIsTheOneItsListHolds)
{
    WORLD world(nullptr);
    NATION *nations[2] = {add_nation(world, 1, "First"), add_nation(world, 2, "Second")};
    CITY *cities[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto state = std::make_unique<STATE>();
        STATE *added_state = state.get();
        // The first two cities go to the first nation and the third to the second. Each has a
        // state of its own, since add_city refuses a city without one.
        NATION *nation = nations[i == 2 ? 1 : 0];
        ASSERT_TRUE(world.add_state(std::move(state), nation));
        auto city = std::make_unique<CITY>();
        cities[i] = city.get();
        ASSERT_TRUE(world.add_city(std::move(city), nation, added_state));
    }
    // The first round runs before any get_city call and the second after one, and both must give
    // the same answers.
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "searched");
        if (indexed) {
            ASSERT_EQ(world.get_city(cities[0]->id), cities[0]);   // makes the index
        }
        EXPECT_EQ(world.get_city_of_nation(1, cities[0]->id), cities[0]);
        EXPECT_EQ(world.get_city_of_nation(1, cities[1]->id), cities[1]);
        EXPECT_EQ(world.get_city_of_nation(2, cities[2]->id), cities[2]);
        EXPECT_EQ(world.get_city_of_nation(1, cities[2]->id), nullptr);
        EXPECT_EQ(world.get_city_of_nation(2, cities[0]->id), nullptr);
        EXPECT_EQ(world.get_city_of_nation(1, 0), nullptr);
        EXPECT_EQ(world.get_city_of_nation(1, 99), nullptr);
        // There is no nation 3, so the city is not found even though its id exists in the world.
        EXPECT_EQ(world.get_city_of_nation(3, cities[0]->id), nullptr);
    }
    // Changes only the city's own pointer and leaves both nations' lists alone. The list decides,
    // so the first nation does not get the city and the second keeps it.
    cities[2]->nation = nations[0];   // points at the first nation, listed by the second
    EXPECT_EQ(world.get_city_of_nation(1, cities[2]->id), nullptr);
    EXPECT_EQ(world.get_city_of_nation(2, cities[2]->id), cities[2]);
    cities[2]->nation = nations[1];
    const int32_t old_id = cities[1]->id;
    cities[1]->id = 50;   // renumbered in place
    // No get_city call comes between the renumbering and this lookup, so the answer cannot rest on
    // an index that still has the old id.
    EXPECT_EQ(world.get_city_of_nation(1, 50), cities[1]);
    EXPECT_EQ(world.get_city_of_nation(1, old_id), nullptr);
    // Where the list held a city when last found is only a first guess: the
    // list reordered, or the city taken out of it, is answered as it now is.
    ASSERT_EQ(world.get_city(cities[0]->id), cities[0]);   // the index stands
    EXPECT_EQ(world.get_city_of_nation(1, cities[0]->id), cities[0]);
    // The first nation's list is now cities[1], cities[0]. A remembered position 0 for the first
    // city points at the wrong one and has to be checked against the id.
    std::swap(nations[0]->cities[0], nations[0]->cities[1]);
    EXPECT_EQ(world.get_city_of_nation(1, cities[0]->id), cities[0]);
    EXPECT_EQ(world.get_city_of_nation(1, 50), cities[1]);
    // After the swap the first city is at index 1, which is why that entry is erased.
    nations[0]->cities.erase(nations[0]->cities.begin() + 1);   // the first city out
    // The city is still in the world's list and still points at this nation, but the nation's list
    // no longer has it, and that settles the answer.
    EXPECT_EQ(world.get_city_of_nation(1, cities[0]->id), nullptr);
    EXPECT_EQ(world.get_city_of_nation(1, 50), cities[1]);
}

// A city drawn by population from a nation's list is the one a league
// loaded again would draw: the sort that a save and a load run lists each
// nation's cities in the world's order, equal populations included.
TEST(WorldLookups, SortingTheCitiesListsEachNationsCitiesInTheWorldsOrder)
{
    WORLD world(nullptr);
    NATION *first = add_nation(world, 1, "First");
    NATION *second = add_nation(world, 2, "Second");
    STATE *states[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto state = std::make_unique<STATE>();
        states[i] = state.get();
        ASSERT_TRUE(world.add_state(std::move(state), i == 0 ? first : second));
    }
    // Cities take turns between the nations: the first gets 10, 20 and 5, the second 30 and 30.
    // The equal pair has no order of its own by population, so only following the world's list
    // gives a fixed result.
    const int32_t populations[] = {10, 30, 20, 30, 5};
    for (size_t i = 0; i < std::size(populations); ++i) {
        auto city = std::make_unique<CITY>();
        city->population = populations[i];
        const int nation = i % 2 == 0 ? 0 : 1;
        ASSERT_TRUE(world.add_city(std::move(city), nation == 0 ? first : second, states[nation]));
    }
    first->sort_cities_by_name(true);   // as a page may leave it
    // Sorts the world's cities and also rewrites each nation's list to match, undoing the sort by
    // name above.
    world.sort_cities_by_population();
    for (NATION *nation : {first, second}) {
        std::vector<CITY *> in_world_order;
        // Builds the expected list by walking the world's cities and keeping those of this nation,
        // so the test does not depend on which way the sort runs.
        for (int32_t i = 0; i < world.cities.count(); ++i)
            if (world.cities.get(i)->nation == nation)
                in_world_order.push_back(world.cities.get(i));
        EXPECT_EQ(nation->cities, in_world_order);
        // The nation's list follows the world's order and is not marked as sorted by the nation
        // itself.
        EXPECT_EQ(nation->cities_sorted_by_population, 0);
    }
}

// Points the root for installed files at a folder under the user's data, so both places can be
// filled by a test without touching a real installation. A flag's width tells which file was
// loaded.
class NationFlagTest : public TestHomeFixture {
protected:
    NationFlagTest()
    {
        FOLDER installed;
        EXPECT_TRUE(installed.set_path("$MYCUSTDATA/installed", true));
        // The path has to be set before the root is redirected, because the root takes the folder
        // object as its target.
        set_custom_folder_root("$MYAPPDATA", installed);
    }

    // A failed ASSERT in here ends only this helper and not the calling test, which goes on and
    // fails at its own checks.
    static void write_flag(const char *path, const char *name, int16_t width)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path(path, true));
        IMAGE flag(width, 3);
        flag.fill(0xff336699, true);
        ASSERT_TRUE(flag.save_png_file(folder, name));
    }
};

TEST_F(NationFlagTest, FlagsLoadFromTheFlagFolderOnly)
{
    write_flag("$MYCUSTDATA/database/nation_flags", "usa.png", 8);
    // Lies one level above the flag folder, just where the abbreviation "../x" would lead if it
    // were joined to the folder path unchecked.
    write_flag("$MYCUSTDATA/database", "x.png", 5);
    WORLD world(nullptr);
    NATION *usa = add_nation(world, 1, "USA");
    usa->abbreviation.set("USA");
    NATION *sneaky = add_nation(world, 2, "Sneaky");
    sneaky->abbreviation.set("../x");
    NATION *missing = add_nation(world, 3, "Missing");
    missing->abbreviation.set("MIS");
    world.load_nation_flags();
    EXPECT_TRUE(usa->flag_image.has_pixels());
    EXPECT_FALSE(sneaky->flag_image.has_pixels());
    // A nation whose flag file does not exist keeps an image without pixels, and the other flags
    // are still loaded.
    EXPECT_FALSE(missing->flag_image.has_pixels());
    // The abbreviation with a path in it gives an empty file name, so there is nothing to open. A
    // plain one is put in lower case: USA becomes usa.png.
    EXPECT_TRUE(sneaky->flag_file_name().is_empty());
    EXPECT_STREQ(usa->flag_file_name().c_str(), "usa.png");
}

TEST_F(NationFlagTest, AWholeTableTakesTheUsersFlagFirstAndTheInstalledOneElse)
{
    write_flag("$MYCUSTDATA/database/nation_flags", "usa.png", 8);
    write_flag("$MYAPPDATA/database/nation_flags", "usa.png", 4);
    write_flag("$MYAPPDATA/database/nation_flags", "can.png", 6);
    WORLD world(nullptr);
    NATION *usa = add_nation(world, 1, "USA");
    usa->abbreviation.set("USA");
    NATION *canada = add_nation(world, 2, "Canada");
    canada->abbreviation.set("CAN");
    world.load_nation_flags();
    // Both folders have usa.png, and width 8 shows that the user's was taken over the installed
    // one of width 4. Canada is only among the installed flags, so the choice is made for each
    // flag and not once for the whole table.
    EXPECT_EQ(usa->flag_image.width, 8);
    EXPECT_EQ(canada->flag_image.width, 6);
}

TEST_F(NationFlagTest, InstalledFlagsServeWhenTheUserHasNone)
{
    write_flag("$MYAPPDATA/database/nation_flags", "can.png", 6);
    NATION canada;
    canada.abbreviation.set("CAN");
    // Loads the flag of a single nation that belongs to no world, and has to reach the installed
    // folder as the whole table does.
    EXPECT_TRUE(canada.import_flag_image());
    EXPECT_TRUE(canada.flag_image.has_pixels());
    FOLDER custom;
    // The user's flag folder still cannot be found after the import, so looking for a flag there
    // did not create it.
    EXPECT_FALSE(custom.set_path("$MYCUSTDATA/database/nation_flags", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
}

TEST_F(NationFlagTest, NoFlagFolderAnywhereFails)
{
    NATION nation;
    // The nation has a usable abbreviation, so the import fails for want of a folder and not for
    // want of a file name.
    nation.abbreviation.set("USA");
    FOLDER flags;
    EXPECT_FALSE(find_nation_flag_folder(&flags, false));
    EXPECT_FALSE(nation.import_flag_image());
}

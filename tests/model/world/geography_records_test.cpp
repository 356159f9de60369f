// geography_records_test.cpp - continents, nations, states, cities and
// regions: their stored forms in every version, distances, time zones and
// the nation's own operations.
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// A world of two continents, two nations (10 "Aland", 20 "Borland") with a
// state each (100 in Aland, 200 in Borland) and a city in each state.
class GeographyFixture : public ::testing::Test {
protected:
    // Builds from the top down, because a state needs its nation's pointer and a city needs both.
    // The nations get no continent here; a test that wants one sets it itself.
    GeographyFixture()
    {
        for (int id : {1, 2}) {
            auto continent = std::make_unique<CONTINENT>();
            continent->id = id;
            continent->name.set(id == 1 ? "Europe" : "Asia");
            // Both continents speak only language 8, the value a city reports once nothing nearer
            // to it has a language.
            continent->set_language_share(8, 100);
            continent->derive_abbreviation_if_empty();
            world.add_continent(std::move(continent));
        }
        aland = add_nation(10, "Aland");
        borland = add_nation(20, "Borland");
        north = add_state(100, "North", aland);
        south = add_state(200, "South", borland);
        add_city(1000, "Alpha", aland, north, 500);
        add_city(2000, "Beta", borland, south, 700);
    }

    NATION *add_nation(int32_t id, const char *name)
    {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        nation->name.set(name);
        nation->derive_abbreviation_if_empty();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // stays usable because the world now holds the nation.
        NATION *added = nation.get();
        world.add_nation(std::move(nation));
        return added;
    }

    STATE *add_state(int32_t id, const char *name, NATION *nation)
    {
        auto state = std::make_unique<STATE>();
        state->id = id;
        state->name.set(name);
        state->derive_abbreviation_if_empty();
        STATE *added = state.get();
        world.add_state(std::move(state), nation);
        return added;
    }

    // Joining the world also links the city into its nation's list and adds its population to the
    // nation's city total.
    CITY *add_city(int32_t id, const char *name, NATION *nation, STATE *state, int32_t population)
    {
        auto city = std::make_unique<CITY>();
        city->id = id;
        city->name.set(name);
        city->derive_abbreviation_if_empty();
        city->population = population;
        CITY *added = city.get();
        world.add_city(std::move(city), nation, state);
        return added;
    }

    SCOPED_RECORD_VERSIONS versions;
    WORLD world{nullptr};
    // Loads are handed only bytes, so records turn stored ids into pointers through the world
    // named here. It is declared after the world because members are built in that order and torn
    // down in reverse.
    WORLD_BEING_LOADED_SCOPE loading{&world};
    NATION *aland = nullptr;
    NATION *borland = nullptr;
    STATE *north = nullptr;
    STATE *south = nullptr;
};

// Base fields at the current geographic version, no pairs.
void add_base(STORED_BYTES &bytes, int32_t id, const char *name, const char *abbreviation, int32_t population,
              int32_t language_count = 0)
{
    bytes.i32(id).text(name).text(abbreviation).i32(population).f32(99).u8(0).i32(0).i32(language_count);
    // Pairs of language number and percent, with the hundred split evenly in whole numbers: two
    // languages get 50 each, three get 33 each.
    for (int32_t i = 0; i < language_count; ++i)
        bytes.i32(i + 1).i32(100 / language_count);
    bytes.i32(language_count ? 1 : 0);
}

// Gives a city with nothing but a position, which is all the distance needs.
std::unique_ptr<CITY> at(double latitude, double longitude)
{
    auto city = std::make_unique<CITY>();
    city->latitude = latitude;
    city->longitude = longitude;
    return city;
}

}   // namespace

TEST(CityDistance, SingleFloatHaversineInWholeMiles)
{
    const std::unique_ptr<CITY> origin_city = at(0, 0), east_city = at(0, 1), west_city = at(0, -1),
                                new_york_city = at(40.71, -74.01), boston_city = at(42.36, -71.06);
    const CITY &origin = *origin_city, &east = *east_city, &west = *west_city, &new_york = *new_york_city,
               &boston = *boston_city;
    const struct {
        const char *name;
        // A pointer, unlike the second city, so that a case can pass no city at all. That counts
        // as standing at 0, 0: the distance to Boston is 1099 either way.
        const CITY *first;
        const CITY &second;
        int32_t miles;
    } cases[] = {
        {"same place", &new_york, new_york, 0},
        {"one degree either side of the meridian", &east, west, 138},
        {"from 0, 0", &origin, boston, 1099},
        {"to 0, 0", &boston, origin, 1099},
        {"from no city", nullptr, boston, 1099},
        {"New York to Boston", &new_york, boston, 190},
    };
    // The pair at longitudes 1 and -1 lies two degrees apart on the equator, about 69 miles each,
    // hence 138.
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(CITY::get_distance(entry.first, entry.second), entry.miles);
    }
}

TEST_F(GeographyFixture, TimeZonesAndLanguagesFallBackToStateNationContinent)
{
    CITY *alpha = world.get_city(1000);
    north->set_time_zone(-5);
    north->observes_dst = 1;
    EXPECT_EQ(alpha->get_time_zone(), -5);
    EXPECT_TRUE(alpha->get_observes_dst());
    // 99 marks a zone as not set, so the search moves on from the state to the nation.
    north->set_time_zone(99);
    aland->set_time_zone(2);
    EXPECT_EQ(alpha->get_time_zone(), 2);
    // North still has observes_dst at 1, but the flag is taken from the record that supplied the
    // zone, now Aland.
    EXPECT_FALSE(alpha->get_observes_dst());
    aland->set_time_zone(99);
    // With neither state nor nation set, the zone is 0 and daylight saving is off.
    EXPECT_EQ(alpha->get_time_zone(), 0);
    EXPECT_FALSE(alpha->get_observes_dst());
    EXPECT_EQ(north->get_time_zone(), 0);

    EXPECT_EQ(alpha->get_main_language(), 0);   // no continent yet
    aland->continent = world.get_continent(1);
    EXPECT_EQ(alpha->get_main_language(), 8);
    // A nearer record wins: the nation's language 3 hides the continent's 8, and below the state's
    // 4 hides both.
    aland->set_language_share(3, 100);
    EXPECT_EQ(north->get_main_language(), 3);
    north->set_language_share(4, 100);
    EXPECT_EQ(alpha->get_main_language(), 4);

    EXPECT_STREQ(alpha->get_name_with_state(), "Alpha, North");
    EXPECT_STREQ(aland->get_continent_name(), "Europe");
}

TEST(NationQuality, QualityTotalsByQuality)
{
    const struct {
        int32_t quality, total;
    } cases[] = {{5, 1000}, {6, 1200}, {4, 200}, {3, 60}, {2, 2}, {1, 1}, {536870912, INT32_MAX}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.quality);
        NATION nation;
        nation.set_baseball_quality(entry.quality);
        EXPECT_EQ(nation.quality_total, entry.total);
    }
    NATION weak;
    weak.set_baseball_quality(0);
    // Quality 0 draws its total at random, so both outcomes have to be accepted.
    EXPECT_TRUE(weak.quality_total == 0 || weak.quality_total == 1);
    EXPECT_STREQ(weak.get_baseball_quality_text(), "Non-Existent");
}

TEST(NationPool, PoolPlayersComeAndGo)
{
    NATION nation;
    // Id 4 goes in twice, yet a single removal must leave none of it: 9 and 7 remain in order, and
    // a second removal finds nothing.
    for (int32_t id : {4, 9, 4, 7})
        nation.add_pool_player(id);
    EXPECT_TRUE(nation.remove_pool_player(4));
    EXPECT_EQ(nation.amateur_pool, (std::vector<int32_t>{9, 7}));
    EXPECT_FALSE(nation.remove_pool_player(4));
}

TEST_F(GeographyFixture, NationCityListSortsAndQueries)
{
    add_city(1001, "Gamma", aland, north, 9000);
    add_city(1002, "alpha", aland, north, 50);
    aland->capital = 1001;
    EXPECT_EQ(aland->get_capital()->id, 1001);
    // The bound is inclusive: Gamma with 9000 and Alpha with exactly 500 count, the city of 50
    // does not. A bound of -1 lets all three through.
    EXPECT_EQ(aland->count_cities(500), 2);
    EXPECT_EQ(aland->count_cities(-1), 3);
    EXPECT_EQ(aland->city_population_total, 9550);

    // Adding cities leaves the list unsorted. The lookup by name sorts it largest first and sets
    // the mark, so a mere query can change the order of the cities.
    EXPECT_EQ(aland->cities_sorted_by_population, 0);
    EXPECT_EQ(aland->get_city_id_by_name("GAMMA"), 1001);
    EXPECT_EQ(aland->cities_sorted_by_population, 1);
    EXPECT_EQ(aland->cities.front()->id, 1001);
    EXPECT_EQ(aland->get_city_id_by_name("ALPHA"), 1000);   // the larger of the two Alphas
    // An empty name matches no city and gives id 0.
    EXPECT_EQ(aland->get_city_id_by_name(""), 0);

    aland->sort_cities_by_name(true);
    EXPECT_EQ(aland->cities[0]->id, 1000);   // equal names by id
    EXPECT_EQ(aland->cities[1]->id, 1002);
    // The mark stands only for largest first. A sort by name clears it, and so does the ascending
    // population sort below, which puts the city of 50 in front.
    EXPECT_EQ(aland->cities_sorted_by_population, 0);
    aland->sort_cities_by_population(true);
    EXPECT_EQ(aland->cities_sorted_by_population, 0);
    EXPECT_EQ(aland->cities.front()->id, 1002);

    for (int i = 0; i < 200; ++i) {
        const int32_t drawn = aland->draw_population_number();
        // Draws run from 1 to the city total of 500 + 9000 + 50 = 9550. Zero is kept for a nation
        // without cities, as the last check shows.
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 9550);
    }
    NATION empty;
    EXPECT_EQ(empty.draw_population_number(), 0);
}

TEST_F(GeographyFixture, RecordsRoundTripAtTheCurrentVersions)
{
    // A nation without cities, whose city count and total read back as stored.
    NATION *sample = add_nation(60, "Sample");
    sample->short_name.set("Sample Short");
    sample->demonym.set("Samplish");
    sample->continent = world.get_continent(2);
    sample->gender = 1;
    sample->set_baseball_quality(4);
    // The capital is stored as a bare id; city 1000 belongs to Aland, and the round trip does not
    // mind.
    sample->capital = 1000;
    sample->use_hardcoded_ml_player_origins = 1;
    sample->this_is_the_usa = 1;
    sample->set_language_share(1, 100);
    sample->add_pool_player(77);
    CITY *alpha = world.get_city(1000);
    alpha->latitude = 12.5;
    alpha->longitude = -3.25;
    alpha->altitude = -7;
    auto region = std::make_unique<REGION>();
    region->id = 5;
    region->name.set("Both");
    region->abbreviation.set("BTH");
    region->add_state_by_id(&world, 200);
    region->add_nation_by_id(&world, 10);
    auto continent = world.get_continent(1);
    continent->demonym.set("European");

    const struct {
        const char *name;
        DATA_DEVICE_CLIENT *record;
        // Each entry makes an empty record of its own type, because the shared base pointer alone
        // cannot tell which class to build for a load.
        std::function<std::unique_ptr<DATA_DEVICE_CLIENT>()> make;
    } records[] = {
        {"continent", continent, [] { return std::make_unique<CONTINENT>(); }},
        {"nation", sample, [] { return std::make_unique<NATION>(); }},
        {"state", south, [] { return std::make_unique<STATE>(); }},
        {"city", alpha, [] { return std::make_unique<CITY>(); }},
        {"region", region.get(), [] { return std::make_unique<REGION>(); }},
    };
    for (const auto &entry : records) {
        SCOPED_TRACE(entry.name);
        const std::vector<uint8_t> bytes = saved_bytes(*entry.record);
        ASSERT_FALSE(bytes.empty());
        std::unique_ptr<DATA_DEVICE_CLIENT> copy = entry.make();
        ASSERT_TRUE(load_from_bytes(*copy, bytes));
        // Saving the loaded copy must give the same bytes, which catches a field that is written
        // but not read back. The truncation check then wants every shortened form refused, with -1
        // meaning none was accepted.
        EXPECT_EQ(saved_bytes(*copy), bytes);
        EXPECT_EQ(first_truncation_that_reads(bytes, entry.make), -1);
    }
    NATION nation;
    ASSERT_TRUE(load_from_bytes(nation, saved_bytes(*sample)));
    // Equal bytes do not show that ids became pointers again, so the links to continent, nation
    // and state are compared directly.
    EXPECT_EQ(nation.continent, world.get_continent(2));
    EXPECT_EQ(nation.quality_total, 200);
    CITY city;
    ASSERT_TRUE(load_from_bytes(city, saved_bytes(*alpha)));
    EXPECT_EQ(city.nation, aland);
    EXPECT_EQ(city.state, north);
    EXPECT_EQ(city.altitude, -7);
}

TEST_F(GeographyFixture, OlderNationVersions)
{
    const struct {
        int version;
        int32_t capital;
    } cases[] = {{3, 0}, {4, 1000}, {5, 1000}, {6, 1000}, {7, 1000}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.version);
        set_record_version(RECORD_KIND::NATION, entry.version);
        STORED_BYTES bytes;
        add_base(bytes, 30, "Corland", "", 1234);
        // Empty short name, demonym, continent 1, gender 0 and quality 3; that quality is what
        // gives the total of 60 below.
        bytes.text("").text("Corlandic").i32(1).i32(0).i32(3);
        // Each version keeps the earlier fields and adds its own after them, so the conditions
        // build up: version 3 has no capital and reads 0, while version 6 has the capital and two
        // more numbers.
        if (entry.version >= 4)
            bytes.i32(1000);
        if (entry.version >= 5)
            bytes.i32(12);
        if (entry.version >= 6)
            bytes.i32(999999);
        if (entry.version >= 7)
            bytes.u8(0).u8(0);
        // The pool comes last in each of these versions: a count of 2, then the player ids.
        bytes.i32(2).i32(5).i32(6);
        NATION nation;
        ASSERT_TRUE(load_from_bytes(nation, bytes.bytes()));
        EXPECT_EQ(nation.capital, entry.capital);
        // The 999999 stored from version 6 on is not taken over; with no cities attached the total
        // is 0.
        EXPECT_EQ(nation.city_population_total, 0);
        EXPECT_STREQ(nation.short_name.c_str(), "Corland");   // an empty short name takes the name
        EXPECT_STREQ(nation.abbreviation.c_str(), "COR");
        EXPECT_EQ(nation.continent, world.get_continent(1));
        EXPECT_EQ(nation.this_is_the_usa, 0);
        EXPECT_EQ(nation.quality_total, 60);
        EXPECT_EQ(nation.amateur_pool, (std::vector<int32_t>{5, 6}));
        // No language stored: language 0 at 100 percent, main language 0.
        ASSERT_EQ(nation.get_language_count(), 1);
        EXPECT_EQ(nation.get_language_share_at(0), 100);
        EXPECT_EQ(nation.get_main_language(), 0);
    }
}

// A nation without baseball draws its weight (1 about once in a thousand):
// the record keeps the draw, so a load gives the league the weights it
// played by; the total stored beside a quality is taken as it stands.
TEST_F(GeographyFixture, NationKeepsItsDrawnQualityTotal)
{
    NATION *weak = add_nation(70, "Weakland");
    weak->set_baseball_quality(0);
    // The 1 is the telling case: a load that drew afresh would almost surely turn it into 0 within
    // twenty tries, while a stored 0 would mostly look right by luck.
    for (const int32_t drawn : {1, 0}) {
        SCOPED_TRACE(drawn);
        weak->quality_total = drawn;
        for (int load = 0; load < 20; ++load) {
            NATION read;
            ASSERT_TRUE(load_from_bytes(read, saved_bytes(*weak)));
            ASSERT_EQ(read.quality_total, drawn);
        }
    }
}

TEST_F(GeographyFixture, NationCityTotalIsRebuiltFromItsCities)
{
    set_record_version(RECORD_KIND::NATION, 6);
    STORED_BYTES bytes;
    add_base(bytes, 40, "Dorland", "DOR", 0);
    // The record claims 123456 as its city total, a figure that must not survive the load.
    bytes.text("Dorland").text("").i32(0).i32(0).i32(1).i32(0).i32(2).i32(123456).i32(0);
    auto nation = std::make_unique<NATION>();
    ASSERT_TRUE(load_from_bytes(*nation, bytes.bytes()));
    NATION *dorland = nation.get();
    world.add_nation(std::move(nation));
    STATE *east = add_state(300, "East", dorland);
    add_city(3000, "Delta", dorland, east, 40);
    add_city(3001, "Epsilon", dorland, east, 2);
    // 40 + 2 from the two cities added after the load, with nothing left of the stored total.
    EXPECT_EQ(dorland->city_population_total, 42);
}

// Version 2 and before: the nation carries its cities, whose states are
// found by name or made.
TEST_F(GeographyFixture, VersionTwoNationBringsItsCities)
{
    set_record_version(RECORD_KIND::NATION, 2);
    STORED_BYTES bytes;
    bytes.i32(50).i32(9).text("Elland").text("").text("").text("Ellish");
    bytes.i32(2).i32(1).i32(4);
    // Five pairs of language and percent, then one more number. Only 9 at 70 and 3 at 30 are kept;
    // language -1 and the pairs with no share are dropped, which leaves two languages.
    bytes.i32(9).i32(70).i32(3).i32(30).i32(-1).i32(10).i32(4).i32(0).i32(0).i32(0).i32(0);
    // Three cities follow, each with id, name, state name, latitude, longitude and population.
    bytes.i32(3);
    bytes.i32(0).text("Zeta").text("north").f64(1.5).f64(2.5).i32(100);   // an existing state, any case
    bytes.i32(0).text("Eta").text("").f64(0).f64(0).i32(20);               // the nation's name as state
    bytes.i32(0).text("Theta").text("Highland").f64(3).f64(4).i32(3);
    bytes.i32(1).i32(88);
    NATION nation;
    ASSERT_TRUE(load_from_bytes(nation, bytes.bytes()));
    EXPECT_EQ(nation.id, 50);
    // The populations of the three cities, 100 + 20 + 3.
    EXPECT_EQ(nation.population, 123);
    EXPECT_EQ(nation.get_language_count(), 2);
    EXPECT_EQ(nation.get_main_language(), 9);
    EXPECT_EQ(nation.language_shares->automatic_main, 0);
    EXPECT_EQ(nation.quality_total, 200);
    EXPECT_STREQ(nation.short_name.c_str(), "Elland");
    EXPECT_EQ(nation.amateur_pool, (std::vector<int32_t>{88}));
    ASSERT_EQ(nation.cities.size(), 3u);
    EXPECT_EQ(nation.city_population_total, 123);
    // The state is looked up by name across the whole world, so Zeta joins North although North
    // belongs to Aland.
    EXPECT_EQ(nation.cities[0]->state, north);
    EXPECT_EQ(nation.cities[0]->id, 2001);   // the world's highest city id plus one
    EXPECT_STREQ(nation.cities[0]->abbreviation.c_str(), "ZET");
    // Zeta's 100 alone, even though Alpha with 500 is in North too.
    EXPECT_EQ(north->population, 100);
    STATE *made = world.find_state_by_name("Elland");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->nation, &nation);
    EXPECT_EQ(made->population, 20);
    EXPECT_EQ(world.find_state_by_name("highland")->nation, &nation);
    // Two cities from the fixture and three from the record: loading a version 2 nation also puts
    // its cities into the world.
    EXPECT_EQ(world.cities.count(), 5);
    // The local nation dies at the end of the test body, before the fixture's world does.
    world.cities.clear();   // they point at the local nation
    world.states.clear();
}

// A city without a state name joins a state named after the nation; a
// nation stored without a name gets its mended name first, so the state it
// makes has a name and the world it joins can be written and read again.
TEST_F(GeographyFixture, VersionTwoNationWithoutANameNamesItsCitiesState)
{
    struct CASE {
        const char *short_name;
        const char *abbreviation;
        const char *state_name;
    };
    // The name is mended from the short name, then the abbreviation, then the fixed text "#EMPTY";
    // each round removes one more source.
    for (const CASE &entry : {CASE{"Elland", "", "Elland"}, CASE{"", "ELL", "ELL"}, CASE{"", "", "#EMPTY"}}) {
        SCOPED_TRACE(entry.state_name);
        set_record_version(RECORD_KIND::NATION, 2);
        STORED_BYTES bytes;
        bytes.i32(50).i32(0).text("").text(entry.short_name).text(entry.abbreviation).text("");
        bytes.i32(2).i32(1).i32(4);
        // Zeros for the five language pairs and the number after them, so no language is stored.
        for (int i = 0; i < 11; ++i)
            bytes.i32(0);
        bytes.i32(1).i32(0).text("Eta").text("").f64(0).f64(0).i32(20);
        bytes.i32(0);
        NATION nation;
        ASSERT_TRUE(load_from_bytes(nation, bytes.bytes()));
        EXPECT_STREQ(nation.name.c_str(), entry.state_name);
        ASSERT_EQ(nation.cities.size(), 1u);
        const STATE *state = nation.cities[0]->state;
        ASSERT_NE(state, nullptr);
        EXPECT_STREQ(state->name.c_str(), entry.state_name);
        EXPECT_EQ(state->nation, &nation);
        // This is done inside the loop because each round's nation dies with the round. Later
        // rounds therefore start without the fixture's cities and states.
        world.cities.clear();   // they point at the local nation
        world.states.clear();
    }
}

TEST_F(GeographyFixture, VersionTwoNationWithAnUnnamedCityFails)
{
    set_record_version(RECORD_KIND::NATION, 2);
    STORED_BYTES bytes;
    bytes.i32(50).i32(0).text("Elland").text("").text("").text("");
    bytes.i32(2).i32(1).i32(4);
    for (int i = 0; i < 11; ++i)
        bytes.i32(0);
    // A stored id of 77 does not help: a city without a name makes the whole load fail.
    bytes.i32(1).i32(77).text("").text("").f64(0).f64(0).i32(5);
    bytes.i32(0);
    NATION nation;
    EXPECT_FALSE(load_from_bytes(nation, bytes.bytes()));
    // Still the fixture's two, so the failed load left no city behind in the world.
    EXPECT_EQ(world.cities.count(), 2);
}

TEST_F(GeographyFixture, OlderCityAndRegionVersions)
{
    set_record_version(RECORD_KIND::CITY, 2);
    STORED_BYTES city_bytes;
    add_base(city_bytes, 7, "Iota", "", 9);
    // Nation 20 is found, state 999 is not: the link becomes null and the load still succeeds.
    // This version stores no altitude, which reads as 0.
    city_bytes.f64(1).f64(2).i32(20).i32(999);   // an unknown state
    CITY city;
    ASSERT_TRUE(load_from_bytes(city, city_bytes.bytes()));
    EXPECT_EQ(city.nation, borland);
    EXPECT_EQ(city.state, nullptr);
    EXPECT_EQ(city.altitude, 0);

    set_record_version(RECORD_KIND::REGION, 2);
    STORED_BYTES region_bytes;
    add_base(region_bytes, 3, "Old", "", 0);
    // A count of 3, then state ids. The unknown 555 is skipped without failing, and the others
    // keep their stored order, South before North.
    region_bytes.i32(3).i32(200).i32(555).i32(100);
    REGION region;
    ASSERT_TRUE(load_from_bytes(region, region_bytes.bytes()));
    EXPECT_EQ(region.states, (std::vector<STATE *>{south, north}));
    EXPECT_TRUE(region.nations.empty());
    EXPECT_EQ(first_truncation_that_reads(region_bytes.bytes(), [] { return std::make_unique<REGION>(); }), -1);
}

TEST_F(GeographyFixture, RegionMembersAndCopies)
{
    auto region = std::make_unique<REGION>();
    region->name.set("Mixed");
    region->sort_order = 4;
    EXPECT_TRUE(region->add_state_by_id(&world, 100));
    EXPECT_TRUE(region->add_nation_by_id(&world, 10));
    EXPECT_TRUE(region->add_nation_by_id(&world, 20));
    // The world has no nation 30, so nothing is added.
    EXPECT_FALSE(region->add_nation_by_id(&world, 30));
    EXPECT_TRUE(region->has_state(north));
    EXPECT_FALSE(region->has_state(south));
    REGION *added = region.get();
    ASSERT_TRUE(world.add_region(std::move(region)));
    // The region came without an id and the world gave it one on joining.
    EXPECT_EQ(added->id, 1);

    std::vector<NATION *> areas;
    world.get_region_areas(&areas, added->id);
    // Aland comes up twice, as a member and as North's nation, but is listed once.
    EXPECT_EQ(areas, (std::vector<NATION *>{aland, borland}));
    // An unknown region empties the list, so results of the call before do not linger.
    world.get_region_areas(&areas, 99);
    EXPECT_TRUE(areas.empty());

    std::vector<CITY *> region_cities;
    world.get_region_cities(&region_cities, added);
    // Alpha is reached through both North and Aland and still appears once; Beta with 700 precedes
    // it with 500.
    ASSERT_EQ(region_cities.size(), 2u);
    EXPECT_EQ(region_cities[0]->id, 2000);   // largest first

    REGION copy;
    copy.sort_order = 9;
    copy.id = 44;
    copy.copy_from(*added, &world);
    // The copy takes over name and members but keeps its own id, and its sort order goes to 0,
    // neither its former 9 nor the source's 4.
    EXPECT_EQ(copy.sort_order, 0);
    EXPECT_EQ(copy.id, 44);
    EXPECT_STREQ(copy.name.c_str(), "Mixed");
    EXPECT_EQ(copy.nations.size(), 2u);
    EXPECT_EQ(world.find_region_by_name("MIXED"), added);
    EXPECT_EQ(world.find_region_by_name(""), nullptr);
}

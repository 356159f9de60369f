// nationality_test.cpp - where new players come from: the USA or the fixed
// table of baseball countries by the league's share of foreigners, a
// region's cities by population, languages and birth cities; the shipped
// world carries every nation the table names.
#include "model/people/player_creation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <cmath>
#include <map>
#include <optional>
#include <vector>
#include <string>

#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world_geo_xml.h"
#include "support/loaded_league.h"
#include "support/source_data.h"
#include "utilities/game_random.h"

namespace {

// Checks how choose_player_nationality and its helpers give a new player a nation, a birth city
// and languages, and how renaming all players repeats that choice. The fixture builds a small
// world with a USA, the nations named here and one nation outside the table, each with a single
// state and city, so a result can be traced to its source. Random draws are compared with expected
// shares within a tolerance. A separate test loads the shipped world file to confirm that it has
// the same nations and USA flags the fixture assumes.
const char *const table_nations[] = {
    "Dominican Republic", "Venezuela", "Puerto Rico", "Mexico", "Canada", "Cuba", "Japan", "Panama", "Australia",
    "South Korea", "Germany", "Aruba", "England", "The Netherlands", "Italy", "Spain", "Taiwan",
};

// Languages tell the groups apart: 10 for the USA, 30 for the table nations and 40 for Elsewhere.
// The league starts in the USA with region_id 0, and a test that wants a region sets one.
class Nationality : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        set_game_random_seed(4711);
        usa = add_nation("United States", 10);
        usa->this_is_the_usa = 1;
        usa->use_hardcoded_ml_player_origins = 1;
        for (const char *name : table_nations)
            add_nation(name, 30);
        elsewhere = add_nation("Elsewhere", 40);
        league = add_league();
        league->nation_id = usa->id;
        league->region_id = 0;
    }

    // Adds a nation with one language at a full share, one state and one city of 1000 people. That
    // city is therefore cities.front(), which the tests rely on. The world owns the objects; the
    // pointers are taken before the move, since the unique_ptr is empty after it.
    NATION *add_nation(const char *name, int32_t language)
    {
        auto nation = std::make_unique<NATION>();
        nation->name.set(name);
        nation->baseball_quality = 3;
        nation->update_quality_total();
        nation->set_language_share(language, 100);
        NATION *added = nation.get();
        loaded.world->add_nation(std::move(nation));
        auto state = std::make_unique<STATE>();
        STATE *state_added = state.get();
        loaded.world->add_state(std::move(state), added);
        add_city(added, state_added, 1000);
        return added;
    }
    CITY *add_city(NATION *nation, STATE *state, int32_t population)
    {
        auto city = std::make_unique<CITY>();
        city->population = population;
        CITY *added = city.get();
        loaded.world->add_city(std::move(city), nation, state);
        return added;
    }

    // Nation ids of draws for the league's nation, counted.
    std::map<int32_t, int> draw(int count, int32_t nation_id)
    {
        std::map<int32_t, int> counts;
        for (int i = 0; i < count; ++i) {
            // A new person for each draw, because languages already held take up slots and would
            // influence the next choice.
            PERSON person;
            choose_player_nationality(&loaded, &person, nation_id, league);
            ++counts[person.nation_id];
        }
        return counts;
    }

    // Not owned: these point into the loaded world and are valid while the fixture lives.
    NATION *usa = nullptr;
    NATION *elsewhere = nullptr;
    LEAGUE *league = nullptr;
};

} // namespace

TEST(NationalityShippedWorld, CarriesEveryTableNationAndOneUsa)
{
    std::ifstream in(source_data_folder() + "/database/world_default.xml");
    ASSERT_TRUE(in.is_open());
    // The stream iterators read the file unchanged, white space included. The extra parentheses
    // around the first argument keep the line from being parsed as a function declaration.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WORLD world(nullptr);
    const int32_t minimums[BASEBALL_QUALITY_COUNT] = {};
    ASSERT_TRUE(import_from_xml_text(&world, xml.data(), static_cast<int32_t>(xml.size()), minimums));
    // An id of 0 means that no nation has this name.
    for (const char *name : table_nations)
        EXPECT_NE(world.get_nation_id_by_name(name), 0) << name;
    int usa_count = 0;
    for (int32_t i = 0; i < world.nations.count(); ++i)
        usa_count += world.nations.get(i)->this_is_the_usa;
    EXPECT_EQ(usa_count, 1);
    const NATION *usa = world.get_nation(world.get_usa_nation_id());
    ASSERT_NE(usa, nullptr);
    EXPECT_TRUE(usa->use_hardcoded_ml_player_origins);
}

// One distinct nation in 100000 draws shows that a share of 0 shuts foreigners out entirely,
// rather than making them rare.
TEST_F(Nationality, ForeignerShareZeroGivesTheUsaAndAHomeCity)
{
    league->foreigner_percentage = 0;
    const std::map<int32_t, int> counts = draw(100000, usa->id);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.begin()->first, usa->id);

    PERSON person;
    choose_player_nationality(&loaded, &person, usa->id, league);
    EXPECT_EQ(person.city_of_birth_id, usa->cities.front()->id);
    EXPECT_GE(person.language_ids[0], 0);
}

TEST_F(Nationality, ForeignerShareHundredFollowsTheTableAndLimitMinusOneCountsAsZero)
{
    league->foreigner_percentage = 100;
    const int draws = 100000;
    std::map<int32_t, int> counts = draw(draws, usa->id);
    EXPECT_EQ(counts[usa->id], 0);
    const std::pair<const char *, int> shares[] = {{"Dominican Republic", 869}, {"Venezuela", 730},
                                                   {"Mexico", 430}, {"Canada", 130}, {"Taiwan", 20}};
    for (const auto &[name, share] : shares) {
        // Shares are parts of 3000: 869 gives about 28967 of the 100000 draws. The tolerance is
        // five square roots of the expected count, about 851 there and 129 for Taiwan's 667, so
        // the check scales with the share.
        const double expected = draws * share / 3000.0;
        EXPECT_NEAR(counts[loaded.world->get_nation_id_by_name(name)], expected, 5 * std::sqrt(expected)) << name;
    }
    // The foreigner share is still 100, so this shows that a limit of -1 overrides it.
    league->rules_foreigner_limit = -1;
    counts = draw(2000, usa->id);
    EXPECT_EQ(counts[usa->id], 2000);
}

TEST_F(Nationality, ADominicanGetsLanguageOneInAFreeSlot)
{
    league->foreigner_percentage = 100;
    const int32_t dominican = loaded.world->get_nation_id_by_name("Dominican Republic");
    // A Dominican of the "any other nation" band gets no language 1.
    int found = 0;
    int speaking = 0;
    for (int i = 0; i < 3000; ++i) {
        PERSON person;
        choose_player_nationality(&loaded, &person, usa->id, league);
        EXPECT_NE(person.language_ids[0], person.language_ids[1]);
        if (person.nation_id == dominican) {
            ++found;
            speaking += person.language_ids[0] == 1 || person.language_ids[1] == 1;
        }
    }
    // About 869 of 3000 draws should be Dominican, so 700 leaves room for chance and still makes
    // the next check meaningful.
    EXPECT_GT(found, 700);
    EXPECT_GE(speaking, found * 98 / 100);

    // Both slots are taken, so language 1 finds no room, and the draws must leave the languages he
    // has alone.
    PERSON full;
    full.language_ids[0] = 7;
    full.language_ids[1] = 8;
    for (int i = 0; i < 200; ++i)
        choose_player_nationality(&loaded, &full, usa->id, league);
    EXPECT_EQ(full.language_ids[0], 7);
    EXPECT_EQ(full.language_ids[1], 8);
}

// The region decides over the nation passed in: the call names the USA, yet each person comes from
// Elsewhere. Its cities have 1000 and 3000 people, which gives shares of 0.25 and 0.75.
TEST_F(Nationality, ARegionLeagueDrawsCitiesByPopulation)
{
    STATE *state = elsewhere->cities.front()->state;
    CITY *small = elsewhere->cities.front();
    CITY *large = add_city(elsewhere, state, 3000);
    auto region = std::make_unique<REGION>();
    region->states.push_back(state);
    REGION *added = region.get();
    loaded.world->add_region(std::move(region));
    league->region_id = added->id;
    league->foreigner_percentage = 0;
    std::map<int32_t, int> cities;
    for (int i = 0; i < 20000; ++i) {
        PERSON person;
        choose_player_nationality(&loaded, &person, usa->id, league);
        EXPECT_EQ(person.nation_id, elsewhere->id);
        ++cities[person.city_of_birth_id];
    }
    EXPECT_EQ(cities.size(), 2u);
    // With 20000 draws the standard deviation is about 0.003, so 0.02 is a wide margin.
    EXPECT_NEAR(cities[large->id] / 20000.0, 0.75, 0.02);
    EXPECT_NEAR(cities[small->id] / 20000.0, 0.25, 0.02);
}

// A held draw reads running sums: cities without population between the
// others, and at the ends, must be passed over as the walk passes them
// (small populations make every draw land on a sum's edge), and a list
// without population draws nothing.
TEST_F(Nationality, HeldCityDrawsGiveTheWalksCities)
{
    STATE *state = elsewhere->cities.front()->state;
    // A nation outside the world whose list points to cities the world owns, so the draw sees
    // exactly these ten. The positive populations add up to 5.
    NATION small;
    for (const int32_t population : {0, 1, 0, 1, 0, 0, 2, -5, 1, 0})
        small.cities.push_back(add_city(elsewhere, state, population));
    // The cities drawn, then the draw that follows them.
    const auto draws = [&](bool held, double *next) {
        // Both passes start from the same seed, so a differing city or a differing number of
        // random draws shows up.
        set_game_random_seed(99);
        std::vector<const CITY *> drawn;
        // The hold lasts until the lambda returns. std::in_place builds it inside the optional,
        // with no copy or move.
        const std::optional<CITY_DRAWS_HELD> hold = held ? std::optional<CITY_DRAWS_HELD>(std::in_place) : std::nullopt;
        for (int i = 0; i < 500; ++i)
            drawn.push_back(draw_nation_city_by_population(small));
        *next = game_random_unit();
        return drawn;
    };
    double after_walks = 0;
    double after_held = 0;
    const std::vector<const CITY *> walked = draws(false, &after_walks);
    EXPECT_EQ(draws(true, &after_held), walked);
    // Equal next values mean that both ways used up the same amount of randomness; otherwise
    // holding would shift what is drawn after it.
    EXPECT_EQ(after_held, after_walks);
    std::map<const CITY *, int> drawn;
    for (const CITY *city : walked)
        ++drawn[city];
    EXPECT_EQ(drawn.size(), 4u);   // the four with people
    for (const auto &[city, count] : drawn)
        EXPECT_GT(city->population, 0);

    NATION empty;
    empty.cities.push_back(add_city(elsewhere, state, 0));
    set_game_random_seed(5);
    // The first value after the seed is noted, then the seed is set again. Getting that value once
    // more at the end proves that the empty draws took nothing from the generator.
    const double next = game_random_unit();
    set_game_random_seed(5);
    {
        const CITY_DRAWS_HELD hold;
        EXPECT_EQ(draw_nation_city_by_population(empty), nullptr);
        const NATION none;
        EXPECT_EQ(draw_nation_city_by_population(none), nullptr);
    }
    EXPECT_EQ(game_random_unit(), next);
}

// A nation id of 0 or a null database leaves the person untouched, down to the birth city of 77
// set beforehand. A null league is valid: the given nation is kept, and city and language are
// still chosen from it.
TEST_F(Nationality, NoNationOrDatabaseChangesNothingAndNoLeagueKeepsTheNation)
{
    PERSON person;
    person.city_of_birth_id = 77;
    choose_player_nationality(&loaded, &person, 0, league);
    choose_player_nationality(nullptr, &person, usa->id, league);
    EXPECT_EQ(person.nation_id, 0);
    EXPECT_EQ(person.city_of_birth_id, 77);
    EXPECT_EQ(person.language_ids[0], -1);

    PERSON alone;
    choose_player_nationality(&loaded, &alone, elsewhere->id, nullptr);
    EXPECT_EQ(alone.nation_id, elsewhere->id);
    EXPECT_EQ(alone.language_ids[0], 40);
    EXPECT_EQ(alone.city_of_birth_id, elsewhere->cities.front()->id);

    // Without a nation both languages become 0, which is not the same as the -1 of a person whose
    // languages were not chosen.
    int32_t first = 5;
    int32_t second = 5;
    choose_languages(nullptr, &first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST_F(Nationality, ARandomTeamNationIsZeroWithoutTeams)
{
    EXPECT_EQ(league->get_random_team_nation_id(), 0);
    add_sub_league(league, "Sub", "S", {"East"});
    add_team(league, 0, 0)->nation_id = 5;
    add_team(league, 0, 0)->nation_id = 7;
    std::map<int32_t, int> counts;
    for (int i = 0; i < 200; ++i)
        ++counts[league->get_random_team_nation_id()];
    // Two distinct results also show that 0 no longer appears once there are teams.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[5], 0);
    EXPECT_GT(counts[7], 0);
}

// Each language gets its own surname, so a player's last name reveals which language it was drawn
// from. Languages 0 and 10 share theirs, since both stand for English here.
TEST_F(Nationality, RenamingAllPlayersGivesNationsAndNamesByTheLeaguesOrigins)
{
    const auto add_name = [&](const char *text, int32_t language, bool first_name) {
        auto entry = std::make_unique<PERSON_NAME>();
        entry->set_text(text);
        entry->name_set = language;
        entry->is_first_name = first_name ? 1 : 0;
        entry->weight = 1;
        loaded.add_person_name(std::move(entry));
    };
    for (int32_t english : {0, 10}) {
        add_name("Hank", english, true);
        add_name("Miller", english, false);
    }
    add_name("Jose", 30, true);
    add_name("Perez", 30, false);
    std::vector<PLAYER *> players;
    for (int i = 0; i < 400; ++i) {
        PLAYER *player = add_player("Before");
        player->league_id = league->league_id;
        players.push_back(player);
    }
    // Has a nation but no league: his name must change while his nation stays.
    PLAYER *without_league = add_player("Kept");
    without_league->nation_id = elsewhere->id;

    league->foreigner_percentage = 100;
    loaded.rename_all_players();
    std::map<int32_t, int> nations;
    int spanish = 0;
    for (const PLAYER *player : players) {
        ++nations[player->nation_id];
        // Elsewhere is left out because its language 40 has no names added here.
        const bool table_nation = player->nation_id != usa->id && player->nation_id != elsewhere->id;
        // The last name follows the first language: the nation's, or English
        // learnt on a coin (a Dominican's language 1 has no names here).
        if (table_nation && player->language_ids[0] != 1) {
            ASSERT_TRUE(player->language_ids[0] == 30 || player->language_ids[0] == 0);
            ASSERT_STREQ(player->get_last_name(), player->language_ids[0] == 30 ? "Perez" : "Miller");
            spanish += player->language_ids[0] == 30;
        }
        ASSERT_NE(player->city_of_birth_id, 0);
    }
    EXPECT_EQ(nations[usa->id], 0);
    EXPECT_GT(spanish, 50);
    // About 116 of 400 players should be Dominican (400 * 869 / 3000), so 80 allows for chance.
    EXPECT_GT(nations[loaded.world->get_nation_id_by_name("Dominican Republic")], 80);
    // The USA lookup above has added an entry with count 0, so at least eight other nations must
    // have been drawn.
    EXPECT_GT(nations.size(), 8u);
    EXPECT_EQ(without_league->nation_id, elsewhere->id);
    EXPECT_NE(std::string(without_league->get_last_name()), "Kept");

    // The second pass starts with players who already have foreign nations, and must draw new ones
    // instead of keeping them.
    league->foreigner_percentage = 0;
    loaded.rename_all_players();
    for (const PLAYER *player : players)
        ASSERT_EQ(player->nation_id, usa->id);
}

// database_files_test.cpp - the record files of the parks, the weather and
// the contract offers: saved and loaded again unchanged, repaired as they
// load, and refused when missing, empty, foreign or cut.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/setup.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

class DatabaseFilesTest : public TestHomeFixture {
protected:
    DatabaseFilesTest()
    {
        league.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league.world = std::make_unique<WORLD>(&league);
        league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        for (int32_t id = 1; id <= 3; ++id) {
            auto park = std::make_unique<PARK>();
            park->park_id = id;
            park->name.set(("Park " + std::to_string(id)).c_str());
            park->capacity = 20000 + id;
            for (int16_t &temperature : park->temperature)
                temperature = static_cast<int16_t>(50 + id);
            league.parks.add(std::move(park));
        }
    }

    std::string path(const char *name) const { return league.league_folder->native_path(name); }

    CONTRACT_OFFER *add_offer(int32_t player_id, int days_old, uint8_t answered, int16_t number)
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->player_id = player_id;
        offer->offer_date = league.world->current_date;
        offer->offer_date.subtract_days(days_old);
        offer->answered = answered;
        offer->offer_number = number;
        offer->offer_id = league.contract_offers.count() + 1;
        CONTRACT_OFFER *added = offer.get();
        league.contract_offers.add(std::move(offer));
        return added;
    }

    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"North.lg"};
};

}   // namespace

TEST_F(DatabaseFilesTest, ParksSaveLoadAndSaveTheSameFile)
{
    // A park made in memory takes its stored defaults on its first read.
    ASSERT_TRUE(league.save_parks());
    ASSERT_TRUE(league.load_parks());
    ASSERT_TRUE(league.save_parks());
    const std::string first = file_text(path("parks.dat"));
    ASSERT_TRUE(league.load_parks());
    ASSERT_TRUE(league.load_parks());   // twice: the same table
    ASSERT_EQ(league.parks.count(), 3);
    EXPECT_STREQ(league.parks.get(2)->name.c_str(), "Park 3");
    ASSERT_TRUE(league.save_parks());
    EXPECT_EQ(without_time_of_writing(file_text(path("parks.dat"))), without_time_of_writing(first));
}

TEST_F(DatabaseFilesTest, TeamBeyondTheParksPlaysInParkOne)
{
    auto team = std::make_unique<TEAM>();
    team->park_id = 40;
    league.teams.add(std::move(team));
    auto kept = std::make_unique<TEAM>();
    kept->park_id = 3;
    league.teams.add(std::move(kept));
    ASSERT_TRUE(league.save_parks());
    ASSERT_TRUE(league.load_parks());
    EXPECT_EQ(league.teams.get(0)->park_id, 1);
    EXPECT_EQ(league.teams.get(1)->park_id, 3);
}

TEST_F(DatabaseFilesTest, MissingEmptyForeignAndCutFiles)
{
    EXPECT_FALSE(league.load_parks());                 // required
    EXPECT_TRUE(league.load_contract_offers());        // optional
    EXPECT_EQ(league.contract_offers.count(), 0);

    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    write_file_text(path("parks.dat"), "");
    const int32_t start = get_pending_log_text().length();
    EXPECT_FALSE(league.load_parks());
    EXPECT_NE(get_pending_log_text().substring(start).find_text("load_parks: Could not load file. It exists but "
                                                                 "does not contain any data"),
              -1);
    set_logging_switch(was_logging);

    // A weather file in place of the parks names another file.
    ASSERT_TRUE(league.save_weather());
    write_file_text(path("parks.dat"), file_text(path("weather.dat")));
    EXPECT_FALSE(league.load_parks());

    ASSERT_TRUE(league.save_parks());
    const std::string whole = file_text(path("parks.dat"));
    for (size_t cut = 1; cut < whole.size(); cut += 7) {
        write_file_text(path("parks.dat"), whole.substr(0, cut));
        ASSERT_FALSE(league.load_parks()) << "cut at " << cut;
    }
}

TEST_F(DatabaseFilesTest, MissingWeatherFileTakesTheWeatherTable)
{
    static int asked = 0;
    asked = 0;
    const SETUP_WEATHER_LINK link = {[](DATABASE *database) {
        ++asked;
        database->add_weather(std::make_unique<WEATHER>());
    }};
    install_setup_weather_link(&link);
    EXPECT_TRUE(league.load_weather());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(league.weather.count(), 1);
    reset_setup_weather_link();

    ASSERT_TRUE(league.save_weather());
    ASSERT_TRUE(league.load_weather());
    EXPECT_EQ(league.weather.count(), 1);
    EXPECT_EQ(asked, 1);
}

TEST_F(DatabaseFilesTest, OffersLapseAfterSixtyDaysAndJoinTheirPlayers)
{
    auto player = std::make_unique<PLAYER>();
    player->free_agent = 1;
    league.add_player(std::move(player));
    const int32_t player_id = 1;
    add_offer(player_id, 61, 0, 1);   // unanswered too long
    add_offer(player_id, 60, 0, 5);
    add_offer(player_id, 3, 1, 2);
    add_offer(player_id, 90, 1, 3);   // answered: kept, but not listed
    ASSERT_TRUE(league.save_contract_offers());
    ASSERT_TRUE(league.load_contract_offers());
    ASSERT_EQ(league.contract_offers.count(), 4);
    EXPECT_TRUE(league.contract_offers.get(0)->withdrawn);
    EXPECT_FALSE(league.contract_offers.get(1)->withdrawn);
    EXPECT_FALSE(league.contract_offers.get(3)->withdrawn);
    const PLAYER *loaded = league.get_player(player_id);
    ASSERT_EQ(loaded->offers.size(), 2u);
    EXPECT_EQ(loaded->offers[0]->offer_number, 2);   // ordered by their number
    EXPECT_EQ(loaded->offers[1]->offer_number, 5);
}

TEST_F(DatabaseFilesTest, AParkWithoutWeatherKeepsItsWindDirectionThroughLoadsUntilThereIsWeather)
{
    PARK *park = league.parks.get(1);
    for (int16_t &temperature : park->temperature)
        temperature = 0;
    park->wind_direction = 5;
    auto team = std::make_unique<TEAM>();
    team->park_id = park->park_id;
    team->nation_id = 5;
    league.teams.add(std::move(team));

    // No weather to take: every load gives back the stored park (after the
    // first read, which gives the parks made in memory their stored defaults).
    ASSERT_TRUE(league.save_parks());
    ASSERT_TRUE(league.load_parks());
    ASSERT_TRUE(league.save_parks());
    const std::string saved = without_time_of_writing(file_text(path("parks.dat")));
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(league.load_parks());
        EXPECT_EQ(league.parks.get(1)->wind_direction, 5);
        ASSERT_TRUE(league.save_parks());
        EXPECT_EQ(without_time_of_writing(file_text(path("parks.dat"))), saved) << "load " << load;
    }

    // With weather for its nation, the load fills the park in.
    auto weather = std::make_unique<WEATHER>();
    weather->nation_id = 5;
    weather->wind = 9;
    for (int16_t &temperature : weather->temperature)
        temperature = 70;
    league.add_weather(std::move(weather));
    ASSERT_TRUE(league.load_parks());
    EXPECT_EQ(league.parks.get(1)->temperature[7], 70);   // August
    EXPECT_EQ(league.parks.get(1)->wind, 9);
    EXPECT_EQ(league.parks.get(0)->wind, 0);   // parks with weather are left alone
}

// The lists a day leaves are those a load gives: by number, then by slot,
// whatever order the offers arrived in.
TEST_F(DatabaseFilesTest, OfferListsInPlayTakeTheOrderOfALoad)
{
    auto player = std::make_unique<PLAYER>();
    player->free_agent = 1;
    league.add_player(std::move(player));
    PLAYER *in_play = league.get_player(1);
    CONTRACT_OFFER *second = add_offer(1, 2, 0, 2);
    CONTRACT_OFFER *draft = add_offer(1, 0, 0, 0);
    CONTRACT_OFFER *first = add_offer(1, 1, 0, 1);
    CONTRACT_OFFER *first_of_another = add_offer(1, 1, 0, 1);
    in_play->offers = {first_of_another, second, first, draft};
    league.order_offer_lists();
    const auto ids = [](const PLAYER &player) {
        std::vector<int32_t> listed;
        for (const CONTRACT_OFFER *offer : player.offers)
            listed.push_back(offer->offer_id);
        return listed;
    };
    const std::vector<int32_t> ordered = ids(*in_play);
    EXPECT_EQ(ordered, (std::vector<int32_t>{draft->offer_id, first->offer_id, first_of_another->offer_id,
                                             second->offer_id}));
    ASSERT_TRUE(league.save_contract_offers());
    ASSERT_TRUE(league.load_contract_offers());
    EXPECT_EQ(ids(*league.get_player(1)), ordered);
}

// A league that played on ends its day with the offers a load of it would
// give: the lapsed ones withdrawn, and on each list only the live offers of
// free agents and the extensions, whatever the lists held before.
TEST_F(DatabaseFilesTest, ADaysOfferListsAreThoseOfALoad)
{
    for (const uint8_t free_agent : {1, 0}) {
        auto player = std::make_unique<PLAYER>();
        player->free_agent = free_agent;
        league.add_player(std::move(player));
    }
    PLAYER *free_agent = league.get_player(1);
    PLAYER *signed_player = league.get_player(2);
    CONTRACT_OFFER *lapsed = add_offer(1, 61, 0, 1);
    CONTRACT_OFFER *live = add_offer(1, 10, 0, 3);
    CONTRACT_OFFER *old_answered = add_offer(1, 90, 1, 2);
    CONTRACT_OFFER *withdrawn = add_offer(1, 5, 0, 4);
    withdrawn->withdrawn = 1;
    CONTRACT_OFFER *to_signed = add_offer(2, 5, 0, 1);
    CONTRACT_OFFER *extension = add_offer(2, 5, 0, 2);
    extension->kind = 1;
    free_agent->offers = {withdrawn, old_answered, lapsed, live};
    signed_player->offers = {to_signed};

    const auto state = [this] {
        std::vector<std::vector<int32_t>> seen;
        for (int32_t id = 1; id <= 2; ++id) {
            std::vector<int32_t> listed;
            for (const CONTRACT_OFFER *offer : league.get_player(id)->offers)
                listed.push_back(offer->offer_id);
            seen.push_back(listed);
        }
        std::vector<int32_t> withdrawn_ids;
        for (int32_t i = 0; i < league.contract_offers.count(); ++i)
            if (league.contract_offers.get(i)->withdrawn)
                withdrawn_ids.push_back(league.contract_offers.get(i)->offer_id);
        seen.push_back(withdrawn_ids);
        return seen;
    };
    league.rebuild_offer_lists();
    const std::vector<std::vector<int32_t>> played_on = state();
    EXPECT_EQ(played_on[0], (std::vector<int32_t>{live->offer_id}));
    EXPECT_EQ(played_on[1], (std::vector<int32_t>{extension->offer_id}));
    EXPECT_EQ(played_on[2], (std::vector<int32_t>{lapsed->offer_id, withdrawn->offer_id}));
    ASSERT_TRUE(league.save_contract_offers());
    ASSERT_TRUE(league.load_contract_offers());
    EXPECT_EQ(state(), played_on);
}

// The day's rebuild keeps its answer for the last offer date asked: offers
// of the same day but another time of day, and a date that comes back
// after another, are each judged for themselves.
TEST_F(DatabaseFilesTest, EachOfferDateAndTimeIsJudgedForItself)
{
    auto player = std::make_unique<PLAYER>();
    player->free_agent = 1;
    league.add_player(std::move(player));
    league.world->current_date.hour = 12;
    const auto at = [this](int days_old, int8_t hour) {
        CONTRACT_OFFER *offer = add_offer(1, days_old, 0, 1);
        offer->offer_date.hour = hour;
        return offer;
    };
    // 61 days back, a later hour counts 60 whole days (live), an earlier 61.
    CONTRACT_OFFER *live_late = at(61, 13);
    CONTRACT_OFFER *lapsed_early = at(61, 11);
    CONTRACT_OFFER *live_again = at(61, 13);
    CONTRACT_OFFER *recent = at(2, 11);
    CONTRACT_OFFER *lapsed_again = at(61, 11);
    league.rebuild_offer_lists();
    EXPECT_FALSE(live_late->withdrawn);
    EXPECT_TRUE(lapsed_early->withdrawn);
    EXPECT_FALSE(live_again->withdrawn);
    EXPECT_FALSE(recent->withdrawn);
    EXPECT_TRUE(lapsed_again->withdrawn);
    EXPECT_EQ(league.get_player(1)->offers.size(), 3u);
}

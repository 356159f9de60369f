// database_files.cpp - the record files of the parks, the weather and the
// contract offers: each loaded into an empty table with its repairs, saved
// whole, and cleared with its log line.
#include "model/world/database.h"

#include <algorithm>
#include <tuple>

#include "model/links/setup.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/record_file_io.h"
#include "model/world/weather.h"
#include "model/world/world.h"

namespace {

constexpr RECORD_FILE_KIND PARKS_FILE = {"parks.dat", RECORD_KIND::PARK, "load_parks", "Loading parks", false};
constexpr RECORD_FILE_KIND WEATHER_FILE = {"weather.dat", RECORD_KIND::WEATHER, "load_weather", "Loading weather",
                                           true};
constexpr RECORD_FILE_KIND OFFERS_FILE = {"offers.dat", RECORD_KIND::CONTRACT, "load_contract_offers",
                                          "Loading contract_offers", true};

constexpr int AUGUST = 7;                      // index of the month among a park's temperatures
constexpr int32_t OFFER_LIFETIME_DAYS = 60;    // an offer left unanswered longer lapses

// Whether an offer of a date is past its lifetime today. The table holds
// the offers of a day together, so the answer for the last date asked is
// kept: the daily rebuild asks it of every offer, and a date (with its time
// of day, which the count of days reads) repeats far more than it changes.
class OFFER_LIFETIME_TEST {
public:
    explicit OFFER_LIFETIME_TEST(const WORLD *of_world) : world(of_world) {}

    bool is_past(const CALENDAR_DATE &offer_date)
    {
        if (!world)
            return false;
        if (!has_last || !same_date_and_time(offer_date, last_date)) {
            last_date = offer_date;
            last_is_past = world->current_date.days_between(offer_date) > OFFER_LIFETIME_DAYS;
            has_last = true;
        }
        return last_is_past;
    }

private:
    static bool same_date_and_time(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
    {
        return a.same_day(b) && a.hour == b.hour && a.minute == b.minute && a.second == b.second;
    }

    const WORLD *world;
    CALENDAR_DATE last_date;
    bool has_last = false;
    bool last_is_past = false;
};

}   // namespace

const CALENDAR_DATE *DATABASE::world_date() const
{
    return world ? &world->current_date : nullptr;
}

// ---- Parks

bool DATABASE::load_parks()
{
    clear_parks();
    const bool loaded = load_record_file(league_folder.get(), PARKS_FILE, parks, [this](PARK *park) {
        // A park without weather takes its city's, but only when there is
        // weather to take: without it, the call would only draw a new wind
        // direction and change the stored park on every load.
        if (park->temperature[AUGUST] == 0 && (park->type == PARK_TYPE_DOME || park->city_weather(this)))
            park->set_weather_from_city(this);
        return true;
    });
    if (!loaded)
        return false;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get(i); team && team->park_id > parks.count())
            team->park_id = 1;
    return true;
}

bool DATABASE::save_parks(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, PARKS_FILE, parks, world_date());
}

void DATABASE::clear_parks()
{
    add_to_log_file("clear_parks", "Closing park objects");
    parks.clear();
}

// ---- Weather: without its file the table comes from the weather text file.

bool DATABASE::load_weather()
{
    clear_weather();
    if (!league_folder || !league_folder->file_exists(WEATHER_FILE.file_name)) {
        add_to_log_file(WEATHER_FILE.load_tag, WEATHER_FILE.loading_message);
        if (!league_folder)
            return false;
        setup_weather_link.load_weather_table(this);
        for (int32_t i = 0; i < parks.count(); ++i)
            if (PARK *park = parks.get(i))
                park->set_weather_from_city(this);
        return true;
    }
    return load_record_file(league_folder.get(), WEATHER_FILE, weather, [](WEATHER *) { return true; });
}

bool DATABASE::save_weather(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, WEATHER_FILE, weather, world_date());
}

void DATABASE::clear_weather()
{
    add_to_log_file("clear_weather", "Closing weather objects");
    weather.clear();
}

// ---- Contract offers: an unanswered offer lapses after 60 days; a live one
// joins its player's list.

bool DATABASE::load_contract_offers()
{
    clear_contract_offers();
    const bool loaded =
        load_record_file(league_folder.get(), OFFERS_FILE, contract_offers, [](CONTRACT_OFFER *) { return true; });
    rebuild_offer_lists();
    contract_offer_index.rebuild(contract_offers);
    return loaded;
}

void DATABASE::rebuild_offer_lists()
{
    offer_lists_stamp = next_id_slots_stamp();
    for (int32_t i = 0; i < players_by_id.count(); ++i)
        if (PLAYER *player = players_by_id.get(i))
            player->offers.clear();
    OFFER_LIFETIME_TEST lifetime(world.get());
    for (int32_t i = 0; i < contract_offers.count(); ++i) {
        CONTRACT_OFFER *offer = contract_offers.get(i);
        if (!offer)
            continue;
        const bool past_lifetime = lifetime.is_past(offer->offer_date);
        if (!offer->answered && past_lifetime) {
            offer->withdrawn = 1;
        } else if (!offer->withdrawn && !past_lifetime) {
            PLAYER *player = get_player(offer->player_id);
            if (player && (player->free_agent || offer->kind != 0))
                player->offers.push_back(offer);
        }
    }
    order_offer_lists();
}

void DATABASE::order_offer_lists()
{
    // The file holds the offers in slot order and the load sorts them
    // stably by number: the slot breaks a tie.
    const auto stored_order = [](const CONTRACT_OFFER *left, const CONTRACT_OFFER *right) {
        if (!left || !right)
            return left && !right;
        return std::tie(left->offer_number, left->offer_id) < std::tie(right->offer_number, right->offer_id);
    };
    for (int32_t i = 0; i < players_by_id.count(); ++i)
        if (PLAYER *player = players_by_id.get(i); player && player->offers.size() > 1
                                                   && !std::is_sorted(player->offers.begin(), player->offers.end(),
                                                                      stored_order))
            std::sort(player->offers.begin(), player->offers.end(), stored_order);
}

bool DATABASE::save_contract_offers(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, OFFERS_FILE, contract_offers, world_date());
}

// The players' lists refer into the table: they are emptied with it.
void DATABASE::clear_contract_offers()
{
    add_to_log_file("clear_contract_offers", "Closing contract offer objects");
    for (int32_t i = 0; i < players_by_id.count(); ++i)
        if (PLAYER *player = players_by_id.get(i))
            player->offers.clear();
    contract_offers.clear();
    contract_offer_index.clear();
}

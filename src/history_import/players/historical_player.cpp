// historical_player.cpp - a player built from his Master row: birth date,
// names, nation and city of birth, body and handedness, and the season he
// is built as of.
#include <algorithm>
#include <cmath>
#include <string>

#include "history_import/historical_importer_base.h"
#include "history_import/players/historical_person.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// Master columns of the person rules.
enum MASTER_COLUMN : int {
    MASTER_BIRTH_YEAR = 4,
    MASTER_BIRTH_MONTH = 5,
    MASTER_BIRTH_DAY = 6,
    MASTER_BIRTH_COUNTRY = 7,
    MASTER_BIRTH_CITY = 9,
    MASTER_FIRST_NAME = 16,
    MASTER_LAST_NAME = 17,
    MASTER_WEIGHT = 21,
    MASTER_HEIGHT = 22,
    MASTER_BATS = 23,
    MASTER_THROWS = 24,
};

std::string column(const HISTORICAL_ROW &row, int n)
{
    const char *text = row.has_field(n) ? row.field(n) : nullptr;
    return text ? text : "";
}

// Both sides map the short country texts, so "CAN" and "V.I." find their
// nations from the CSV files as well.
std::string birth_nation_name(const std::string &text)
{
    if (text == "USA")
        return "The United States";
    if (text == "CAN")
        return "Canada";
    if (text == "V.I.")
        return "Virgin Islands";
    if (text == "D.R.")
        return "Dominican Republic";
    if (text == "P.R.")
        return "Puerto Rico";
    return text;
}

}   // namespace

void set_historical_person(DATABASE *database, PERSON *person, const HISTORICAL_ROW &row, int32_t import_year)
{
    int32_t day = row.number(MASTER_BIRTH_DAY);
    int32_t month = row.number(MASTER_BIRTH_MONTH);
    if (day == 29 && month == 2)
        day = 28;
    else if (day < 1)
        day = get_random_in_range(1, 27);
    if (month < 1)
        month = get_random_in_range(1, 12);
    const int32_t year = row.number(MASTER_BIRTH_YEAR) > 0 ? row.number(MASTER_BIRTH_YEAR) : import_year - 28;
    person->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));

    const std::string first = column(row, MASTER_FIRST_NAME);
    const std::string last = column(row, MASTER_LAST_NAME);
    if (!first.empty())
        person->set_first_name(database, first.c_str());
    if (!last.empty())
        person->set_last_name(database, last.c_str());

    if (WORLD *world = database ? database->world.get() : nullptr) {
        const std::string nation = birth_nation_name(column(row, MASTER_BIRTH_COUNTRY));
        person->nation_id = nation.empty() ? 0 : world->get_nation_id_by_name(nation.c_str());
        if (person->nation_id <= 0)
            person->nation_id = world->get_usa_nation_id();
        const std::string city = column(row, MASTER_BIRTH_CITY);
        NATION *birth_nation = person->nation_id > 0 ? world->get_nation(person->nation_id) : nullptr;
        person->city_of_birth_id =
            birth_nation && !city.empty() ? std::max<int32_t>(birth_nation->get_city_id_by_name(city.c_str()), 0) : 0;
    }

    const int32_t inches = row.number(MASTER_HEIGHT) > 0 ? row.number(MASTER_HEIGHT) : 72;
    person->height = static_cast<int16_t>(std::lround(inches * 2.54));
    person->weight = static_cast<int16_t>(row.number(MASTER_WEIGHT) > 0 ? row.number(MASTER_WEIGHT) : 190);
    const std::string bats = column(row, MASTER_BATS);
    person->bats = bats == "L" ? 2 : bats == "R" ? 1 : 3;
    person->throws = column(row, MASTER_THROWS) == "L" ? 2 : 1;
}

std::unique_ptr<PLAYER> HISTORICAL_IMPORTER_BASE::create_historical_player(const HISTORICAL_ROW &master_row,
                                                                         bool use_career_season, bool,
                                                                         int32_t season, int32_t *built_season)
{
    auto player = std::make_unique<PLAYER>();
    player->historical_id.set(master_row.field(1));
    set_historical_person(database, player.get(), master_row, import_year());
    player->uniform_number = static_cast<uint8_t>(get_random_in_range(1, 99));
    int32_t built = import_year();
    if (season != 0)
        built = season;
    else if (use_career_season)
        built = master_row.date_year(25) > 0 ? master_row.date_year(25) : import_year();
    player->ratings_stats_year = built;
    if (built_season)
        *built_season = built;
    return player;
}

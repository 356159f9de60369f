// historical_player.cpp - a player built from his Master row: birth date,
// names, nation, city and languages of birth, body and handedness, the
// season he is built as of, then his statistics, awards and ratings.
#include <algorithm>
#include <cmath>
#include <string>

#include "history_import/historical_importer_base.h"
#include "history_import/players/historical_person.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/ratings/body_generation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/fielding_generation.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/person_attributes.h"
#include "model/world/continent.h"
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
    MASTER_DEBUT = 25,
};

// The continent whose nations speak language 1 beside 0, and the year
// from which faces stop being drawn from the early type.
constexpr int32_t AMERICAS_CONTINENT_ID = 4;
// Compared with the year a career began (the face year less experience), not with the year of
// birth.
constexpr int32_t EARLY_FACES_BEFORE = 1947;
constexpr int16_t EARLY_FACIAL_TYPE = 4;
constexpr int32_t YOUNGEST_AGE = 15;
// The same 28 years that set_historical_person takes off the import year for a missing birth year.
// Change both together, or the two estimates drift apart.
constexpr int32_t ESTIMATED_AGE = 28;

// Both sides map the short country texts, so "CAN" and "V.I." find their
// nations from the CSV files as well.
std::string birth_nation_name(const std::string &text)
{
    // Exact, case-sensitive matches. Any other text goes through unchanged, and an empty one stays
    // empty, which the caller takes as no nation given.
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

// Languages by the nation of birth.
void set_languages(const WORLD &world, PERSON *person)
{
    // Reads nation_id, so the nation must be settled before this runs. Without a nation no
    // language is added.
    const NATION *nation = person->nation_id > 0 ? world.get_nation(person->nation_id) : nullptr;
    if (!nation)
        return;
    const std::string name = nation->name.c_str();
    // The continent decides before any name does. A nation without a continent falls through to
    // the name tests below.
    if (nation->continent && nation->continent->id == AMERICAS_CONTINENT_ID) {
        if (person->nation_id == world.get_usa_nation_id() || name == "Canada") {
            person->add_language(0);
            if (get_random_number(5) == 1)
                person->add_language(1);
        } else {
            // The mirror of the branch above: here language 1 is certain and 0 is left to a coin
            // flip.
            person->add_language(1);
            if (coin_flip())
                person->add_language(0);
        }
    } else if (name == "Japan") {
        person->add_language(2);
        if (coin_flip())
            person->add_language(0);
    } else if (name == "South Korea") {
        person->add_language(3);
        if (coin_flip())
            person->add_language(0);
    } else {
        person->add_language(0);
    }
}

// The year of his last pitching line for a pitcher, of his last batting
// line otherwise; 0 without one.
int32_t last_stats_year(const PLAYER &player)
{
    // Reads the lists that the batting and pitching imports fill, so it has to run after them.
    int32_t last = 0;
    if (player.position == 1) {
        for (int32_t i = 0; i < player.pitching_lines_2.count(); ++i)
            last = std::max<int32_t>(last, player.pitching_lines_2.get(i)->year);
    } else {
        for (int32_t i = 0; i < player.batting_lines_2.count(); ++i)
            last = std::max<int32_t>(last, player.batting_lines_2.get(i)->year);
    }
    return last;
}

// Lines after his season go, and those of the season itself unless kept.
template <typename LINE>
void trim_lines(OWNED_PTRARRAY<LINE> *lines, int32_t season, bool keep_season)
{
    // Walks from the end so that removing a line does not disturb the indexes still to be visited.
    for (int32_t i = lines->count() - 1; i >= 0; --i) {
        const int32_t year = lines->get(i)->year;
        // With season 1950 and keep_season false, the lines of 1950 and 1951 go and 1949 stays.
        // With keep_season true, 1950 stays as well.
        if (year > season || (year == season && !keep_season))
            lines->remove(i);
    }
}

}   // namespace

// Fills in the person's birth date, names, origin and body from one row, with a default or a
// random draw for what the row lacks. The nation is settled before the city and the languages,
// because both depend on it.
void set_historical_person(DATABASE *database, PERSON *person, const HISTORICAL_ROW &row, int32_t import_year)
{
    int32_t day = row.number(MASTER_BIRTH_DAY);
    int32_t month = row.number(MASTER_BIRTH_MONTH);
    // A missing day is drawn from 1 to 27, which fits every month, so it doesn't matter that the
    // month may itself be drawn afterwards.
    if (day == 29 && month == 2)
        day = 28;
    else if (day < 1)
        day = get_random_in_range(1, 27);
    if (month < 1)
        month = get_random_in_range(1, 12);
    // For import year 1927 a missing birth year becomes 1899.
    const int32_t year = row.number(MASTER_BIRTH_YEAR) > 0 ? row.number(MASTER_BIRTH_YEAR) : import_year - 28;
    person->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));

    const std::string first = row.text(MASTER_FIRST_NAME);
    const std::string last = row.text(MASTER_LAST_NAME);
    // An empty name in the row leaves the person's present name alone.
    if (!first.empty())
        person->set_first_name(database, first.c_str());
    if (!last.empty())
        person->set_last_name(database, last.c_str());

    // Without a world there is nothing to look up, so nation, city and languages stay as they
    // were.
    if (WORLD *world = database ? database->world.get() : nullptr) {
        const std::string nation = birth_nation_name(row.text(MASTER_BIRTH_COUNTRY));
        person->nation_id = nation.empty() ? 0 : world->get_nation_id_by_name(nation.c_str());
        // An empty or unknown country falls back to the USA, so the city and the languages below
        // are then looked up for that nation.
        if (person->nation_id <= 0)
            person->nation_id = world->get_usa_nation_id();
        const std::string city = row.text(MASTER_BIRTH_CITY);
        NATION *birth_nation = person->nation_id > 0 ? world->get_nation(person->nation_id) : nullptr;
        // The city is sought only within the nation settled above. The max turns a negative lookup
        // result into 0, the value for no city.
        person->city_of_birth_id =
            birth_nation && !city.empty() ? std::max<int32_t>(birth_nation->get_city_id_by_name(city.c_str()), 0) : 0;
        set_languages(*world, person);
    }

    // A missing height counts as 72 inches: 72 * 2.54 = 182.88, stored as 183. Weight below is
    // stored in the file's own unit, 190 when missing.
    const int32_t inches = row.number(MASTER_HEIGHT) > 0 ? row.number(MASTER_HEIGHT) : 72;
    person->height = static_cast<int16_t>(std::lround(inches * 2.54));
    person->weight = static_cast<int16_t>(row.number(MASTER_WEIGHT) > 0 ? row.number(MASTER_WEIGHT) : 190);
    const std::string bats = row.text(MASTER_BATS);
    // Anything but "L" or "R", a blank included, gives 3. For throws there is no third value, and
    // a blank gives 1.
    person->bats = bats == "L" ? 2 : bats == "R" ? 1 : 3;
    person->throws = row.text(MASTER_THROWS) == "L" ? 2 : 1;
}


// Writes the year into the date directly and keeps the month. 29 February 1904 moved to 1905
// becomes day 0 of February 1905.
void set_historical_birth_year(PERSON *person, int32_t year)
{
    CALENDAR_DATE &birth = person->date_of_birth;
    birth.year = static_cast<int16_t>(year < 0 ? 0 : year);
    // The month is tested first, so get_days_in_month is called only with a month from 1 to 12.
    if (birth.day < 1 || birth.month < 1 || birth.month > 12
        || birth.day > get_days_in_month(CALENDAR_YEAR(birth.year), CALENDAR_MONTH(birth.month)))
        birth.day = 0;
}

// Goes through the setter so that the floor of 0 and the day check hold for a shift too. A
// negative count moves the birth back.
void shift_historical_birth_year(PERSON *person, int32_t years)
{
    set_historical_birth_year(person, person->date_of_birth.year + years);
}

int16_t historical_age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &day)
{
    // Works on a copy, so the person's own date keeps its day of 0.
    CALENDAR_DATE measured = birth;
    if (measured.day == 0)
        measured.day = 1;
    return static_cast<int16_t>(years_between(measured, day));
}

CALENDAR_DATE first_of_year(int32_t year)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(year), CALENDAR_DAY(1));
    return date;
}

// The age is set in any case, while the birth year changes only for someone too young and only
// when there is a world to take today's date from.
void correct_historical_minimum_age(DATABASE *database, PERSON *person, int32_t import_year)
{
    person->age = historical_age_on(person->date_of_birth, first_of_year(import_year));
    if (person->age >= YOUNGEST_AGE || !database || !database->world)
        return;
    const CALENDAR_DATE &today = database->world->current_date;
    // With a world date in 2024 and 3 years of experience he is born in 2000. His age is then
    // measured on that date, no longer on 1 January of the import year.
    set_historical_birth_year(person, today.year - person->experience - 21);
    person->age = historical_age_on(person->date_of_birth, today);
}

// The order of steps matters: person, first guess at the season, statistics, final season,
// ratings, and last the trimming of lines. The caller owns the result, which is not yet in the
// database's player list.
std::unique_ptr<PLAYER> HISTORICAL_IMPORTER_BASE::create_historical_player(const HISTORICAL_ROW &master_row,
                                                                         bool use_career_season,
                                                                         bool keep_debut_season, int32_t season,
                                                                         int32_t *built_season)
{
    const int32_t year = import_year();
    auto made = std::make_unique<PLAYER>();
    PLAYER *player = made.get();
    player->historical_id.set(master_row.field(1));
    set_historical_person(database, player, master_row, year);
    const bool estimated_birth = master_row.number(MASTER_BIRTH_YEAR) <= 0;
    // A player built from his own career may be born long after the import year, so an age
    // measured in that year would say nothing about him.
    if (!use_career_season)
        correct_historical_minimum_age(database, player, year);
    player->uniform_number = static_cast<uint8_t>(get_random_in_range(1, 99));

    // A season passed in wins over everything. Otherwise a career player starts from his debut
    // year, and anyone else, or one without a debut date, from the import year.
    int32_t built = year;
    if (season != 0)
        built = season;
    else if (use_career_season)
        built = master_row.date_year(MASTER_DEBUT) > 0 ? master_row.date_year(MASTER_DEBUT) : year;
    player->ratings_stats_year = built;

    // In the second case this is the season known so far. A career player's season is drawn only
    // further down, so his debut year is looked up here.
    const int32_t number_season = reads_packed_rows() ? year : built;
    for (const HISTORICAL_ROW &row : player_rows(uniform_number_rows, player->historical_id.c_str()))
        if (row.number(1) == number_season) {
            // The first row of that season wins. Without one the random number drawn above stands.
            player->uniform_number = static_cast<uint8_t>(row.number(2));
            break;
        }
    for (int32_t *number : {&player->hidden_number_1, &player->hidden_number_2, &player->hidden_number_3,
                            &player->hidden_number_4, &player->hidden_number_5, &player->hidden_number_6})
        *number = get_random_number(HIDDEN_NUMBER_MAX);

    import_batting_stats(player);
    import_pitching_stats(player);
    import_fielding_stats(player);

    // Only a career player with neither his debut nor a given season demanded has his season
    // drawn. The draw needs the lines imported just above.
    if (use_career_season && !keep_debut_season && season == 0) {
        // A player without a line after his debut stays at his debut
        // rather than moving to the season before it.
        const int32_t span = last_stats_year(*player) + 1 - built;
        if (span > 0)
            built += get_random_number(span) - 1;
        player->ratings_stats_year = built;
        // The estimate made from the import year no longer fits the drawn season, so it is made
        // again from that season. A birth year found in the row is left alone.
        if (estimated_birth)
            set_historical_birth_year(player, built - ESTIMATED_AGE);
    }

    import_player_awards(player);

    compute_pitcher_role_and_stamina(player);
    import_pitch_grades(player, master_row);
    compute_potential_ratings(player);
    compute_current_ratings(player);
    // The league may be missing. The context then keeps its default modifiers and the generation
    // steps still run.
    const LEAGUE *creation_league =
        database && database->world ? database->world->get_league(database->historical_import_league_id) : nullptr;
    CREATION_CONTEXT context;
    if (creation_league)
        league_modifiers(*creation_league, &context.modifiers);
    generate_speed_and_stealing(player, context);
    generate_injury_proneness(player, true);
    compute_running_ratings(player);
    generate_stamina_and_hold(false, player, context.modifiers);
    generate_person_attributes(player);

    player->draft_league_id = database ? database->historical_import_league_id : 0;
    const bool keep_season = database && database->historical_keep_season_stats != 0;
    // Done after the ratings, which are computed with all the imported lines in place. Fielding
    // lines are not trimmed here: add_fielding_totals later reads those of the built season.
    for (auto *lines : {&player->batting_lines, &player->batting_lines_2})
        trim_lines(lines, built, keep_season);
    for (auto *lines : {&player->pitching_lines, &player->pitching_lines_2})
        trim_lines(lines, built, keep_season);
    const int32_t face_year = reads_packed_rows() ? built : year;
    // A face year of 1950 less 5 years of experience gives 1945, so the early type is used.
    player->facial_type = face_year - player->experience < EARLY_FACES_BEFORE ? EARLY_FACIAL_TYPE : 0;
    if (built_season)
        *built_season = built;
    return made;
}

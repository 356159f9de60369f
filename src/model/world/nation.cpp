// nation.cpp - the nation's stored forms (with the cities old records carry),
// its quality weight, amateur pool, city list and flag.
#include "model/world/nation.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/utility_functions.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/record_versions.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/string_ring.h"

namespace {

// Turns nation records into live objects and back, and answers questions about a nation's cities,
// quality and flag. Reading branches on the record version: newer records hold a city count, while
// old ones hold the cities themselves, which are added to the world being loaded along with any
// states they need. Both branches then share the steps for languages, short name and amateur pool.
// The quality weight is derived from the baseball quality, and the city order is tracked by a flag
// that the name lookup relies on. Flags are sought in the custom data folder before the
// application data folder.
constexpr int32_t OLD_LANGUAGE_PAIR_COUNT = 5;
constexpr int64_t STORED_PLAYER_ID_SIZE = 4;
constexpr int64_t STORED_OLD_CITY_MIN_SIZE = 32;   // id, two empty texts, two doubles, population
constexpr const char *FLAG_FOLDER = "database/nation_flags";

bool is_plain_file_name_text(const VOND_STRING &text)
{
    if (text.is_empty())
        return false;
    for (const char *c = text.c_str(); *c; ++c) {
        // The character functions need a non-negative value, which a plain char above 127 may not
        // be.
        const unsigned char letter = static_cast<unsigned char>(*c);
        if (!(std::isalnum(letter) || letter == '-' || letter == '_'))
            return false;
    }
    return true;
}

// True as soon as either root has the folder, without telling which one.
bool some_root_has(const char *folder_path)
{
    for (const char *root : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER candidate;
        const std::string path = std::string(root) + "/" + folder_path;
        if (candidate.set_path(path.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            return true;
    }
    return false;
}

// "Japan" gives "JAP"; a shorter name is used whole, so "Oz" gives "OZ".
VOND_STRING upper_first_three(const VOND_STRING &name)
{
    std::string text(name.c_str());
    text.resize(std::min<size_t>(text.size(), 3));
    for (char &letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return VOND_STRING(text.c_str());
}

}   // namespace

// The name is settled first because the other texts are derived from it. With only the short name
// "Peru" stored, the name becomes "Peru", the abbreviation "PER" and the demonym "Peru". With
// name, short name and abbreviation all empty, the placeholders go in, and an empty demonym
// becomes "#EMPTY" as well.
void NATION::repair_names()
{
    if (name.is_empty())
        name.assign(!short_name.is_empty() ? short_name : abbreviation);
    if (name.is_empty()) {
        name.set("#EMPTY");
        short_name.set("#EMPTY");
        abbreviation.set("???");
    }
    if (abbreviation.is_empty())
        abbreviation = upper_first_three(name);
    if (demonym.is_empty())
        demonym.assign(name);
    if (short_name.is_empty())
        short_name.assign(name);
}

// The first two checks exist to tell which level is missing, each with its own message;
// report_missing false keeps them silent. On success the folder is set to the custom one when that
// exists.
bool find_nation_flag_folder(FOLDER *folder, bool report_missing)
{
    if (!some_root_has("database")) {
        if (report_missing)
            error_msgbox("NATION::import_flag_image - unable to move down into database directory");
        return false;
    }
    if (!some_root_has(FLAG_FOLDER)) {
        if (report_missing)
            error_msgbox("NATION::import_flag_image - unable to move down into nation_flags directory");
        return false;
    }
    for (const char *root : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        const std::string path = std::string(root) + "/" + FLAG_FOLDER;
        if (folder->set_path(path.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            return true;
    }
    return false;
}

// The stream is read strictly in stored order, with the pool last in both forms. A false return
// can leave the nation partly filled.
bool NATION::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::NATION, device, &version))
        return false;
    const bool read = version <= NATION_VERSION_WITH_CITIES ? get_version_two_fields(device)
                                                             : get_current_fields(device, version);
    if (!read)
        return false;
    // A nation without any language share gets language 0 at 100.
    if (get_language_count() == 0)
        set_language_share(0, 100);
    if (short_name.is_empty())
        short_name.assign(name);
    int32_t pool_count = 0;
    if (!get_record_count(device, STORED_PLAYER_ID_SIZE, &pool_count))
        return false;
    for (int32_t i = 0; i < pool_count; ++i) {
        int32_t player_id = 0;
        if (!device->get_int32(&player_id))
            return false;
        add_pool_player(player_id);
    }
    // Records from before this version carry no weight, so it is worked out from the quality just
    // read.
    if (version < NATION_VERSION_QUALITY_TOTAL)
        update_quality_total();
    return true;
}

// The chain both reads and fixes the order: each term takes the next bytes, and the first failure
// stops it. A field newer than the record is skipped by its version test without touching the
// stream, and keeps the value it had. The order must match put_to_data_device.
bool NATION::get_current_fields(DATA_DEVICE *device, int version)
{
    int32_t continent_id = 0;
    // Read to get past it in the stream; the value itself is not used.
    int32_t city_count = 0;
    if (!(get_base_fields(device) && device->get_client(&short_name) && device->get_client(&demonym)
          && device->get_int32(&continent_id) && device->get_int32(&gender) && device->get_int32(&baseball_quality)
          && (version < NATION_VERSION_CAPITAL || device->get_int32(&capital))
          && (version < NATION_VERSION_CITY_COUNT || device->get_int32(&city_count))
          && (version < NATION_VERSION_CITY_POPULATION || device->get_int32(&city_population_total))
          && (version < NATION_VERSION_USA_FLAGS
              || (device->get_uint8(&use_hardcoded_ml_player_origins) && device->get_uint8(&this_is_the_usa)))
          && (version < NATION_VERSION_QUALITY_TOTAL || device->get_int32(&quality_total))))
        return false;
    // The world reader adds every city again, and with it its population.
    city_population_total = 0;
    // The record holds only an id, so the link needs the world being loaded. Without one the
    // continent stays null.
    const WORLD *world = get_world_being_loaded();
    continent = world ? world->get_continent(continent_id) : nullptr;
    return true;
}

// The oldest layout has its own field order, with the main language ahead of the names, so it
// cannot share the newer base fields.
bool NATION::get_version_two_fields(DATA_DEVICE *device)
{
    int32_t main_language = 0;
    int32_t continent_id = 0;
    if (!(device->get_int32(&id) && device->get_int32(&main_language) && device->get_client(&name)
          && device->get_client(&short_name) && device->get_client(&abbreviation) && device->get_client(&demonym)
          && device->get_int32(&continent_id) && device->get_int32(&gender) && device->get_int32(&baseball_quality)))
        return false;
    update_quality_total();
    // All five pairs are always in the record, used or not, and must be read to reach what
    // follows. A pair counts only with an id of at least 0 and a share of at least 1.
    for (int32_t i = 0; i < OLD_LANGUAGE_PAIR_COUNT; ++i) {
        LANGUAGE_SHARE entry;
        if (!(device->get_int32(&entry.language_id) && device->get_int32(&entry.share)))
            return false;
        if (entry.language_id >= 0 && entry.share >= 1)
            set_language_share(entry.language_id, entry.share);
    }
    // Four bytes that are read and dropped, to keep the stream in step.
    int32_t ignored = 0;
    if (!device->get_int32(&ignored))
        return false;
    // If the stored main language is not accepted, -1 is set in its place.
    if (language_shares && !language_shares->set_main_language(main_language))
        language_shares->set_main_language(-1);
    const WORLD *world = get_world_being_loaded();
    continent = world ? world->get_continent(continent_id) : nullptr;
    // A city without a state name of its own joins a state named after the
    // nation, and a state without a name cannot be stored: the names are
    // mended first, as the world's reader would mend them afterwards.
    repair_names();
    return get_version_two_cities(device);
}

// Old records carry their cities; each joins the world with a state found,
// or made, by the name stored with it.
bool NATION::get_version_two_cities(DATA_DEVICE *device)
{
    int32_t city_count = 0;
    // The smallest city takes 4 + 4 + 4 + 8 + 8 + 4 = 32 bytes.
    if (!get_record_count(device, STORED_OLD_CITY_MIN_SIZE, &city_count))
        return false;
    WORLD *world = get_world_being_loaded();
    // A nation with no cities can still be read without a world.
    if (city_count > 0 && !world) {
        silent_error_msg("A nation's cities were read without a world to hold them.");
        return false;
    }
    for (int32_t i = 0; i < city_count; ++i) {
        auto city = std::make_unique<CITY>();
        if (!city->get_version_one_fields(device))
            return false;
        // Summed here because these records bring no total for the nation. The addition is a
        // saturating one, so a damaged record cannot make the sum overflow.
        population = saturating_add(population, city->population);
        if (city->name.is_empty()) {
            VOND_STRING city_id(city->id);
            silent_error_msg("WORLD::get_from_data_device - invalid city record ", city_id.c_str());
            return false;
        }
        city->derive_abbreviation_if_empty();
        const VOND_STRING &state_name = city->stored_state_name.is_empty() ? name : city->stored_state_name;
        STATE *state = world->find_state_by_name(state_name.c_str());
        if (!state) {
            auto new_state = std::make_unique<STATE>();
            new_state->name.assign(state_name);
            new_state->derive_abbreviation_if_empty();
            // The plain pointer is taken before ownership passes to the world, as it is needed
            // afterwards for the population and the city.
            state = new_state.get();
            if (!world->add_state(std::move(new_state), this))
                return false;
        }
        // A state found by name may have no nation yet and then joins this one; a state that
        // already has a nation keeps it.
        if (!state->nation)
            state->nation = this;
        // Must come before add_city, which takes the city away and leaves the local pointer null.
        state->population = saturating_add(state->population, city->population);
        if (!world->add_city(std::move(city), this, state))
            return false;
    }
    return true;
}

// Writes the full newest form, whatever version was read. The field order is the one
// get_current_fields expects, followed by the pool count and its ids. A nation without a continent
// stores 0.
bool NATION::put_to_data_device(DATA_DEVICE *device)
{
    if (!(put_base_fields(device) && device->put_client(&short_name) && device->put_client(&demonym)
          && device->put_int32(continent ? continent->id : 0) && device->put_int32(gender)
          && device->put_int32(baseball_quality) && device->put_int32(capital)
          && device->put_int32(static_cast<int32_t>(cities.size())) && device->put_int32(city_population_total)
          && device->put_uint8(use_hardcoded_ml_player_origins) && device->put_uint8(this_is_the_usa)
          && device->put_int32(quality_total) && device->put_int32(static_cast<int32_t>(amateur_pool.size()))))
        return false;
    for (int32_t player_id : amateur_pool)
        if (!device->put_int32(player_id))
            return false;
    return true;
}

// The nation's own shares come first, then the continent's language, then 0.
int32_t NATION::get_main_language() const
{
    if (language_shares)
        return language_shares->main_language;
    return continent ? continent->own_main_language() : 0;
}

// The weight climbs steeply: quality 1 gives 1, 2 gives 2, 3 gives 60, 4 gives 200, 5 gives 1000
// and 7 gives 1400. The product is formed in 64 bits and capped, so a huge quality cannot
// overflow.
void NATION::update_quality_total()
{
    const int32_t quality = baseball_quality;
    if (quality >= 5)
        quality_total = static_cast<int32_t>(std::min<int64_t>(int64_t{quality} * 200, INT32_MAX));
    else if (quality == 4)
        quality_total = 200;
    else if (quality == 3)
        quality_total = 60;
    else if (quality >= 1)
        quality_total = quality;
    else
        // About one weak nation in a thousand still gets a little weight.
        quality_total = static_cast<int32_t>(game_random_unit() * -1000.0) == 0 ? 1 : 0;
}

// Setting the quality through here keeps the weight in step. For a quality below 1 each call draws
// anew, so repeating it may change the weight.
void NATION::set_baseball_quality(int32_t quality)
{
    baseball_quality = quality;
    update_quality_total();
}

// Removes every copy of the id and keeps the order of the rest. False means the player was not in
// the pool.
bool NATION::remove_pool_player(int32_t player_id)
{
    const size_t before = amateur_pool.size();
    amateur_pool.erase(std::remove(amateur_pool.begin(), amateur_pool.end(), player_id), amateur_pool.end());
    return amateur_pool.size() != before;
}

// "USA" gives "usa.png". An empty result means there is no usable name, and import_flag_image
// stops on it.
VOND_STRING NATION::flag_file_name() const
{
    VOND_STRING file_name;
    if (!is_plain_file_name_text(abbreviation))
        return file_name;
    file_name.assign(abbreviation);
    file_name.to_lower();
    file_name.append(".png");
    return file_name;
}

// The order matters: import_flag_image takes the first folder holding the file, so a custom flag
// wins over the installed one. The list is empty when neither folder exists.
std::vector<FOLDER> nation_flag_folders()
{
    std::vector<FOLDER> folders;
    for (const char *root : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER candidate;
        const std::string path = std::string(root) + "/" + FLAG_FOLDER;
        if (candidate.set_path(path.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            folders.push_back(candidate);
    }
    return folders;
}

// Reports a missing folder to the user. A caller loading many flags can find the folders once and
// use the other overload.
bool NATION::import_flag_image()
{
    FOLDER flags;
    return find_nation_flag_folder(&flags, true) && import_flag_image(nation_flag_folders());
}

bool NATION::import_flag_image(const std::vector<FOLDER> &flag_folders)
{
    const VOND_STRING file_name = flag_file_name();
    if (file_name.is_empty())
        return false;
    const auto where = std::find_if(flag_folders.begin(), flag_folders.end(),
                                    [&file_name](const FOLDER &folder) { return folder.file_exists(file_name.c_str()); });
    if (where == flag_folders.end())
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(*where, file_name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    // A flag of a few KB is decoded from its bytes read whole: a plain file
    // goes without libpng's set-up, most of a flag's cost, and a new league
    // loads every flag three times.
    constexpr int32_t LARGEST_FLAG_READ_WHOLE = 1 << 20;
    const int32_t size = file->size();
    // The clamp keeps a negative size from becoming an enormous unsigned one, and limits the
    // buffer to 1048576 bytes.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::clamp(size, 0, LARGEST_FLAG_READ_WHOLE)));
    IMAGE decoded;
    // An empty or larger file, or one whose bytes could not all be read, goes to the stream
    // decoder. That path seeks back to the start because a partial read may have moved the
    // position. Bytes that were read but do not decode are not tried again.
    const bool read = size > 0 && size <= LARGEST_FLAG_READ_WHOLE && file->read_exact(bytes.data(), size)
                          ? read_png_bytes(bytes.data(), bytes.size(), &decoded)
                          : file->seek(0, false) && decoded.read_png(file.get());
    close_data_file(file);
    if (!read)
        return false;
    // Decoding went into a separate image, so a failure above leaves the present flag untouched.
    flag_image.copy(&decoded);
    return true;
}

// A negative minimum counts every city without looking at populations; otherwise a city exactly at
// the minimum is included.
int32_t NATION::count_cities(int32_t minimum_population) const
{
    if (minimum_population < 0)
        return static_cast<int32_t>(cities.size());
    return static_cast<int32_t>(std::count_if(cities.begin(), cities.end(), [&](const CITY *city) {
        return city->population >= minimum_population;
    }));
}

// The text sits in a static ring of three strings shared by all nations, so a caller that keeps it
// must copy it before later calls reuse the string.
const char *NATION::get_continent_name() const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    text.set(continent ? continent->name.c_str() : "");
    return text.c_str();
}

const char *NATION::get_baseball_quality_text() const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    text.set(UTILITY_FUNCTIONS::get_rating_word(baseball_quality));
    return text.c_str();
}

// Null when no capital is set, and also when the stored id belongs to none of this nation's
// cities.
CITY *NATION::get_capital() const
{
    if (capital <= 0)
        return nullptr;
    for (CITY *city : cities)
        if (city->id == capital)
            return city;
    return nullptr;
}

// Sorting first makes the largest city win when several share a name. The call may therefore
// reorder the city list, which is why it is not const. 0 means no match.
int32_t NATION::get_city_id_by_name(const char *city_name)
{
    if (!city_name || !city_name[0])
        return 0;
    sort_cities_by_population_once();
    for (const CITY *city : cities)
        if (city->name.compare_text(city_name, true) == 0)
            return city->id;
    return 0;
}

int32_t NATION::draw_population_number() const
{
    if (city_population_total <= 0)
        return 0;
    const int64_t drawn = static_cast<int64_t>(game_random_unit() * city_population_total) + 1;
    return static_cast<int32_t>(std::min<int64_t>(drawn, city_population_total));
}

// The sort is stable, so cities that compare equal keep their earlier order. The flag is set for
// the largest-first order alone; any other sort clears it, and the next name lookup sorts again.
void NATION::sort_cities(CITY_SORT_KEY key, bool ascending)
{
    std::stable_sort(cities.begin(), cities.end(), [&](const CITY *left, const CITY *right) {
        return compare_cities_in_order(left, right, key, ascending) < 0;
    });
    cities_sorted_by_population = key == CITY_SORT_KEY::POPULATION && !ascending ? 1 : 0;
}

// Trusts the flag and does not check the list. A change to the cities or their populations affects
// the order only once the flag has been cleared.
void NATION::sort_cities_by_population_once()
{
    if (!cities_sorted_by_population)
        sort_cities_by_population(false);
    cities_sorted_by_population = 1;
}

// nation.h - NATION: its names, continent, baseball quality, cities, flag
// and its pool of unsigned amateur players.
#pragma once

#include <cstdint>
#include <vector>

#include "model/world/geographic_base.h"
#include "model/world/geography_comparisons.h"
#include "platform/image.h"

class CITY;
class CONTINENT;
class FOLDER;

// Nation record versions that change its stored form.
constexpr int NATION_VERSION_WITH_CITIES = 2;   // and before: the cities inside
constexpr int NATION_VERSION_OWN_FIELDS = 3;    // names, continent, gender, quality after the base
constexpr int NATION_VERSION_CAPITAL = 4;
constexpr int NATION_VERSION_CITY_COUNT = 5;
constexpr int NATION_VERSION_CITY_POPULATION = 6;
constexpr int NATION_VERSION_USA_FLAGS = 7;
constexpr int NATION_VERSION_QUALITY_TOTAL = 8;

// Stored form (version 3 and later; always written as 8): the base fields,
// short name, demonym, continent id, gender, baseball quality, capital id,
// city count (sizes nothing that matters), city population total (rebuilt
// as the cities join), the two USA flags (uint8), the quality total
// (int32, from version 8), then the amateur pool: count and player ids.
// The total of a nation without baseball is a draw; stored, a load keeps
// the draw the league has played by. An older record draws it again.
class DATABASE;

class NATION : public GEOGRAPHIC_BASE {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Fills empty names from the others ("#EMPTY" when all are empty), so
    // that every stored nation has a name, short name, abbreviation and
    // demonym; what is there already stays.
    void repair_names();

    // The dump's nations table (geography_sql.cpp): its columns and this
    // record's row; a missing continent gives id 0.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    // Its own main language, else its continent's, else 0.
    int32_t get_main_language() const;
    // The weight of the nation in the world's random draw, from the quality.
    void update_quality_total();
    void set_baseball_quality(int32_t quality);

    void add_pool_player(int32_t player_id) { amateur_pool.push_back(player_id); }
    // Removes every cell of the id; true when one went.
    bool remove_pool_player(int32_t player_id);
    // A new random player of this nation for the pool, added to the
    // database (nation_pool.cpp): of the creation kind given, his ratings
    // drawn from the top tiers only when high_tier is set.
    void add_new_pool_player(DATABASE *database, uint8_t kind = 3, bool high_tier = false);
    // Deletes the pool's players that the database's player table holds,
    // then empties the pool.
    void delete_pool_players(DATABASE *database);

    // The flag from "database/nation_flags" (the user's copy first); a
    // missing file leaves the image as it was. False when none was read.
    bool import_flag_image();
    // The same from flag folders found once for a whole table of nations
    // (nation_flag_folders), looked in in their order.
    bool import_flag_image(const std::vector<FOLDER> &flag_folders);
    // The flag file's name: the abbreviation in small letters with ".png",
    // or empty when the abbreviation is not a plain file name.
    VOND_STRING flag_file_name() const;

    int32_t count_cities(int32_t minimum_population) const;
    // From a ring of 3 texts each.
    const char *get_continent_name() const;
    const char *get_baseball_quality_text() const;
    CITY *get_capital() const;
    int32_t get_city_id_by_name(const char *name);
    // 1 to the city population total in proportion; 0 without population.
    int32_t draw_population_number() const;

    void sort_cities(CITY_SORT_KEY key, bool ascending);
    void sort_cities_by_name(bool ascending) { sort_cities(CITY_SORT_KEY::NAME, ascending); }
    void sort_cities_by_state(bool ascending) { sort_cities(CITY_SORT_KEY::STATE_NAME, ascending); }
    void sort_cities_by_population(bool ascending) { sort_cities(CITY_SORT_KEY::POPULATION, ascending); }
    void sort_cities_by_latitude(bool ascending) { sort_cities(CITY_SORT_KEY::LATITUDE, ascending); }
    void sort_cities_by_longitude(bool ascending) { sort_cities(CITY_SORT_KEY::LONGITUDE, ascending); }
    // Largest first, only when the list is not known to be so already.
    void sort_cities_by_population_once();

    VOND_STRING short_name;
    VOND_STRING demonym;
    CONTINENT *continent = nullptr;   // owned by the world
    IMAGE flag_image;                 // never stored
    int32_t gender = 0;
    int32_t quality_total = 0;
    std::vector<int32_t> amateur_pool;   // player ids
    int32_t city_population_total = 0;
    uint8_t use_hardcoded_ml_player_origins = 0;
    uint8_t this_is_the_usa = 0;
    int32_t capital = 0;              // city id, 0 none
    std::vector<CITY *> cities;       // owned by the world
    uint8_t cities_sorted_by_population = 0;
    int32_t baseball_quality = 0;     // 0 to 5
    // Counted for the world page when it is made, never stored: the world's
    // leagues, the teams (All-Star teams aside) and the active players of
    // the nation.
    int32_t league_count = 0;
    int32_t team_count = 0;
    int32_t player_count = 0;

private:
    bool get_version_two_fields(DATA_DEVICE *device);
    bool get_version_two_cities(DATA_DEVICE *device);
    bool get_current_fields(DATA_DEVICE *device, int version);
};

// The folder of the flag pictures in the user's copy of the data or where
// the program installed it; false, after the error box, when neither exists.
bool find_nation_flag_folder(FOLDER *folder, bool report_missing);
// The flag folders there are, the user's copy of the data first: what
// import_flag_image looks in for each flag.
std::vector<FOLDER> nation_flag_folders();
